#pragma once
// The "Copy notes" and "Paste notes" buttons beside a dialog's notes edit.
#include "platform/window.h"
#include "store/database.h"

namespace tav {

// The edit's text, with its soft breaks, onto the clipboard; message 238
// instead when it holds more than 40 lines.
void copyNotes(Database& db, Host& host, WindowHandle dialog, int notesId);
// The clipboard's text into the edit, as much as the edit holds, marked as
// modified. False when the clipboard held no text: the notes stay.
bool pasteNotes(Database& db, WindowHandle dialog, int notesId);

}  // namespace tav
