/*
 * Shows one person's descendants as a zoomable, scrollable tree in a window of its own. Opening
 * collects the tree into a state object, which then passes to the new window; the create message
 * lays it out, and later messages paint, scroll, select or zoom it. Scroll positions count steps
 * of kChartScrollUnit while boxes are placed in pixels, so painting converts between them. Each
 * paint also records where boxes landed, and clicks are resolved against that record. The window
 * class has to be registered before the first open.
 */
#include "charts/descendant_chart_window.h"

#include <memory>

#include "charts/chart_window.h"
#include "charts/descendant_chart.h"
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

constexpr std::string_view kClassName = "Familytree";
constexpr int kLargestPerson = 1000;  // above: the unknown partner, who has no summary

// The state of the one descendant chart, owned by its window. The tree is
// a snapshot of the file when the chart opened; only the layout is redone.
struct DescendantChartWindow {
  explicit DescendantChartWindow(Session& s) : session(s) {}
  Session& session;
  DescendantChart chart;
  ChartZoom zoom;
  FontDescription font;
  int lineWidth = 1;
  int column = 0, row = 0;  // scroll positions
  // The number of a person, not of a box, so it still holds after a new layout; -1 means nobody is
  // selected.
  int selected = -1;
  // Kept current by the size message, because the scroll steps and limits are worked out from it.
  Size client;
};

// Lays the tree out in the chart font at the window's zoom.
void layOut(DescendantChartWindow& s, WindowHandle window) {
  Database& db = s.session.db;
  auto dc = windowDC(window);
  // Without a device context the previous font and layout stay in place.
  if (dc == nullptr) return;
  WaitCursor wait(s.session.host);
  s.font = makeFontDescription(db.header.fonts, 'C', dc->pixelsPerInchY(), s.zoom.value());
  // The font must be selected before the layout, which measures every name through this context.
  // Painting selects the same font again, so the text fits the boxes measured here.
  dc->selectFont(s.font);
  layoutDescendantChart(s.session.host, window, s.chart, *dc);
}

void showScrollBars(DescendantChartWindow& s, WindowHandle window) {
  setScrollRange(window, ScrollBar::kHorizontal, 0, s.chart.width / kChartScrollUnit);
  setScrollRange(window, ScrollBar::kVertical, 0, s.chart.height / kChartScrollUnit);
  setScrollPage(window, ScrollBar::kHorizontal, s.client.cx / kChartScrollUnit);
  setScrollPage(window, ScrollBar::kVertical, s.client.cy / kChartScrollUnit);
  setScrollPosition(window, ScrollBar::kHorizontal, s.column);
  setScrollPosition(window, ScrollBar::kVertical, s.row);
}

// At creation and after every zoom step: the top row, the chosen person
// in the middle.
void startScroll(DescendantChartWindow& s, WindowHandle window) {
  s.row = 0;
  // Uses the root's position from the latest layout, so layOut has to run first.
  s.column = descendantStartColumn(s.chart, s.client.cx);
  showScrollBars(s, window);
}

// Only openDescendantChart gives the window a tree; a window of the class
// made in any other way (the gallery's) stays empty.
bool create(WindowHandle window) {
  DescendantChartWindow* s = windowState<DescendantChartWindow>(window);
  if (s == nullptr) return true;
  Database& db = s->session.db;
  s->selected = -1;
  // Read before startScroll, which centres the root on this width.
  s->client = clientSize(window);
  layOut(*s, window);
  s->lineWidth = db.header.chartLineWidth;
  showChartMenuState(window, s->zoom);
  setCaption(window, chartCaption(db, "descendant chart"));
  startScroll(*s, window);
  return true;
}

// The view is the visible part of the chart in chart pixels: the scroll position times the unit
// gives its top left corner, and the client size gives its extent.
void paint(DescendantChartWindow& s, WindowHandle window, DC& dc) {
  const Size client = clientSize(window);
  dc.selectFont(s.font);
  DescendantPaint p;
  p.view = {s.column * kChartScrollUnit, s.row * kChartScrollUnit,
            s.column * kChartScrollUnit + client.cx, s.row * kChartScrollUnit + client.cy};
  p.selected = s.selected;
  p.penWidth = chartPenWidth(s.lineWidth, s.zoom.value());
  p.colours = {systemColor(SystemColor::kWindow), systemColor(SystemColor::kWindowText),
               systemColor(SystemColor::kGrayText)};
  paintDescendantChart(s.chart, dc, p);
}

void scroll(DescendantChartWindow& s, WindowHandle window, bool horizontal,
            const Message& message) {
  // A reference, so the assignment below updates the stored column or row directly.
  int& position = horizontal ? s.column : s.row;
  const int to = descendantScroll(position, message.scrollRequest(), message.position,
                                  horizontal ? s.client.cx : s.client.cy,
                                  horizontal ? s.chart.width : s.chart.height, horizontal);
  // At either end of the range, or for a request that is not handled, the position comes back
  // unchanged and the repaint is saved.
  if (to == position) return;
  position = to;
  setScrollPosition(window, horizontal ? ScrollBar::kHorizontal : ScrollBar::kVertical, to);
  invalidate(window);
}

