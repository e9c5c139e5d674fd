#pragma once
// What a test does in a dialog, as the user would: type into edits, press
// buttons, tick boxes, choose list lines, press keys. Each action goes
// through the real widgets (so limits, validation and notifications run)
// and then delivers the messages it caused. An action on a control the
// dialog does not have, or one that is disabled, fails the test.
#include <string>
#include <string_view>
#include <vector>

#include "platform/window.h"
#include "support/recording_dc.h"

namespace tav::test {

class DialogDriver {
 public:
  explicit DialogDriver(WindowHandle dialog) : dialog_(dialog) {}

  WindowHandle handle() const { return dialog_; }
  std::string name() const { return dialogName(dialog_); }
  // False once the dialog ended (endDialog) or was destroyed.
  bool isOpen() const;
  // The value the dialog ended with (valid once it is no longer open).
  int result() const;

  // Replaces the edit's text by typing `text` (code page 1252) into it, key
  // by key; what the edit refuses is not typed. "\n" types Enter.
  void type(int id, std::string_view text);
  // Clicks a push button, radio button or check box.
  void press(int id);
  // Clicks a check box or radio button when it is not already as asked.
  void setChecked(int id, bool checked);
  // Chooses a line of a list box as a click on it does (with its notification).
  void choose(int id, int index);
  // Chooses the first line whose text is `text`.
  void choose(int id, std::string_view text);
  void doubleClickItem(int id, int index);
  // Sends a key (VirtualKey) to the control that has the focus, as typed;
  // with `alt` as a mnemonic.
  void key(int virtualKey, bool alt = false);
  // Clicks the dialog's close box.
  void closeBox();

  std::string text(int id) const { return itemText(dialog_, id); }
  bool isChecked(int id) const { return isButtonChecked(dialog_, id); }
  bool isEnabled(int id) const;
  bool isVisible(int id) const;
  std::vector<std::string> items(int id) const;
  int selection(int id) const { return listSelection(dialog_, id); }
  // The number of the control that has the focus, 0 when none has.
  int focusedControl() const;
  // Paints a control of a registered class into a recording DC the size of it.
  RecordingDC paint(int id) const;
  // Clicks (or double-clicks) a control of a registered class at `at`.
  void click(int id, Point at, bool doubleClick = false);

 private:
  WindowHandle dialog_;
};

}  // namespace tav::test
