#pragma once
// The procedure most editing dialogs have: kInitDialog fills the dialog from
// its state, kCommand goes to the dialog's command handler, nothing else is
// handled. Each dialog names its own procedure and returns this one's result.
#include <cstdint>

#include "platform/window.h"

namespace tav {

template <typename State, void (*fill)(State&, WindowHandle),
          void (*command)(State&, WindowHandle, const Message&)>
std::intptr_t dialogProcedure(WindowHandle dialog, const Message& message) {
  State* s = dialogState<State>(dialog);
  if (s == nullptr) return 0;
  switch (message.kind) {
    case MessageKind::kInitDialog:
      fill(*s, dialog);
      return 1;
    case MessageKind::kCommand:
      command(*s, dialog, message);
      return 1;
    default:
      return 0;
  }
}

}  // namespace tav
