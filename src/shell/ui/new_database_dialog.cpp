/*
 * Asks for the title, people count and event count of a new data file and shows a size estimate
 * that follows the typing. newDatabaseDialog keeps the state on its stack, where the handlers
 * reach it through state(). Commands of the two count fields are handled by fieldChanged;
 * everything else goes to dialogButtonMessage, which is given fill and pressOk.
 */
#include "shell/ui/new_database_dialog.h"

#include "platform/window.h"
#include "ui/dialog_buttons.h"
#include "resources/dialogue.h"
#include "shell/new_database.h"

namespace tav {
namespace {

struct NewDatabaseDialog {
  Host& host;
  Database& db;
  const std::string& path;
  NewDatabaseFields fields;
  bool filling = true;  // the edits notify while kInitDialog fills them
};
NewDatabaseDialog& state(WindowHandle dialog) { return *dialogState<NewDatabaseDialog>(dialog); }

void fill(WindowHandle dialog) {
  NewDatabaseDialog& s = state(dialog);
  setItemPath(dialog, NEWDB_PATH, s.path);
  setItemText(dialog, NEWDB_TITLE, s.fields.title);
  setItemText(dialog, NEWDB_EVENTS, s.fields.events);
  setItemText(dialog, NEWDB_PEOPLE, s.fields.people);
  setItemText(dialog, NEWDB_ESTIMATE, newDatabaseEstimate(s.fields));
  // Cleared last, so that the change notices caused by the texts above do not reach fieldChanged
  // while some fields are still blank.
  s.filling = false;
}

// The people or events field changed: refuse a value above the file's
// capacity and show the estimate again.
void fieldChanged(WindowHandle dialog, int id) {
  NewDatabaseDialog& s = state(dialog);
  NewDatabaseFields& f = s.fields;
  // The estimate depends on both counts, so both are read back before the changed one is checked.
  const bool events = id == NEWDB_EVENTS;
  (events ? f.events : f.people) = itemText(dialog, id);
  (events ? f.people : f.events) = itemText(dialog, events ? NEWDB_PEOPLE : NEWDB_EVENTS);
  const NewDatabaseChange change = events ? eventsFieldChanged(s.host, dialog, f)
                                          : peopleFieldChanged(s.host, dialog, f);
  if (change.replacement) setItemText(dialog, id, *change.replacement);
  setItemText(dialog, NEWDB_ESTIMATE, change.estimate);
}

void pressOk(WindowHandle dialog) {
  NewDatabaseDialog& s = state(dialog);
  NewDatabaseFields& f = s.fields;
  f.title = itemText(dialog, NEWDB_TITLE);
  f.events = itemText(dialog, NEWDB_EVENTS);
  f.people = itemText(dialog, NEWDB_PEOPLE);
  // A refused entry leaves the dialog open with its texts; an accepted one ends it with 1, which
  // newDatabaseDialog turns into true.
  if (pressNewDatabaseOk(s.host, dialog, s.db, f)) endDialog(dialog, 1);
}

std::intptr_t NEWDATABASEDLGPROC(WindowHandle dialog, const Message& message) {
  const bool sizeField = message.id == NEWDB_EVENTS || message.id == NEWDB_PEOPLE;
  if (message.kind == MessageKind::kCommand && sizeField) {
    if (message.code == kEditChange && !state(dialog).filling) fieldChanged(dialog, message.id);
    return 1;
  }
  return dialogButtonMessage(dialog, message,
                             {.fill = fill, .okId = NEWDB_OK, .pressOk = pressOk, .cancelId = NEWDB_CANCEL});
}

}  // namespace

bool newDatabaseDialog(WindowHandle owner, Host& host, Database& db, const std::string& path) {
  NewDatabaseDialog state{host, db, path, {}};
  return dialogBox(owner, "FileNewDlgBox", NEWDATABASEDLGPROC, state) == 1;
}

}  // namespace tav
