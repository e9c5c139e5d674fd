/*
 * Draws a child window of relatives' names and handles its input, while a model decides which
 * entry is first and which is selected. Input changes the model and invalidates the window;
 * painting then reads the model back and sets the scroll bar too. A click that changes the
 * selection is also sent to the owner window, with the refno picked. The window owns its state
 * from creation on, and the functions that take a handle from outside accept one without state.
 */
#include "views/rel_list_window.h"

#include <memory>

#include "editing/editing_state.h"
#include "editing/ui/summary_dialogs.h"
#include "platform/session.h"
#include "resources/help_index.h"
#include "ui/session.h"
#include "views/list_window.h"
#include "views/rel_list.h"

namespace tav {
namespace {

constexpr std::string_view kClassName = "RelList";

// The model counts the refnos, but painting looks up names by the same entry number, so the two
// lists must run in step.
struct RelListWindow {
  RelListSetup setup;
  RelListModel model;
};

RelListWindow* stateOf(WindowHandle list) {
  return windowState<RelListWindow>(list);
}

void paint(RelListWindow& s, WindowHandle window, DC& dc) {
  const RelListModel& m = s.model;
  // Setting the bar here is what moves the thumb after a scroll, as scrolling itself only
  // invalidates.
  showListScrollBar(window, {0, m.count() - 1, m.top()});
  dc.selectFont(s.setup.font);
  const Size client = clientSize(window);
  const int lh = s.setup.lineHeight;
  for (int i = m.top(); i < m.count() && (i - m.top()) * lh < client.cy; ++i) {
    const bool selected = i == m.selected();
    drawListLine(dc,
                 {.item = i,
                  .at = {0, (i - m.top()) * lh},
                  .text = s.setup.names[static_cast<std::size_t>(i)],
                  .textColour = selected ? SystemColour::kWindow : SystemColour::kWindowText,
                  .background = selected ? SystemColour::kWindowText : SystemColour::kWindow},
                 client.cx, lh);
  }
}

void scroll(RelListWindow& s, WindowHandle window, ScrollRequest request, int position) {
  if (s.model.scroll(request, position)) invalidate(window);
}

void keyDown(RelListWindow& s, WindowHandle window, int virtualKey) {
  const KeyAction action = listKeyAction(listKeyOf(virtualKey), true, false);
  if (action.command != 0) openHelp(s.setup.session.mainWindow, res::kHelpUsing);
  if (action.scrolls) scroll(s, window, action.scroll, 0);
}

// A click selects the entry under it and tells the direct relations window
// when the selection changed. False when it falls below the last entry.
bool click(RelListWindow& s, WindowHandle window, int y) {
  const int entry = s.model.entryAt(y, s.setup.lineHeight);
  if (entry < 0) return false;
  const int before = s.model.selected();
  // Still a hit, so the result is true, but the owner is not told again. A double-click relies on
  // this, because its first press has already selected the entry.
  if (entry == before) return true;
  s.model.setSelected(entry);
  invalidate(window);
  // The last value is true when nothing was selected in this list before the click.
  RelativePick pick{s.setup.id, s.setup.refnos[static_cast<std::size_t>(entry)], before < 0};
  // The message carries the address of a local, so it has to be sent and not posted, and the owner
  // must not keep the pointer after handling it.
  send(ownerOf(window), Message::user(kRelativePicked, reinterpret_cast<std::intptr_t>(&pick)));
  return true;
}

// In mode 1 a double-click shows the relative's summary; the list takes no
// input meanwhile, and the keys go back to the direct relations window.
void doubleClick(RelListWindow& s, WindowHandle window, int y) {
  if (!click(s, window, y) || !s.setup.opensSummaries) return;
  const WindowHandle relations = ownerOf(window);
  Session& session = s.setup.session;
  // The summary takes its person from the editing state and not from an argument, so this must be
  // set before the call. The selection serves as an index, so the owner has to leave it in place
  // while it handles the pick.
  session.editing.SummaryPerson = s.setup.refnos[static_cast<std::size_t>(s.model.selected())];
  enableWindow(window, false);
  showPersonSummary(session, relations);
  enableWindow(window, true);
  setFocus(relations);
  invalidate(relations);
}

}  // namespace

std::intptr_t RELLISTWNDPROC(WindowHandle window, const Message& message) {
  RelListWindow* s = stateOf(window);
  // Made without names (the gallery's window), it stays empty.
  if (s == nullptr) return defaultWindowProc(window, message);
  switch (message.kind) {
    // The thumb stands for the six names shown.
    case MessageKind::kCreate:
      setScrollPage(window, ScrollBar::kVertical, 6);
      showListScrollBar(window, {0, s->model.count() - 1, 0});
      return 0;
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
      click(*s, window, message.point.y);
      return 0;
    case MessageKind::kDoubleClick:
      doubleClick(*s, window, message.point.y);
      return 0;
    default:
      return defaultWindowProc(window, message);
  }
}

void registerRelListClass() {
  registerClass({.name = kClassName, .procedure = RELLISTWNDPROC});
}

WindowHandle createRelList(WindowHandle relations, const Rect& place, RelListSetup setup) {
  // Count and id are read before the setup is moved into the state, since the moved-from refnos
  // could no longer be counted on.
  const int count = static_cast<int>(setup.refnos.size());
  const int id = setup.id;
  auto state =
      std::make_unique<RelListWindow>(RelListWindow{std::move(setup), RelListModel(count)});
  return createWindow({.className = kClassName,
                       .style = kChild | kVisible | kVScrollBar | kThinBorder,
                       .x = place.left,
                       .y = place.top,
                       .cx = place.width(),
                       .cy = place.height(),
                       .parent = relations,
                       .id = id,
                       .state = WindowState::owned(std::move(state))});
}

void clearRelListSelection(WindowHandle list) {
  // The owner gets no message about this change, and a list with nothing selected is not
  // repainted.
  if (RelListWindow* s = stateOf(list); s != nullptr && s->model.selected() >= 0) {
    s->model.setSelected(-1);
    invalidate(list);
  }
}

int relListSelection(WindowHandle list) {
  const RelListWindow* s = stateOf(list);
  // The result -1 covers both an empty selection and a window without state.
  return s != nullptr ? s->model.selected() : -1;
}

int relListTop(WindowHandle list) {
  const RelListWindow* s = stateOf(list);
  return s != nullptr ? s->model.top() : 0;
}

}  // namespace tav
