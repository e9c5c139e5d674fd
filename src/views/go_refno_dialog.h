#pragma once
// The go-to-refno dialog ("GoRefnoDlgBox", GOREFNODLGPROC) of the person list.
#include "platform/window.h"

namespace tav {

// Asks for a refno. Returns the refno to go to (1 .. `maxPeople`), or 0 when
// the user cancelled or typed anything else (the dialog says nothing then).
int goRefnoDialog(WindowHandle owner, int maxPeople);

std::intptr_t GOREFNODLGPROC(WindowHandle dialog, const Message& message);

}  // namespace tav
