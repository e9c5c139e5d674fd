/*
 * Turns a stored font slot and a letter into a font description. makeFontDescription picks the
 * slot, takes storedFont's result as its base and then applies the letter's changes of size, zoom,
 * weight and underline. Heights are computed in 64 bits and clamped before they become int.
 */
#include "settings/font_maker.h"

#include <algorithm>
#include <cstdint>

#include "store/person_text.h"

namespace tav {
namespace {

// The largest magnitude a font height can take on the platform.
constexpr std::int64_t kLargestHeight = 32767;
constexpr std::int64_t kSmallestZoomed = 4;

int clampedHeight(std::int64_t height) {
  return static_cast<int>(std::clamp(height, -kLargestHeight, kLargestHeight));
}

}  // namespace

int fontSlotForLetter(char letter) {
  switch (letter) {
    case 'P': return kPrintFont;
    case 'Q': return kPrintChartFont;
    case 'T': return kPrintTitleFont;
    case 'C':
    case 'D': return kChartFont;
    case 'F': return kPrintFooterFont;
    default: return kScreenFont;
  }
}

FontDescription storedFont(const FontSetting& slot, int pixelsPerInch) {
  FontDescription font;
  // Points become pixels with a negative sign: size 12 at 96 pixels per inch gives 1152 / -72 =
  // -16.
  font.height = clampedHeight(std::int64_t{slot.size} * pixelsPerInch / -72);
  font.weight = slot.bold != 0 ? 700 : 400;
  font.italic = slot.italic != 0;
  font.face = fieldText(slot.face);
  return font;
}

FontDescription makeFontDescription(const FontSetting (&slots)[kFontSlots], char letter,
                                    int pixelsPerInch, int zoom) {
  const FontSetting& slot = slots[fontSlotForLetter(letter)];
  FontDescription font = storedFont(slot, pixelsPerInch);
  const bool larger = letter == 'X' || letter == 'Z';
  if (larger) font.height = clampedHeight(std::int64_t{slot.size} * pixelsPerInch / -60);
  if (letter == 'C' || letter == 'Q') {
    // Starts from the height already converted: -16 at zoom 32 gives -8, while zoom 8 gives -2,
    // which is raised in magnitude to -4. Size 0 ends at +4.
    std::int64_t height = std::int64_t{font.height} * zoom / kZoomUnity;
    // A stored size in points gives a negative height: its floor is -4.
    if (height < kSmallestZoomed && height > -kSmallestZoomed) {
      height = slot.size > 0 ? -kSmallestZoomed : kSmallestZoomed;
    }
    font.height = clampedHeight(height);
  }
  if (larger || letter == 'Y' || letter == 'D') font.weight = 700;
  font.underline = letter == 'Z';
  return font;
}

}  // namespace tav
