#pragma once
// UI tests on Qt's offscreen platform: real widgets, no display, nothing
// that waits for a user. The test queues what it expects - a script for
// each dialog by template name, the answers of questions and of the open,
// save and font dialogs - and then acts. The session fails the test on a
// dialog that nobody expected, on a question nobody answered, on a modal
// dialog that a script left open (it is then ended with -1), and, when it
// ends, on expectations that were never used.
//
// Message boxes with only OK are recorded without an expectation; a test
// looks at them through lastMessage() and messageIds().
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/common_dialogs.h"
#include "platform/host.h"
#include "platform/window.h"
#include "support/dialog_driver.h"
#include "support/recording_host.h"
#include "support/family.h"
#include "support/recording_dc.h"

namespace tav::test {

class UiSession {
 public:
  UiSession();
  ~UiSession();
  UiSession(const UiSession&) = delete;
  UiSession& operator=(const UiSession&) = delete;

  // The Host to give the code under test: a Qt host whose message boxes are
  // recorded and scripted and whose clock stands still.
  Host& host();
  LocalTime time{2026, 12, 22, 9, 5, 0};

  // ---- Expectations, used in the order queued
  // The next dialog shown must be `name`; its script runs once it is shown.
  // A modal dialog's script must end it. A modeless dialog needs no script,
  // but when one is queued for it, it runs and may leave the dialog open.
  void expectDialog(std::string name, std::function<void(DialogDriver&)> script);
  // The next message box must have string number `id`; it is answered `answer`.
  void expectMessage(int id, int answer = kIdOk);
  // Answers the next question (a box with more than OK), whatever it is.
  void answer(int button);
  void answerOpenDialog(std::string path);
  void answerSaveDialog(std::string path);
  void cancelFileDialog();
  void answerFontDialog(FontChoice font);
  void cancelFontDialog();
  // The desktop's own font-choice dialog opens and O&K is pressed in it
  // without a change.
  void confirmFontDialogUnchanged();
  // The requests the open and save dialogs were shown with, in order.
  const std::vector<FileDialogRequest>& fileDialogsShown() const { return fileRequests_; }
  const std::vector<FontChoice>& fontDialogsShown() const { return fontRequests_; }

  // ---- What was shown
  const ShownMessage& lastMessage() const;
  std::vector<int> messageIds() const;
  const std::vector<ShownMessage>& messages() const { return messages_; }
  // Runs for each message box as it is shown, before it is answered (to see
  // what the program looks like while it waits); empty for none.
  std::function<void(const ShownMessage&)> whileMessageShown;
  std::vector<int> clockFrames;  // the clock cursor's frames, in order

  // ---- Acting on windows (each delivers the messages it caused)
  // The first window of class "Kovabin", the program's main window.
  WindowHandle mainWindow() const { return findWindow("Kovabin"); }
  // Modifiers are KeyModifier bits, the keys held.
  void command(WindowHandle window, int id);
  void click(WindowHandle window, Point at, unsigned modifiers = 0);
  void doubleClick(WindowHandle window, Point at);
  void rightClick(WindowHandle window, Point at, unsigned modifiers = 0);
  // Presses the left button at `from`, moves the mouse to `to` with the
  // button held and lets go there.
  void drag(WindowHandle window, Point from, Point to, unsigned modifiers = 0);
  // Turns the wheel by `turn` (kWheelNotch a notch, positive away from the
  // user) with the mouse at `at`.
  void wheel(WindowHandle window, int turn, Point at = {}, unsigned modifiers = 0);
  void key(WindowHandle window, int virtualKey, unsigned modifiers = 0);
  // Sends the scroll message itself, as the program does.
  void scroll(WindowHandle window, ScrollRequest request, int position = 0,
              ScrollBar bar = ScrollBar::kVertical);
  // Uses the window's scroll bar as the user does: clicks an arrow (line up
  // or down), the trough before or after the thumb (page up or down), drags
  // the thumb to where `position` stands (thumb position; the bar reports
  // the position under the mouse), or picks the bar's own top or bottom
  // item. The test fails when the bar is not shown.
  void useScrollBar(WindowHandle window, ScrollRequest request, int position = 0,
                    ScrollBar bar = ScrollBar::kVertical);
  // Clicks the window's close box in its title bar.
  void closeBox(WindowHandle window);
  // Presses push button `id` of a window (createPushButton's); the test
  // fails when the window has no such button or it is disabled.
  void press(WindowHandle window, int id);
  // From now on every window of class `className` that the program makes
  // is refused, as when the desktop has no room for it (empty: none is).
  void refuseWindows(std::string className);
  // Sizes the window so that its client area is cx x cy.
  void resizeClient(WindowHandle window, int cx, int cy);
  // Asks the window's procedure to paint all of it into a recording DC.
  RecordingDC paint(WindowHandle window);
  // What the procedures drew through windowDC since the last clear.
  RecordingDC& directDrawing() { return direct_; }
  // A modeless dialog that is open, by template name (0 when none).
  WindowHandle openDialog(std::string_view name) const;
  // Delivers every waiting message.
  void pump();

  std::string tempPath(const std::string& name) const { return temp_.file(name); }

  // Called by the platform (through its hooks).
  struct Hooks;

 private:
  struct Expected {
    std::string name;
    std::function<void(DialogDriver&)> script;
  };
  struct ExpectedMessage {
    std::optional<int> id;
    int answer = kIdOk;
  };
  friend class SessionHost;
  int onMessageBox(WindowHandle owner, const MessageRequest& request);
  void onDialogShown(WindowHandle dialog, bool modal);

  TempDir temp_;
  std::unique_ptr<Host> host_;
  std::unique_ptr<Hooks> hooks_;
  std::deque<Expected> dialogs_;
  std::deque<ExpectedMessage> expectedMessages_;
  std::deque<std::optional<std::string>> fileAnswers_;
  struct FontAnswer {
    std::optional<FontChoice> choice;
    bool realDialog = false;
  };
  std::deque<FontAnswer> fontAnswers_;
  std::vector<FileDialogRequest> fileRequests_;
  std::vector<FontChoice> fontRequests_;
  std::vector<ShownMessage> messages_;
  RecordingDC direct_;
  std::string refused_;
};

}  // namespace tav::test
