#pragma once
// Lengths of the print dialogs (margins, borders) as the user sees and types
// them. Values are thousandths of an inch whatever the units setting; the
// setting only decides how they are shown and how a bare number is read.
#include <string>
#include <string_view>

namespace tav {

// The text of `thousandths` rounded to tenths: "1.5\"" in inches, "2.5cm" in
// centimetres; a whole number loses its ".0" ("2\""). The print dialog puts
// it into its edit as it stands.
std::string measurementText(int thousandths, bool centimetres);

// Reads a typed length: digits, an optional "." or "," with up to three
// decimals, then optionally "\"" (inches) or "cm", which override the
// setting for this value; blanks may stand between the number and the unit
// and after it. Returns thousandths of an inch, or -1 when the text is not a
// length (the dialog then shows its own message and stays open).
int parseMeasurement(std::string_view text, bool centimetres);

}  // namespace tav
