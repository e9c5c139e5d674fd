#pragma once
// Dates as the user sees and types them, and the timestamps of the header.
#include <string>
#include <string_view>

#include "platform/host.h"

namespace tav {

// The date settings of a data file.
struct DateStyle {
  int numericDates = 0;  // non-zero: numeric form
  int dayFirst = 1;      // non-zero: day before month
  char separator = '/';
  int defaultCentury = 1900;
};

struct Date {
  int day = 0, month = 0, year = 0;
  bool operator==(const Date&) const = default;
};

std::string formatDate(const DateStyle& style, int day, int month, int year);
std::string formatDateNumeric(const DateStyle& style, int day, int month, int year);
// Reads a typed date; nothing is set when it is refused.
bool parseDate(const DateStyle& style, std::string_view text, Date& out);
// The numeric form alone (leading blanks already skipped).
bool parseNumericDate(const DateStyle& style, std::string_view text, Date& out);
bool validDate(int day, int month, int year);
// Month 1 .. 12 from the first three characters of a (upper-case) name; 0 if none.
int monthFromName(std::string_view text);
// The month name of string-table texts 23 .. 34.
std::string_view monthName(int month);

// "dd/mm/yyyy hh:mm" of a local time, always day first.
std::string timestampText(const LocalTime& t);
// Today in the file's style followed by " at hh:mm", for page footers.
std::string printDateText(const DateStyle& style, const LocalTime& t);
Date currentDate(Host& host);
int currentYear(Host& host);

}  // namespace tav
