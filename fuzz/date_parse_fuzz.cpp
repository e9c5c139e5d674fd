// Reads the input as a typed date under a date style taken from its first
// bytes. Whatever the text, nothing may crash or read outside it; a date that
// is taken must be a valid one, and a date shown in the same style must read
// back as itself (the user can always retype what the program shows).
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "store/dates.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  tav::DateStyle style;
  style.numericDates = data[0] & 3;
  style.dayFirst = (data[0] >> 2) & 3;
  style.separator = static_cast<char>(data[1]);
  style.defaultCentury = (data[2] % 26) * 100;
  const std::string_view text(reinterpret_cast<const char*>(data + 3), size - 3);

  tav::Date date;
  if (!tav::parseDate(style, text, date)) return 0;
  if (!tav::validDate(date.day, date.month, date.year)) std::abort();

  // Opening a file replaces a separator that could not be read back (NUL,
  // a blank, a letter or a digit); a question mark stands for an unknown
  // part. A bare year of two or three digits is read as a year of the
  // default century. None of these is a date the program shows.
  const auto sep = static_cast<unsigned char>(style.separator);
  if (sep == 0 || sep == ' ' || sep == '?' || std::isalnum(sep)) return 0;
  if (date.day == 0 && date.month == 0 && date.year <= 100) return 0;
  tav::Date again;
  const std::string shown = tav::formatDate(style, date.day, date.month, date.year);
  if (!tav::parseDate(style, shown, again) || !(again == date)) std::abort();
  return 0;
}
