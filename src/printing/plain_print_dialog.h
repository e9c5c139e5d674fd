#pragma once
// The print dialogs that have nothing of their own beside the printer rows
// (the printer's name, its paper and its set-up) and O&K and Cancel, and
// the print command they start: the dialog first, with the program's
// windows disabled, then the printer, the progress box and the print-out.
// O&K sets the standard borders.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/window.h"
#include "printing/print_dialog.h"
#include "printing/printer.h"

namespace tav {

struct Session;
class PrintJob;

struct PlainPrintDialog {
  const char* templateName;
  PrintDialogControls controls;
  int ok = 0, cancel = 0;
};

// The procedure of every such dialog, given its numbers.
std::intptr_t plainPrintDialogProc(const PlainPrintDialog& ids, WindowHandle dialog,
                                   const Message& message);

using PlainPrintOut = std::function<void(PrintDevice&, PrintJob&, const PageBorders&)>;
// Runs the dialog `ids` with procedure `proc`; on O&K opens the printer,
// shows `progressText` and runs the print-out with the borders chosen.
void runPlainPrint(Session& session, WindowHandle owner, const PlainPrintDialog& ids,
                   DialogProc proc, const std::string& progressText, const PlainPrintOut& printOut);

}  // namespace tav
