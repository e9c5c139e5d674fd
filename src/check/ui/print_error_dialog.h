#pragma once
// Command 55 of the error window: the printer, its dialog "PrintErrDlgBox"
// (the printer and nothing more, the standard borders), the progress box
// with "Printing error list", and the error report.
#include "platform/window.h"

namespace tav {

struct Session;

void printErrorReportCommand(Session& session, WindowHandle owner);

}  // namespace tav
