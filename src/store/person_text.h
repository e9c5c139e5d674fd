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
