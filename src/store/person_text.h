#pragma once
// Small text routines over people and strings, shared by lists, charts and
// print-outs.
#include <string>
#include <string_view>

#include "store/records.h"

namespace tav {

// Surname, ", " and forenames fitted into n - 1 characters; forenames that do
// not fit give way to their initials when those fit.
std::string nameForWidth(const PersonRecord& p, int n);
// Appends "  (b - d)", "  (born b)" or "  (died d)" as the years allow.
void appendYears(std::string& out, const PersonRecord& p);
// "(b - d)", "(born b)", "(died d)" or "", as the years above 0 allow.
std::string yearsText(int born, int died);
// What a person's box shows in the descendant chart and the direct
// relations window: the surname and forenames on one line when they are
// short together, else the surname (with a comma before forenames) and the
// forenames on two; then the years. Forenames longer than 30 characters
// are cut back to the last blank, comma or hyphen of their first 31 (or to
// 31 when there is none).
struct PersonBoxLines {
  std::string line1, line2, years;
};
PersonBoxLines personBoxLines(const PersonRecord& p);
// The forenames cut to at most 31 characters at a word break.
std::string firstForename(const PersonRecord& p);
// True when the surname or forenames contain `upper` (already upper case).
bool nameContains(const PersonRecord& p, std::string_view upper);
// A non-empty text followed by " -" pairs while shorter than n - 3.
std::string padWithDashes(std::string text, int n);
bool textContains(std::string_view text, std::string_view fragment);

// The letters a to z made upper case; every other byte kept.
char upperAscii(char c);
std::string upperAscii(std::string_view text);
std::string trimBlanks(std::string_view text);
// Leading decimal digits as an unsigned 32-bit number ("12ab" is 12, "" is 0).
unsigned long readUnsigned(std::string_view text);

// A fixed text field as a string, read no further than the field.
template <std::size_t N>
std::string fieldText(const char (&field)[N]) {
  std::size_t n = 0;
  while (n < N && field[n] != 0) ++n;
  return std::string(field, n);
}
// Copies `text` into a fixed field, cut to fit with its NUL.
template <std::size_t N>
void setField(char (&field)[N], std::string_view text) {
  const std::size_t n = text.size() < N ? text.size() : N - 1;
  for (std::size_t i = 0; i < N; ++i) field[i] = i < n ? text[i] : 0;
}

}  // namespace tav
