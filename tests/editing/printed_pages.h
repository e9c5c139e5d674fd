#pragma once
// What the print-out tests read from the recording printer's pages.
#include <string>
#include <vector>

#include "support/recording_dc.h"

namespace tav::test {

// Notes of `n` stored lines: `prefix` and the line's number.
inline std::string numberedLines(const std::string& prefix, int n) {
  std::string text;
  for (int i = 1; i <= n; ++i) text += (i > 1 ? "\r\n" : "") + prefix + std::to_string(i);
  return text;
}

// The texts of a page's body, in the order drawn: what follows the title
// and the footer's two texts.
inline std::vector<std::string> body(const Drawing& page) {
  std::vector<std::string> texts = page.textStrings();
  texts.erase(texts.begin(), texts.begin() + 3);
  return texts;
}

}  // namespace tav::test
