/*
 * Opens the default printer for the print-outs and does the part of the print dialogs that
 * concerns it. printDialogMessage tries the dialog's own buttons first and then the set-up
 * command. What the dialog shows comes from printDialogInfo, which asks the device opened
 * beforehand or, without one, opens the default printer for that one question. When no printer
 * opens, defaultPrinter shows the message, so its callers just return empty-handed.
 */
#include "printing/print_dialog.h"

#include "resources/messages.h"
#include "resources/show_message.h"
#include "shell/measurement.h"
#include "store/database.h"
#include "ui/session.h"
#include "resources/show_message.h"

namespace tav {
namespace {

constexpr std::size_t kNameMax = 47;

std::unique_ptr<Printer> defaultPrinter(Session& session, WindowHandle owner) {
  std::unique_ptr<Printer> printer = openDefaultPrinter();
  if (printer == nullptr) showMessage(session.host, owner, MSG_NO_PRINTER);
  return printer;
}

// Multiplied as long long, so that a large size does not overflow an int before the division. 2550
// units at 300 per inch give 8500, that is 8.5 inches; a resolution of 0 or less gives 0.
int thousandths(int deviceUnits, int dotsPerInch) {
  if (dotsPerInch <= 0) return 0;
  return static_cast<int>(static_cast<long long>(deviceUnits) * 1000 / dotsPerInch);
}

}  // namespace

std::unique_ptr<PrintDevice> openPrinter(Session& session, WindowHandle owner, int percent) {
  std::unique_ptr<Printer> printer = defaultPrinter(session, owner);
  if (printer == nullptr) return nullptr;
  // The device takes over the printer, so returning null below releases both.
  auto device = std::make_unique<PrintDevice>(std::move(printer), session.db.header.fonts, percent);
  if (!device->fontsUsable()) {
    showMessage(session.host, owner, MSG_NO_PRINTER_FONT);
    return nullptr;
  }
  return device;
}

void closePrinter(std::unique_ptr<PrintDevice>& device) {
  device.reset();
}

std::optional<PrinterInfo> printerInfo(Session& session, WindowHandle owner) {
  std::unique_ptr<Printer> printer = defaultPrinter(session, owner);
  if (printer == nullptr) return std::nullopt;
  return printer->info();
}

std::unique_ptr<Printer> printerIC(Session& session, WindowHandle owner) {
  return defaultPrinter(session, owner);
}

void changeDeviceMode(Session& session, WindowHandle owner, Printer* printer) {
  // Keeps a printer opened here alive until the set-up returns, since `printer` only points to it.
  // A printer passed in stays the caller's.
  std::unique_ptr<Printer> own;
  if (printer == nullptr) {
    own = defaultPrinter(session, owner);
    if (own == nullptr) return;
    printer = own.get();
  }
  if (!printer->canSetup()) {
    showMessage(session.host, owner, MSG_NO_PRINTER_DRIVER);
    return;
  }
  printer->setup(owner);
}

void showPaperSize(Session& session, WindowHandle dialog, int widthControl, int heightControl,
                   const PrinterInfo& info) {
  const bool cm = session.db.unitsCentimetres;
  setItemText(dialog, widthControl,
              measurementText(thousandths(info.paperWidth, info.dotsPerInchX), cm));
  setItemText(dialog, heightControl,
              measurementText(thousandths(info.paperHeight, info.dotsPerInchY), cm));
}

// Asks afresh on each call, so a change made in the set-up is seen. Without a device, each call
// may show the no-printer message again.
std::optional<PrinterInfo> printDialogInfo(const PrintDialogPrinter& p, WindowHandle dialog) {
  if (p.device != nullptr) return p.device->printer().info();
  return printerInfo(p.session, dialog);
}

bool initPrintDialog(const PrintDialogPrinter& p, WindowHandle dialog) {
  const std::optional<PrinterInfo> info = printDialogInfo(p, dialog);
  if (!info) return false;
  setItemText(dialog, p.controls.printer, info->name.substr(0, kNameMax));
  showPaperSize(p.session, dialog, p.controls.width, p.controls.height, *info);
  return true;
}

bool printDialogCommand(const PrintDialogPrinter& p, WindowHandle dialog, int command) {
  if (command != p.controls.deviceMode) return false;
  changeDeviceMode(p.session, dialog, p.device != nullptr ? &p.device->printer() : nullptr);
  // The set-up may have changed the paper, so name and size are shown again. If no printer
  // answers, the old texts stay and the command still counts as handled.
  if (const std::optional<PrinterInfo> info = printDialogInfo(p, dialog)) {
    setItemText(dialog, p.controls.printer, info->name.substr(0, kNameMax));
    showPaperSize(p.session, dialog, p.controls.width, p.controls.height, *info);
  }
  return true;
}

std::intptr_t printDialogMessage(const PrintDialogPrinter& p, WindowHandle dialog,
                                 const Message& message, const DialogButtons& buttons) {
  if (dialogButtonMessage(dialog, message, buttons) != 0) return 1;
  const bool handled =
      message.kind == MessageKind::kCommand && printDialogCommand(p, dialog, message.id);
  return handled ? 1 : 0;
}

}  // namespace tav
