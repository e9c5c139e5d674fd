#pragma once
// The print dialogs that offer nothing but the printer, its paper and its
// set-up (the person and event print-outs, the names found, the error report): one procedure
// for all, each dialog given by its template and its controls' numbers.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/window.h"
#include "printing/print_dialog.h"
#include "printing/print_job.h"

namespace tav {

struct PlainPrintDialog {
  std::string_view templateName;
  PrintDialogControls controls;
  int ok = 0, cancel = 0;
};

// Runs the dialog over `device` (null: it reads the default printer
// itself). 1 with `borders` half an inch above and below and a quarter at
// the sides; 0 on Cancel, or at once when there is no printer.
int plainPrintDialog(Session& session, WindowHandle owner, PrintDevice* device,
                     const PlainPrintDialog& dialog, PageBorders& borders);

std::intptr_t PLAINPRINTDLGPROC(WindowHandle dialog, const Message& message);

// The print command of such a dialog: the dialog first, with the program's
// windows disabled, then the printer, the progress box with
// `progressText` and the print-out with the borders chosen.
using PlainPrintOut = std::function<void(PrintDevice&, PrintJob&, const PageBorders&)>;
void runPlainPrint(Session& session, WindowHandle owner, const PlainPrintDialog& dialog,
                   const std::string& progressText, const PlainPrintOut& printOut);

}  // namespace tav
