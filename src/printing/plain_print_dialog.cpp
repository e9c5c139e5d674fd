#include "printing/plain_print_dialog.h"

#include "printing/print_command.h"
#include "ui/dialog_buttons.h"
#include "ui/session.h"

namespace tav {
namespace {

struct PlainDialog {
  PrintDialogPrinter printer;
  PageBorders& borders;
};

void init(WindowHandle dialog) {
  if (!initPrintDialog(dialogState<PlainDialog>(dialog)->printer, dialog)) endDialog(dialog, 0);
}

void pressOk(WindowHandle dialog) {
  PlainDialog& s = *dialogState<PlainDialog>(dialog);
  const std::optional<PrinterInfo> info = printDialogInfo(s.printer, dialog);
  if (!info) return;
  s.borders = standardBorders(*info);
  endDialog(dialog, 1);
}

}  // namespace

std::intptr_t plainPrintDialogProc(const PlainPrintDialog& ids, WindowHandle dialog,
                                   const Message& message) {
  PlainDialog* s = dialogState<PlainDialog>(dialog);
  if (s == nullptr) return 0;
  if (dialogButtonMessage(
          dialog, message,
          {.fill = init, .okId = ids.ok, .pressOk = pressOk, .cancelId = ids.cancel}) != 0)
    return 1;
  return message.kind == MessageKind::kCommand && printDialogCommand(s->printer, dialog, message.id)
             ? 1
             : 0;
}

// The dialog comes first and reads the default printer itself; the
// printer is opened once it is accepted.
void runPlainPrint(Session& session, WindowHandle owner, const PlainPrintDialog& ids,
                   DialogProc proc, const std::string& progressText,
                   const PlainPrintOut& printOut) {
  PageBorders borders;
  runPrintCommand(
      session, owner,
      {.order = PrintCommand::Order::kDialogFirst,
       .dialog =
           [&](WindowHandle dialogOwner, PrintDevice* device) {
             PlainDialog state{{session, device, ids.controls}, borders};
             return dialogBox(dialogOwner, ids.templateName, proc, state) == 1 ? 1 : 0;
           },
       .progressText = progressText,
       .printOut = [&](PrintDevice& device, PrintJob& job) { printOut(device, job, borders); }});
}

}  // namespace tav
