/*
 * Lets the user pick a person from a list, make a new one or choose no one, with the answer left
 * in request.chosen. selectPerson builds one PersonSelect and runs the dialog on it; the list
 * control's window procedure reaches that same state through its owner window. The list's class
 * has to be registered before the dialog can create that control.
 */
#include "editing/ui/person_select_dialog.h"

#include "editing/editing_state.h"
#include "editing/person_select.h"
#include "editing/ui/new_person_dialog.h"
#include "editing/ui/selection_list.h"
#include "platform/window.h"
#include "resources/dialogue.h"
#include "resources/messages.h"
#include "resources/show_message.h"
#include "store/database.h"
#include "ui/session.h"

namespace tav {
namespace {

constexpr std::string_view kListClass = "PersSel";

// The selection's state, for the dialog and its list control alike.
struct PersonSelect {
  // The list's test asks canChoose for the refno at hand. It holds the database and the request by
  // reference, so both must outlive this state.
  PersonSelect(Session& session, PersonSelectRequest& request)
      : session(session),
        request(request),
        list(
            session,
            [&db = session.db, &request](int refno) { return canChoose(db, request, refno); },
            request.chosen, PERSSEL_SELECT) {}
  Session& session;
  PersonSelectRequest& request;
  SelectionList list;
};

// ---- The dialog

void fill(PersonSelect& s, WindowHandle dialog) {
  Database& db = s.session.db;
  setItemText(dialog, PERSSEL_TITLE, selectTitle(db, s.request));
  setItemText(dialog, PERSSEL_REFNO, "");
  if (!s.request.allowCreate) {
    enableWindow(dialogItem(dialog, PERSSEL_CREATE), false);
    setItemText(dialog, PERSSEL_CREATE_HINT, " ");
  }
  if (!s.request.allowNoOne) enableWindow(dialogItem(dialog, PERSSEL_NO_ONE), false);
  startSelectionList(s.list, dialogItem(dialog, PERSSEL_LIST), s.request);
}

// The selection stays open when no new person was made, as the user has
// not chosen anyone yet.
void pressCreate(PersonSelect& s, WindowHandle dialog) {
  if (newPersonDialog(s.session, dialog, s.request) > 0) endDialog(dialog, 1);
}

void command(PersonSelect& s, WindowHandle dialog, int id) {
  switch (id) {
    case PERSSEL_SELECT:
      pressSelect(s.list, dialog, PERSSEL_REFNO, "Select %s");
      break;
    case PERSSEL_CREATE:
      pressCreate(s, dialog);
      break;
    case PERSSEL_NO_ONE:
      // Written before the dialog ends, because selectPerson returns request.chosen and ignores
      // the dialog's own result.
      s.request.chosen = kChosenNoOne;
      endDialog(dialog, 1);
      break;
    case PERSSEL_CANCEL:
      // Sets the answer back to nothing, whatever was put there while the dialog was open.
      s.request.chosen = kChosenNothing;
      endDialog(dialog, 0);
      break;
    default:
      break;
  }
}

}  // namespace

std::intptr_t PERSSELWNDPROC(WindowHandle window, const Message& message) {
  PersonSelect* s = dialogState<PersonSelect>(ownerOf(window));
  // While the owner has no state to offer, the control gets the default handling.
  if (s == nullptr) return defaultWindowProc(window, message);
  return selectionListProc(s->list, window, message);
}

std::intptr_t PERSSELDLGPROC(WindowHandle dialog, const Message& message) {
  PersonSelect* s = dialogState<PersonSelect>(dialog);
  if (s == nullptr) return 0;
  switch (message.kind) {
    case MessageKind::kInitDialog:
      fill(*s, dialog);
      return 1;
    case MessageKind::kCommand:
      command(*s, dialog, message.id);
      return 1;
    default:
      return 0;
  }
}

void registerPersonSelectClass() {
  registerClass({.name = kListClass, .procedure = PERSSELWNDPROC});
}

int selectPerson(Session& session, WindowHandle owner, PersonSelectRequest& request) {
  request.ownerWindow = owner;
  // Set beforehand, so that a dialog that closes without a choice reports kChosenNothing.
  request.chosen = kChosenNothing;
  PersonSelect state(session, request);
  dialogBox(owner, "PersSelDlgBox", PERSSELDLGPROC, state);
  return request.chosen;
}

}  // namespace tav
