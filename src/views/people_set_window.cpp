/*
 * Runs a window that shows a set of people, from its creation through paints, scrolls, keys and
 * clicks. createPeopleSetWindow() must succeed first, because it makes the list that the message
 * handling uses unchecked. The highlight is kept as a refno in `current` and turned into an index
 * at each paint, so it follows the person when the set is replaced.
 */
#include "views/people_set_window.h"

#include "editing/editing_state.h"
#include "editing/ui/summary_dialogs.h"
#include "store/database.h"
#include "ui/session.h"
#include "views/list_window.h"

namespace tav {
namespace {

void paint(PeopleSetWindow& s, WindowHandle window, DC& dc) {
  PeopleSetList& list = *s.list;
  const Size client = clientSize(window);
  list.resize(client.cx, client.cy);
  list.highlight(s.current);
  // The hint's height is measured on the next line, so the font has to be in the DC before then.
  dc.selectFont(s.font);
  const ListPaint p = list.paint(s.hint, dc.textExtent(s.hint).cy);
  paintListWindow(window, dc, s.font, p, list.model().lineHeight());
}

// The lines a click changed are drawn again straight away.
int click(PeopleSetWindow& s, WindowHandle window, int y) {
  std::vector<PaintLine> drawn;
  const int refno = s.list->click(y, drawn);
  // A click on no entry gives -1 and leaves the current person as it was.
  if (refno > 0) s.current = refno;
  drawClickedLines(window, s.font, drawn, s.list->model().lineHeight());
  return refno;
}

// The summary may have changed the person, and the desktop does not
// repaint what a closed dialog covered: the window repaints after it.
void doubleClick(PeopleSetWindow& s, WindowHandle window, int y) {
  Session& session = s.session;
  // Cleared first, so that a double click on no entry leaves nobody current and the next paint
  // shows no highlight.
  s.current = -1;
  const int refno = click(s, window, y);
  if (refno < 1 || session.db.readPerson(refno) == 0) return;
  // showPersonSummary() takes no refno; the person is handed over through the editing state, which
  // must be set before the call.
  session.editing.SummaryPerson = refno;
  showPersonSummary(session, window);
  invalidate(window);
}

void keyDown(PeopleSetWindow& s, WindowHandle window, int virtualKey) {
  int command = 0;
  if (s.list->key(listKeyOf(virtualKey), s.helpKey, command)) invalidate(window);
  // The key's command goes to this same window as a command message, which
  // peopleSetWindowMessage() would pass to the default procedure.
  if (command != 0) send(window, Message::command(command));
}

}  // namespace

bool createPeopleSetWindow(PeopleSetWindow& s, WindowHandle window) {
  auto dc = windowDC(window);
  if (dc == nullptr) return false;
  TextMetrics metrics;
  s.font = selectListFont(s.session, *dc, metrics);
  // The pending refnos are moved into the list, which owns them from here on.
  s.list.emplace(s.session.db, std::move(s.pending), metrics.averageCharWidth,
                 metrics.lineHeight());
  showListScrollBar(window, s.list->model().scrollBar());
  return true;
}

std::intptr_t peopleSetWindowMessage(PeopleSetWindow& s, WindowHandle window,
                                     const Message& message) {
  switch (message.kind) {
    case MessageKind::kPaint:
      paint(s, window, *message.dc);
      return 0;
    case MessageKind::kSize:
      s.list->resize(message.size.cx, message.size.cy);
      return 0;
    case MessageKind::kVScroll:
      if (s.list->scroll(message.scrollRequest(), message.position)) invalidate(window);
      return 0;
    case MessageKind::kKeyDown:
      keyDown(s, window, message.id);
      return 0;
    case MessageKind::kButtonDown:
      click(s, window, message.point.y);
      return 0;
    case MessageKind::kDoubleClick:
      doubleClick(s, window, message.point.y);
      return 0;
    default:
      return defaultWindowProc(window, message);
  }
}

void replacePeopleSet(PeopleSetWindow& s, WindowHandle window, std::vector<int> refnos) {
  // `current` is kept: the person is highlighted again if the new set holds them, and otherwise no
  // line is.
  s.list->replace(std::move(refnos));
  showListScrollBar(window, s.list->model().scrollBar());
  invalidate(window);
}

}  // namespace tav
