/*
 * Shows the reports of a check in a list window that keeps the rest of the program disabled.
 * openErrorWindow disables the other windows and passes their list to an ErrorWindow state, which
 * the new window owns. ERRWNDPROC hands sizes, scrolling and clicks to the state's model and draws
 * the lines the model returns. Destroying the window clears the session's reports and enables the
 * listed windows again, so the state must stay alive until kDestroy has been handled.
 */
#include "check/ui/error_window.h"

#include <memory>
#include <vector>

#include "check/error_window_model.h"
#include "check/ui/print_error_dialog.h"
#include "editing/editing_state.h"
#include "editing/ui/summary_dialogs.h"
#include "platform/host.h"
#include "platform/screen.h"
#include "printing/progress_box.h"
#include "resources/dialogue.h"
#include "resources/show_message.h"
#include "resources/strings.h"
#include "ui/session.h"
#include "views/list_window.h"

namespace tav {
namespace {

constexpr std::string_view kClassName = "ErrorWindow";

// The state of the one error window, owned by the window.
struct ErrorWindow {
  ErrorWindow(Session& s, std::vector<WindowHandle> off)
      : session(s), model(s.errors), disabled(std::move(off)) {}
  Session& session;
  ErrorWindowModel model;
  FontDescription font;
  std::vector<WindowHandle> disabled;  // what opening it disabled
};

std::string statusText() {
  return std::string(res::stringText(MSG_ERROR_LIST_HINT));
}

// The Screen font and its metrics. Only openErrorWindow gives the window
// its state; one made in any other way (the gallery's) stays empty.
bool create(WindowHandle window) {
  ErrorWindow* s = windowState<ErrorWindow>(window);
  if (s == nullptr) return true;
  auto dc = windowDC(window);
  if (dc == nullptr) return false;
  TextMetrics metrics;
  // selectListFont also fills `metrics`, so it has to run before the model is given its character
  // width and line height.
  s->font = selectListFont(s->session, *dc, metrics);
  s->model.setMetrics(metrics.averageCharWidth, metrics.lineHeight(),
                      dc->textExtent(statusText()).cy);
  const Size client = clientSize(window);
  s->model.setClientSize(client.cx, client.cy);
  showListScrollBar(window, s->model.scrollBar());
  return true;
}

void paint(ErrorWindow& s, WindowHandle window, DC& dc) {
  // The model gets the client size again at each paint, so the lines are laid out for the area as
  // it is now.
  const Size client = clientSize(window);
  s.model.setClientSize(client.cx, client.cy);
  const ListPaint p = s.model.paint(statusText());
  paintListWindow(window, dc, s.font, p, s.model.lineHeight());
}

void keyDown(ErrorWindow& s, WindowHandle window, int virtualKey) {
  const KeyAction action = listKeyAction(listKeyOf(virtualKey), true, false);
  if (action.scrolls && s.model.scroll(action.scroll)) invalidate(window);
  // A command may close the window and free `s` with it, so this stays the last step.
  if (action.command != 0) send(window, Message::command(action.command));
}

// A report about a person or an event opens its summary; the window is
// repainted afterwards, as the summary may have covered it.
void doubleClick(ErrorWindow& s, WindowHandle window, int y) {
  std::vector<PaintLine> drawn;
  const ErrorOpening opening = s.model.doubleClick(y, drawn);
  // The clicked lines are drawn before a summary opens, so that the list already shows them behind
  // it.
  drawClickedLines(window, s.font, drawn, s.model.lineHeight());
  if (opening.kind == 0) return;
  Session& session = s.session;
  // Kind 0 has left above; 'P' is a person and any other kind is treated as an event. The refno
  // travels in session.editing rather than as an argument, so it must be set before the summary is
  // called.
  if (opening.kind == 'P') {
    session.editing.SummaryPerson = opening.refno;
    showPersonSummary(session, window);
  } else {
    session.editing.SummaryEvent = opening.refno;
    showEventSummary(session, window);
  }
  invalidate(window);
}

void command(ErrorWindow& s, WindowHandle window, int id) {
  // Printing is the one command this window handles itself; the rest go to the code shared by the
  // list windows.
  if (id == CMD_PRINT) {
    printErrorReportCommand(s.session, window);
    return;
  }
  sharedListWindowCommand(s.session, window, ListWindow::kErrorWindow, id);
}

// The list goes with the window, and the program is given back.
void destroyed(ErrorWindow& s) {
  s.session.errors.clear();
  enableWindows(s.disabled);
  s.disabled.clear();
}

}  // namespace

std::intptr_t ERRWNDPROC(WindowHandle window, const Message& message) {
  // Handled before the test for a state, because create accepts a window without one. A result of
  // -1 refuses the window, and openErrorWindow then takes its failure path.
  if (message.kind == MessageKind::kCreate) return create(window) ? 0 : -1;
  ErrorWindow* s = windowState<ErrorWindow>(window);
  if (s == nullptr) return defaultWindowProc(window, message);
  switch (message.kind) {
    case MessageKind::kPaint:
      paint(*s, window, *message.dc);
      return 0;
    case MessageKind::kSize:
      s->model.setClientSize(message.size.cx, message.size.cy);
      return 0;
    case MessageKind::kVScroll:
      if (s->model.scroll(message.scrollRequest(), message.position)) invalidate(window);
      return 0;
    case MessageKind::kKeyDown:
      keyDown(*s, window, message.id);
      return 0;
    case MessageKind::kButtonDown:
      // Only the lines the model returns are redrawn; the window is not invalidated.
      drawClickedLines(window, s->font, s->model.click(message.point.y), s->model.lineHeight());
      return 0;
    case MessageKind::kDoubleClick:
      doubleClick(*s, window, message.point.y);
      return 0;
    case MessageKind::kCommand:
      command(*s, window, message.id);
      return 0;
    case MessageKind::kClose:
      closeListWindow(s->session, window);
      return 0;
    case MessageKind::kDestroy:
      destroyed(*s);
      return 0;
    default:
      return defaultWindowProc(window, message);
  }
}

void registerErrorWindowClass() {
  registerClass({.name = kClassName, .procedure = ERRWNDPROC, .menu = "ErrWndMenu"});
}

WindowHandle openErrorWindow(Session& session, MessageId title) {
  // Done before the new window exists, so that it is not among the windows disabled.
  std::vector<WindowHandle> disabled = disableProgramWindows();
  // Placed in character cells of the main window's own font, on its screen.
  int cw = 8, lh = 16;
  // Without a device context the cell stays 8 by 16: the window then lies 32 to the right of and
  // 64 below the corner of the work area, 560 wide and 288 high.
  if (auto dc = windowDC(session.mainWindow)) {
    dc->selectFont({});
    const TextMetrics m = dc->textMetrics();
    cw = m.averageCharWidth;
    lh = m.lineHeight();
  }
  const Rect screen = screenWorkArea();
  const std::string text =
      formatText("%s - %s", programTitle().c_str(), std::string(res::stringText(title)).c_str());
  const WindowHandle window =
      createWindow({.className = kClassName,
                    .caption = text,
                    .style = kOverlapped | kVScrollBar | kVisible,
                    .x = screen.left + 4 * cw,
                    .y = screen.top + 4 * lh,
                    .cx = 70 * cw,
                    .cy = 18 * lh,
                    .parent = session.mainWindow,
                    .state = WindowState::owned(std::make_unique<ErrorWindow>(session, disabled))});
  // From here the state's own copy of `disabled` serves to give the windows back, when the window
  // is destroyed.
  if (window != 0) return window;
  // Nothing may be left disabled by a window that never came.
  session.errors.clear();
  enableWindows(disabled);
  showMessage(session.host, session.mainWindow, MSG_CREATE_WINDOW_FAILED);
  return 0;
}

WindowHandle errorWindow() {
  // Looked up by class name, so there is no stored handle to reset when the window goes.
  return findWindow(kClassName);
}

void closeErrorWindow() {
  if (const WindowHandle open = errorWindow()) destroyWindow(open);
}

}  // namespace tav
