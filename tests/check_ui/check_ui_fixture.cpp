/*
 * Drives the main window for the check tests and reads the error window back through what it
 * paints. A test calls start first: it closes the family's own database and keeps the new window
 * in main, where the check helpers send their commands. Each helper scripts the answer before
 * sending its command, then looks up the error window.
 */
#include "check_ui/check_ui_fixture.h"

#include "resources/messages.h"
#include "resources/strings.h"

namespace tav::test {

CheckUiTest::CheckUiTest() {
  installResources(res::programResources());
  registerWindowClasses();
}

// The main window goes while the settings it writes on the way still exist.
CheckUiTest::~CheckUiTest() {
  while (const WindowHandle m = ui.mainWindow()) destroyWindow(m);
}

WindowHandle CheckUiTest::start(Family& f, FileSystem* files) {
  f.db.closeDatabase();
  main = createMainWindow({.host = &ui.host(),
                           .files = files != nullptr ? files : &hostFileSystem(),
                           .settings = &settings,
                           .startDirectory = dir.path(),
                           .commandLineFile = f.path()});
  return main;
}

WindowHandle CheckUiTest::dataCheck(int level) {
  ui.expectDialog("CheckDlgBox", [level](DialogDriver& d) {
    d.press(level);
    d.press(CHECK_OK);
  });
  ui.command(main, CMD_CHECK_DATA);
  return errorWindow();
}

WindowHandle CheckUiTest::integrityCheck(int answer) {
  ui.expectMessage(MSG_ASK_CORRECT, answer);
  ui.command(main, CMD_CHECK_INTEGRITY);
  return errorWindow();
}

void CheckUiTest::fit(WindowHandle w, int rows) {
  // Twenty rows at the default height of 16, since two painted texts are needed below. With texts
  // at y 0 and 18, lh becomes 18 and five rows make 90.
  ui.resizeClient(w, 560, 20 * 16);
  const RecordingDC first = ui.paint(w);
  cw = first.texts.at(0).x;
  lh = first.texts.at(1).y - first.texts.at(0).y;
  ui.resizeClient(w, 560, rows * lh);
  ui.directDrawing().clear();
}

std::vector<std::string> CheckUiTest::lines(WindowHandle w) {
  std::vector<std::string> out;
  const RecordingDC dc = ui.paint(w);
  // The hint comes in the same paint and is told apart by its text alone.
  for (const DrawnText& t : dc.texts)
    if (t.text != res::stringText(MSG_ERROR_LIST_HINT)) out.push_back(t.text);
  return out;
}

int CheckUiTest::topOf(WindowHandle w) {
  ui.paint(w);
  return scrollPosition(w, ScrollBar::kVertical);
}

}  // namespace tav::test
