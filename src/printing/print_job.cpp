/*
 * Keeps the progress texts and the cancel flag of the running job, which the printer polls through
 * abortProcedure.
 */
#include "printing/print_job.h"

#include <cstdio>

namespace tav {
namespace {

constexpr std::size_t kLineMax = 63;

std::string cut(std::string_view text) {
  return std::string(text.substr(0, kLineMax));
}

}  // namespace

void PrintJob::start(std::string_view text) {
  line1_ = cut(text);
  line2_.clear();
  abortFlag_ = false;
}

void PrintJob::setProgressDetail(std::string_view text) {
  // Cut after the brackets are added, so 61 characters fit whole.
  line2_ = cut("(" + std::string(text) + ")");
  if (detailChanged) detailChanged();
}

std::string PrintJob::documentName(std::string_view name) {
  return "Kovabin " + std::to_string(++jobCounter_) + " - " + std::string(name);
}

void PrintJob::abortDocument() {
  if (printer == nullptr) return;
  // The flag is set first, so an abort procedure called meanwhile already answers false.
  cancel();
  printer->abortDocument();
}

bool PrintJob::abortProcedure() {
  // Delivering messages can run Cancel, so the flag is read again afterwards.
  if (!abortFlag_ && pumpMessages) pumpMessages();
  return !abortFlag_;
}

}  // namespace tav
