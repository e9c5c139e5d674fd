/*
 * Enters a new person through one of two templates that share all their code and differ in control
 * numbers and starting sex. runNewPerson shows the dialog on a NewPerson state; fill takes a slot
 * for the person, and OK hands the typed text and that slot to enterNewPerson. The outcome decides
 * whether the dialog stays, closes with 1 or closes with 0.
 */
#include "editing/ui/new_person_dialog.h"

#include <string_view>

#include "editing/editing_state.h"
#include "editing/end_command.h"
#include "editing/new_person.h"
#include "editing/ui/dialog_procedure.h"
#include "editing/ui/sex_toggle.h"
#include "resources/dialogue.h"
#include "store/database.h"
#include "ui/session.h"

namespace tav {
namespace {

// The numbers of one of the two templates' controls.
struct NewPersonControls {
  std::string_view name;
  int refno, surname, forenames, born, died, male, female, ok, cancel;
};
constexpr NewPersonControls kNewPerson{
    "NewPersDlgBox", NEWPERS_REFNO, NEWPERS_SURNAME, NEWPERS_FORENAMES, NEWPERS_BORN,
    NEWPERS_DIED,    NEWPERS_MALE,  NEWPERS_FEMALE,  NEWPERS_OK,        NEWPERS_CANCEL};
constexpr NewPersonControls kNewLink{
    "NewLinkDlgBox", NEWLINK_REFNO, NEWLINK_SURNAME, NEWLINK_FORENAMES, NEWLINK_BORN,
    NEWLINK_DIED,    NEWLINK_MALE,  NEWLINK_FEMALE,  NEWLINK_OK,        NEWLINK_CANCEL};

struct NewPerson {
  Session& session;
  const NewPersonControls& ids;
  SexToggle sex;
  int refno = -1;
};

void fill(NewPerson& s, WindowHandle dialog) {
  Database& db = s.session.db;
  // The slot is found before anything is typed, so its number can be shown. Below 1 there is none
  // to use, and the dialog closes at once.
  s.refno = newPersonSlot(db, s.session.host, dialog);
  if (s.refno < 1) {
    endDialog(dialog, 0);
    return;
  }
  setItemText(dialog, s.ids.refno, formatText("%04d", s.refno));
  s.sex.show(dialog);
}

void pressOk(NewPerson& s, WindowHandle dialog) {
  Database& db = s.session.db;
  const NewPersonInput input{itemText(dialog, s.ids.surname), itemText(dialog, s.ids.forenames),
                             itemText(dialog, s.ids.born), itemText(dialog, s.ids.died), s.sex.sex};
  const NewPersonOutcome outcome = enterNewPerson(db, s.session.host, dialog, s.refno, input);
  switch (outcome.kind) {
    case NewPersonOutcome::kBadDate:
    // Both refusals keep the dialog and what was typed, so the user can correct it.
    case NewPersonOutcome::kNoSurname:
      return;
    case NewPersonOutcome::kEntered:
      endCommand(db);
      endDialog(dialog, 1);
      return;
    case NewPersonOutcome::kFailed:
      endDialog(dialog, 0);
      return;
  }
}

void command(NewPerson& s, WindowHandle dialog, const Message& message) {
  if (message.code != kButtonClicked) return;
  const int id = message.id;
  // The toggle sees each click first and reports whether it was for one of its own buttons.
  if (s.sex.press(dialog, id)) return;
  if (id == s.ids.ok)
    pressOk(s, dialog);
  else if (id == s.ids.cancel)
    endDialog(dialog, 0);
}

// The person entered, or -1; PersonBuffer as it was, for the caller's
// current person.
int runNewPerson(Session& session, WindowHandle owner, const NewPersonControls& ids, char sex) {
  Database& db = session.db;
  // This has to be a copy, not a reference, as the dialog's work may overwrite the buffer.
  const PersonRecord kept = db.PersonBuffer;
  NewPerson state{session, ids, {ids.male, ids.female, sex}};
  const int made = dialogBox(owner, ids.name, NEWPERSDLGPROC, state);
  db.PersonBuffer = kept;
  // state.refno holds the slot even after Cancel, so the dialog's result decides: with slot 41, OK
  // returns 41 and Cancel -1.
  return made == 1 ? state.refno : -1;
}

}  // namespace

// Serves both templates, because the control numbers are read from the state.
std::intptr_t NEWPERSDLGPROC(WindowHandle dialog, const Message& message) {
  return dialogProcedure<NewPerson, fill, command>(dialog, message);
}

int newPersonDialog(Session& session, WindowHandle owner, PersonSelectRequest& request) {
  const int made = runNewPerson(session, owner, kNewPerson, startingSex(request.excludedSex));
  // When no one was made, the request keeps the choice it had.
  if (made > 0) request.chosen = made;
  return made;
}

int newLinkPersonDialog(Session& session, WindowHandle owner) {
  return runNewPerson(session, owner, kNewLink, 0);
}

}  // namespace tav
