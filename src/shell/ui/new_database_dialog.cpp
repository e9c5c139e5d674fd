#include "shell/ui/new_database_dialog.h"

#include "platform/window.h"
#include "shell/ui/dialog_buttons.h"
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
NewDatabaseDialog* active = nullptr;

void fill(WindowHandle dialog) {
  setItemText(dialog, NEWDB_PATH, active->path);
  setItemText(dialog, NEWDB_TITLE, active->fields.title);
  setItemText(dialog, NEWDB_EVENTS, active->fields.events);
  setItemText(dialog, NEWDB_PEOPLE, active->fields.people);
  setItemText(dialog, NEWDB_ESTIMATE, newDatabaseEstimate(active->fields));
  active->filling = false;
}

// The people or events field changed: refuse a value above the file's
// capacity and show the estimate again.
void fieldChanged(WindowHandle dialog, int id) {
  NewDatabaseFields& f = active->fields;
  const bool events = id == NEWDB_EVENTS;
  (events ? f.events : f.people) = itemText(dialog, id);
  (events ? f.people : f.events) = itemText(dialog, events ? NEWDB_PEOPLE : NEWDB_EVENTS);
  const NewDatabaseChange change = events ? eventsFieldChanged(active->host, dialog, f)
                                          : peopleFieldChanged(active->host, dialog, f);
  if (change.replacement) setItemText(dialog, id, *change.replacement);
  setItemText(dialog, NEWDB_ESTIMATE, change.estimate);
}

void pressOk(WindowHandle dialog) {
  NewDatabaseFields& f = active->fields;
  f.title = itemText(dialog, NEWDB_TITLE);
  f.events = itemText(dialog, NEWDB_EVENTS);
  f.people = itemText(dialog, NEWDB_PEOPLE);
  if (pressNewDatabaseOk(active->host, dialog, active->db, f)) endDialog(dialog, 1);
}

std::intptr_t NEWDATABASEDLGPROC(WindowHandle dialog, const Message& message) {
  const bool sizeField = message.id == NEWDB_EVENTS || message.id == NEWDB_PEOPLE;
  if (message.kind == MessageKind::kCommand && sizeField) {
    if (message.code == kEditChange && !active->filling) fieldChanged(dialog, message.id);
    return 1;
  }
  return dialogButtonMessage(dialog, message,
                             {.fill = fill, .okId = NEWDB_OK, .pressOk = pressOk, .cancelId = NEWDB_CANCEL});
}

}  // namespace

bool newDatabaseDialog(WindowHandle owner, Host& host, Database& db, const std::string& path) {
  NewDatabaseDialog state{host, db, path, {}};
  active = &state;
  const int result = dialogBox(owner, "FileNewDlgBox", NEWDATABASEDLGPROC);
  active = nullptr;
  return result == 1;
}

}  // namespace tav
