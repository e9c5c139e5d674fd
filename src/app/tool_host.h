#pragma once
// The host of the command-line tool: messages go to standard error, questions
// are answered by the command line, and there is no clipboard or screen.
#include <string>
#include <utility>

#include "platform/host.h"

namespace tav {

class ToolHost final : public Host {
 public:
  // With `assumeYes`, every question is answered Yes; otherwise as its
  // default button would answer it, saying so and naming `yesOption`, the
  // verb's option that answers Yes.
  explicit ToolHost(bool assumeYes = false, std::string yesOption = "--yes")
      : assumeYes_(assumeYes), yesOption_(std::move(yesOption)) {}

  int messageBox(WindowHandle owner, const MessageRequest& request) override;
  void setCursor(CursorShape, int) override {}
  LocalTime now() override;
  bool setClipboardText(std::string_view) override { return false; }
  std::optional<std::string> clipboardText() override { return std::nullopt; }
  ScreenFontFacts screenFontFacts() override;

  // True once a warning or error has been shown.
  bool reportedFailure() const { return failed_; }

 private:
  bool assumeYes_;
  std::string yesOption_;
  bool failed_ = false;
};

}  // namespace tav
