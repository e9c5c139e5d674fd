#pragma once
// Names that the program looks up (resources, help keywords, sections and
// keys of settings files) match without regard to the case of ASCII letters.
#include <cstddef>
#include <iterator>
#include <string_view>

namespace tav {

constexpr char asciiLower(char c) {
  return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// True when the two names differ at most in the case of ASCII letters.
constexpr bool sameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (asciiLower(a[i]) != asciiLower(b[i])) return false;
  return true;
}

// The entry of `entries` (an array or span) whose `name` member matches, or nullptr.
template <typename Entries>
auto findByName(const Entries& entries, std::string_view name) -> decltype(&*std::begin(entries)) {
  for (const auto& e : entries)
    if (sameName(e.name, name)) return &e;
  return nullptr;
}

}  // namespace tav
