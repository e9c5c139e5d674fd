/*
 * Enters a new parent, child, sibling or spouse through four dialogs that share one state and one
 * set of handlers. newRelativeDialog looks up the control numbers for the kind and opens the
 * dialog; fill then takes a slot for the new person and shows the relatives already there. OK
 * hands the typed text, the sex and that slot to enterRelative, so fill must have run before
 * pressOk. The sex lives in the toggle while the dialog is open, the other entries in the
 * controls.
 */
#include <string_view>

#include "editing/create_relative.h"
#include "editing/end_command.h"
#include "editing/new_person.h"
#include "editing/ui/dialog_procedure.h"
#include "editing/ui/relative_dialogs.h"
#include "editing/ui/sex_toggle.h"
#include "resources/dialogue.h"
#include "ui/session.h"

namespace tav {
namespace {

// The four entry dialogs are alike but for their template and numbers;
// only the spouse dialog has a married date.
struct EntryControls {
  std::string_view name;
  // A married of -1 marks a dialog without that control: fill and pressOk use the number only when
  // it is above 0.
  int relativeOf, surname, forenames, male, female, born, died, married, others, cancel, ok;
};
constexpr EntryControls controlsOf(RelativeKind kind) {
  switch (kind) {
    case RelativeKind::kParent:
      return {"CrtParentDlgBox",      CRTPARENT_RELATIVE_OF, CRTPARENT_SURNAME,
              CRTPARENT_FORENAMES,    CRTPARENT_MALE,        CRTPARENT_FEMALE,
              CRTPARENT_BORN,         CRTPARENT_DIED,        -1,
              CRTPARENT_OTHER_PARENT, CRTPARENT_CANCEL,      CRTPARENT_OK};
    case RelativeKind::kChild:
      return {"CrtChildDlgBox",        CRTCHILD_RELATIVE_OF, CRTCHILD_SURNAME,
              CRTCHILD_FORENAMES,      CRTCHILD_MALE,        CRTCHILD_FEMALE,
              CRTCHILD_BORN,           CRTCHILD_DIED,        -1,
              CRTCHILD_OTHER_CHILDREN, CRTCHILD_CANCEL,      CRTCHILD_OK};
    case RelativeKind::kSibling:
      return {"CrtSibDlgBox",        CRTSIB_RELATIVE_OF, CRTSIB_SURNAME,
              CRTSIB_FORENAMES,      CRTSIB_MALE,        CRTSIB_FEMALE,
              CRTSIB_BORN,           CRTSIB_DIED,        -1,
              CRTSIB_OTHER_SIBLINGS, CRTSIB_CANCEL,      CRTSIB_OK};
    case RelativeKind::kSpouse:
      // The spouse falls out to the return below the switch, which gives the function a result for
      // every value of kind.
      break;
  }
  return {"CrtSpouseDlgBox", CRTSPOUSE_RELATIVE_OF,   CRTSPOUSE_SURNAME, CRTSPOUSE_FORENAMES,
          CRTSPOUSE_MALE,    CRTSPOUSE_FEMALE,        CRTSPOUSE_BORN,    CRTSPOUSE_DIED,
          CRTSPOUSE_MARRIED, CRTSPOUSE_OTHER_SPOUSES, CRTSPOUSE_CANCEL,  CRTSPOUSE_OK};
}

constexpr int kSurnameLimit = 31;
constexpr int kTextLimit = 63;

struct NewRelative {
  Session& session;
  CreateRelative& c;
  EntryControls ids;
  // Has to stay below ids: members are initialised in the order of declaration, and this one reads
  // ids.male and ids.female.
  SexToggle sex{ids.male, ids.female};
  // Set by fill. Values below 1 mean that there is no slot.
  int slot = -1;
};

void fill(NewRelative& s, WindowHandle dialog) {
  Database& db = s.session.db;
  s.slot = newPersonSlot(db, s.session.host, dialog);
  // Without a slot nothing could be entered, so the dialog ends with 0 before any control is
  // filled.
  if (s.slot < 1) {
    endDialog(dialog, 0);
    return;
  }
  setItemText(dialog, s.ids.relativeOf, displayText(db, s.c.relativeOf));
  if (s.c.kind == RelativeKind::kSpouse) setCaption(dialog, spouseCaption(db, s.c.relativeOf));
  for (const std::string& other : otherRelatives(db, s.c)) {
    // The parent dialog has a single text for the other parent, which each setItemText replaces;
    // the other kinds add a line to a list for every relative.
    if (s.c.kind == RelativeKind::kParent)
      setItemText(dialog, s.ids.others, other);
    else
      listAdd(dialog, s.ids.others, other);
  }
  setEditLimit(dialog, s.ids.surname, kSurnameLimit);
  // Outside the spouse dialog, married is -1 and is skipped here.
  for (int id : {s.ids.forenames, s.ids.born, s.ids.died, s.ids.married})
    if (id > 0) setEditLimit(dialog, id, kTextLimit);
  // The toggle takes the sex first, as show has only the dialog to go by and pressOk later reads
  // the same field.
  s.sex.sex = startingRelativeSex(db, s.c);
  s.sex.show(dialog);
}

void pressOk(NewRelative& s, WindowHandle dialog) {
  Database& db = s.session.db;
  const NewRelativeInput input{itemText(dialog, s.ids.surname),
                               itemText(dialog, s.ids.forenames),
                               itemText(dialog, s.ids.born),
                               itemText(dialog, s.ids.died),
                               s.ids.married > 0 ? itemText(dialog, s.ids.married) : "",
                               s.sex.sex};
  // On kStay the dialog remains open with its text and the same slot, ready for another OK.
  if (enterRelative(db, s.session.host, dialog, s.c, s.slot, input) == EnterResult::kStay) return;
  endCommand(db);
  endDialog(dialog, 1);
}

void command(NewRelative& s, WindowHandle dialog, const Message& message) {
  if (message.code != kButtonClicked) return;
  const int id = message.id;
  // A press that the toggle handles stops here; only other numbers are compared with OK and
  // Cancel.
  if (s.sex.press(dialog, id)) return;
  if (id == s.ids.ok)
    pressOk(s, dialog);
  else if (id == s.ids.cancel)
    endDialog(dialog, 0);
}

}  // namespace

std::intptr_t NEWRELDLGPROC(WindowHandle dialog, const Message& message) {
  return dialogProcedure<NewRelative, fill, command>(dialog, message);
}

void newRelativeDialog(Session& session, WindowHandle owner, CreateRelative& c) {
  Database& db = session.db;
  // The caller's current person stays in PersonBuffer, whatever happens.
  const PersonRecord kept = db.PersonBuffer;
  // The state borrows session and c, and lives on the stack until dialogBox returns.
  NewRelative state{session, c, controlsOf(c.kind)};
  dialogBox(owner, state.ids.name, NEWRELDLGPROC, state);
  db.PersonBuffer = kept;
}

}  // namespace tav
