/*
 * Builds a small family, the window classes and a main window for list tests, and measures an
 * opened list from what it paints. The constructor registers the classes and clears the shared
 * command record before it creates the main window, whose procedure notes each command and then
 * passes it on. Opening a list goes through fit, which sets the metrics that click positions are
 * computed from.
 */
#include "views_ui/views_ui_fixture.h"

namespace tav::test {
namespace {

std::intptr_t MAINWNDPROC(WindowHandle window, const Message& message) {
  if (message.kind == MessageKind::kCommand) mainCommands().push_back(message.id);
  return defaultWindowProc(window, message);
}

}  // namespace

std::vector<int>& mainCommands() {
  static std::vector<int> commands;
  return commands;
}

PersonListFixture::PersonListFixture() {
  f.person("Jones", "Mary", 'F').born(1901);              // 1
  f.person("Brown", "Tom", 'M');                          // 2
  f.person("Green", "Mary Ann", 'F');                     // 3
  f.person("Smith", "John", 'M').born(1920).died(1990);  // 4
  f.person("Smithers", "Anne", 'F');                      // 5
  installResources(res::programResources());
  registerClass({.name = "Kovabin", .procedure = MAINWNDPROC});
  registerPersonListClass();
  registerEventListClass();
  registerFindClass();
  registerRelationsClass();
  registerSlotSelectClasses();
  mainCommands().clear();
  main = createWindow({.className = "Kovabin", .caption = "Taviolin 2.2", .style = kVisible});
  session.mainWindow = main;
}

WindowHandle PersonListFixture::open(int rows) {
  return fit(openPersonList(session), rows);
}

WindowHandle PersonListFixture::fit(WindowHandle w, int rows) {
  if (w == 0) return 0;
  // The recording DC's text is as high as a line, so one paint gives both.
  ui.resizeClient(w, 480, 20 * 16);
  const RecordingDC first = ui.paint(w);
  // The list's first row is empty, so the first text's y is exactly one line height, and its x is
  // the left margin in use.
  lh = first.texts.at(0).y;
  cw = first.texts.at(0).x;
  ui.resizeClient(w, 480, rows * lh);
  ui.directDrawing().clear();
  return w;
}

EventListFixture::EventListFixture() {
  // Events 1 to 3 are the births and the death above.
  f.marriage(4, 1, 1945, 6, 2);  // 4
  const int freed = f.event('A', 2);
  f.event('D', 1, -1, -1, {.year = 1970, .place = {}, .source = {}});  // 6
  // Erased only after event 6 exists, so the free slot lies between used ones instead of at the
  // end.
  f.db.eraseEvent(freed);  // 5 is free again
}

int PersonListFixture::topOf(WindowHandle w) {
  ui.paint(w);
  return scrollPosition(w, ScrollBar::kVertical);
}

}  // namespace tav::test
