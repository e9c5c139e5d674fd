#include "editing/ui/new_person_dialog.h"

#include "editing/editing_state.h"
#include "editing/end_command.h"
#include "editing/new_person.h"
#include "platform/window.h"
#include "resources/dialogue.h"
#include "store/database.h"
#include "ui/session.h"

namespace tav {
namespace {

struct NewPerson {
  Session& session;
  PersonSelectRequest& request;
  int refno = -1;
  char sex = 0;
};

void showSex(WindowHandle dialog, char sex) {
  checkButton(dialog, NEWPERS_MALE, sex == 'M');
  checkButton(dialog, NEWPERS_FEMALE, sex == 'F');
}

void fill(NewPerson& s, WindowHandle dialog) {
  Database& db = s.session.db;
  s.refno = newPersonSlot(db, s.session.host, dialog);
  if (s.refno < 1) {
    endDialog(dialog, 0);
    return;
  }
  setItemText(dialog, NEWPERS_REFNO, formatText("%04d", s.refno));
  s.sex = startingSex(s.request.excludedSex);
  showSex(dialog, s.sex);
}

// Each sex button sets its sex, or clears it when it was set.
void toggle(NewPerson& s, WindowHandle dialog, char sex) {
  s.sex = s.sex == sex ? 0 : sex;
  showSex(dialog, s.sex);
}

void pressOk(NewPerson& s, WindowHandle dialog) {
  Database& db = s.session.db;
  const NewPersonInput input{itemText(dialog, NEWPERS_SURNAME), itemText(dialog, NEWPERS_FORENAMES),
                             itemText(dialog, NEWPERS_BORN), itemText(dialog, NEWPERS_DIED), s.sex};
  const NewPersonOutcome outcome = enterNewPerson(db, s.session.host, dialog, s.refno, input);
  switch (outcome.kind) {
    case NewPersonOutcome::kBadDate:
    case NewPersonOutcome::kNoSurname:
      return;
    case NewPersonOutcome::kEntered:
      endCommand(db);
      s.request.chosen = outcome.refno;
      endDialog(dialog, 1);
      return;
    case NewPersonOutcome::kFailed:
      endDialog(dialog, 0);
      return;
  }
}

}  // namespace

std::intptr_t NEWPERSDLGPROC(WindowHandle dialog, const Message& message) {
  NewPerson* s = dialogState<NewPerson>(dialog);
  if (s == nullptr) return 0;
  switch (message.kind) {
    case MessageKind::kInitDialog:
      fill(*s, dialog);
      return 1;
    case MessageKind::kCommand:
      switch (message.id) {
        case NEWPERS_MALE:
          toggle(*s, dialog, 'M');
          break;
        case NEWPERS_FEMALE:
          toggle(*s, dialog, 'F');
          break;
        case NEWPERS_OK:
          pressOk(*s, dialog);
          break;
        case NEWPERS_CANCEL:
          endDialog(dialog, 0);
          break;
        default:
          break;
      }
      return 1;
    default:
      return 0;
  }
}

int newPersonDialog(Session& session, WindowHandle owner, PersonSelectRequest& request) {
  Database& db = session.db;
  // Callers keep their current person in PersonBuffer.
  const PersonRecord kept = db.PersonBuffer;
  NewPerson state{session, request, -1, 0};
  const int made = dialogBox(owner, "NewPersDlgBox", NEWPERSDLGPROC, state);
  db.PersonBuffer = kept;
  return made == 1 ? request.chosen : -1;
}

}  // namespace tav
