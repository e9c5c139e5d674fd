/*
 * Takes the place of the user and the desktop, keeping what is shown and replying from values the
 * test prepared.
 */
#include "support/recording_host.h"

namespace tav::test {

int RecordingHost::messageBox(WindowHandle owner, const MessageRequest& request) {
  messages.push_back({request, owner});
  // A box with only OK leaves the queued answers untouched.
  if (request.buttons == MessageButtons::kOk) return kIdOk;
  if (answers.empty()) return request.defaultButton;
  const int a = answers.front();
  answers.pop_front();
  return a;
}

void RecordingHost::setCursor(CursorShape shape, int frame) {
  cursors.push_back(shape);
  if (shape == CursorShape::kClock) clockFrames.push_back(frame);
}

bool RecordingHost::setClipboardText(std::string_view text) {
  if (!clipboardWorks) return false;
  // Setting empty text empties the clipboard, so clipboardText then returns nothing.
  clipboard = text.empty() ? std::nullopt : std::optional<std::string>(std::string(text));
  return true;
}

std::vector<int> RecordingHost::messageIds() const {
  std::vector<int> ids;
  for (const auto& m : messages) ids.push_back(m.id);
  return ids;
}

}  // namespace tav::test
