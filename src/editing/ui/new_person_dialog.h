#pragma once
// The new person dialog (NewPersDlgBox), run by the selection's Create.
#include <cstdint>

#include "platform/window.h"

namespace tav {

struct Session;
struct PersonSelectRequest;

// Enters a new person in the lowest free slot, their sex preset against the
// request's excludedSex. Returns the new refno (also set in
// `request.chosen`), or -1 when none was made (Cancel, no free slot, a slot
// out of step). PersonBuffer holds what it held before.
int newPersonDialog(Session& session, WindowHandle owner, PersonSelectRequest& request);

std::intptr_t NEWPERSDLGPROC(WindowHandle dialog, const Message& message);

}  // namespace tav
