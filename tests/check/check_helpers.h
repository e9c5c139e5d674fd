#pragma once
// Reading a check's results the way the error window shows them.
#include <memory>
#include <string>
#include <vector>

#include "check/error_list.h"

namespace tav::test {

inline std::vector<std::string> reportLines(const ErrorList& reports) {
  std::vector<std::string> lines;
  for (int i = 0; i < reports.count(); ++i) lines.push_back(reports.lineText(i));
  return lines;
}

}  // namespace tav::test
