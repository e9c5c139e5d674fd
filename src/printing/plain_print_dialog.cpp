/*
 * Runs a print dialog whose only result is the page borders, and hands them to a print-out. The
 * state lives on plainPrintDialog's stack while the modal dialog runs, and the procedure and its
 * two callbacks reach it through dialogState. runPlainPrint joins dialog and print-out through one
 * PageBorders variable.
 */
#include "printing/plain_print_dialog.h"

#include "printing/print_command.h"

namespace tav {
namespace {

struct PlainPrint {
  PrintDialogPrinter printer;
  const PlainPrintDialog& ids;
  PageBorders& borders;
};

void init(WindowHandle dialog) {
  if (!initPrintDialog(dialogState<PlainPrint>(dialog)->printer, dialog)) endDialog(dialog, 0);
}

void pressOk(WindowHandle dialog) {
  PlainPrint& s = *dialogState<PlainPrint>(dialog);
  // Read again here because the set-up may have changed the paper since the dialog opened. Without
  // a printer the dialog stays open and the borders keep their values.
  const std::optional<PrinterInfo> info = printDialogInfo(s.printer, dialog);
  if (!info) return;
  s.borders = standardBorders(*info);
  endDialog(dialog, 1);
}

}  // namespace

std::intptr_t PLAINPRINTDLGPROC(WindowHandle dialog, const Message& message) {
  PlainPrint* s = dialogState<PlainPrint>(dialog);
  if (s == nullptr) return 0;
  const std::intptr_t handled = printDialogMessage(
      s->printer, dialog, message,
      {.fill = init, .okId = s->ids.ok, .pressOk = pressOk, .cancelId = s->ids.cancel});
  // There is nothing to fill in, so the keys start on O&K: Enter prints,
  // where the first button in the tab order would open the printer set-up.
  if (message.kind == MessageKind::kInitDialog) {
    setFocus(dialogItem(dialog, s->ids.ok));
    // Returned in place of `handled` so that the focus set above stays, as is usual for Windows
    // dialogs.
    return 0;
  }
  return handled;
}

int plainPrintDialog(Session& session, WindowHandle owner, PrintDevice* device,
                     const PlainPrintDialog& dialog, PageBorders& borders) {
  PlainPrint state{{session, device, dialog.controls}, dialog, borders};
  return dialogBox(owner, dialog.templateName, PLAINPRINTDLGPROC, state) == 1 ? 1 : 0;
}

void runPlainPrint(Session& session, WindowHandle owner, const PlainPrintDialog& dialog,
                   const std::string& progressText, const PlainPrintOut& printOut) {
  // Both callbacks hold this by reference: the dialog fills it before the print-out reads it, and
  // runPrintCommand returns only after both are done.
  PageBorders borders;
  runPrintCommand(
      session, owner,
      {.order = PrintCommand::Order::kDialogFirst,
       .dialog =
           [&](WindowHandle dialogOwner, PrintDevice* device) {
             return plainPrintDialog(session, dialogOwner, device, dialog, borders);
           },
       .progressText = progressText,
       .printOut = [&](PrintDevice& device, PrintJob& job) { printOut(device, job, borders); }});
}

}  // namespace tav
