#include "check/ui/print_error_dialog.h"

#include "check/error_report.h"
#include "printing/print_command.h"
#include "printing/print_dialog.h"
#include "resources/dialogue.h"
#include "resources/messages.h"
#include "resources/strings.h"
#include "ui/dialog_buttons.h"
#include "ui/session.h"

namespace tav {
namespace {

constexpr PrintDialogControls kControls{PRINTERR_PRINTER, PRINTERR_WIDTH, PRINTERR_HEIGHT,
                                        PRINTERR_DEVICE_MODE};

struct PrintErr {
  PrintDialogPrinter printer;
  PageBorders& borders;
};

void init(WindowHandle dialog) {
  if (!initPrintDialog(dialogState<PrintErr>(dialog)->printer, dialog)) endDialog(dialog, 0);
}

void pressOk(WindowHandle dialog) {
  PrintErr& s = *dialogState<PrintErr>(dialog);
  const std::optional<PrinterInfo> info = printDialogInfo(s.printer, dialog);
  if (!info) return;
  s.borders = standardBorders(*info);
  endDialog(dialog, 1);
}

}  // namespace

std::intptr_t PRINTERRDLGPROC(WindowHandle dialog, const Message& message) {
  PrintErr* s = dialogState<PrintErr>(dialog);
  if (s == nullptr) return 0;
  if (dialogButtonMessage(
          dialog, message,
          {.fill = init, .okId = PRINTERR_OK, .pressOk = pressOk, .cancelId = PRINTERR_CANCEL}) !=
      0)
    return 1;
  return message.kind == MessageKind::kCommand && printDialogCommand(s->printer, dialog, message.id)
             ? 1
             : 0;
}

// The printer first, so that the dialog can show its name.
void printErrorReportCommand(Session& session, WindowHandle owner) {
  PageBorders borders;
  runPrintCommand(
      session, owner,
      {.order = PrintCommand::Order::kPrinterFirst,
       .dialog =
           [&](WindowHandle dialogOwner, PrintDevice* device) {
             PrintErr state{{session, device, kControls}, borders};
             return dialogBox(dialogOwner, "PrintErrDlgBox", PRINTERRDLGPROC, state) == 1 ? 1 : 0;
           },
       .progressText = std::string(res::stringText(MSG_PRINTING_ERROR_LIST)),
       .printOut =
           [&](PrintDevice& device, PrintJob& job) {
             printErrorReport(device, job, session.db, session.errors, borders);
           }});
}

}  // namespace tav
