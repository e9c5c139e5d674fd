#include "views/event_list_window.h"

#include <memory>
#include <optional>

#include "editing/editing_state.h"
#include "editing/ui/summary_dialogs.h"
#include "platform/window.h"
#include "printing/print_command.h"
#include "resources/dialogue.h"
#include "resources/messages.h"
#include "resources/strings.h"
#include "ui/session.h"
#include "views/event_list.h"
#include "views/list_window.h"
#include "views/person_list_window.h"
#include "views/print_event_list_dialog.h"

namespace tav {
namespace {

constexpr std::string_view kClassName = "Events";

// The state of the event list, owned by its window.
struct EventListWindow {
  Session& session;
  FontDescription font;
  std::optional<EventList> list;  // from kCreate on
};

// Only openEventList creates the list: a window of the class made in any
// other way (the gallery's) has no file to show and is refused.
bool create(WindowHandle window) {
  EventListWindow* s = windowState<EventListWindow>(window);
  if (s == nullptr) return false;
  auto dc = windowDC(window);
  if (dc == nullptr) return false;
  TextMetrics metrics;
  s->font = selectListFont(s->session, *dc, metrics);
  s->list.emplace(s->session.db, s->session.nav, metrics.averageCharWidth, metrics.lineHeight());
  setCaption(window, s->list->caption());
  showListScrollBar(window, s->list->model().scrollBar());
  s->list->fillTitleCache(s->session.host);
  return true;
}

void paint(EventListWindow& s, WindowHandle window, DC& dc) {
  EventList& list = *s.list;
  const Size client = clientSize(window);
  list.resize(client.cx, client.cy);
  dc.selectFont(s.font);
  const ListPaint p = list.paint(dc.textExtent(EventList::hintText()).cy);
  paintListWindow(window, dc, s.font, p, list.model().lineHeight());
}

void keyDown(EventListWindow& s, WindowHandle window, int virtualKey) {
  int command = 0;
  if (s.list->key(listKeyOf(virtualKey), command)) invalidate(window);
  if (command != 0) send(window, Message::command(command));
}

// A double-click on a used slot shows the event summary on SummaryEvent.
// The desktop does not repaint what a closed dialog covered, and the
// summary may have changed the event: the list repaints after it.
void doubleClick(EventListWindow& s, WindowHandle window, int y) {
  const int event = s.list->doubleClick(y);
  if (event < 1) return;
  s.session.editing.SummaryEvent = event;
  showEventSummary(s.session, window);
  invalidate(window);
}

// The printer first, then the dialog; "Printing events" while it prints.
void print(EventListWindow& s, WindowHandle window) {
  Session& session = s.session;
  EventListPrintChoice choice;
  runPrintCommand(session, window,
                  {.order = PrintCommand::Order::kPrinterFirst,
                   .dialog =
                       [&](WindowHandle owner, PrintDevice* device) {
                         return printEventListDialog(session, owner, device, choice);
                       },
                   .progressText = std::string(res::stringText(MSG_PRINTING_EVENTS)),
                   .printOut =
                       [&](PrintDevice& device, PrintJob& job) {
                         printEventList(device, job, session.db, choice.borders, choice.options);
                       }});
}

void command(EventListWindow& s, WindowHandle window, int id) {
  if (sharedListWindowCommand(s.session, window, ListWindow::kEventList, id)) return;
  if (id == CMD_PRINT) print(s, window);
}

}  // namespace

std::intptr_t EVENTSWNDPROC(WindowHandle window, const Message& message) {
  if (message.kind == MessageKind::kCreate) return create(window) ? 0 : -1;
  // A window whose creation was refused may still hear of its destruction.
  EventListWindow* s = windowState<EventListWindow>(window);
  if (s == nullptr || !s->list) return defaultWindowProc(window, message);
  const int lineHeight = s->list->model().lineHeight();
  switch (message.kind) {
    case MessageKind::kPaint:
      paint(*s, window, *message.dc);
      return 0;
    case MessageKind::kSize:
      s->list->resize(message.size.cx, message.size.cy);
      return 0;
    case MessageKind::kVScroll:
      if (s->list->scroll(message.scrollRequest(), message.position)) invalidate(window);
      return 0;
    case MessageKind::kKeyDown:
      keyDown(*s, window, message.id);
      return 0;
    case MessageKind::kButtonDown:
      drawClickedLines(window, s->font, s->list->click(message.point.y), lineHeight);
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
    default:
      return defaultWindowProc(window, message);
  }
}

void registerEventListClass() {
  registerClass({.name = kClassName, .procedure = EVENTSWNDPROC, .menu = "EventsMenu"});
}

WindowHandle openEventList(Session& session) {
  // The person list closes as its own command 12 closes it.
  if (const WindowHandle people = personListWindow()) send(people, Message::command(CMD_CLOSE));
  if (const WindowHandle open = eventListWindow()) {
    setFocus(open);
    return open;
  }
  const Rect screen = screenWorkArea();
  const ListRect at =
      eventListPlacement(screen.width(), screen.height(), mainWindowCharWidth(session, 65));
  return createListWindow(session, kClassName, at,
                          WindowState::owned(std::make_unique<EventListWindow>(session)));
}

WindowHandle eventListWindow() {
  return findWindow(kClassName);
}

void closeEventList() {
  if (const WindowHandle open = eventListWindow()) destroyWindow(open);
}

}  // namespace tav
