/*
 * Answers the messages that dialog procedures have in common, returning 1 for a handled message
 * and 0 otherwise.
 */
#include "ui/dialog_buttons.h"

namespace tav {

std::intptr_t dialogButtonMessage(WindowHandle dialog, const Message& message,
                                  const DialogButtons& buttons) {
  if (message.kind == MessageKind::kInitDialog) {
    if (buttons.fill != nullptr) buttons.fill(dialog);
    return 1;
  }
  // Id 0 is turned away first, because it stands for a missing button and would match an unset
  // okId or cancelId.
  if (message.kind != MessageKind::kCommand || message.id == 0) return 0;
  if (message.id == buttons.okId) {
    if (buttons.pressOk != nullptr)
      buttons.pressOk(dialog);
    else
      endDialog(dialog, 1);
    return 1;
  }
  if (message.id == buttons.cancelId) {
    endDialog(dialog, 0);
    return 1;
  }
  return 0;
}

}  // namespace tav
