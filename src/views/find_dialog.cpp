/*
 * Runs a modal dialog that edits the find text in the PersonNavigation passed as its state: fill
 * shows it, pressOk stores it and ends with 1, and findDialog clears it on any other result.
 */
#include "views/find_dialog.h"

#include "resources/dialogue.h"
#include "ui/dialog_buttons.h"
#include "views/find_list.h"
#include "views/person_list.h"

namespace tav {
namespace {

constexpr int kTextLimit = 31;

PersonNavigation& state(WindowHandle dialog) {
  return *dialogState<PersonNavigation>(dialog);
}

void fill(WindowHandle dialog) {
  setEditLimit(dialog, FIND_TEXT, kTextLimit);
  setItemText(dialog, FIND_TEXT, state(dialog).findText);
}

void pressOk(WindowHandle dialog) {
  state(dialog).findText = findTextOf(itemText(dialog, FIND_TEXT));
  endDialog(dialog, 1);
}

}  // namespace

std::intptr_t FINDDLGPROC(WindowHandle dialog, const Message& message) {
  // Messages without a state attached stop here, because state() dereferences the pointer
  // unchecked.
  if (dialogState<PersonNavigation>(dialog) == nullptr) return 0;
  return dialogButtonMessage(
      dialog, message,
      {.fill = fill, .okId = FIND_OK, .pressOk = pressOk, .cancelId = FIND_CANCEL});
}

int findDialog(PersonNavigation& nav, WindowHandle owner) {
  const int result = dialogBox(owner, "FindDlgBox", FINDDLGPROC, nav);
  // A result other than 1 counts as a cancel.
  if (result != 1) nav.findText.clear();
  return result == 1 ? 1 : 0;
}

}  // namespace tav
