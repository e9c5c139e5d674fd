#pragma once
// A host for tests: records every message box and cursor change, answers
// questions from a script, and has a fixed clock and an in-memory clipboard.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/host.h"

namespace tav::test {

// A message box as a test sees it: what was asked for, and its owner. The
// recording host and the UI session both keep these.
struct ShownMessage : MessageRequest {
  WindowHandle owner = 0;
};

class RecordingHost : public Host {
 public:
  int messageBox(WindowHandle owner, const MessageRequest& request) override;
  void setCursor(CursorShape shape, int frame) override;
  LocalTime now() override { return time; }
  bool setClipboardText(std::string_view text) override;
  std::optional<std::string> clipboardText() override { return clipboard; }
  ScreenFontFacts screenFontFacts() override { return fonts; }

  // Queues the answer to the next question (message box with more than OK).
  void answer(int button) { answers.push_back(button); }
  // Numbers of the messages shown, in order.
  std::vector<int> messageIds() const;
  const ShownMessage& lastMessage() const { return messages.back(); }
  void clear() { messages.clear(); }

  LocalTime time{2026, 12, 22, 9, 5, 0};
  ScreenFontFacts fonts{"DejaVu Serif", 16, 96};
  std::optional<std::string> clipboard;
  bool clipboardWorks = true;
  std::vector<ShownMessage> messages;
  std::deque<int> answers;
  std::vector<int> clockFrames;  // frames shown, in order
  std::vector<CursorShape> cursors;  // every shape set, in order
};

}  // namespace tav::test
