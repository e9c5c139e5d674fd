#include "views/person_list_window.h"

#include <memory>
#include <optional>

#include "editing/ui/person_dialog.h"
#include "platform/window.h"
#include "printing/print_command.h"
#include "resources/dialogue.h"
#include "resources/messages.h"
#include "resources/show_message.h"
#include "resources/strings.h"
#include "settings/font_maker.h"
#include "store/database.h"
#include "ui/session.h"
#include "views/event_list_window.h"
#include "views/find_window.h"
#include "views/go_name_dialog.h"
#include "views/go_refno_dialog.h"
#include "views/list_window.h"
#include "views/person_list.h"
#include "views/print_person_list_dialog.h"

namespace tav {
namespace {

constexpr std::string_view kClassName = "Personal";

// The window's private message: open the person dialog on CurrentPerson,
// which the last person dialog chose to go on to.
constexpr int kOpenFollowOn = 1;
// And the find window's: scroll to CurrentPerson.
constexpr int kShowCurrent = 2;

// The state of the person list, owned by its window.
struct PersonListWindow {
  // Spelled out: clang 14 lacks parenthesised aggregate initialisation,
  // which make_unique would need.
  explicit PersonListWindow(Session& s) : session(s) {}
  Session& session;
  FontDescription font;
  std::optional<PersonList> list;  // from kCreate on
};

// Only openPersonList creates the list: a window of the class made in any
// other way (the gallery's) has no file to show and is refused.
bool create(WindowHandle window) {
  PersonListWindow* s = windowState<PersonListWindow>(window);
  if (s == nullptr) return false;
  auto dc = windowDC(window);
  if (dc == nullptr) return false;
  TextMetrics metrics;
  s->font = selectListFont(s->session, *dc, metrics);
  s->list.emplace(s->session.db, s->session.nav, metrics.averageCharWidth, metrics.lineHeight());
  setCaption(window, s->list->caption());
  showListScrollBar(window, s->list->model().scrollBar());
  return true;
}

void paint(PersonListWindow& s, WindowHandle window, DC& dc) {
  PersonList& list = *s.list;
  const Size client = clientSize(window);
  list.resize(client.cx, client.cy);
  dc.selectFont(s.font);
  const ListPaint p = list.paint(dc.textExtent(PersonList::hintText()).cy);
  paintListWindow(window, dc, s.font, p, list.model().lineHeight());
}

// A click redraws the two lines it changed straight away, without a repaint.
void click(PersonListWindow& s, WindowHandle window, int y) {
  drawClickedLines(window, s.font, s.list->click(y), s.list->model().lineHeight());
}

void keyDown(PersonListWindow& s, WindowHandle window, int virtualKey) {
  int command = 0;
  if (s.list->key(listKeyOf(virtualKey), command)) invalidate(window);
  if (command != 0) send(window, Message::command(command));
}

void goTo(PersonListWindow& s, WindowHandle window, int refno) {
  if (refno < 1) return;
  s.list->goTo(refno);
  invalidate(window);
}

// The person dialog on CurrentPerson; when it chose someone to go on to,
// the list follows through its private message.
void openPersonDialog(PersonListWindow& s, WindowHandle window) {
  personDialog(s.session, window);
  if (s.list->personDialogClosed())
    post(window, Message::user(kOpenFollowOn));
  else
    invalidate(window);
}

void doubleClick(PersonListWindow& s, WindowHandle window, int y) {
  if (s.list->doubleClick(y)) openPersonDialog(s, window);
}

void openFollowOn(PersonListWindow& s, WindowHandle window) {
  if (!s.list->openFollowOn()) return;
  invalidate(window);
  openPersonDialog(s, window);
}

// The printer first, so that the dialog shows its name and paper.
void print(PersonListWindow& s, WindowHandle window) {
  Session& session = s.session;
  PersonListPrintOptions options;
  PageBorders borders;
  runPrintCommand(session, window,
                  {.dialog =
                       [&](WindowHandle owner, PrintDevice* device) {
                         return printPersonListDialog(session, owner, *device, options, borders);
                       },
                   .progressText = std::string(res::stringText(MSG_PRINTING_PERSON_LIST)),
                   .printOut =
                       [&](PrintDevice& device, PrintJob& job) {
                         printPersonList(device, job, session.db, options, borders);
                       }});
}

void command(PersonListWindow& s, WindowHandle window, int id) {
  if (sharedListWindowCommand(s.session, window, ListWindow::kPersonList, id)) return;
  PersonList& list = *s.list;
  Host& host = s.session.host;
  switch (id) {
    case CMD_GOTO_REFNO:
      goTo(s, window, goRefnoDialog(window, s.session.db.maxPeople));
      break;
    case CMD_GOTO_NAME:
      goTo(s, window, goNameDialog(window, list, host));
      break;
    case CMD_GOTO_NAME_AGAIN:
      goTo(s, window, list.searchAgain(host, window));
      break;
    case CMD_PRINT:
      print(s, window);
      break;
    case CMD_FIND:
      startFind(s.session, window);
      break;
    default:
      break;
  }
}

}  // namespace

std::intptr_t PERSONWNDPROC(WindowHandle window, const Message& message) {
  if (message.kind == MessageKind::kCreate) return create(window) ? 0 : -1;
  // A window whose creation was refused may still hear of its destruction.
  PersonListWindow* s = windowState<PersonListWindow>(window);
  if (s == nullptr || !s->list) return defaultWindowProc(window, message);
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
      click(*s, window, message.point.y);
      return 0;
    case MessageKind::kDoubleClick:
      doubleClick(*s, window, message.point.y);
      return 0;
    case MessageKind::kUser:
      if (message.id == kOpenFollowOn) openFollowOn(*s, window);
      if (message.id == kShowCurrent && s->list->showCurrent()) invalidate(window);
      return 0;
    case MessageKind::kDestroy:
      closeFind();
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

void registerPersonListClass() {
  registerClass({.name = kClassName, .procedure = PERSONWNDPROC, .menu = "PersonMenu"});
}

WindowHandle openPersonList(Session& session) {
  // The event list closes as its own command 12 closes it.
  if (const WindowHandle events = eventListWindow()) send(events, Message::command(CMD_CLOSE));
  if (const WindowHandle open = personListWindow()) {
    bringToTop(open);
    setFocus(open);
    return open;
  }
  const Rect screen = screenWorkArea();
  const ListRect at =
      personListPlacement(screen.width(), screen.height(), mainWindowCharWidth(session, 70));
  return createListWindow(session, kClassName, at,
                          WindowState::owned(std::make_unique<PersonListWindow>(session)));
}

WindowHandle personListWindow() {
  return findWindow(kClassName);
}

void postShowCurrent() {
  if (const WindowHandle open = personListWindow()) post(open, Message::user(kShowCurrent));
}

void closePersonList() {
  if (const WindowHandle open = personListWindow()) destroyWindow(open);
}

}  // namespace tav
