#pragma once
// The menu commands that every list window shares: closing, exit with
// confirmation, help, About, the main window, and the view commands that
// go to the main window. A list window procedure asks sharedListCommand
// first and handles its own commands (print, find, go to) when the answer
// is not handled.
#include <string_view>

#include "platform/host.h"

namespace tav {

// The chart windows share these commands too, and the error window, which
// offers neither the view commands nor the main window while the check
// results hold the program.
enum class ListWindow {
  kPersonList,
  kEventList,
  kFind,
  kRelations,
  kIndex,
  kAncestorChart,
  kDescendantChart,
  kErrorWindow
};

struct ListCommandAction {
  bool handled = false;        // false: not a shared command of this window
  bool closeSelf = false;      // close this window (after forwarding, if any)
  bool askExit = false;        // confirmExit; on Yes post command 14 to the main window
  int forwardToMain = 0;       // post this command to the main window
  std::string_view helpTopic;  // open help at this keyword, owner the main window
  bool about = false;          // the About box
  bool showMain = false;       // restore and focus the main window, then close this one
};

ListCommandAction sharedListCommand(ListWindow window, int command);

// Message 207 with the caption "WARNING", Yes and No, No the default.
// True when the user answered Yes.
bool confirmExit(Host& host, WindowHandle owner);

}  // namespace tav
