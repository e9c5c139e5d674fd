/*
 * Answers the program's message boxes on the command line and supplies the clock and font facts. A
 * plain message is printed and acknowledged with OK. A question gets its answer without waiting
 * for input, and the answer is reported on standard error. Only a non-question that is not
 * information sets failed_, which verbs read through reportedFailure() for their exit status.
 */
#include "app/tool_host.h"

#include <ctime>
#include <iostream>

#include "platform/cp1252.h"
#include "platform/fonts.h"

namespace tav {

int ToolHost::messageBox(WindowHandle, const MessageRequest& request) {
  const std::string text = cp1252ToUtf8(request.text);
  const bool question = request.buttons != MessageButtons::kOk;
  if (!question) {
    if (request.icon == MessageIcon::kInformation) {
      std::cout << text << "\n";
    } else {
      std::cerr << "taviolin-tool: " << text << "\n";
      failed_ = true;
    }
    return kIdOk;
  }
  const bool hasYes = request.buttons == MessageButtons::kYesNo ||
                      request.buttons == MessageButtons::kYesNoCancel;
  int answer = request.defaultButton;
  // A box without a Yes button is answered OK instead.
  if (assumeYes_) answer = hasYes ? kIdYes : kIdOk;
  const char* said = answer == kIdYes ? "Yes" : answer == kIdOk ? "OK"
                     : answer == kIdNo ? "No" : "Cancel";
  std::cerr << "taviolin-tool: " << text << " - answered " << said
            << (assumeYes_ ? " (" + yesOption_ + ")" : " (give " + yesOption_ + " to answer Yes)")
            << "\n";
  return answer;
}

LocalTime ToolHost::now() {
  const std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  // tm counts years from 1900 and months from 0, so May 2024 arrives as 124 and 4.
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

ScreenFontFacts ToolHost::screenFontFacts() {
  // A 96 pixels-per-inch screen with a 16-pixel system font.
  return {scalableDefaultFace(), 16, 96};
}

}  // namespace tav
