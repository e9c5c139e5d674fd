#pragma once
// A full data file for the benchmarks: 1000 people in one connected family,
// 3000 events, notes on a third of the people.
#include <string>

#include "platform/host.h"

namespace tav::bench {

// A host that shows nothing and counts the messages it was asked to show.
class QuietHost : public Host {
 public:
  int messageBox(WindowHandle, const MessageRequest&) override { return ++messages, kIdOk; }
  void setCursor(CursorShape, int) override {}
  LocalTime now() override { return {2026, 12, 22, 12, 0, 0}; }
  bool setClipboardText(std::string_view) override { return true; }
  std::optional<std::string> clipboardText() override { return std::nullopt; }
  ScreenFontFacts screenFontFacts() override { return {"DejaVu Serif", 16, 96}; }
  int messages = 0;
};

// The path of the full file, made once per process in the temporary folder.
const std::string& fullFilePath();

}  // namespace tav::bench
