/*
 * Opens the printer and runs the dialog in the order the command asks for, then prints with the
 * progress box up. Every early return comes before startProgress, so a stopped command has no box
 * to take down.
 */
#include "printing/print_command.h"

#include "printing/print_dialog.h"
#include "printing/progress_box.h"
#include "ui/session.h"

namespace tav {
namespace {

// The dialog-first order: the program's windows stay disabled while the
// dialog is open, and only those it disabled come back.
int dialogWithWindowsDisabled(const PrintCommand& command, WindowHandle owner) {
  const std::vector<WindowHandle> disabled = disableProgramWindows();
  const int result = command.dialog(owner, nullptr);
  enableWindows(disabled);
  return result;
}

}  // namespace

void runPrintCommand(Session& session, WindowHandle owner, const PrintCommand& command) {
  std::unique_ptr<PrintDevice> device;
  if (command.order == PrintCommand::Order::kPrinterFirst) {
    device = openPrinter(session, owner, command.percent);
    if (device == nullptr) return;
    if (command.dialog(owner, device.get()) != 1) {
      closePrinter(device);
      return;
    }
  } else {
    if (dialogWithWindowsDisabled(command, owner) != 1) return;
    // The chosen size is read through the pointer only now, after the dialog has had its chance to
    // set it.
    device =
        openPrinter(session, owner,
                    command.chosenPercent != nullptr ? *command.chosenPercent : command.percent);
    if (device == nullptr) return;
  }
  startProgress(session, owner, command.progressText);
  // Set only around the print-out, as PrintJob::abortDocument acts on it; it is cleared before
  // closePrinter destroys the printer it points to.
  session.printing.printer = &device->printer();
  command.printOut(*device, session.printing);
  session.printing.printer = nullptr;
  endProgress(session);
  closePrinter(device);
}

}  // namespace tav
