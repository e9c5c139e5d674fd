#pragma once
#include <string_view>

#include "store/records.h"

namespace tav {

// Sets the ten slots to the defaults for a screen whose system font is
// `systemFontHeight` pixels high at `pixelsPerInch` (72 when 0): screen font
// bold, chart font, print fonts of 10, 12 and 15 points, spare slots empty.
// A face too long for its 31 bytes leaves the slots without a face.
void resetFontSlots(FontSetting (&slots)[kFontSlots], std::string_view face, int systemFontHeight,
                    int pixelsPerInch);

}  // namespace tav
