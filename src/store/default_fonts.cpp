/*
 * Fills the font slots with defaults: screen and chart sizes are scaled from the system font's
 * height, print sizes are fixed, and each slot is cleared before it is set.
 */
#include "store/default_fonts.h"

#include <cstring>

namespace tav {
namespace {

void setSlot(FontSetting& slot, std::string_view face, int size, bool bold) {
  std::memset(&slot, 0, sizeof slot);
  if (face.size() < sizeof slot.face) std::memcpy(slot.face, face.data(), face.size());
  slot.size = static_cast<std::int16_t>(size);
  slot.bold = bold ? 1 : 0;
}

}  // namespace

void resetFontSlots(FontSetting (&slots)[kFontSlots], std::string_view face, int systemFontHeight,
                    int pixelsPerInch) {
  const int d = pixelsPerInch == 0 ? 72 : pixelsPerInch;
  const int h = systemFontHeight;
  // A 16 pixel system font at 96 per inch gives -(72 * 16 / 96) = -12 here and -(60 * 16 / 96) =
  // -10 for the chart.
  setSlot(slots[kScreenFont], face, -(72 * h / d), true);
  setSlot(slots[kChartFont], face, -(60 * h / d), false);
  setSlot(slots[kPrintFooterFont], face, -10, false);
  setSlot(slots[kPrintFont], face, -10, false);
  setSlot(slots[kPrintChartFont], face, -12, false);
  setSlot(slots[kPrintTitleFont], face, -15, true);
  for (int i = 6; i < kFontSlots; ++i) std::memset(&slots[i], 0, sizeof slots[i]);
}

}  // namespace tav
