/*
 * Prints the session's error list by giving runPrintCommand a plain dialog, a progress text and a
 * function that writes the report.
 */
#include "check/ui/print_error_dialog.h"

#include "check/error_report.h"
#include "printing/plain_print_dialog.h"
#include "printing/print_command.h"
#include "resources/dialogue.h"
#include "resources/messages.h"
#include "resources/strings.h"
#include "ui/session.h"

namespace tav {
namespace {

constexpr PlainPrintDialog kDialog{
    "PrintErrDlgBox",
    {PRINTERR_PRINTER, PRINTERR_WIDTH, PRINTERR_HEIGHT, PRINTERR_DEVICE_MODE},
    PRINTERR_OK,
    PRINTERR_CANCEL};

}  // namespace

// The printer first, so that the dialog can show its name.
void printErrorReportCommand(Session& session, WindowHandle owner) {
  // Shared by the dialog and the print-out: both functions hold it by reference, so the report is
  // laid out with the borders the dialog leaves in it. It has to live until runPrintCommand has
  // finished with both.
  PageBorders borders;
  runPrintCommand(session, owner,
                  {.order = PrintCommand::Order::kPrinterFirst,
                   .dialog =
                       [&](WindowHandle dialogOwner, PrintDevice* device) {
                         return plainPrintDialog(session, dialogOwner, device, kDialog, borders);
                       },
                   .progressText = std::string(res::stringText(MSG_PRINTING_ERROR_LIST)),
                   .printOut =
                       [&](PrintDevice& device, PrintJob& job) {
                         printErrorReport(device, job, session.db, session.errors, borders);
                       }});
}

}  // namespace tav
