#pragma once
// Notes texts of a given number of stored lines, for the 40-line limit.
#include <string>

namespace tav::test {

inline std::string noteLines(int lines) {
  std::string text;
  for (int i = 1; i <= lines; ++i) text += i < lines ? "line\r\n" : "line";
  return text;
}

}  // namespace tav::test
