/*
 * Runs the dialog in which a name is typed and handed to the person list, which does the searching
 * and decides whether the dialog may close. The list and the host travel in a GoName on the
 * caller's stack, and both the fill step and the OK step reach them through the dialog's state.
 */
#include "views/go_name_dialog.h"

#include "platform/window.h"
#include "resources/dialogue.h"
#include "ui/dialog_buttons.h"
#include "views/person_list.h"

namespace tav {
namespace {

constexpr int kNameLimit = 31;

struct GoName {
  PersonList& list;
  Host& host;
};

GoName& state(WindowHandle dialog) { return *dialogState<GoName>(dialog); }

void fill(WindowHandle dialog) {
  setEditLimit(dialog, GONAME_NAME, kNameLimit);
  setItemText(dialog, GONAME_NAME, state(dialog).list.goToNameStartText());
}

// An empty name keeps the dialog open; otherwise it ends with the refno
// found, 0 when nobody matched.
void pressOk(WindowHandle dialog) {
  GoName& s = state(dialog);
  const GoToNameOutcome outcome =
      s.list.pressGoToNameOk(s.host, dialog, itemText(dialog, GONAME_NAME));
  if (outcome.close) endDialog(dialog, outcome.found > 0 ? outcome.found : 0);
}

}  // namespace

std::intptr_t GONAMEDLGPROC(WindowHandle dialog, const Message& message) {
  return dialogButtonMessage(
      dialog, message,
      {.fill = fill, .okId = GONAME_OK, .pressOk = pressOk, .cancelId = GONAME_CANCEL});
}

int goNameDialog(WindowHandle owner, PersonList& list, Host& host) {
  GoName state{list, host};
  const int result = dialogBox(owner, "GoNameDlgBox", GONAMEDLGPROC, state);
  // Whatever else ended the dialog, a result of 0 or below becomes 0.
  return result > 0 ? result : 0;
}

}  // namespace tav
