/*
 * Shows a built index in a scrolling window that can also print it. Creation measures the fonts
 * and sets the scroll range; each paint clamps the top line, draws, and keeps the hits that a
 * later click is matched against. The person picked is held in the session's editing state, from
 * where the next paint takes the selection. openIndex closes any old index and runs the dialog,
 * which in turn calls openIndexWindow with what it built.
 */
#include "views/index_window.h"

#include <memory>

#include "editing/editing_state.h"
#include "editing/ui/summary_dialogs.h"
#include "platform/screen.h"
#include "printing/plain_print_dialog.h"
#include "resources/dialogue.h"
#include "resources/messages.h"
#include "resources/show_message.h"
#include "resources/strings.h"
#include "settings/font_maker.h"
#include "store/database.h"
#include "store/person_text.h"
#include "ui/session.h"
#include "views/index_dialog.h"
#include "views/index_print.h"
#include "views/list_window.h"
#include "views/person_index.h"

namespace tav {
namespace {

constexpr std::string_view kClassName = "Index";

constexpr PlainPrintDialog kPrintIds{
    "PrintIndexDlgBox",
    {PRINTINDEX_PRINTER, PRINTINDEX_WIDTH, PRINTINDEX_HEIGHT, PRINTINDEX_DEVICE_MODE},
    PRINTINDEX_OK,
    PRINTINDEX_CANCEL};

// The state of the index window, owned by it: it owns the index built.
struct IndexWindow {
  IndexWindow(Session& s, PersonIndex built, IndexScope sc, int c)
      : session(s), index(std::move(built)), scope(sc), chosen(c) {}
  Session& session;
  PersonIndex index;
  IndexScope scope;
  int chosen;
  FontDescription font, heading;
  // Stand until create has measured the fonts: the average character width and line height of the
  // list font, and the line height of the heading font.
  int cw = 8, lh = 16, hh = 20;
  // The first line shown, counted over the lines of the whole index.
  int top = 0;
  // Replaced at each paint, so a click is matched against what was last drawn.
  std::vector<IndexHit> hits;
};

std::string caption(IndexWindow& s) {
  Database& db = s.session.db;
  if (s.scope == IndexScope::kEverybody)
    return formatText("%s - full index", programTitle().c_str());
  // db.PersonBuffer holds the chosen person only after readPerson has succeeded, so both checks
  // come before the name is taken.
  const std::string name = db.validPerson(s.chosen) && db.readPerson(s.chosen) != 0
                               ? nameForWidth(db.PersonBuffer, 42)
                               : std::string("?");
  return formatText(
      s.scope == IndexScope::kAncestors ? "%s - ancestors of %s" : "%s - descendants of %s",
      programTitle().c_str(), name.c_str());
}

// False, when there is no device context to measure with, becomes -1 in INDEXWNDPROC, and the
// window is not made.
bool create(WindowHandle window) {
  IndexWindow* s = windowState<IndexWindow>(window);
  if (s == nullptr) return true;  // the gallery's window stays empty
  auto dc = windowDC(window);
  if (dc == nullptr) return false;
  TextMetrics metrics;
  s->font = selectListFont(s->session, *dc, metrics);
  s->cw = metrics.averageCharWidth;
  s->lh = metrics.lineHeight();
  s->heading =
      makeFontDescription(s->session.db.header.fonts, 'Z', dc->pixelsPerInchY(), kZoomUnity);
  // Selected here only to measure its height; painting gets both fonts through viewOf.
  dc->selectFont(s->heading);
  s->hh = dc->textMetrics().lineHeight();
  setCaption(window, caption(*s));
  // The range ends at the last line's position: 120 lines give 0 to 119.
  setScrollRange(window, ScrollBar::kVertical, 0, s->index.totalLines() - 1);
  return true;
}

// Gathered afresh for each paint, because the client size, the top line, the person selected and
// the system colours can all change between two paints.
IndexView viewOf(IndexWindow& s, WindowHandle window) {
  const Size client = clientSize(window);
  IndexView v;
  v.cw = s.cw;
  v.lh = s.lh;
  v.hh = s.hh;
  v.width = client.cx;
  v.height = client.cy;
  v.top = s.top;
  v.selected = s.session.editing.SummaryPerson;
  v.font = s.font;
  v.heading = s.heading;
  v.window = systemColor(SystemColor::kWindow);
  v.windowText = systemColor(SystemColor::kWindowText);
  v.grayText = systemColor(SystemColor::kGrayText);
  return v;
}

// The scroll bar runs over every line at each paint, as at creation.
void paint(IndexWindow& s, WindowHandle window, DC& dc) {
  const int lines = s.index.totalLines();
  // The inner max keeps the upper bound at 0 for an index without lines; std::clamp needs a low
  // bound that is not above the high one.
  s.top = std::clamp(s.top, 0, std::max(lines - 1, 0));
  setScrollRange(window, ScrollBar::kVertical, 0, lines - 1);
  setScrollPosition(window, ScrollBar::kVertical, s.top);
  s.hits = paintIndex(dc, s.session.db, s.index, viewOf(s, window));
}

void scroll(IndexWindow& s, WindowHandle window, ScrollRequest request, int position) {
  // A client area 400 high with lines of 16 gives 25 rows. The max keeps a line height of 0 from
  // dividing by zero.
  const int rows = clientSize(window).cy / std::max(s.lh, 1);
  const int top = indexScrollTop(s.top, s.index.totalLines(), rows, request, position);
  // A request that leaves the top line where it was causes no repaint.
  if (top == s.top) return;
  s.top = top;
  invalidate(window);
}

void keyDown(IndexWindow& s, WindowHandle window, int virtualKey) {
  const KeyAction action = listKeyAction(listKeyOf(virtualKey), true, false);
  // The command is sent to the window itself, so a key takes the same path as the menu item.
  if (action.command != 0) send(window, Message::command(action.command));
  if (action.scrolls) scroll(s, window, action.scroll, 0);
}

// A click picks the name under it, or nobody; a double-click on a name
// also shows its summary.
void click(IndexWindow& s, WindowHandle window, Point at, bool open) {
  const int refno = indexHitAt(s.hits, at);
  // Set before the summary is shown, so the session already names the person clicked; a click
  // beside the names clears the choice.
  s.session.editing.SummaryPerson = refno;
  if (open && refno > 0) showPersonSummary(s.session, window);
  invalidate(window);
}

// The dialog first, with the program's windows disabled; "Printing index".
void print(IndexWindow& s, WindowHandle window) {
  Session& session = s.session;
  runPlainPrint(session, window, kPrintIds,
                std::string(res::stringText(MSG_PRINTING_INDEX)),
                [&](PrintDevice& device, PrintJob& job, const PageBorders& borders) {
                  // Prints the index this window holds, under the scope and person it was built
                  // for, so nothing is built again.
                  printIndex(device, job, session.db, borders, s.index, s.scope, s.chosen);
                });
}

void command(IndexWindow& s, WindowHandle window, int id) {
  // The commands shared with the other list windows are tried first and end here when handled;
  // printing is the one this window adds.
  if (sharedListWindowCommand(s.session, window, ListWindow::kIndex, id)) return;
  if (id == CMD_PRINT) print(s, window);
}

}  // namespace

std::intptr_t INDEXWNDPROC(WindowHandle window, const Message& message) {
  if (message.kind == MessageKind::kCreate) return create(window) ? 0 : -1;
  IndexWindow* s = windowState<IndexWindow>(window);
  // A window made without state, such as the gallery's, gets the default handling for everything
  // after its creation.
  if (s == nullptr) return defaultWindowProc(window, message);
  switch (message.kind) {
    case MessageKind::kPaint:
      paint(*s, window, *message.dc);
      return 0;
    case MessageKind::kVScroll:
      scroll(*s, window, message.scrollRequest(), message.position);
      return 0;
    case MessageKind::kKeyDown:
      keyDown(*s, window, message.id);
      return 0;
    case MessageKind::kButtonDown:
      click(*s, window, message.point, false);
      return 0;
    case MessageKind::kDoubleClick:
      click(*s, window, message.point, true);
      return 0;
    case MessageKind::kCommand:
      command(*s, window, message.id);
      return 0;
    case MessageKind::kClose:
      closeListWindow(s->session, window);
      return 0;
    default:
      return defaultWindowProc(window, message);
  }
}

void registerIndexClass() {
  registerClass({.name = kClassName, .procedure = INDEXWNDPROC, .menu = "IndexMenu"});
}

// A fortieth of the screen in from its corner, at most 90 characters wide.
// The characters are the screen font's, which the index draws in: the
// desktop's own font is far narrower, and its 90 would cut the relatives'
// column. The window takes the index; a window that cannot be made frees it
// with message 15.
WindowHandle openIndexWindow(Session& session, PersonIndex index, IndexScope scope, int chosen) {
  const Rect screen = screenWorkArea();
  const int dx = screen.width() / 40, dy = screen.height() / 40;
  // On a work area of 1600 by 1200 the window starts at 40, 30 and is 1140 high. Its width could
  // reach 1520, but 90 characters of 8 come to 720, which is smaller and wins.
  const ListRect at{dx, dy,
                    std::min(screen.width() - 2 * dx, 90 * mainWindowCharWidth(session, 90)),
                    screen.height() - 2 * dy};
  auto state = std::make_unique<IndexWindow>(session, std::move(index), scope, chosen);
  return createListWindow(session, kClassName, at, WindowState::owned(std::move(state)));
}

WindowHandle openIndex(Session& session) {
  // Closed before the dialog runs, so a cancelled dialog leaves no index open and the lookup at
  // the end cannot find the old one.
  closeIndex();
  runIndexDialog(session);
  // What the dialog covered of the main window is painted again.
  invalidate(session.mainWindow);
  // The dialog hands back no window, so the new one is looked up by its class; 0 after a cancel or
  // a failed build.
  return indexWindow();
}

WindowHandle indexWindow() {
  return findWindow(kClassName);
}

void closeIndex() {
  if (const WindowHandle open = indexWindow()) destroyWindow(open);
}

}  // namespace tav
