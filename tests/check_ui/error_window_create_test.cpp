// An error window that cannot be made, in a program whose "ErrorWindow"
// class is missing: the user is told, and the program is not left with
// every window disabled.
#include <gtest/gtest.h>

#include "check/error_list.h"
#include "check/ui/error_window.h"
#include "editing/editing_state.h"
#include "printing/print_job.h"
#include "resources/messages.h"
#include "resources/resource_set.h"
#include "shell/memory_settings.h"
#include "support/family.h"
#include "support/ui_session.h"
#include "ui/session.h"
#include "views/person_list.h"

namespace tav::test {
namespace {

std::intptr_t PLAINWNDPROC(WindowHandle window, const Message& message) {
  return defaultWindowProc(window, message);
}

TEST(ErrorWindowCreation, AWindowThatCannotBeMadeSaysSoAndEnablesTheWindowsAgain) {
  installResources(res::programResources());
  Family f;
  UiSession ui;
  PersonNavigation nav;
  MemorySettings settings;
  ErrorList errors;
  EditingState editing;
  PrintJob printing;
  registerClass({.name = "Plain", .procedure = PLAINWNDPROC});
  const WindowHandle main = createWindow({.className = "Plain", .style = kVisible});
  const WindowHandle other = createWindow({.className = "Plain", .style = kVisible});
  Session session{ui.host(), hostFileSystem(), settings, f.db, nav,
                  errors,    editing,          printing, main};
  errors.addReport(1, MSG_UNKNOWN_SEX, 'P');
  EXPECT_EQ(openErrorWindow(session, MSG_DATA_CHECK_RESULTS), 0u);
  EXPECT_EQ(ui.messageIds(), (std::vector<int>{MSG_CREATE_WINDOW_FAILED}));
  EXPECT_TRUE(isWindowEnabled(main));
  EXPECT_TRUE(isWindowEnabled(other));
  EXPECT_EQ(errors.count(), 0) << "the list went with the window that never came";
  destroyWindow(other);
  destroyWindow(main);
}

}  // namespace
}  // namespace tav::test
