/*
 * Shows one person's names, dates, sex, parents, children and notes in a short form, and saves the
 * edits at OK. SummaryPerson must name the person before showPersonSummary is called, as fill
 * loads the summary from it. The sex buttons change the summary's working record at once, while
 * typed text stays in the controls until pressOk collects it. Relations and Print go by the refno
 * alone.
 */
#include "editing/editing_state.h"
#include "editing/end_command.h"
#include "editing/notes_text.h"
#include "editing/person_summary.h"
#include "editing/ui/print_details.h"
#include "editing/ui/summary_dialogs.h"
#include "resources/dialogue.h"
#include "store/database.h"
#include "store/person_text.h"
#include "ui/session.h"

namespace tav {
namespace {

struct PersonSummaryDialog {
  Session& session;
  PersonSummary summary;
};

// Two separate check marks: any sex other than 'M' or 'F' leaves both clear, which is how an
// unknown sex appears.
void showSex(WindowHandle dialog, char sex) {
  checkButton(dialog, SHOWPERS_MALE, sex == 'M');
  checkButton(dialog, SHOWPERS_FEMALE, sex == 'F');
}

void fill(PersonSummaryDialog& s, WindowHandle dialog) {
  Database& db = s.session.db;
  PersonSummary& p = s.summary;
  // With no summary to show, the dialog ends with 0 and its controls stay unfilled.
  if (!openPersonSummary(db, s.session.editing.SummaryPerson, p)) {
    endDialog(dialog, 0);
    return;
  }
  setItemText(dialog, SHOWPERS_REFNO, formatText("%04d", p.refno));
  setItemText(dialog, SHOWPERS_SURNAME, fieldText(p.work.surname));
  setItemText(dialog, SHOWPERS_FORENAMES, fieldText(p.work.forenames));
  setItemText(dialog, SHOWPERS_BORN, p.born);
  setItemText(dialog, SHOWPERS_DIED, p.died);
  showSex(dialog, p.work.sex);
  setItemText(dialog, SHOWPERS_PARENT1, p.parent1);
  setItemText(dialog, SHOWPERS_PARENT2, p.parent2);
  setItemText(dialog, SHOWPERS_CHILDREN1, p.child1);
  setItemText(dialog, SHOWPERS_CHILDREN2, p.child2);
  // With this on, the text read back at OK carries the breaks where the edit wrapped its lines.
  setSoftLineBreaks(dialog, SHOWPERS_NOTES, true);
  if (const auto notes = readNotesText(db, p.work.notes))
    setItemText(dialog, SHOWPERS_NOTES, *notes);
  // One direct relations window at a time: opened from a summary that its
  // own window opened, "&Relations" is greyed.
  const EditingState& editing = s.session.editing;
  // An unset directRelationsOpen counts as no window open, so the button then depends on
  // openDirectRelations alone.
  enableWindow(dialogItem(dialog, SHOWPERS_RELATIONS),
               editing.openDirectRelations &&
                   !(editing.directRelationsOpen && editing.directRelationsOpen()));
}

// Each sex button sets its sex, or clears it when it was set.
void toggle(PersonSummaryDialog& s, WindowHandle dialog, char sex) {
  char& now = s.summary.work.sex;
  // From 'F', pressing the male button gives 'M'; pressing it again gives 0, and both marks go.
  now = now == sex ? 0 : sex;
  showSex(dialog, now);
}

void pressOk(PersonSummaryDialog& s, WindowHandle dialog) {
  Database& db = s.session.db;
  PersonSummaryInput input{itemText(dialog, SHOWPERS_SURNAME), itemText(dialog, SHOWPERS_FORENAMES),
                           itemText(dialog, SHOWPERS_BORN), itemText(dialog, SHOWPERS_DIED),
                           std::nullopt};
  // Starts the command that endCommand closes below. That call is made after refused input too, so
  // the gathering does not outlast this press.
  db.gatherWrites();
  // Notes stay std::nullopt unless the edit was changed, which keeps untouched notes apart from
  // notes emptied by the user.
  if (editModified(dialog, SHOWPERS_NOTES)) input.notes = itemText(dialog, SHOWPERS_NOTES);
  const bool saved = savePersonSummary(db, s.session.host, dialog, s.summary, input);
  // Refused input keeps the dialog; a store that lost its file can save
  // nothing more, so the dialog goes.
  const bool onDisk = endCommand(db);
  if (saved || !onDisk) endDialog(dialog, 1);
}

void command(PersonSummaryDialog& s, WindowHandle dialog, int id) {
  switch (id) {
    case SHOWPERS_MALE:
      toggle(s, dialog, 'M');
      break;
    case SHOWPERS_FEMALE:
      toggle(s, dialog, 'F');
      break;
    // Mode 0: the window's double-clicks open nothing from here.
    case SHOWPERS_RELATIONS:
      // fill greys the button when this function is not set; the test here keeps an empty function
      // from being called in any case.
      if (s.session.editing.openDirectRelations)
        s.session.editing.openDirectRelations(dialog, s.summary.refno, 0);
      break;
    // The person as stored: edits not yet saved are not printed.
    case SHOWPERS_PRINT:
      printPerson(s.session, dialog, s.summary.refno);
      break;
    case SHOWPERS_OK:
      pressOk(s, dialog);
      break;
    case SHOWPERS_CANCEL:
      endDialog(dialog, 0);
      break;
    default:
      break;
  }
}

}  // namespace

std::intptr_t SHOWPERSONDLGPROC(WindowHandle dialog, const Message& message) {
  PersonSummaryDialog* s = dialogState<PersonSummaryDialog>(dialog);
  if (s == nullptr) return 0;
  switch (message.kind) {
    case MessageKind::kInitDialog:
      fill(*s, dialog);
      return 1;
    case MessageKind::kCommand:
      // Other notifications, such as a change in an edit, count as handled but do nothing.
      if (message.code == kButtonClicked) command(*s, dialog, message.id);
      return 1;
    default:
      return 0;
  }
}

void showPersonSummary(Session& session, WindowHandle owner) {
  PersonSummaryDialog state{session, {}};
  dialogBox(owner, "ShowPersonDlgBox", SHOWPERSONDLGPROC, state);
}

}  // namespace tav
