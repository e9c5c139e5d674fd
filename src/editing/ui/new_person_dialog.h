#pragma once
// The new person dialogs: NewPersDlgBox, run by the selection's Create, and
// NewLinkDlgBox, run by the link-to dialog's. They are alike but for their
// control numbers and the sex a new person starts with.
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

// The same for a link: no sex preset. Returns the new refno or -1.
int newLinkPersonDialog(Session& session, WindowHandle owner);

std::intptr_t NEWPERSDLGPROC(WindowHandle dialog, const Message& message);

}  // namespace tav
