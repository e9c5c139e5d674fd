#pragma once
// The personal details dialog (PersonDlgBox): one person's own record, and
// the hub to their events.
#include <cstdint>

#include "platform/window.h"

namespace tav {

struct Session;

// Opens the dialog on CurrentPerson (the caller has read the person) and
// returns once it closed: by O&K, the close box, or Erase person. GoToRefno
// is -1 when it opens; above 0 afterwards, it names the person to go on to.
void personDialog(Session& session, WindowHandle owner);

std::intptr_t PERSONDLGPROC(WindowHandle dialog, const Message& message);

}  // namespace tav
