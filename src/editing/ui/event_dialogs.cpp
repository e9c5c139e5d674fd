/*
 * Runs the birth, baptism, marriage and death dialogs over one shared set of handlers.
 * runEventDialog opens or makes the event, keeps it in an EventDialog on its stack and shows the
 * template; messages come back through the dialog procedure to fill and command, which work on
 * that state. Control numbers come from a table per dialog, and the event's type decides the few
 * controls that only one of them has. OK, Print, Cancel, a confirmed Erase and a change of spouse
 * put their writes between gatherWrites and endCommand. Each handler that closes the dialog first
 * sets the result the caller gets.
 */
#include "editing/ui/event_dialogs.h"

#include "editing/editing_state.h"
#include "editing/end_command.h"
#include "editing/event_edit.h"
#include "editing/marriage_list.h"
#include "editing/name_text.h"
#include "editing/ui/marriage_list_dialog.h"
#include "editing/ui/notes_buttons.h"
#include "editing/ui/person_select_dialog.h"
#include "platform/window.h"
#include "resources/dialogue.h"
#include "resources/messages.h"
#include "resources/strings.h"
#include "store/database.h"
#include "store/person_text.h"
#include "ui/session.h"

namespace tav {
namespace {

constexpr int kNameChars = 79;

// The controls every event dialog has, by its own numbers.
struct EventControls {
  std::string_view templateName;
  int name, date, notes, place, source, copy, paste, print, ok, cancel, erase;
};

constexpr EventControls kBirth{"BirthDlgBox", BIRTH_NAME,   BIRTH_DATE,       BIRTH_NOTES,
                               BIRTH_PLACE,   BIRTH_SOURCE, BIRTH_COPY_NOTES, BIRTH_PASTE_NOTES,
                               BIRTH_PRINT,   BIRTH_OK,     BIRTH_CANCEL,     BIRTH_ERASE};
constexpr EventControls kBaptism{"BaptismDlgBox",    BAPTISM_NAME,        BAPTISM_DATE,
                                 BAPTISM_NOTES,      BAPTISM_PLACE,       BAPTISM_SOURCE,
                                 BAPTISM_COPY_NOTES, BAPTISM_PASTE_NOTES, BAPTISM_PRINT,
                                 BAPTISM_OK,         BAPTISM_CANCEL,      BAPTISM_ERASE};
constexpr EventControls kMarriage{"MarriageDlgBox",    MARRIAGE_NAME,        MARRIAGE_DATE,
                                  MARRIAGE_NOTES,      MARRIAGE_PLACE,       MARRIAGE_SOURCE,
                                  MARRIAGE_COPY_NOTES, MARRIAGE_PASTE_NOTES, MARRIAGE_PRINT,
                                  MARRIAGE_OK,         MARRIAGE_CANCEL,      MARRIAGE_ERASE};
constexpr EventControls kDeath{"DeathDlgBox", DEATH_NAME,   DEATH_DATE,       DEATH_NOTES,
                               DEATH_PLACE,   DEATH_SOURCE, DEATH_COPY_NOTES, DEATH_PASTE_NOTES,
                               DEATH_PRINT,   DEATH_OK,     DEATH_CANCEL,     DEATH_ERASE};

struct EventDialog {
  Session& session;
  const EventControls& ids;
  EventEdit edit;
  int result = -1;  // the event's refno once stored, -1 when it went
};

// The lines of the people the event names, as they stand in the working copy.
void showPeople(EventDialog& s, WindowHandle dialog) {
  Database& db = s.session.db;
  const Refno* persons = s.edit.work.persons;
  if (s.edit.type == kEventBirth) {
    setItemText(dialog, BIRTH_PARENT1, eventPersonLine(db, persons[1]));
    setItemText(dialog, BIRTH_PARENT2, eventPersonLine(db, persons[2]));
  } else if (s.edit.type == kEventMarriage) {
    setItemText(dialog, MARRIAGE_SPOUSE, eventPersonLine(db, persons[1]));
  }
}

void fill(EventDialog& s, WindowHandle dialog) {
  Database& db = s.session.db;
  const EventRecord& e = s.edit.work;
  const int named =
      s.edit.type == kEventMarriage && e.persons[0] > 0 ? e.persons[0] : s.edit.person;
  setItemText(dialog, s.ids.name, personName(db, named, kNameChars));
  showPeople(s, dialog);
  setItemText(dialog, s.ids.date, formatDate(db.dateStyle(), e.day, e.month, e.year));
  setItemText(dialog, s.ids.place, fieldText(e.place));
  setItemText(dialog, s.ids.source, fieldText(e.source));
  setSoftLineBreaks(dialog, s.ids.notes, true);
  // Without a value from readEventNotes the notes control is left as it is.
  if (const auto notes = readEventNotes(db, s.edit)) setItemText(dialog, s.ids.notes, *notes);
  // The print-out is given with the session; until there is one the button is greyed.
  enableWindow(dialogItem(dialog, s.ids.print), static_cast<bool>(s.session.editing.printEvent));
}

// Notes are passed on only if the user has changed them; otherwise they stay nullopt, which is
// distinct from notes cleared to an empty text.
EventInput typed(const EventDialog& s, WindowHandle dialog) {
  EventInput input{itemText(dialog, s.ids.date), itemText(dialog, s.ids.place),
                   itemText(dialog, s.ids.source), std::nullopt};
  if (editModified(dialog, s.ids.notes)) input.notes = itemText(dialog, s.ids.notes);
  return input;
}

void pressOk(EventDialog& s, WindowHandle dialog) {
  Database& db = s.session.db;
  db.gatherWrites();
  const bool saved =
      saveEvent(db, s.session.host, dialog, s.edit, typed(s, dialog), SaveMode::kClose);
  // Called even when the input was refused, so that the gathering begun above is ended on both
  // paths.
  const bool onDisk = endCommand(db);
  // Refused input keeps the dialog; a store that lost its file can save
  // nothing more, so the dialog goes, and says nothing was stored.
  if (!saved && onDisk) return;
  // The refno counts only if the save went through, reached the disk and left the event's slot in
  // use. If event 58 is saved but its slot is free afterwards, the result is -1, though the dialog
  // closes just the same.
  s.result = saved && onDisk && !db.eventFree(s.edit.refno) ? s.edit.refno : -1;
  endDialog(dialog, 1);
}

// Saves, stays open on what was stored, and prints the working copy.
void pressPrint(EventDialog& s, WindowHandle dialog) {
  Database& db = s.session.db;
  db.gatherWrites();
  const bool saved =
      saveEvent(db, s.session.host, dialog, s.edit, typed(s, dialog), SaveMode::kStayOpen);
  // endCommand stands first in the test because the short circuit would otherwise skip it after a
  // refused save and leave the gathering open.
  if (!endCommand(db) || !saved) return;
  s.result = s.edit.refno;
  // The notes in the control are now stored. Without this reset the next save would hand them over
  // again although nothing more was typed.
  setEditModified(dialog, s.ids.notes, false);
  showPeople(s, dialog);
  s.session.editing.printEvent(dialog, s.edit.work);
}

void pressCancel(EventDialog& s, WindowHandle dialog) {
  Database& db = s.session.db;
  db.gatherWrites();
  // An event made for this dialog was written before the user saw it, so closing alone would not
  // undo it and cancelEdit has to take it back. An event that was there before stays and is
  // returned.
  if (s.edit.createdHere > 0) {
    cancelEdit(db, s.edit);
    s.result = -1;
  } else {
    s.result = s.edit.refno;
  }
  endCommand(db);
  endDialog(dialog, 0);
}

void pressErase(EventDialog& s, WindowHandle dialog) {
  MessageRequest ask;
  ask.id = MSG_ERASE_EVENT;
  ask.text = std::string(res::stringText(MSG_ERASE_EVENT));
  ask.caption = "WARNING";
  ask.buttons = MessageButtons::kOkCancel;
  ask.defaultButton = kIdCancel;
  // Any answer but OK leaves before gatherWrites, so there is no gathering to end.
  if (s.session.host.messageBox(dialog, ask) != kIdOk) return;
  Database& db = s.session.db;
  db.gatherWrites();
  eraseEditedEvent(db, s.edit);
  endCommand(db);
  s.result = -1;
  endDialog(dialog, 1);
}

// A file lost in the selection (its new person could not be stored, and
// the store has said so) can take nothing more: the dialog goes, as after
// a failed O&K.
bool goneWithTheFile(EventDialog& s, WindowHandle dialog) {
  if (!s.session.db.handleLost()) return false;
  s.result = -1;
  endDialog(dialog, 1);
  return true;
}

// Slots 1 and 2 are the persons entries that showPeople puts in the two parent lines. The request
// is shared through the session, so requestParent has to fill it before selectPerson uses it. The
// lines are redrawn only when takeParent reports that it took the choice.
void changeParent(EventDialog& s, WindowHandle dialog, int slot) {
  Database& db = s.session.db;
  PersonSelectRequest& request = s.session.editing.select;
  requestParent(db, s.edit, slot, request);
  const int chosen = selectPerson(s.session, dialog, request);
  // A person made by the selection's Create is on file by now.
  endCommand(db);
  if (goneWithTheFile(s, dialog)) return;
  if (takeParent(db, s.session.host, dialog, s.edit, slot, chosen)) showPeople(s, dialog);
}

void changeSpouse(EventDialog& s, WindowHandle dialog) {
  Database& db = s.session.db;
  PersonSelectRequest& request = s.session.editing.select;
  requestSpouse(db, s.edit, request);
  const int chosen = selectPerson(s.session, dialog, request);
  // Checked before gatherWrites, so this early return leaves no gathering open.
  if (goneWithTheFile(s, dialog)) return;
  db.gatherWrites();
  const bool changed = takeSpouse(db, s.session.host, dialog, s.edit, chosen);
  endCommand(db);  // the sex filled in is written at once
  if (!changed) return;
  // No one leaves the line blank.
  if (chosen == kChosenNoOne) {
    setItemText(dialog, MARRIAGE_SPOUSE, "");
  } else {
    showPeople(s, dialog);
  }
}

// The change buttons are tested against the event's type as well, since each template has its own
// numbers and one could mean another control elsewhere. The tests run on after a handler has ended
// the dialog, which is possible because the state belongs to runEventDialog and outlives it.
void command(EventDialog& s, WindowHandle dialog, int id) {
  const EventControls& ids = s.ids;
  Database& db = s.session.db;
  if (id == ids.ok) pressOk(s, dialog);
  if (id == ids.print) pressPrint(s, dialog);
  if (id == ids.cancel) pressCancel(s, dialog);
  if (id == ids.erase) pressErase(s, dialog);
  if (id == ids.copy) copyNotes(db, s.session.host, dialog, ids.notes);
  if (id == ids.paste) pasteNotes(db, dialog, ids.notes);
  if (id == BIRTH_CHANGE_PARENT1 && s.edit.type == kEventBirth) changeParent(s, dialog, 1);
  if (id == BIRTH_CHANGE_PARENT2 && s.edit.type == kEventBirth) changeParent(s, dialog, 2);
  if (id == MARRIAGE_CHANGE_SPOUSE && s.edit.type == kEventMarriage) changeSpouse(s, dialog);
}

// No message is handled until the window has its state. Commands count as handled whether or not a
// button matched, but only clicks are passed on, so other notifications from the controls change
// nothing.
std::intptr_t eventDialogMessage(WindowHandle dialog, const Message& message) {
  EventDialog* s = dialogState<EventDialog>(dialog);
  if (s == nullptr) return 0;
  switch (message.kind) {
    case MessageKind::kInitDialog:
      fill(*s, dialog);
      return 1;
    case MessageKind::kCommand:
      if (message.code == kButtonClicked) command(*s, dialog, message.id);
      return 1;
    default:
      return 0;
  }
}

// Runs one event dialog on an event opened (or made) by `open`.
template <typename Open>
int runEventDialog(Session& session, WindowHandle owner, const EventControls& ids,
                   DialogProc procedure, Open open) {
  EventDialog state{session, ids, {}};
  session.db.gatherWrites();
  const bool opened = open(state.edit);
  // An event made on opening is on the disk before the user sees it.
  endCommand(session.db);
  // Tested only after endCommand, so a failed opening ends its gathering too.
  if (!opened) return -1;
  state.result = state.edit.refno;
  dialogBox(owner, ids.templateName, procedure, state);
  return state.result;
}

int editPersonEvent(Session& session, WindowHandle owner, int person, char type,
                    const EventControls& ids, DialogProc procedure) {
  return runEventDialog(session, owner, ids, procedure, [&](EventEdit& edit) {
    return openPersonEvent(session.db, session.host, owner, type, person, edit);
  });
}

}  // namespace

std::intptr_t BIRTHDLGPROC(WindowHandle dialog, const Message& message) {
  return eventDialogMessage(dialog, message);
}
std::intptr_t BAPTISMDLGPROC(WindowHandle dialog, const Message& message) {
  return eventDialogMessage(dialog, message);
}
std::intptr_t MARRIAGEDLGPROC(WindowHandle dialog, const Message& message) {
  return eventDialogMessage(dialog, message);
}
std::intptr_t DEATHDLGPROC(WindowHandle dialog, const Message& message) {
  return eventDialogMessage(dialog, message);
}

int editBirth(Session& session, WindowHandle owner, int personRefno) {
  return editPersonEvent(session, owner, personRefno, kEventBirth, kBirth, BIRTHDLGPROC);
}

int editBaptism(Session& session, WindowHandle owner, int personRefno) {
  return editPersonEvent(session, owner, personRefno, kEventBaptism, kBaptism, BAPTISMDLGPROC);
}

int editDeath(Session& session, WindowHandle owner, int personRefno) {
  return editPersonEvent(session, owner, personRefno, kEventDeath, kDeath, DEATHDLGPROC);
}

// The list has closed before the marriage dialog opens. With nothing chosen there, no event is
// opened; otherwise the choice, a marriage's refno or kMarriageCreate, goes to openMarriage
// together with the person.
int editMarriages(Session& session, WindowHandle owner, int personRefno) {
  const int chosen = chooseMarriage(session, owner, personRefno);
  if (chosen == kMarriageNone) return -1;
  return runEventDialog(session, owner, kMarriage, MARRIAGEDLGPROC, [&](EventEdit& edit) {
    return openMarriage(session.db, session.host, owner, personRefno, chosen, edit);
  });
}

}  // namespace tav
