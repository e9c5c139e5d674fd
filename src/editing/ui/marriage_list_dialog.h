#pragma once
// The marriage list (MarSelDlgBox): which of a person's marriages to edit,
// or a new one.
#include <cstdint>

#include "platform/window.h"

namespace tav {

struct Session;

// Runs the list for `person`. Returns the marriage chosen, kMarriageCreate
// for Crea&te, or kMarriageNone when the user cancelled.
int chooseMarriage(Session& session, WindowHandle owner, int person);

std::intptr_t MARSELDLGPROC(WindowHandle dialog, const Message& message);

}  // namespace tav
