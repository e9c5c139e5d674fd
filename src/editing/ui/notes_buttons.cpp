/*
 * Moves notes between a dialog's edit and the clipboard by way of the database's NotesText.
 */
#include "editing/ui/notes_buttons.h"

#include "editing/person_details.h"

namespace tav {

void copyNotes(Database& db, Host& host, WindowHandle dialog, int notesId) {
  if (takeNotesText(db, host, dialog, itemText(dialog, notesId))) db.copyNotesToClipboard(dialog);
}

bool pasteNotes(Database& db, WindowHandle dialog, int notesId) {
  if (db.pasteNotesFromClipboard(dialog) == 0) return false;
  setItemText(dialog, notesId, db.NotesText.data());
  // The person dialog saves notes only once the edit counts as modified, so pasted text needs the
  // mark.
  setEditModified(dialog, notesId, true);
  return true;
}

}  // namespace tav
