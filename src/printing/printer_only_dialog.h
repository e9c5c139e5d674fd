#pragma once
// The print dialogs that have the printer rows and nothing of their own
// (the person and event print-outs, the error report): on opening the
// printer's name and paper show, "Change &Device Mode" runs the set-up,
// O&K takes the standard borders and Cancel prints nothing.
#include <cstdint>

#include "platform/window.h"
#include "printing/print_dialog.h"

namespace tav {

struct PrinterOnlyDialog {
  const char* templateName = nullptr;
  PrintDialogControls controls;
  int ok = 0, cancel = 0;
};

// What each such dialog's own procedure hands on, with its numbers.
std::intptr_t printerOnlyDialogProc(const PrinterOnlyDialog& ids, WindowHandle dialog,
                                    const Message& message);

// Runs the dialog modally with `procedure` (which calls printerOnlyDialogProc);
// `device` is the printer opened first, or null when the dialog reads the
// default printer itself. 1 with `borders` set on O&K, 0 otherwise.
int printerOnlyDialog(Session& session, WindowHandle owner, PrintDevice* device,
                      const PrinterOnlyDialog& ids, DialogProc procedure, PageBorders& borders);

}  // namespace tav
