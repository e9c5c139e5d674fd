#include "editing/ui/print_details.h"

#include "editing/event_print.h"
#include "editing/person_print.h"
#include "platform/host.h"
#include "printing/print_command.h"
#include "printing/print_dialog.h"
#include "resources/dialogue.h"
#include "resources/messages.h"
#include "resources/strings.h"
#include "store/database.h"
#include "ui/dialog_buttons.h"
#include "ui/session.h"

namespace tav {
namespace {

// The two dialogs differ only in their controls' numbers.
struct DetailsDialogIds {
  const char* templateName;
  PrintDialogControls controls;
  int ok, cancel;
};

constexpr DetailsDialogIds kPersonIds{
    "PrintPersonDlgBox",
    {PRINTPERSON_PRINTER, PRINTPERSON_WIDTH, PRINTPERSON_HEIGHT, PRINTPERSON_DEVICE_MODE},
    PRINTPERSON_OK,
    PRINTPERSON_CANCEL};
constexpr DetailsDialogIds kEventIds{
    "PrintEventDlgBox",
    {PRINTEVENT_PRINTER, PRINTEVENT_WIDTH, PRINTEVENT_HEIGHT, PRINTEVENT_DEVICE_MODE},
    PRINTEVENT_OK,
    PRINTEVENT_CANCEL};

struct DetailsDialog {
  PrintDialogPrinter printer;
  PageBorders& borders;
};

void init(WindowHandle dialog) {
  if (!initPrintDialog(dialogState<DetailsDialog>(dialog)->printer, dialog)) endDialog(dialog, 0);
}

void pressOk(WindowHandle dialog) {
  DetailsDialog& s = *dialogState<DetailsDialog>(dialog);
  const std::optional<PrinterInfo> info = printDialogInfo(s.printer, dialog);
  if (!info) return;
  s.borders = standardBorders(*info);
  endDialog(dialog, 1);
}

std::intptr_t detailsDialogProc(const DetailsDialogIds& ids, WindowHandle dialog,
                                const Message& message) {
  DetailsDialog* s = dialogState<DetailsDialog>(dialog);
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
template <typename PrintOut>
void runDetailsPrint(Session& session, WindowHandle owner, const DetailsDialogIds& ids,
                     std::intptr_t (*proc)(WindowHandle, const Message&), MessageId progress,
                     int refno, PrintOut printOut) {
  PageBorders borders;
  runPrintCommand(
      session, owner,
      {.order = PrintCommand::Order::kDialogFirst,
       .dialog =
           [&](WindowHandle dialogOwner, PrintDevice* device) {
             DetailsDialog state{{session, device, ids.controls}, borders};
             return dialogBox(dialogOwner, ids.templateName, proc, state) == 1 ? 1 : 0;
           },
       .progressText = formatText(std::string(res::stringText(progress)).c_str(), refno),
       .printOut = [&](PrintDevice& device, PrintJob& job) { printOut(device, job, borders); }});
}

}  // namespace

std::intptr_t PRINTPERSONDLGPROC(WindowHandle dialog, const Message& message) {
  return detailsDialogProc(kPersonIds, dialog, message);
}

std::intptr_t PRINTEVENTDLGPROC(WindowHandle dialog, const Message& message) {
  return detailsDialogProc(kEventIds, dialog, message);
}

void printPerson(Session& session, WindowHandle owner, int refno) {
  runDetailsPrint(session, owner, kPersonIds, PRINTPERSONDLGPROC, MSG_PRINTING_PERSON, refno,
                  [&](PrintDevice& device, PrintJob& job, const PageBorders& borders) {
                    printPersonDetails(device, job, session.db, borders, refno);
                  });
  // The print-out left the person in the buffer; a cancelled dialog too.
  session.db.readPerson(refno);
}

void printEvent(Session& session, WindowHandle owner, const EventRecord& event) {
  runDetailsPrint(session, owner, kEventIds, PRINTEVENTDLGPROC, MSG_PRINTING_EVENT, event.refno,
                  [&](PrintDevice& device, PrintJob& job, const PageBorders& borders) {
                    printEventDetails(device, job, session.db, borders, event);
                  });
}

}  // namespace tav
