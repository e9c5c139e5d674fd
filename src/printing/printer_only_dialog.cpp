/*
 * Runs a modal dialog around one PrinterOnly state that lives on the stack of printerOnlyDialog
 * until the box closes. The callbacks reach that state through the dialog handle, and O&K writes
 * the borders through its reference into the caller's variable.
 */
#include "printing/printer_only_dialog.h"

#include "ui/dialog_buttons.h"

namespace tav {
namespace {

struct PrinterOnly {
  PrintDialogPrinter printer;
  PageBorders& borders;
};

void init(WindowHandle dialog) {
  if (!initPrintDialog(dialogState<PrinterOnly>(dialog)->printer, dialog)) endDialog(dialog, 0);
}

void pressOk(WindowHandle dialog) {
  PrinterOnly& s = *dialogState<PrinterOnly>(dialog);
  const std::optional<PrinterInfo> info = printDialogInfo(s.printer, dialog);
  // Without printer info the dialog stays open and the borders keep their old values.
  if (!info) return;
  s.borders = standardBorders(*info);
  endDialog(dialog, 1);
}

}  // namespace

std::intptr_t printerOnlyDialogProc(const PrinterOnlyDialog& ids, WindowHandle dialog,
                                    const Message& message) {
  PrinterOnly* s = dialogState<PrinterOnly>(dialog);
  if (s == nullptr) return 0;
  if (dialogButtonMessage(
          dialog, message,
          {.fill = init, .okId = ids.ok, .pressOk = pressOk, .cancelId = ids.cancel}) != 0)
    return 1;
  return message.kind == MessageKind::kCommand && printDialogCommand(s->printer, dialog, message.id)
             ? 1
             : 0;
}

int printerOnlyDialog(Session& session, WindowHandle owner, PrintDevice* device,
                      const PrinterOnlyDialog& ids, DialogProc procedure, PageBorders& borders) {
  PrinterOnly state{{session, device, ids.controls}, borders};
  // The borders are written just before the result 1, so with another result they are untouched.
  return dialogBox(owner, ids.templateName, procedure, state) == 1 ? 1 : 0;
}

}  // namespace tav
