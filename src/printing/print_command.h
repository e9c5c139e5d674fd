#pragma once
// The print command of every list window, in one of two orders: the
// printer first and then the print dialog (person list, event list,
// relations), or the dialog first with the program's windows disabled, then
// the printer (find, index). Then the progress box, the print-out, the end
// of the progress box and the printer.
#include <functional>
#include <string>

#include "platform/window.h"
#include "printing/print_job.h"
#include "printing/printer.h"

namespace tav {

struct Session;

struct PrintCommand {
  enum class Order { kPrinterFirst, kDialogFirst };
  Order order = Order::kPrinterFirst;
  int percent = 100;  // the text and chart fonts' size
  // In the dialog-first order the size may be the dialog's (the charts'):
  // when set, the printer is opened at this after the dialog ended.
  const int* chosenPercent = nullptr;
  // Runs the print dialog modally with `owner`; `device` is the printer
  // opened first, or null in the dialog-first order. Returns 1 to print
  // (the dialog has set what the print-out needs), 0 to stop.
  std::function<int(WindowHandle owner, PrintDevice* device)> dialog;
  std::string progressText;  // line 1 of the progress box
  // The print-out itself; it ends its document before it returns.
  std::function<void(PrintDevice& device, PrintJob& job)> printOut;
};

void runPrintCommand(Session& session, WindowHandle owner, const PrintCommand& command);

}  // namespace tav
