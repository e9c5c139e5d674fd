#pragma once
// What dialog procedures share: filling the controls at
// kInitDialog, and the "O&K" and "&Cancel" buttons.
#include <cstdint>

#include "platform/window.h"

namespace tav {

struct DialogButtons {
  void (*fill)(WindowHandle dialog) = nullptr;  // at kInitDialog
  int okId = 0;
  // Checks and stores; ends the dialog (result 1) when satisfied. Null: "O&K"
  // just ends it with 1.
  void (*pressOk)(WindowHandle dialog) = nullptr;
  int cancelId = 0;  // ends the dialog with 0; 0 when there is none
};

// Handles kInitDialog and the two buttons as `buttons` says; 0 for every
// other message.
std::intptr_t dialogButtonMessage(WindowHandle dialog, const Message& message,
                                  const DialogButtons& buttons);

}  // namespace tav
