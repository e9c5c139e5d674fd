#include "views/relations_window.h"

#include <memory>
#include <vector>

#include "printing/print_command.h"
#include "resources/dialogue.h"
#include "resources/messages.h"
#include "resources/strings.h"
#include "store/database.h"
#include "ui/session.h"
#include "views/list_window.h"
#include "views/people_set_window.h"
#include "views/print_relations_dialog.h"
#include "views/relations_dialog.h"
#include "views/relations_list.h"

namespace tav {
namespace {

constexpr std::string_view kClassName = "Relations";
constexpr int kWidthInCharacters = 65;

// The state of the relations window, owned by it: the choice it shows and
// the person it highlights, which only its own clicks set.
struct RelationsWindow {
  RelationsWindow(Session& s, const RelationsChoice& choice, std::vector<int> refnos)
      : choice(choice), view(s, std::move(refnos), highlighted, relationsHintText(), true) {}
  RelationsChoice choice;
  int highlighted = -1;
  PeopleSetWindow view;
};

// Only openRelationsList gives the window a list: one made in any other
// way (the gallery's) stays empty.
bool create(WindowHandle window) {
  RelationsWindow* s = windowState<RelationsWindow>(window);
  if (s == nullptr) return true;
  if (!createPeopleSetWindow(s->view, window)) return false;
  setCaption(window, relationsTitle(s->view.session.db, s->choice));
  return true;
}

// The printer first, so that the dialog shows its name and paper.
void print(RelationsWindow& s, WindowHandle window) {
  Session& session = s.view.session;
  bool full = false;
  PageBorders borders;
  runPrintCommand(session, window,
                  {.dialog =
                       [&](WindowHandle owner, PrintDevice* device) {
                         return printRelationsDialog(session, owner, *device, s.choice, full,
                                                     borders);
                       },
                   .progressText = std::string(res::stringText(MSG_PRINTING_RELATIONS)),
                   .printOut =
                       [&](PrintDevice& device, PrintJob& job) {
                         printRelationsList(device, job, session.db, s.choice,
                                            s.view.list->refnos(), full, borders);
                       }});
}

void command(RelationsWindow& s, WindowHandle window, int id) {
  if (sharedListWindowCommand(s.view.session, window, ListWindow::kRelations, id)) return;
  if (id == CMD_PRINT) print(s, window);
}

}  // namespace

std::intptr_t RELSWNDPROC(WindowHandle window, const Message& message) {
  if (message.kind == MessageKind::kCreate) return create(window) ? 0 : -1;
  RelationsWindow* s = windowState<RelationsWindow>(window);
  if (s == nullptr || !s->view.list) return defaultWindowProc(window, message);
  switch (message.kind) {
    case MessageKind::kCommand:
      command(*s, window, message.id);
      return 0;
    case MessageKind::kClose:
      closeListWindow(s->view.session, window);
      return 0;
    default:
      return peopleSetWindowMessage(s->view, window, message);
  }
}

void registerRelationsClass() {
  registerClass({.name = kClassName, .procedure = RELSWNDPROC, .menu = "RelsMenu"});
}

WindowHandle openRelationsList(Session& session) {
  // The old window closes as its own command 12 closes it.
  if (const WindowHandle open = relationsListWindow()) send(open, Message::command(CMD_CLOSE));
  const RelationsChoice choice = relationsDialog(session, session.mainWindow);
  if (choice.person < 1) return 0;
  return openRelationsWindow(session, choice);
}

WindowHandle openRelationsWindow(Session& session, const RelationsChoice& choice) {
  std::vector<int> refnos = collectRelationsList(session.db, choice);
  if (refnos.empty()) return 0;
  const Rect screen = screenWorkArea();
  const ListRect at = setListPlacement(
      screen.width(), screen.height(), mainWindowCharWidth(session, kWidthInCharacters),
      mainWindowLineHeight(session), kWidthInCharacters, static_cast<int>(refnos.size()));
  // A window that cannot be made is let go without a word.
  return createListWindow(
      session, kClassName, at,
      WindowState::owned(std::make_unique<RelationsWindow>(session, choice, std::move(refnos))),
      true);
}

WindowHandle relationsListWindow() {
  return findWindow(kClassName);
}

void closeRelationsList() {
  if (const WindowHandle open = relationsListWindow()) destroyWindow(open);
}

}  // namespace tav
