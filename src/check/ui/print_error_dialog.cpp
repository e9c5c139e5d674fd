#include "check/ui/print_error_dialog.h"

#include "check/error_report.h"
#include "printing/print_command.h"
#include "printing/printer_only_dialog.h"
#include "resources/dialogue.h"
#include "resources/messages.h"
#include "resources/strings.h"
#include "ui/session.h"

namespace tav {
namespace {

constexpr PrinterOnlyDialog kIds{
    "PrintErrDlgBox",
    {PRINTERR_PRINTER, PRINTERR_WIDTH, PRINTERR_HEIGHT, PRINTERR_DEVICE_MODE},
    PRINTERR_OK,
    PRINTERR_CANCEL};

}  // namespace

std::intptr_t PRINTERRDLGPROC(WindowHandle dialog, const Message& message) {
  return printerOnlyDialogProc(kIds, dialog, message);
}

// The printer first, so that the dialog can show its name.
void printErrorReportCommand(Session& session, WindowHandle owner) {
  PageBorders borders;
  runPrintCommand(session, owner,
                  {.order = PrintCommand::Order::kPrinterFirst,
                   .dialog =
                       [&](WindowHandle dialogOwner, PrintDevice* device) {
                         return printerOnlyDialog(session, dialogOwner, device, kIds,
                                                  PRINTERRDLGPROC, borders);
                       },
                   .progressText = std::string(res::stringText(MSG_PRINTING_ERROR_LIST)),
                   .printOut =
                       [&](PrintDevice& device, PrintJob& job) {
                         printErrorReport(device, job, session.db, session.errors, borders);
                       }});
}

}  // namespace tav
