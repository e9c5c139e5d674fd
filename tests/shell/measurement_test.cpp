/*
 * Checks the conversion between lengths in thousandths of an inch and text in inches or
 * centimetres. Text is rounded to tenths, so reading it back gives a nearby value, not the same
 * one. Parsing returns -1 for text it refuses, which cannot be mistaken for a length because
 * negative input is refused too.
 */
#include "shell/measurement.h"

#include <gtest/gtest.h>

namespace tav::test {
namespace {

struct TextCase {
  int thousandths;
  bool centimetres;
  const char* text;
};

TEST(MeasurementText, RoundsToTenthsAndCarries) {
  const TextCase cases[] = {
      {1500, false, "1.5\""}, {1000, true, "2.5cm"}, {1000, false, "1\""},
      {999, false, "1\""},    {1999, false, "2\""},  {1949, false, "2\""},
      {1950, false, "2\""},   {1944, false, "1.9\""}, {0, false, "0\""},
      {250, true, "0.6cm"},   {-1500, false, "-1.5\""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(measurementText(c.thousandths, c.centimetres), c.text)
        << c.thousandths << (c.centimetres ? " cm" : " in");
  }
}

TEST(MeasurementText, LargeValuesDoNotOverflowInCentimetres) {
  // 2000000000 * 2.54 exceeds a 32-bit int, so the product needs a wider type.
  EXPECT_EQ(measurementText(2000000000, true), "5080000cm");
}

struct ParseCase {
  const char* text;
  bool centimetres;
  int thousandths;
};

// A unit in the text overrides the flag, and an empty text is 0. Centimetres drop the fraction:
// 1.5 / 2.54 = 0.59055 gives 590.
TEST(ParseMeasurement, ReadsNumbersUnitsAndRefusesTheRest) {
  const ParseCase cases[] = {
      {"2.5cm", false, 984},  {"1.5", false, 1500},  {"1.5", true, 590},
      {"1,25", false, 1250},  {"1.234", false, 1234}, {"2\"", true, 2000},
      {"2 cm", false, 787},   {"2.5 \" ", true, 2500}, {"3", false, 3000},
      {"", false, 0},         {"1.2345", false, -1},  {"1.2.3", false, -1},
      {"2cm5", false, -1},    {"2cm\"", false, -1},   {"2\"cm", false, -1},
      {"x", false, -1},       {"2c", false, -1},      {"1 2", false, -1},
      {"-1", false, -1},      {"99999999999", false, -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(parseMeasurement(c.text, c.centimetres), c.thousandths)
        << '"' << c.text << '"' << (c.centimetres ? " cm" : " in");
  }
}

TEST(ParseMeasurement, ReadsBackWhatItsTextShows) {
  for (int v : {0, 250, 500, 1500, 2500, 12300}) {
    for (bool cm : {false, true}) {
      const int back = parseMeasurement(measurementText(v, cm), cm);
      // Half a tenth of an inch is 50 thousandths, a limit that 250 reaches; a tenth of a
      // centimetre is about 39.
      EXPECT_NEAR(back, v, cm ? 40 : 50) << v;
    }
  }
}

}  // namespace
}  // namespace tav::test