// The point is in client pixels, like the boxes recorded by the last paint. A click beside the
// boxes yields -1 and so clears the selection.
void click(DescendantChartWindow& s, WindowHandle window, Point at) {
  s.selected = descendantHit(s.chart, at);
  invalidate(window);
}

void doubleClick(DescendantChartWindow& s, WindowHandle window, Point at) {
  click(s, window, at);
  // Lets through 1 to 1000 only, which shuts out both a miss (-1) and the unknown partner.
  if (s.selected <= 0 || s.selected > kLargestPerson) return;
  // The summary takes its person from the editing state, so this is set before the call.
  s.session.editing.SummaryPerson = s.selected;
  showPersonSummary(s.session, window);
  invalidate(window);
}

void zoom(DescendantChartWindow& s, WindowHandle window, bool in) {
  // False means the zoom did not change, and the layout and scroll position are then left alone.
  if (!(in ? s.zoom.zoomIn() : s.zoom.zoomOut())) return;
  layOut(s, window);
  showChartMenuState(window, s.zoom);
  startScroll(s, window);
  invalidate(window);
}

void command(DescendantChartWindow& s, WindowHandle window, int id) {
  // Commands common to the charts are tried first; true means the command has been dealt with.
  if (sharedChartCommand(s.session, window, ListWindow::kDescendantChart, id)) return;
  switch (id) {
    case CMD_ZOOM_IN:
      zoom(s, window, true);
      break;
    case CMD_ZOOM_OUT:
      zoom(s, window, false);
      break;
    case CMD_PRINT:
      // The print-out lays out a copy of the tree; the window's layout stays.
      printDescendantChart(s.session, window, s.chart);
      invalidate(window);
      break;
    default:
      break;
  }
}

}  // namespace

std::intptr_t FAMILYTREEWNDPROC(WindowHandle window, const Message& message) {
  // Handled ahead of the state check, because a window without state must still be created.
  if (message.kind == MessageKind::kCreate) return create(window) ? 0 : -1;
  DescendantChartWindow* s = windowState<DescendantChartWindow>(window);
  if (s == nullptr) return defaultWindowProc(window, message);
  switch (message.kind) {
    case MessageKind::kPaint:
      paint(*s, window, *message.dc);
      return 0;
    case MessageKind::kSize:
      s->client = message.size;
      // The scroll page is the client size in units, so it changes with every resize.
      showScrollBars(*s, window);
      return 0;
    case MessageKind::kHScroll:
    case MessageKind::kVScroll:
      scroll(*s, window, message.kind == MessageKind::kHScroll, message);
      return 0;
    case MessageKind::kKeyDown:
      chartKey(window, message.id);
      return 0;
    case MessageKind::kButtonDown:
      click(*s, window, message.point);
      return 0;
    case MessageKind::kDoubleClick:
      doubleClick(*s, window, message.point);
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

void registerDescendantChartClass() {
  registerClass(
      {.name = kClassName, .procedure = FAMILYTREEWNDPROC, .menu = "TreeMenu", .icon = "Tree"});
}

WindowHandle descendantChartWindow() {
  return findWindow(kClassName);
}

void closeDescendantChart() {
  if (const WindowHandle open = descendantChartWindow()) destroyWindow(open);
}

int openDescendantChart(Session& session, WindowHandle owner, int person) {
  // The old chart goes first, so a failure further down leaves no descendant chart open.
  closeDescendantChart();
  // Until the window takes it over, this pointer frees the state on an early return. After the
  // move below, neither `state` nor `chart` may be used.
  auto state = std::make_unique<DescendantChartWindow>(session);
  DescendantChart& chart = state->chart;
  // The stored generations setting is brought into range first: 1 becomes 4, and 12 becomes 10.
  if (!collectDescendantChart(session.db, session.host, owner, person,
                              descendantGenerations(session.db.header.descendantGenerations),
                              chart))
    return 0;
  const Rect at = chartWindowPlacement();
  const WindowHandle window =
      createWindow({.className = kClassName,
                    .style = kOverlapped | kVScrollBar | kHScrollBar | kVisible,
                    .x = at.left,
                    .y = at.top,
                    .cx = at.width(),
                    .cy = at.height(),
                    .parent = session.mainWindow,
                    .state = WindowState::owned(std::move(state))});
  if (window == 0) {
    showMessage(session.host, owner, MSG_CREATE_WINDOW_FAILED);
    return 0;
  }
  return 1;
}

WindowHandle openDescendantChartView(Session& session) {
  closeDescendantChart();
  const int person = chooseChartPerson(session, MSG_SELECT_DESCENDANTS_PERSON);
  // A number below 1 means nobody was chosen. The earlier chart is already closed by then.
  if (person < 1 || !openDescendantChart(session, session.mainWindow, person)) return 0;
  return descendantChartWindow();
}

}  // namespace tav
