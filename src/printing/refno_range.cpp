/*
 * Turns the two range fields into numbers, testing "From" first, so that when both are bad the
 * message is about that one.
 */
#include "printing/refno_range.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>

namespace tav {
namespace {

std::optional<int> digitsValue(std::string_view text) {
  if (text.empty()) return std::nullopt;
  std::int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    // Capping at each digit keeps the next multiplication far inside 64 bits: "99999999999" ends
    // as 2147483647.
    value = std::min<std::int64_t>(value * 10 + (c - '0'), INT_MAX);
  }
  return static_cast<int>(value);
}

}  // namespace

RefnoRange readRefnoRange(std::string_view from, std::string_view to, int lastValue) {
  const std::optional<int> first = from == "First" ? 1 : digitsValue(from);
  if (!first) return {MSG_BAD_FIRST_REFNO};
  const std::optional<int> last = to == "Last" ? lastValue : digitsValue(to);
  if (!last) return {MSG_BAD_LAST_REFNO};
  // Equal ends are a range of one. "First" to "Last" with a lastValue of 0 is refused here, since
  // 0 is below 1.
  if (*last < *first) return {MSG_LAST_REFNO_GREATER};
  return {MSG_NONE, *first, *last};
}

}  // namespace tav
