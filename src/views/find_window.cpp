#include "views/find_window.h"

#include <memory>
#include <vector>

#include "printing/plain_print_dialog.h"
#include "printing/print_command.h"
#include "resources/dialogue.h"
#include "resources/messages.h"
#include "resources/show_message.h"
#include "resources/strings.h"
#include "store/database.h"
#include "ui/session.h"
#include "views/find_dialog.h"
#include "views/find_list.h"
#include "views/find_print.h"
#include "views/list_window.h"
#include "views/people_set_list.h"
#include "views/people_set_window.h"
#include "views/person_list.h"
#include "views/person_list_window.h"

namespace tav {
namespace {

constexpr std::string_view kClassName = "Find";
constexpr int kWidthInCharacters = 60;

constexpr PlainPrintDialog kPrintDialog{
    "PrintFindDlgBox",
    {PRINTFIND_PRINTER, PRINTFIND_WIDTH, PRINTFIND_HEIGHT, PRINTFIND_DEVICE_MODE},
    PRINTFIND_OK,
    PRINTFIND_CANCEL};

// The state of the find window, owned by it: its list highlights
// CurrentPerson, and F1 does nothing in it.
struct FindWindow {
  FindWindow(Session& s, std::vector<int> found)
      : view(s, std::move(found), s.nav.CurrentPerson, findHintText(), false) {}
  PeopleSetWindow view;
  int personAtOpening = -1;
};

// Only startFind gives the window a list: one made in any other way (the
// gallery's) stays empty.
bool create(WindowHandle window) {
  FindWindow* s = windowState<FindWindow>(window);
  if (s == nullptr) return true;
  if (!createPeopleSetWindow(s->view, window)) return false;
  s->personAtOpening = s->view.session.nav.CurrentPerson;
  setCaption(window, findTitle(s->view.session.db, s->view.session.nav.findText));
  return true;
}

// "&Find..." in the window: a new text searched into the same window, which
// keeps its size. Cancel leaves the list and title as they are.
void searchAgain(FindWindow& s, WindowHandle window) {
  Session& session = s.view.session;
  if (findDialog(session.nav, window) != 1 || session.nav.findText.empty()) return;
  replacePeopleSet(s.view, window, findPeople(session.db, session.host, session.nav.findText));
  setCaption(window, searchAgainTitle(session.db, session.nav.findText));
}

// The dialog first, with the program's windows disabled; then the printer.
void print(FindWindow& s, WindowHandle window) {
  Session& session = s.view.session;
  PageBorders borders;
  runPrintCommand(session, window,
                  {.order = PrintCommand::Order::kDialogFirst,
                   .dialog =
                       [&](WindowHandle owner, PrintDevice* device) {
                         return plainPrintDialog(session, owner, device, kPrintDialog, borders);
                       },
                   .progressText = std::string(res::stringText(MSG_PRINTING_SELECTED)),
                   .printOut =
                       [&](PrintDevice& device, PrintJob& job) {
                         printFoundNames(device, job, session.db, borders, s.view.list->refnos(),
                                         session.nav.findText);
                       }});
}

void command(FindWindow& s, WindowHandle window, int id) {
  if (sharedListWindowCommand(s.view.session, window, ListWindow::kFind, id)) return;
  if (id == CMD_FIND) searchAgain(s, window);
  if (id == CMD_PRINT) print(s, window);
}

// However it closes, the person list follows the person chosen here.
void destroyed(FindWindow& s) {
  if (s.view.session.nav.CurrentPerson != s.personAtOpening) postShowCurrent();
}

}  // namespace

std::intptr_t FINDWNDPROC(WindowHandle window, const Message& message) {
  if (message.kind == MessageKind::kCreate) return create(window) ? 0 : -1;
  FindWindow* s = windowState<FindWindow>(window);
  if (s == nullptr || !s->view.list) return defaultWindowProc(window, message);
  switch (message.kind) {
    case MessageKind::kCommand:
      command(*s, window, message.id);
      return 0;
    case MessageKind::kDestroy:
      destroyed(*s);
      return 0;
    default:
      return peopleSetWindowMessage(s->view, window, message);
  }
}

void registerFindClass() {
  registerClass({.name = kClassName, .procedure = FINDWNDPROC, .menu = "FindMenu"});
}

WindowHandle startFind(Session& session, WindowHandle personList) {
  if (const WindowHandle open = findWindow()) {
    showWindow(open, ShowMode::kRestore);
    setFocus(open);
    return open;
  }
  PersonNavigation& nav = session.nav;
  nav.findText.clear();
  if (findDialog(nav, personList) != 1 || nav.findText.empty()) return 0;
  std::vector<int> found = findPeople(session.db, session.host, nav.findText);
  if (found.empty()) {
    showMessage(session.host, personList, MSG_FIND_NO_MATCH);
    return 0;
  }
  const Rect screen = screenWorkArea();
  const ListRect at = setListPlacement(
      screen.width(), screen.height(), mainWindowCharWidth(session, kWidthInCharacters),
      mainWindowLineHeight(session), kWidthInCharacters, static_cast<int>(found.size()));
  // A window that cannot be made is let go without a word.
  return createListWindow(
      session, kClassName, at,
      WindowState::owned(std::make_unique<FindWindow>(session, std::move(found))), true);
}

WindowHandle findWindow() {
  return findWindow(kClassName);
}

void closeFind() {
  if (const WindowHandle open = findWindow()) destroyWindow(open);
}

}  // namespace tav
