#pragma once
// The arithmetic of makeFont: which of the header's font slots a letter
// asks for and the font description that slot gives on a device. The window
// code hands the description to the platform's font creation; nothing here
// touches a device.
#include <string>

#include "platform/gdi.h"  // FontDescription
#include "store/records.h"

namespace tav {

inline constexpr int kZoomUnity = 64;  // the chart zoom is in 64ths

// The slot a letter asks for: "P" print, "Q" print chart, "T" print title,
// "C" and "D" chart, "F" footer, and the screen font for every other letter
// ("X", "Y", "Z" and the rest).
int fontSlotForLetter(char letter);

// The font a slot gives as it is stored, on a device of `pixelsPerInch`:
// what the font-choice dialog starts from.
FontDescription storedFont(const FontSetting& slot, int pixelsPerInch);

// The font of `letter` from `slots` on a device of `pixelsPerInch` (vertical)
// with the chart zoom `zoom` in 64ths (used by "C" and "Q" only). "Y" and
// "D" are bold, "X" bold and a fifth larger, "Z" as "X" and underlined.
// Zoomed heights are at least 4 pixels, whichever sign they carry; no height
// wraps, however large the stored size or the zoom.
FontDescription makeFontDescription(const FontSetting (&slots)[kFontSlots], char letter,
                                    int pixelsPerInch, int zoom);

}  // namespace tav
