#pragma once
// Resource names and help keywords are matched without regard to case.
#include <cstddef>
#include <string_view>

namespace tav::res {

constexpr char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

// True when the two names differ at most in the case of ASCII letters.
constexpr bool sameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (asciiLower(a[i]) != asciiLower(b[i])) return false;
  return true;
}

// The entry of `table` whose `name` member matches, or nullptr.
template <typename Entry, std::size_t N>
const Entry* findByName(const Entry (&table)[N], std::string_view name) {
  for (const Entry& e : table)
    if (sameName(e.name, name)) return &e;
  return nullptr;
}

}  // namespace tav::res
