/*
 * Runs the window that shows a person's ancestor chart, with at most one opened at a time.
 * openAncestorChart builds the list first and creates the window only if there is something to
 * show, handing it the state to own. From then on the window procedure passes each message to a
 * helper that changes the scroll position, zoom or selection and invalidates the window, and the
 * next paint draws from that state. The file is read again only on a zoom step, and clicks are
 * resolved against the boxes that the last paint recorded.
 */
#include "charts/ancestor_window.h"

#include <memory>

#include "charts/ancestor_chart.h"
#include "charts/chart_window.h"
#include "charts/chart_print_dialog.h"
#include "editing/editing_state.h"
#include "editing/ui/summary_dialogs.h"
#include "platform/screen.h"
#include "resources/dialogue.h"
#include "resources/messages.h"
#include "resources/show_message.h"
#include "settings/font_maker.h"
#include "store/database.h"
#include "ui/session.h"
#include "views/list_window.h"

namespace tav {
namespace {

constexpr std::string_view kClassName = "Ancestor";

// The state of the one ancestor chart, owned by its window.
struct AncestorWindow {
  // Spelled out: clang 14 lacks parenthesised aggregate initialisation,
  // which make_unique would need.
  AncestorWindow(Session& s, int person, int g) : session(s), refno(person), generations(g) {}
  // Held by reference, so the session must outlive the window.
  Session& session;
  int refno;
  // Fixed when the chart opens; a zoom step rebuilds with this number even if the setting has
  // changed since.
  int generations;
  AncestorList list;
  ChartZoom zoom;
  // Worked out afresh at each paint, from the list and the DC in use.
  AncestorGeometry geometry;
  int h = 0, v = 0;  // scroll positions: quarter boxes, quarter leaf slots
  int selected = 0;
  int lineWidth = 1;
  std::vector<BoxHit> hits;  // the boxes of the last paint
};

// The font depends on the DC's resolution as well as the zoom, so it is made anew for each DC.
FontDescription chartFont(const AncestorWindow& s, DC& dc) {
  return makeFontDescription(s.session.db.header.fonts, 'C', dc.pixelsPerInchY(), s.zoom.value());
}

// Builds the chart's list at the window's zoom on `dc`; false, after the
// failure's message, when there is nothing to show.
bool build(AncestorWindow& s, DC& dc, WindowHandle owner, AncestorList& list) {
  // The font has to be selected first, because the list is measured in whatever font the DC holds.
  dc.selectFont(chartFont(s, dc));
  return makeAncestorChart(s.session.db, s.session.host, owner, dc, s.refno, s.generations, list);
}

// Takes the widest text from the list as it was built, so list and zoom must belong together;
// after a zoom change the list is rebuilt before this runs.
void measure(AncestorWindow& s, DC& dc) {
  dc.selectFont(chartFont(s, dc));
  s.geometry = ancestorGeometry(dc, s.list.maxText, s.list.deepest);
}

void showScrollRanges(const AncestorWindow& s, WindowHandle window) {
  const AncestorScrollRange range = ancestorScrollRange(s.list.deepest);
  setScrollRange(window, ScrollBar::kHorizontal, 0, range.hMax);
  setScrollRange(window, ScrollBar::kVertical, 0, range.vMax);
  setScrollPosition(window, ScrollBar::kHorizontal, s.h);
  setScrollPosition(window, ScrollBar::kVertical, s.v);
}

// Only openAncestorChart gives the window a list; a window of the class
// made in any other way (the gallery's) stays empty.
bool create(WindowHandle window) {
  AncestorWindow* s = windowState<AncestorWindow>(window);
  if (s == nullptr) return true;
  auto dc = windowDC(window);
  // The window procedure turns this into -1, which refuses the creation.
  if (dc == nullptr) return false;
  measure(*s, *dc);
  s->lineWidth = s->session.db.header.chartLineWidth;
  showChartMenuState(window, s->zoom);
  setCaption(window, chartCaption(s->session.db, "ancestor chart"));
  const AncestorScrollRange range = ancestorScrollRange(s->list.deepest);
  // The start positions must be set before showScrollRanges, which puts them on the bars.
  s->h = range.hStart;
  s->v = range.vStart;
  showScrollRanges(*s, window);
  return true;
}

// Measures again because the DC of a paint need not have the chart's font selected. The boxes
// returned replace the old hits, which keeps clicks in step with what is on screen.
void paint(AncestorWindow& s, WindowHandle window, DC& dc) {
  measure(s, dc);
  setScrollPosition(window, ScrollBar::kHorizontal, s.h);
  setScrollPosition(window, ScrollBar::kVertical, s.v);
  AncestorPaint view;
  view.h = s.h;
  view.v = s.v;
  view.selected = s.selected;
  view.penWidth = chartPenWidth(s.lineWidth, s.zoom.value());
  view.window = systemColor(SystemColor::kWindow);
  view.text = systemColor(SystemColor::kWindowText);
  view.selectedFill = systemColor(SystemColor::kGrayText);
  s.hits = paintAncestorChart(dc, s.list, s.geometry, view);
}

// A zoom step builds the chart again from the file. When that fails the
// chart stays as it was, at its old zoom, and says why.
void zoomStep(AncestorWindow& s, WindowHandle window, bool in) {
  // The zoom has to change before the build, since build takes its font from it, so the old value
  // is kept for going back.
  const int before = s.zoom.value();
  if (!(in ? s.zoom.zoomIn() : s.zoom.zoomOut())) return;
  auto dc = windowDC(window);
  // Built aside, so that a failure halfway leaves the list on show untouched.
  AncestorList rebuilt;
  if (dc == nullptr || !build(s, *dc, window, rebuilt)) {
    s.zoom.restore(before);
    return;
  }
  // The scroll positions and the selection carry over: the former count quarter boxes and slots
  // rather than pixels, the latter is a person's number.
  s.list = std::move(rebuilt);
  measure(s, *dc);
  showChartMenuState(window, s.zoom);
  showScrollRanges(s, window);
  invalidate(window);
}

void scroll(AncestorWindow& s, WindowHandle window, ScrollBar bar, const Message& message) {
  const bool across = bar == ScrollBar::kHorizontal;
  const AncestorScrollRange range = ancestorScrollRange(s.list.deepest);
  // A reference, so the assignment below updates the window's own h or v.
  int& position = across ? s.h : s.v;
  const int next = ancestorScroll(position, message.scrollRequest(), message.position,
                                  across ? range.hBottom : range.vBottom);
  // Nothing is repainted when the position stays, as with a line up at 0.
  if (next == position) return;
  position = next;
  setScrollPosition(window, bar, position);
  invalidate(window);
}

// A click selects the box under it, or nobody; a double-click on a box
// also opens that person's summary.
void click(AncestorWindow& s, WindowHandle window, Point at, bool twice) {
  // Zero when no box is hit, which clears the selection.
  s.selected = ancestorHit(s.hits, at);
  invalidate(window);
  if (!twice || s.selected == 0) return;
  // The summary call is given no person, so the choice is passed through the session's editing
  // state.
  s.session.editing.SummaryPerson = s.selected;
  showPersonSummary(s.session, window);
  invalidate(window);
}

void command(AncestorWindow& s, WindowHandle window, int id) {
  // Commands common to the charts are tried first; only those it does not take reach the switch.
  if (sharedChartCommand(s.session, window, ListWindow::kAncestorChart, id)) return;
  switch (id) {
    case CMD_ZOOM_IN:
      zoomStep(s, window, true);
      break;
    case CMD_ZOOM_OUT:
      zoomStep(s, window, false);
      break;
    case CMD_PRINT:
      // Prints from the list already in memory, at the generations the window shows.
      printAncestorChart(s.session, window, s.list);
      invalidate(window);
      break;
    default:
      break;
  }
}

}  // namespace

std::intptr_t ANCESTORWNDPROC(WindowHandle window, const Message& message) {
  // Handled ahead of the state test below, because a window without state must still be created.
  if (message.kind == MessageKind::kCreate) return create(window) ? 0 : -1;
  AncestorWindow* s = windowState<AncestorWindow>(window);
  // A window of this class without a list has nothing to paint, scroll or select, so its messages
  // get the default handling.
  if (s == nullptr) return defaultWindowProc(window, message);
  switch (message.kind) {
    case MessageKind::kPaint:
      paint(*s, window, *message.dc);
      return 0;
    case MessageKind::kHScroll:
      scroll(*s, window, ScrollBar::kHorizontal, message);
      return 0;
    case MessageKind::kVScroll:
      scroll(*s, window, ScrollBar::kVertical, message);
      return 0;
    case MessageKind::kKeyDown:
      chartKey(window, message.id);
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

// Must have run before openAncestorChart, which creates its window by this class name.
void registerAncestorChartClass() {
  registerClass(
      {.name = kClassName, .procedure = ANCESTORWNDPROC, .menu = "AncestorMenu", .icon = "Ancest"});
}

WindowHandle openAncestorChart(Session& session, WindowHandle owner, int refno) {
  // The old chart goes first, so if the new one cannot be built no chart is left open.
  closeAncestorChart();
  const Database& db = session.db;
  auto state = std::make_unique<AncestorWindow>(session, refno,
                                                ancestorGenerations(db.header.ancestorGenerations));
  {
    // A dialog has no client area to measure on; any display's DC serves.
    auto dc = windowDC(owner);
    if (dc == nullptr) dc = windowDC(session.mainWindow);
    // Building before the window exists means that a person without ancestors gives a message and
    // no empty window. The DC is released at the end of this block, before the window is created.
    if (dc == nullptr || !build(*state, *dc, owner, state->list)) return 0;
  }
  const Rect at = chartWindowPlacement();
  // The state moves into the window here, so the local pointer must not be used afterwards.
  const WindowHandle window =
      createWindow({.className = kClassName,
                    .style = kOverlapped | kVScrollBar | kHScrollBar | kVisible,
                    .x = at.left,
                    .y = at.top,
                    .cx = at.width(),
                    .cy = at.height(),
                    .parent = owner,
                    .state = WindowState::owned(std::move(state))});
  if (window == 0) showMessage(session.host, owner, MSG_CREATE_WINDOW_FAILED);
  return window;
}

WindowHandle chooseAncestorChart(Session& session) {
  closeAncestorChart();
  const int refno = chooseChartPerson(session, MSG_SELECT_ANCESTORS_PERSON);
  // Without a chosen person the result is 0, and the earlier chart is already closed.
  return refno > 0 ? openAncestorChart(session, session.mainWindow, refno) : 0;
}

WindowHandle ancestorChartWindow() {
  // Looked up by class on each call, so there is no stored handle that could go stale.
  return findWindow(kClassName);
}

void closeAncestorChart() {
  // Destroying the window also ends the state it owns, including the list and the hits.
  if (const WindowHandle open = ancestorChartWindow()) destroyWindow(open);
}

}  // namespace tav
