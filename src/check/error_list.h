#pragma once
// The report list of the last data check or integrity check, as the error
// window shows it: at most 1000 reports, the last of them saying that the
// check was abandoned when there were more.
#include <array>
#include <cstdint>
#include <string>

#include "store/records.h"

namespace tav {

struct ErrorReport {
  Refno refno = 0;            // the person or event; -1 for the whole file
  std::int16_t message = 0;   // string-table number of the text
  char kind = 0;              // 'P' person, 'E' event, 'G' whole file, 0 "too many"
};

inline constexpr int kErrorListSize = 1000;

class ErrorList {
 public:
  // Stores a report at the end. When 999 are stored the report is refused
  // and the "too many" report takes the last place; from then on every
  // report is refused. False when this report was not stored.
  bool addReport(int refno, int message, char kind);
  int count() const { return count_; }
  bool full() const { return count_ == kErrorListSize; }
  const ErrorReport& operator[](int i) const { return reports_[static_cast<std::size_t>(i)]; }
  void clear() { count_ = 0; }

  // "Person 12 is of unknown sex": the line of report `i` in the error window.
  std::string lineText(int i) const;
  // "The check reported 3 errors and warnings": the window's last line.
  std::string summaryText() const;

 private:
  std::array<ErrorReport, kErrorListSize> reports_{};
  int count_ = 0;
};

}  // namespace tav
