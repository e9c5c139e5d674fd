#pragma once
// The "male" and "female" buttons of the dialogs that enter a new person:
// the dialog checks them itself, each setting its sex or, pressed again,
// clearing it, so that a sex can be left unrecorded.
#include "platform/window.h"

namespace tav {

struct SexToggle {
  int male, female;
  char sex = 0;

  void show(WindowHandle dialog) const {
    checkButton(dialog, male, sex == 'M');
    checkButton(dialog, female, sex == 'F');
  }
  // False when `id` is neither button.
  bool press(WindowHandle dialog, int id) {
    if (id != male && id != female) return false;
    const char pressed = id == male ? 'M' : 'F';
    sex = sex == pressed ? 0 : pressed;
    show(dialog);
    return true;
  }
};

}  // namespace tav
