#include <algorithm>
#include <vector>

#include "editing/editing_state.h"
#include "editing/link_person.h"
#include "editing/name_text.h"
#include "editing/ui/dialog_procedure.h"
#include "editing/ui/new_person_dialog.h"
#include "editing/ui/relative_dialogs.h"
#include "editing/ui/selection_list.h"
#include "resources/dialogue.h"
#include "ui/session.h"

namespace tav {
namespace {

constexpr std::string_view kListClass = "LinkSel";

// The link-to dialog's state, for the dialog and its "LinkSel" list alike.
// The list greys, besides free slots and the from-person, the family the
// from-person is already linked to.
struct LinkTo {
  LinkTo(Session& session, int from)
      : session(session),
        from(from),
        list(
            session, [this](int refno) { return choosable(refno); }, to, LINKTO_SELECT) {
    start.subject = start.scrollTo = from;
  }
  bool choosable(int refno) {
    return canChoose(session.db, start, refno) &&
           std::find(excluded.begin(), excluded.end(), refno) == excluded.end();
  }
  Session& session;
  int from;
  int to = kChosenNothing;
  PersonSelectRequest start;  // the from-person, for the list's start and grey rows
  std::vector<int> excluded;
  SelectionList list;
};

void fill(LinkTo& s, WindowHandle dialog) {
  Database& db = s.session.db;
  if (!db.validPerson(s.from) || db.readPerson(s.from) == 0) {
    endDialog(dialog, 0);
    return;
  }
  setItemText(dialog, LINKTO_FROM_NAME, personName(db, s.from, kLinkFromNameChars));
  setItemText(dialog, LINKTO_REFNO, "");
  s.excluded = linkExcluded(db, s.from);
  startSelectionList(s.list, dialogItem(dialog, LINKTO_LIST), s.start);
}

// A person made here is linked to at once; without one the user chooses on.
void pressCreate(LinkTo& s, WindowHandle dialog) {
  const int made = newLinkPersonDialog(s.session, dialog);
  if (made <= 0) return;
  s.to = made;
  endDialog(dialog, 1);
}

void command(LinkTo& s, WindowHandle dialog, const Message& message) {
  if (message.code != kButtonClicked) return;
  const int id = message.id;
  switch (id) {
    case LINKTO_SELECT:
      pressSelect(s.list, dialog, LINKTO_REFNO, "Link to %s");
      break;
    case LINKTO_CREATE:
      pressCreate(s, dialog);
      break;
    case LINKTO_CANCEL:
      s.to = kChosenNothing;
      endDialog(dialog, 0);
      break;
    default:
      break;
  }
}

}  // namespace

std::intptr_t LINKSELWNDPROC(WindowHandle window, const Message& message) {
  LinkTo* s = dialogState<LinkTo>(ownerOf(window));
  if (s == nullptr) return defaultWindowProc(window, message);
  return selectionListProc(s->list, window, message);
}

std::intptr_t LINKTODLGPROC(WindowHandle dialog, const Message& message) {
  return dialogProcedure<LinkTo, fill, command>(dialog, message);
}

void registerLinkSelectClass() {
  registerClass({.name = kListClass, .procedure = LINKSELWNDPROC});
}

int linkToDialog(Session& session, WindowHandle owner, int from) {
  LinkTo state(session, from);
  return dialogBox(owner, "LinkToDlgBox", LINKTODLGPROC, state) == 1 ? state.to : kChosenNothing;
}

}  // namespace tav
