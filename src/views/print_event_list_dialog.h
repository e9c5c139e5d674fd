#pragma once
// The event list's print dialog (PrintEvLevDlgBox, PRINTEVLEVDLGPROC): the
// printer and its paper, full or summary print, and the refno range.
#include <cstdint>

#include "platform/window.h"
#include "printing/printer.h"
#include "views/event_list_print.h"

namespace tav {

struct Session;

struct EventListPrintChoice {
  EventListPrintOptions options;
  PageBorders borders;
};

// Runs the dialog over `device`, the printer the print command opened. 1
// when O&K accepted the fields (`choice` is then set), 0 for Cancel or when
// there is no printer. The level chosen is kept for the run in the session.
int printEventListDialog(Session& session, WindowHandle owner, PrintDevice* device,
                         EventListPrintChoice& choice);

std::intptr_t PRINTEVLEVDLGPROC(WindowHandle dialog, const Message& message);

}  // namespace tav
