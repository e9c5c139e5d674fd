#pragma once
// The view windows of the program, one row each. The main window registers
// their classes in the table's order, opens a row's view for its command,
// closes every open view before the file closes (and on every other way
// out), and greys the command of a view that is not built yet. A new view
// brings its own files and one row here.
#include <span>
#include <string_view>

#include "platform/window.h"
#include "ui/session.h"

namespace tav {

struct ViewRow {
  std::string_view className;
  int command = 0;  // the main menu's command that opens it; 0 for none
  // All three null while the view is not built.
  void (*registerClass)() = nullptr;
  WindowHandle (*open)(Session& session) = nullptr;
  void (*close)() = nullptr;
};

std::span<const ViewRow> viewTable();

// The row of the view that `command` opens; null when it opens none.
const ViewRow* viewOfCommand(int command);

}  // namespace tav
