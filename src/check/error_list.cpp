/*
 * Collects the reports of a check in a fixed array and turns them into the text lines of the error
 * window and the printed report.
 */
#include "check/error_list.h"

#include "platform/host.h"
#include "resources/messages.h"
#include "resources/strings.h"

namespace tav {
namespace {

// The window shows at most this much of a report's text.
constexpr std::size_t kReportTextMax = 79;

}  // namespace

bool ErrorList::addReport(int refno, int message, char kind) {
  if (full()) return false;
  if (count_ == kErrorListSize - 1) {
    // Refno -1 makes lineText show this text without a person or event in front. It counts as a
    // report, so a cut-off check sums up as 1000.
    reports_[static_cast<std::size_t>(count_++)] = {-1, MSG_TOO_MANY_ERRORS, 0};
    return false;
  }
  reports_[static_cast<std::size_t>(count_++)] = {static_cast<Refno>(refno),
                                                   static_cast<std::int16_t>(message), kind};
  return true;
}

std::string ErrorList::lineText(int i) const {
  const ErrorReport& r = (*this)[i];
  // The limit applies to the text alone; the prefix comes on top.
  const std::string text(res::stringText(r.message).substr(0, kReportTextMax));
  if (r.refno <= 0) return text;
  return formatText(r.kind == 'P' ? "Person %d " : "Event %d ", r.refno) + text;
}

std::string ErrorList::summaryText() const {
  return formatText("The check reported %d %s", count_,
                    count_ == 1 ? "error or warning" : "errors and warnings");
}

}  // namespace tav
