#pragma once
// Commands 53 "Check &integrity" and 54 "Check &data ..." of the main
// window: both do nothing while an error window is open. Command 54 asks
// the level in "CheckDlgBox" ("standard" first; Cancel checks nothing),
// command 53 asks whether to correct (message 237). A check that ran opens
// the error window on its reports; one that failed opens none. Either way
// the open lists are repainted, as events may have been erased and years
// corrected. Nothing else of the program takes input while a check runs or
// one of its questions or messages waits.
#include <cstdint>

#include "check/data_check.h"
#include "platform/window.h"

namespace tav {

struct Session;

void runDataCheck(Session& session, WindowHandle owner);
// The data check at `level` once it is chosen: the error window on its
// reports, or none when it failed. The gallery runs it without the dialog.
void checkData(Session& session, CheckLevel level);
void runIntegrityCheck(Session& session, WindowHandle owner);

std::intptr_t CHECKDLGPROC(WindowHandle dialog, const Message& message);

}  // namespace tav
