/*
 * Converts between day, month and year numbers and the text users read or type, with 0 standing
 * for an unknown part. formatDate hands complete dates and bare years to formatDateNumeric when
 * the style asks for figures, and otherwise spells them out. parseDate tries parseNumericDate
 * first and then a day, month name and year; both routes end in accept, which applies validDate
 * before storing. No state is kept between calls: order, separator and century come in with the
 * DateStyle.
 */
#include "store/dates.h"

#include <cctype>
#include <cstdio>

#include "resources/messages.h"
#include "resources/strings.h"

namespace tav {
namespace {

constexpr char kUnknownDate[] = "Unknown date";

bool isBlank(char c) {
  return c == ' ';
}
bool isDigit(char c) {
  return c >= '0' && c <= '9';
}
char upperAscii(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Reads decimal digits at `pos`; the value saturates instead of wrapping, so
// that an absurd number is refused as itself rather than read as a small one.
bool readNumber(std::string_view text, std::size_t& pos, long& value) {
  const std::size_t start = pos;
  value = 0;
  while (pos < text.size() && isDigit(text[pos])) {
    // Digits past the limit are still consumed, so pos ends after the whole number while value
    // stays below 1,000,000 and fits an int when accept casts it.
    if (value < 100000) value = value * 10 + (text[pos] - '0');
    ++pos;
  }
  return pos > start;
}

void skipBlanks(std::string_view text, std::size_t& pos) {
  while (pos < text.size() && isBlank(text[pos])) ++pos;
}

bool onlyBlanksFrom(std::string_view text, std::size_t pos) {
  skipBlanks(text, pos);
  return pos == text.size();
}

bool isSeparator(const DateStyle& style, char c) {
  return c == style.separator || c == '/' || c == ':' || c == '.';
}

// Writes `out` only for a valid date, so a refused text leaves the caller's date as it was.
bool accept(long day, long month, long year, Date& out) {
  if (!validDate(static_cast<int>(day), static_cast<int>(month), static_cast<int>(year))) {
    return false;
  }
  out = {static_cast<int>(day), static_cast<int>(month), static_cast<int>(year)};
  return true;
}

const char* daySuffix(int day) {
  // Tested before the last digit, or 12 would become "12nd".
  if (day >= 11 && day <= 13) return "th";
  switch (day % 10) {
    case 1:
      return "st";
    case 2:
      return "nd";
    case 3:
      return "rd";
    default:
      return "th";
  }
}

}  // namespace

std::string_view monthName(int month) {
  // Relies on the twelve month names having consecutive message ids from MSG_JANUARY.
  return month >= 1 && month <= 12 ? res::stringText(MSG_JANUARY + month - 1) : "";
}

// Unknown parts pass as 0, but a day needs a month. Year 0 counts as a leap year here (0 % 400 ==
// 0), so 29 February without a year is accepted.
bool validDate(int day, int month, int year) {
  if (day > 0 && month < 1) return false;
  if (year > 2500 || year < 0) return false;
  if (month <= 0) return true;
  if (month > 12) return false;
  static constexpr int kLength[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  int length = kLength[month - 1];
  if (month == 2 && ((year % 4 == 0 && year % 100 != 0) || year % 400 == 0)) length = 29;
  return day <= length;
}

// Compares three letters and ignores the rest. `text` must already be in capitals, since only the
// stored name is converted.
int monthFromName(std::string_view text) {
  for (int i = 1; i <= 12; ++i) {
    std::string_view name = monthName(i);
    bool same = text.size() >= 3 && name.size() >= 3;
    for (std::size_t k = 0; same && k < 3; ++k) same = text[k] == upperAscii(name[k]);
    if (same) return i;
  }
  return 0;
}

std::string formatDateNumeric(const DateStyle& style, int day, int month, int year) {
  if (day < 1 && month < 1 && year < 1) return kUnknownDate;
  char buf[64];
  if (year > 100 && day < 1 && month < 1) {
    std::snprintf(buf, sizeof buf, "%d", year);
    return buf;
  }
  char d[16] = "??", m[16] = "??", y[16] = "????";
  if (day >= 1) std::snprintf(d, sizeof d, "%02d", day);
  if (month >= 1) std::snprintf(m, sizeof m, "%02d", month);
  if (year >= 1) std::snprintf(y, sizeof y, "%04d", year);
  const bool dayFirst = style.dayFirst != 0;
  std::snprintf(buf, sizeof buf, "%s%c%s%c%s", dayFirst ? d : m, style.separator, dayFirst ? m : d,
                style.separator, y);
  return buf;
}

std::string formatDate(const DateStyle& style, int day, int month, int year) {
  if (year < 1 && month < 1) return kUnknownDate;
  if (style.numericDates != 0 && year > 0 && ((day == 0 && month == 0) || (day > 0 && month > 0))) {
    return formatDateNumeric(style, day, month, year);
  }
  std::string out;
  char buf[16];
  if (day > 0) {
    std::snprintf(buf, sizeof buf, "%d", day);
    out += buf;
    out += daySuffix(day);
    out += ' ';
  }
  if (month >= 1 && month <= 12) {
    out += monthName(month);
    out += ' ';
  }
  if (year > 0) {
    std::snprintf(buf, sizeof buf, "%d", year);
    out += buf;
  }
  return out;
}

bool parseNumericDate(const DateStyle& style, std::string_view text, Date& out) {
  std::size_t pos = 0;
  long first = 0;
  if (!readNumber(text, pos, first)) return false;
  if (onlyBlanksFrom(text, pos)) {
    return first >= 101 && first <= 2500 && accept(0, 0, first, out);
  }
  // Reading text[pos] is within bounds: the blank check above failed, so a character remains.
  if (!isSeparator(style, text[pos++])) return false;
  long second = 0;
  if (!readNumber(text, pos, second)) return false;
  if (pos >= text.size() || !isSeparator(style, text[pos++])) return false;
  long year = 0;
  readNumber(text, pos, year);
  if (year > 0) {
    if (!onlyBlanksFrom(text, pos)) return false;
    // With a default century of 1900, 85 becomes 1985, while 100 is kept as typed.
    if (year < 100) year += style.defaultCentury;
  } else {
    // A missing year must be typed as exactly two question marks; it is stored as 0.
    if (text.substr(pos, 2) != "??" || !onlyBlanksFrom(text, pos + 2)) return false;
    year = 0;
  }
  const bool dayFirst = style.dayFirst != 0;
  return accept(dayFirst ? first : second, dayFirst ? second : first, year, out);
}

bool parseDate(const DateStyle& style, std::string_view text, Date& out) {
  std::size_t pos = 0;
  skipBlanks(text, pos);
  text.remove_prefix(pos);
  if (text.empty() || text == kUnknownDate) {
    out = {};
    return true;
  }
  // A failure here is not final: "12 May 85" stops at the separator test and is read again from
  // the start as words.
  if (parseNumericDate(style, text, out)) return true;

  pos = 0;
  long day = 0;
  readNumber(text, pos, day);
  if (day >= 32) return false;
  if (day > 0) {
    std::size_t suffix = 0;
    while (pos < text.size() && !isBlank(text[pos])) ++pos, ++suffix;
    // Up to two characters of any kind may follow the day, as in "12th", and then a blank is
    // required; "12th" alone is refused.
    if (suffix > 2 || pos >= text.size()) return false;
  }
  skipBlanks(text, pos);
  std::string word;
  while (pos < text.size() && !isBlank(text[pos]) && text[pos] != ',') {
    if (word.size() == 10) return false;
    word += upperAscii(text[pos++]);
  }
  const int month = monthFromName(word);
  if (month == 0) return false;
  if (pos < text.size() && text[pos] == ',') ++pos;
  skipBlanks(text, pos);
  long year = 0;
  // The year may be left out, which stores 0.
  if (readNumber(text, pos, year) && year >= 1 && year <= 99) year += style.defaultCentury;
  while (pos < text.size() && (isBlank(text[pos]) || text[pos] == '.')) ++pos;
  if (pos != text.size()) return false;
  return accept(day, month, year, out);
}

// Always day first with slashes, whatever the user's date style; printDateText follows the style.
std::string timestampText(const LocalTime& t) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d", t.day, t.month, t.year, t.hour,
                t.minute);
  return buf;
}

std::string printDateText(const DateStyle& style, const LocalTime& t) {
  char buf[32];
  std::snprintf(buf, sizeof buf, " at %02d:%02d", t.hour, t.minute);
  return formatDate(style, t.day, t.month, t.year) + buf;
}

Date currentDate(Host& host) {
  const LocalTime t = host.now();
  return {t.day, t.month, t.year};
}

int currentYear(Host& host) {
  return host.now().year;
}

}  // namespace tav
