/*
 * Asks for a refno and checks the typed text against the highest one allowed, which the caller
 * passes in and the dialog's state carries to the OK step. OK ends the dialog whatever was typed.
 */
#include "views/go_refno_dialog.h"

#include "platform/window.h"
#include "resources/dialogue.h"
#include "ui/dialog_buttons.h"
#include "views/person_list.h"

namespace tav {
namespace {

struct GoRefno {
  int maxPeople = 0;
};

// The dialog ends with the refno itself, so 0 is the failure.
void pressOk(WindowHandle dialog) {
  const int maxPeople = dialogState<GoRefno>(dialog)->maxPeople;
  endDialog(dialog, goToRefnoResult(itemText(dialog, GOREFNO_REFNO), maxPeople).value_or(0));
}

}  // namespace

std::intptr_t GOREFNODLGPROC(WindowHandle dialog, const Message& message) {
  return dialogButtonMessage(dialog, message,
                             {.okId = GOREFNO_OK, .pressOk = pressOk, .cancelId = GOREFNO_CANCEL});
}

int goRefnoDialog(WindowHandle owner, int maxPeople) {
  GoRefno state{maxPeople};
  const int result = dialogBox(owner, "GoRefnoDlgBox", GOREFNODLGPROC, state);
  // Callers need only test for a positive refno.
  return result > 0 ? result : 0;
}

}  // namespace tav
