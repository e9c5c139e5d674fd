/*
 * Connects a SlotSelection to a real list control: window messages go in, and painting, scroll bar
 * updates and the dialog's OK command come out. The dialog must call startSlotSelectList first,
 * since until then the procedure finds no state and leaves every message to the default one.
 */
#include "views/slot_select_list.h"

#include "views/list_window.h"

namespace tav {
namespace {

void paint(SlotSelectList& list, WindowHandle control, DC& dc) {
  const Size client = clientSize(control);
  // Sized again before painting, so the lines and the scroll bar fit the client area as it is now.
  list.selection.resize(client.cx, client.cy);
  const ListPaint p = list.selection.paint();
  showListScrollBar(control, p.scrollBar);
  drawListPaint(dc, p, client.cx, list.selection.model().lineHeight());
}

// A click draws the two lines it changed straight away.
void click(SlotSelectList& list, WindowHandle control, int y) {
  const std::vector<PaintLine> lines = list.selection.click(y);
  // Empty when the click hit no line, so nothing needs drawing.
  if (lines.empty()) return;
  auto dc = windowDC(control);
  if (dc == nullptr) return;
  const int width = clientSize(control).cx;
  for (const PaintLine& line : lines)
    drawListLine(*dc, line, width, list.selection.model().lineHeight());
}

void doubleClick(SlotSelectList& list, WindowHandle control, int y) {
  // Sent to the owner as a command, so the dialog handles it just like its own OK button.
  if (list.selection.doubleClick(y)) send(ownerOf(control), Message::command(list.okCommand));
}

}  // namespace

void startSlotSelectList(SlotSelectList& list, WindowHandle control, int currentPerson) {
  // The control works on the dialog's own object, which must therefore outlive it.
  setWindowState(control, WindowState(list));
  // Stays zeroed when no DC can be had, and start then receives those zeros.
  TextMetrics metrics{};
  if (auto dc = windowDC(control)) metrics = dc->textMetrics();
  const Size client = clientSize(control);
  list.selection.start(metrics.averageCharWidth, metrics.lineHeight(), client.cx, client.cy,
                       currentPerson);
  showListScrollBar(control, list.selection.model().scrollBar());
}

std::intptr_t SLOTSELWNDPROC(WindowHandle window, const Message& message) {
  SlotSelectList* list = windowState<SlotSelectList>(window);
  if (list == nullptr) return defaultWindowProc(window, message);
  switch (message.kind) {
    case MessageKind::kPaint:
      paint(*list, window, *message.dc);
      return 0;
    case MessageKind::kSize:
      list->selection.resize(message.size.cx, message.size.cy);
      return 0;
    case MessageKind::kVScroll:
      // Repaints only when the top line really moved, so scrolling on at either end causes no
      // redraw.
      if (list->selection.scroll(message.scrollRequest(), message.position)) invalidate(window);
      return 0;
    case MessageKind::kKeyDown:
      if (list->selection.key(listKeyOf(message.id))) invalidate(window);
      return 0;
    case MessageKind::kButtonDown:
      // Key messages go to the window with the focus, so without this the scroll keys would not
      // work after a click.
      setFocus(window);
      click(*list, window, message.point.y);
      return 0;
    case MessageKind::kDoubleClick:
      doubleClick(*list, window, message.point.y);
      return 0;
    default:
      return defaultWindowProc(window, message);
  }
}

void registerSlotSelectClasses() {
  registerClass({.name = kRelationsSelectClass, .procedure = SLOTSELWNDPROC});
  registerClass({.name = kIndexSelectClass, .procedure = SLOTSELWNDPROC});
}

}  // namespace tav
