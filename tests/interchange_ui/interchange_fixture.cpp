/*
 * Runs the program's main window on a test family's file. The constructor installs the resources
 * and registers the window classes, which has to happen before start() creates the window. From
 * start() on, db() is the program's own database, no longer the one in the family.
 */
#include "interchange_ui/interchange_fixture.h"

#include "resources/dialogue.h"
#include "resources/resource_set.h"
#include "shell/ui/main_window.h"
#include "views/event_list_window.h"
#include "views/person_list_window.h"

namespace tav::test {

InterchangeUiTest::InterchangeUiTest() {
  installResources(res::programResources());
  registerWindowClasses();
}

InterchangeUiTest::~InterchangeUiTest() {
  // Heals first: the window was given a pointer to files and may still use it while it is
  // destroyed.
  files.heal();
  if (main != 0) destroyWindow(main);
}

void InterchangeUiTest::start(Family& family) {
  family.db.closeDatabase();
  main = createMainWindow({.host = &ui.host(),
                           .files = &files,
                           .settings = &settings,
                           .startDirectory = home.path(),
                           .commandLineFile = family.path()});
  ASSERT_NE(main, 0u);
  ASSERT_TRUE(db().isOpen());
  ui.pump();
}

Database& InterchangeUiTest::db() const {
  return *mainDatabase();
}

bool InterchangeUiTest::programWaits() const {
  for (WindowHandle w : {main, personListWindow(), eventListWindow()})
    if (w != 0 && isWindowEnabled(w)) return false;
  return true;
}

std::function<void(DialogDriver&)> InterchangeUiTest::choose(int refno, std::string* title) {
  // Runs only when the dialog opens, so the string behind title must live until then.
  return [this, refno, title](DialogDriver& d) {
    if (title != nullptr) *title = d.text(PERSSEL_TITLE);
    EXPECT_FALSE(d.isEnabled(PERSSEL_CREATE));
    EXPECT_FALSE(d.isEnabled(PERSSEL_NO_ONE));
    if (refno == 0) return d.press(PERSSEL_CANCEL);
    d.type(PERSSEL_REFNO, std::to_string(refno));
    // Queued before the press that brings up the question.
    ui.answer(kIdYes);
    d.press(PERSSEL_SELECT);
  };
}

}  // namespace tav::test
