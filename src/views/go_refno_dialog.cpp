#include "views/go_refno_dialog.h"

#include "platform/window.h"
#include "resources/dialogue.h"
#include "views/person_list.h"

namespace tav {
namespace {

// The dialog ends with the refno itself, so 0 is the failure.
void pressOk(WindowHandle dialog) {
  const auto maxPeople = static_cast<int>(windowData(dialog));
  endDialog(dialog, goToRefnoResult(itemText(dialog, GOREFNO_REFNO), maxPeople).value_or(0));
}

}  // namespace

std::intptr_t GOREFNODLGPROC(WindowHandle dialog, const Message& message) {
  switch (message.kind) {
    case MessageKind::kInitDialog: setWindowData(dialog, message.param); return 1;
    case MessageKind::kCommand:
      switch (message.id) {
        case GOREFNO_OK: pressOk(dialog); return 1;
        case GOREFNO_CANCEL: endDialog(dialog, 0); return 1;
        default: return 0;
      }
    default: return 0;
  }
}

int goRefnoDialog(WindowHandle owner, int maxPeople) {
  const int result = dialogBox(owner, "GoRefnoDlgBox", GOREFNODLGPROC, maxPeople);
  return result > 0 ? result : 0;
}

}  // namespace tav
