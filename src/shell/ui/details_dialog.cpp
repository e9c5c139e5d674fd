/*
 * Shows the facts of the open file and hands an edited title on for storing. The shared button
 * handler calls fill and pressOk, which reach the host and database through the state attached to
 * the dialog.
 */
#include "shell/ui/details_dialog.h"

#include "platform/window.h"
#include "ui/dialog_buttons.h"
#include "resources/dialogue.h"
#include "shell/details.h"

namespace tav {
namespace {

struct DetailsDialog {
  Host& host;
  Database& db;
};
DetailsDialog& state(WindowHandle dialog) { return *dialogState<DetailsDialog>(dialog); }

void fill(WindowHandle dialog) {
  const DetailsFields f = openDetails(state(dialog).db);
  setItemPath(dialog, DETAILS_FILE, f.file);
  setItemText(dialog, DETAILS_TITLE, f.title);
  setItemText(dialog, DETAILS_CREATED, f.created);
  setItemText(dialog, DETAILS_CHANGED, f.lastChanged);
  setItemText(dialog, DETAILS_PEOPLE, f.usedPeople);
  setItemText(dialog, DETAILS_EVENTS, f.usedEvents);
  setItemText(dialog, DETAILS_MAX_PEOPLE, f.maxPeople);
  setItemText(dialog, DETAILS_MAX_EVENTS, f.maxEvents);
}

void pressOk(WindowHandle dialog) {
  DetailsDialog& s = state(dialog);
  // A title that is not accepted leaves the dialog open with the text as typed.
  if (pressDetailsOk(s.host, dialog, s.db, itemText(dialog, DETAILS_TITLE)))
    endDialog(dialog, 1);
}

std::intptr_t DETAILSDLGPROC(WindowHandle dialog, const Message& message) {
  return dialogButtonMessage(dialog, message, {.fill = fill, .okId = DETAILS_OK, .pressOk = pressOk});
}

}  // namespace

void detailsDialog(WindowHandle owner, Host& host, Database& db) {
  // Lives on this stack frame and holds only references, so it must outlast the dialog that points
  // to it.
  DetailsDialog state{host, db};
  dialogBox(owner, "DetailsDlgBox", DETAILSDLGPROC, state);
}

}  // namespace tav
