#pragma once
// The modeless progress box "PrintingDlgBox" of a print job, and the
// disabling of the program's windows around it: while a job runs, the box's
// Cancel is the only thing the user can do.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/window.h"

namespace tav {

struct Session;

// Line 1 of the progress box becomes `text` and line 2 empty, the abort
// flag is cleared, every window and dialog of the program that is enabled is
// disabled (and remembered), and the box is shown with the program title as
// its caption. The job's abort procedure then pumps messages for it.
void startProgress(Session& session, WindowHandle owner, std::string_view text);
// The box goes and the windows disabled by startProgress are enabled again
// (the box's Cancel did both already); a window that was disabled before (a
// modal dialog's owner) stays disabled.
void endProgress(Session& session);

// Disables every window and dialog of the program that is enabled and
// returns them; enableWindows gives back exactly those that still exist.
std::vector<WindowHandle> disableProgramWindows();
void enableWindows(const std::vector<WindowHandle>& windows);

std::intptr_t PRINTINGDLGPROC(WindowHandle dialog, const Message& message);

}  // namespace tav
