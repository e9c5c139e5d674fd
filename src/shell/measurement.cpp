/*
 * Converts between thousandths of an inch and the text of a length, in 64-bit arithmetic so that
 * the centimetre factor cannot overflow. Formatting rounds to tenths, so reading the text back may
 * give a different value.
 */
#include "shell/measurement.h"

#include <cstdint>
#include <cstdlib>

#include "platform/host.h"

namespace tav {
namespace {

// Drops the last decimal digit, rounding half up.
std::int64_t roundOffDigit(std::int64_t v) { return v / 10 + (v % 10 >= 5 ? 1 : 0); }

// Anything longer than this is no length on paper, and would overflow.
constexpr std::int64_t kLargestWhole = 1000000;

}  // namespace

std::string measurementText(int thousandths, bool centimetres) {
  std::int64_t v = thousandths;
  const bool negative = v < 0;
  if (negative) v = -v;
  if (centimetres) v = v * 254 / 100;
  std::int64_t whole = v / 1000;
  // Rounds in two steps, hundredths first: 445 becomes 45, then 5. From 945 up the result is 10,
  // which is then carried into the whole.
  std::int64_t tenths = roundOffDigit(roundOffDigit(v % 1000));
  if (tenths == 10) {
    ++whole;
    tenths = 0;
  }
  const char* unit = centimetres ? "cm" : "\"";
  // A value that rounds to nothing gets no sign, so -20 shows as 0 and not -0.
  const char* sign = negative && (whole != 0 || tenths != 0) ? "-" : "";
  if (tenths == 0) return formatText("%s%lld%s", sign, static_cast<long long>(whole), unit);
  return formatText("%s%lld.%lld%s", sign, static_cast<long long>(whole),
                    static_cast<long long>(tenths), unit);
}

int parseMeasurement(std::string_view text, bool centimetres) {
  // The state only moves forward, which is how a second point or a second unit is refused.
  enum class At { kWhole, kFraction, kAfterNumber, kAfterUnit } at = At::kWhole;
  std::int64_t whole = 0;
  std::int64_t fraction = 0;
  int decimals = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      if (at == At::kWhole) {
        whole = whole * 10 + (c - '0');
        if (whole > kLargestWhole) return -1;
      } else if (at == At::kFraction && decimals < 3) {
        fraction = fraction * 10 + (c - '0');
        ++decimals;
      } else {
        return -1;  // a fourth decimal, or a digit after a blank or the unit
      }
    } else if (c == '.' || c == ',') {
      if (at != At::kWhole) return -1;
      at = At::kFraction;
    } else if (c == ' ') {
      if (at == At::kWhole || at == At::kFraction) at = At::kAfterNumber;
    } else if (c == '"' || (c == 'c' && i + 1 < text.size() && text[i + 1] == 'm')) {
      if (at == At::kAfterUnit) return -1;
      centimetres = c == 'c';
      if (c == 'c') ++i;
      at = At::kAfterUnit;
    } else {
      return -1;
    }
  }
  // Brings the typed decimals up to thousandths: "2.5" has one, so 2 * 1000 + 5 * 100 = 2500,
  // which as centimetres gives 2500 * 100 / 254 = 984.
  static constexpr int kScale[] = {0, 100, 10, 1};
  const std::int64_t value = whole * 1000 + fraction * kScale[decimals];
  return static_cast<int>(centimetres ? value * 100 / 254 : value);
}

}  // namespace tav
