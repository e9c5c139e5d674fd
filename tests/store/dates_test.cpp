// Dates as shown and as typed, in both styles.
#include "store/dates.h"

#include <gtest/gtest.h>

namespace tav {
namespace {

// The four values are numeric form, day before month, separator, and the century added to short
// years: with 1900, a typed 50 becomes 1950.
const DateStyle kLong{0, 1, '/', 1900};
const DateStyle kNumericDayFirst{1, 1, '-', 1900};
const DateStyle kNumericMonthFirst{1, 0, '-', 1900};
// A header may hold any non-zero value for "set".
const DateStyle kNumericDayFirstAsTwo{2, 2, '-', 1900};

TEST(FormatDate, BothStyles) {
  // A zero stands for an unknown part. A day without a month says nothing, so it gives "Unknown
  // date" when the year is missing too. The cases for 11, 12 and 13 are there because they take
  // "th", although 21 and 22 take "st" and "nd".
  struct Case {
    DateStyle style;
    int day, month, year;
    const char* text;
  } const cases[] = {
      {kLong, 0, 0, 0, "Unknown date"},
      {kLong, 5, 0, 0, "Unknown date"},
      {kLong, 1, 1, 1900, "1st January 1900"},
      {kLong, 2, 2, 1900, "2nd February 1900"},
      {kLong, 3, 3, 1900, "3rd March 1900"},
      {kLong, 11, 5, 1900, "11th May 1900"},
      {kLong, 12, 5, 1900, "12th May 1900"},
      {kLong, 13, 5, 1900, "13th May 1900"},
      {kLong, 21, 5, 1900, "21st May 1900"},
      {kLong, 22, 5, 0, "22nd May "},
      {kLong, 0, 5, 1900, "May 1900"},
      {kLong, 0, 0, 1900, "1900"},
      {kNumericDayFirst, 1, 1, 1900, "01-01-1900"},
      {kNumericDayFirst, 2, 3, 1900, "02-03-1900"},
      {kNumericMonthFirst, 2, 3, 1900, "03-02-1900"},
      {kNumericDayFirstAsTwo, 2, 3, 1900, "02-03-1900"},
      {kNumericDayFirst, 0, 5, 1900, "May 1900"},  // partial dates stay long
      {kNumericDayFirst, 22, 5, 0, "22nd May "},   // so do dates without a year
      {kNumericDayFirst, 0, 0, 1900, "1900"},
      {kNumericDayFirst, 0, 0, 50, "?\?-?\?-0050"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(formatDate(c.style, c.day, c.month, c.year), c.text)
        << c.day << "/" << c.month << "/" << c.year;
  }
}

TEST(FormatDateNumeric, UnknownFields) {
  EXPECT_EQ(formatDateNumeric(kNumericDayFirst, 0, 0, 0), "Unknown date");
  EXPECT_EQ(formatDateNumeric(kNumericDayFirst, 0, 5, 1900), "?\?-05-1900");
  // Month first puts the unknown month in front and the known day, 07, second; an unknown year
  // takes four question marks.
  EXPECT_EQ(formatDateNumeric(kNumericMonthFirst, 7, 0, 0), "?\?-07-????");
}

TEST(ParseDate, AcceptedAndRefused) {
  // A missing year is returned as 0, but a typed 0 is refused. A number after a month name is a
  // year, so "SEPTEMBER 12" is 1912. Longer forms of a month name pass up to a point:
  // "Septembers", ten letters, is taken and "Septemberss", eleven, is not. 29 February needs a
  // leap year, which 1904 and 2000 are and 1900 is not.
  struct Case {
    DateStyle style;
    const char* text;
    bool ok;
    Date date;
  } const cases[] = {
      {kLong, "", true, {0, 0, 0}},
      {kLong, "   ", true, {0, 0, 0}},
      {kLong, "Unknown date", true, {0, 0, 0}},
      {kLong, "  Unknown date", true, {0, 0, 0}},
      {kLong, "Unknown date  ", false, {}},
      {kLong, "1900", true, {0, 0, 1900}},
      {kLong, "2501", false, {}},
      {kLong, "50", false, {}},
      {kLong, "100", false, {}},
      {kLong, "5/11/50", true, {5, 11, 1950}},
      {kNumericMonthFirst, "5/11/50", true, {11, 5, 1950}},
      {kNumericDayFirstAsTwo, "5/11/50", true, {5, 11, 1950}},
      {kLong, "5.11.??", true, {5, 11, 0}},
      {kLong, "5:11:1900  ", true, {5, 11, 1900}},
      {kLong, "5/11/0", false, {}},
      {kLong, "5/11/", false, {}},
      {kLong, "?\?/11/1900", false, {}},
      {kLong, "29 Feb 1900", false, {}},
      {kLong, "29 Feb 2000", true, {29, 2, 2000}},
      {kLong, "29 Feb 1904", true, {29, 2, 1904}},
      {kLong, "1st March", true, {1, 3, 0}},
      {kLong, "21st September, 1900.", true, {21, 9, 1900}},
      {kLong, "Sept 1900", true, {0, 9, 1900}},
      {kLong, "SEPTEMBER 12", true, {0, 9, 1912}},
      {kLong, "sep. 1900", true, {0, 9, 1900}},
      {kLong, "May", true, {0, 5, 0}},
      {kLong, "5", false, {}},
      {kLong, "5th", false, {}},
      {kLong, "123 May 1900", false, {}},
      {kLong, "32 May 1900", false, {}},
      {kLong, "31 April 1900", false, {}},
      {kLong, "5thx May 1900", false, {}},
      {kLong, "Septembers 1900", true, {0, 9, 1900}},
      {kLong, "Septemberss 1900", false, {}},
      {kLong, "1st Smarch 1900", false, {}},
      {kLong, "1 May 1900 x", false, {}},
      {kLong, "257/1/1900", false, {}},  // not narrowed to the 1st
      {kLong, "1/13/1900", false, {}},
      {kLong, "99999999999/1/1900", false, {}},
      {kLong, "5/11/4294969196", false, {}},  // 2^32 + 1900: saturates, not wraps
      {kLong, "5/4294967301/1900", false, {}},
  };
  for (const Case& c : cases) {
    // 7 July of year 7 is the result of no case, so it shows whether a refused text left the
    // output alone.
    Date d{7, 7, 7};
    EXPECT_EQ(parseDate(c.style, c.text, d), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(d, c.date) << c.text;
    } else {
      EXPECT_EQ(d, (Date{7, 7, 7})) << c.text << ": outputs must stay as they were";
    }
  }
}

TEST(ParseDate, DefaultCenturyAndSeparator) {
  // A separator and century unlike the other styles show that both are taken from the style: 1800
  // + 99 gives 1899.
  const DateStyle style{0, 1, '#', 1800};
  Date d;
  ASSERT_TRUE(parseDate(style, "3#4#99", d));
  EXPECT_EQ(d, (Date{3, 4, 1899}));
  // A single digit is enough for a year after a month name, and it takes the same century: 1800 +
  // 5.
  ASSERT_TRUE(parseDate(style, "3 April 5", d));
  EXPECT_EQ(d, (Date{3, 4, 1805}));
}

TEST(ValidDate, Rules) {
  // A day needs a month, whereas a month without a day, or no date at all, is valid.
  EXPECT_FALSE(validDate(1, 0, 1900));
  EXPECT_TRUE(validDate(0, 0, 0));
  EXPECT_FALSE(validDate(0, 0, 2501));
  // Years run from 0, meaning unknown, to 2500.
  EXPECT_FALSE(validDate(0, 0, -1));
  EXPECT_FALSE(validDate(0, 13, 1900));
  EXPECT_TRUE(validDate(0, 2, 1900));
  EXPECT_TRUE(validDate(29, 2, 0));  // year 0 is divisible by 400
  EXPECT_TRUE(validDate(31, 12, 2500));
}

TEST(Timestamps, AlwaysDayFirst) {
  // The fields are given as year, month, day, hour, minute, second. The seconds are dropped, and
  // no style is passed, so the form is fixed.
  EXPECT_EQ(timestampText({2026, 3, 4, 5, 6, 7}), "04/03/2026 05:06");
  // printDateText follows the style, so 4 March appears as 03-04 here, where timestampText gives
  // 04/03.
  EXPECT_EQ(printDateText(kNumericMonthFirst, {2026, 3, 4, 17, 6, 0}), "03-04-2026 at 17:06");
  EXPECT_EQ(printDateText(kLong, {2026, 3, 4, 17, 6, 0}), "4th March 2026 at 17:06");
}

TEST(MonthFromName, FirstThreeLettersOnly) {
  EXPECT_EQ(monthFromName("JAN"), 1);
  EXPECT_EQ(monthFromName("DECEMBER"), 12);
  // Two letters are too few to tell March from May.
  EXPECT_EQ(monthFromName("MA"), 0);
  EXPECT_EQ(monthFromName("may"), 0);  // callers give upper case
}

}  // namespace
}  // namespace tav
