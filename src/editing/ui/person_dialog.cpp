#include "editing/ui/person_dialog.h"

#include <cstring>

#include "editing/editing_state.h"
#include "editing/end_command.h"
#include "editing/person_details.h"
#include "editing/ui/event_dialogs.h"
#include "editing/ui/notes_buttons.h"
#include "editing/ui/print_details.h"
#include "editing/ui/relative_dialogs.h"
#include "platform/window.h"
#include "resources/dialogue.h"
#include "resources/messages.h"
#include "resources/strings.h"
#include "store/database.h"
#include "store/person_text.h"
#include "ui/session.h"
#include "views/person_list.h"

namespace tav {
namespace {

struct PersonDialog {
  Session& session;
  int refno;  // CurrentPerson when the dialog opened
  PersonRecord working{};
  bool notesModified = false;  // once set, every later save rewrites the notes
};

void showSex(WindowHandle dialog, char sex) {
  const int id = sex == 'F' ? PERSON_FEMALE : sex == 'M' ? PERSON_MALE : PERSON_UNKNOWN_SEX;
  checkRadioButton(dialog, PERSON_MALE, PERSON_UNKNOWN_SEX, id);
}

void showEvents(PersonDialog& s, WindowHandle dialog) {
  Database& db = s.session.db;
  const PersonEvents events = personEvents(db, s.refno);
  setItemText(dialog, PERSON_BORN, eventSummaryLine(db, events.birth));
  setItemText(dialog, PERSON_BAPTISED, eventSummaryLine(db, events.baptism));
  setItemText(dialog, PERSON_MARRIED, eventSummaryLine(db, events.marriage));
  setItemText(dialog, PERSON_DIED, eventSummaryLine(db, events.death));
}

// The working copy takes the stored record, and the dialog shows it: after
// every save and every dialog opened from here, so that no stale copy (a
// freed notes offset, a sex filled in elsewhere, old years) is written back.
// The notes edit keeps what the user typed.
bool takeStored(PersonDialog& s, WindowHandle dialog) {
  Database& db = s.session.db;
  if (db.readPerson(s.refno) == 0) return false;
  s.working = db.PersonBuffer;
  setItemText(dialog, PERSON_SURNAME, fieldText(s.working.surname));
  setItemText(dialog, PERSON_FORENAMES, fieldText(s.working.forenames));
  showSex(dialog, s.working.sex);
  showEvents(s, dialog);
  return true;
}

void fill(PersonDialog& s, WindowHandle dialog) {
  Database& db = s.session.db;
  s.session.nav.GoToRefno = -1;
  setEditLimit(dialog, PERSON_SURNAME, 31);
  setEditLimit(dialog, PERSON_FORENAMES, 63);
  setItemText(dialog, PERSON_REFNO, formatText("%04d", s.refno));
  takeStored(s, dialog);
  setSoftLineBreaks(dialog, PERSON_NOTES, true);
  setEditLimit(dialog, PERSON_NOTES, kNotesEditLimit);
  if (s.working.notes > 0 && db.readNotes(s.working.notes) != 0)
    setItemText(dialog, PERSON_NOTES, db.NotesText.data());
  const EditingState& editing = s.session.editing;
  enableWindow(dialogItem(dialog, PERSON_RELATIONS),
               static_cast<bool>(editing.openDirectRelations));
  enableWindow(dialogItem(dialog, PERSON_ANCESTOR_CHART),
               static_cast<bool>(editing.openAncestorChart));
  enableWindow(dialogItem(dialog, PERSON_DESCENDANT_CHART),
               static_cast<bool>(editing.openDescendantChart));
}

// The names and, once changed, the notes into the working copy and
// NotesText. False after message 238: nothing may be saved.
bool takeEdits(PersonDialog& s, WindowHandle dialog) {
  takeNames(s.working, itemText(dialog, PERSON_SURNAME), itemText(dialog, PERSON_FORENAMES));
  if (editModified(dialog, PERSON_NOTES)) s.notesModified = true;
  // Read again at every save: the dialogs opened since may have used NotesText.
  return !s.notesModified ||
         takeNotesText(s.session.db, s.session.host, dialog, itemText(dialog, PERSON_NOTES));
}

// Saves by the save rule as one command, ended on the disk.
struct Saved {
  SaveOutcome outcome;
  bool onDisk;
  // Refused input keeps the dialog; a store that lost its file can save
  // nothing more, so the dialog goes.
  bool dialogGoes() const { return !onDisk || outcome == SaveOutcome::kFailed; }
};
Saved save(PersonDialog& s, WindowHandle dialog) {
  Database& db = s.session.db;
  db.gatherWrites();
  const SaveOutcome outcome = savePerson(db, s.session.host, dialog, s.working, s.notesModified);
  // A save that wrote nothing leaves the file, its header too, as it is.
  const bool wroteNothing =
      outcome == SaveOutcome::kUnchanged || outcome == SaveOutcome::kNoSurname;
  const bool onDisk = wroteNothing ? db.commitWrites() : endCommand(db);
  if (outcome == SaveOutcome::kWritten && onDisk) takeStored(s, dialog);
  return {outcome, onDisk};
}

// A save before another dialog opens from here: true when that dialog may
// open. The person dialog goes when the file was lost.
bool saveToGoOn(PersonDialog& s, WindowHandle dialog) {
  const Saved saved = save(s, dialog);
  if (saved.dialogGoes()) {
    endDialog(dialog, 1);
    return false;
  }
  return saved.outcome != SaveOutcome::kNoSurname;
}

void pressOk(PersonDialog& s, WindowHandle dialog) {
  if (!takeEdits(s, dialog)) return;
  const Saved saved = save(s, dialog);
  if (saved.outcome == SaveOutcome::kNoSurname && saved.onDisk) return;
  endDialog(dialog, 1);
}

// A Details button: the person saved first (a surname needed whatever
// changed), then the event's own dialog, then the stored record again.
void pressDetails(PersonDialog& s, WindowHandle dialog, int id) {
  if (noSurname(trimBlanks(itemText(dialog, PERSON_SURNAME)))) {
    showSurnameRequired(s.session.host, dialog);
    return;
  }
  if (!takeEdits(s, dialog) || !saveToGoOn(s, dialog)) return;
  Session& session = s.session;
  switch (id) {
    case PERSON_BIRTH_DETAILS:
      editBirth(session, dialog, s.refno);
      break;
    case PERSON_BAPTISM_DETAILS:
      editBaptism(session, dialog, s.refno);
      break;
    case PERSON_MARRIAGE_DETAILS:
      editMarriages(session, dialog, s.refno);
      break;
    case PERSON_DEATH_DETAILS:
      editDeath(session, dialog, s.refno);
      break;
    default:
      break;
  }
  // The event's dialog has said so when the file was lost: nothing more
  // can be saved here.
  if (session.db.handleLost()) {
    endDialog(dialog, 1);
    return;
  }
  takeStored(s, dialog);
}

// Go to, Create, Link to and Print save the person first. A person without a
// surname goes nowhere: silently when nothing changed (for Create, when
// nothing but the notes changed), else after message 22.
bool saveBeforeRelatives(PersonDialog& s, WindowHandle dialog, bool notesCount) {
  if (!takeEdits(s, dialog)) return false;
  if (noSurname(fieldText(s.working.surname))) {
    Database& db = s.session.db;
    if (db.readPerson(s.refno) == 0) return false;
    const bool recordChanged = std::memcmp(&db.PersonBuffer, &s.working, sizeof s.working) != 0;
    if (!recordChanged && (!notesCount || !s.notesModified)) return false;
  }
  return saveToGoOn(s, dialog);
}

void pressRelatives(PersonDialog& s, WindowHandle dialog, int id) {
  if (!saveBeforeRelatives(s, dialog, id != PERSON_CREATE)) return;
  Session& session = s.session;
  switch (id) {
    case PERSON_GOTO:
      goRelativeDialog(session, dialog, s.refno);
      break;
    case PERSON_CREATE:
      createRelativeDialog(session, dialog, s.refno);
      break;
    case PERSON_LINK:
      linkPerson(session, dialog, s.refno);
      break;
    default:
      return;
  }
  // Go to leaves for the relative chosen, and a file lost meanwhile can
  // take nothing more; otherwise the dialog goes on with the person and
  // their marriages as they are stored now.
  if (session.nav.GoToRefno > 0 || session.db.handleLost())
    endDialog(dialog, 1);
  else
    takeStored(s, dialog);
}

// The person print-out, of the person as just saved.
void pressPrint(PersonDialog& s, WindowHandle dialog) {
  if (!saveBeforeRelatives(s, dialog, true)) return;
  printPerson(s.session, dialog, s.refno);
  takeStored(s, dialog);
}

void erasePerson(PersonDialog& s, WindowHandle dialog) {
  Database& db = s.session.db;
  if (db.readPerson(s.refno) == 0) return;
  if (noSurname(fieldText(db.PersonBuffer.surname))) {
    endDialog(dialog, 1);
    return;
  }
  MessageRequest ask;
  ask.id = MSG_ERASE_PERSON;
  ask.text = std::string(res::stringText(MSG_ERASE_PERSON));
  ask.caption = "WARNING";
  ask.buttons = MessageButtons::kOkCancel;
  ask.defaultButton = kIdCancel;
  if (s.session.host.messageBox(dialog, ask) != kIdOk) return;
  db.gatherWrites();
  db.erasePerson(s.refno);
  endCommand(db);
  endDialog(dialog, 1);
}

// A chart button saves the person as Go to does, then opens the chart.
void pressChart(PersonDialog& s, WindowHandle dialog,
                const std::function<void(WindowHandle, int)>& open) {
  if (!open || !saveBeforeRelatives(s, dialog, true)) return;
  open(dialog, s.refno);
}

// "&Relations" saves as Go to does, then shows the person's direct relations,
// whose double-clicks open summaries from here.
void pressDirectRelations(PersonDialog& s, WindowHandle dialog) {
  const auto& open = s.session.editing.openDirectRelations;
  if (!open || !saveBeforeRelatives(s, dialog, true)) return;
  open(dialog, s.refno, 1);
}

// The sex buttons are checked by the dialog alone.
void setSex(PersonDialog& s, WindowHandle dialog, char sex) {
  s.working.sex = sex;
  showSex(dialog, sex);
}

void command(PersonDialog& s, WindowHandle dialog, int id) {
  switch (id) {
    case PERSON_MALE:
      setSex(s, dialog, 'M');
      break;
    case PERSON_FEMALE:
      setSex(s, dialog, 'F');
      break;
    case PERSON_UNKNOWN_SEX:
      setSex(s, dialog, 0);
      break;
    case PERSON_BIRTH_DETAILS:
    case PERSON_BAPTISM_DETAILS:
    case PERSON_MARRIAGE_DETAILS:
    case PERSON_DEATH_DETAILS:
      pressDetails(s, dialog, id);
      break;
    case PERSON_GOTO:
    case PERSON_CREATE:
    case PERSON_LINK:
      pressRelatives(s, dialog, id);
      break;
    case PERSON_PRINT:
      pressPrint(s, dialog);
      break;
    case PERSON_COPY_NOTES:
      copyNotes(s.session.db, s.session.host, dialog, PERSON_NOTES);
      break;
    case PERSON_PASTE_NOTES:
      pasteNotes(s.session.db, dialog, PERSON_NOTES);
      break;
    case PERSON_ERASE:
      erasePerson(s, dialog);
      break;
    case PERSON_OK:
      pressOk(s, dialog);
      break;
    case PERSON_ANCESTOR_CHART:
      pressChart(s, dialog, s.session.editing.openAncestorChart);
      break;
    case PERSON_DESCENDANT_CHART:
      pressChart(s, dialog, s.session.editing.openDescendantChart);
      break;
    case PERSON_RELATIONS:
      pressDirectRelations(s, dialog);
      break;
    default:
      break;
  }
}

}  // namespace

std::intptr_t PERSONDLGPROC(WindowHandle dialog, const Message& message) {
  PersonDialog* s = dialogState<PersonDialog>(dialog);
  if (s == nullptr) return 0;
  switch (message.kind) {
    case MessageKind::kInitDialog:
      fill(*s, dialog);
      return 1;
    case MessageKind::kCommand:
      if (message.code == kButtonClicked) command(*s, dialog, message.id);
      return 1;
    // The close box is the window's way of saying O&K: there is no Cancel.
    case MessageKind::kClose:
      pressOk(*s, dialog);
      return 1;
    default:
      return 0;
  }
}

void personDialog(Session& session, WindowHandle owner) {
  PersonDialog state{session, session.nav.CurrentPerson, {}, false};
  dialogBox(owner, "PersonDlgBox", PERSONDLGPROC, state);
}

}  // namespace tav
