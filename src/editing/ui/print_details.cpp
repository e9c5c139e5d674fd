/*
 * Prints a person's or an event's details by giving runPlainPrint a dialog description, a progress
 * text and a callback that does the printing. A person is named by refno, while an event is passed
 * as a record.
 */
#include "editing/ui/print_details.h"

#include "editing/event_print.h"
#include "editing/person_print.h"
#include "platform/host.h"
#include "printing/plain_print_dialog.h"
#include "resources/dialogue.h"
#include "resources/messages.h"
#include "resources/strings.h"
#include "store/database.h"
#include "ui/session.h"

namespace tav {
namespace {

constexpr PlainPrintDialog kPersonDialog{
    "PrintPersonDlgBox",
    {PRINTPERSON_PRINTER, PRINTPERSON_WIDTH, PRINTPERSON_HEIGHT, PRINTPERSON_DEVICE_MODE},
    PRINTPERSON_OK,
    PRINTPERSON_CANCEL};
constexpr PlainPrintDialog kEventDialog{
    "PrintEventDlgBox",
    {PRINTEVENT_PRINTER, PRINTEVENT_WIDTH, PRINTEVENT_HEIGHT, PRINTEVENT_DEVICE_MODE},
    PRINTEVENT_OK,
    PRINTEVENT_CANCEL};

// The message text serves as the format, so it needs one place for an integer. The std::string
// gives formatText the null-ended text it takes.
std::string progressText(MessageId progress, int refno) {
  return formatText(std::string(res::stringText(progress)).c_str(), refno);
}

}  // namespace

void printPerson(Session& session, WindowHandle owner, int refno) {
  // The dialog comes first and reads the default printer itself.
  runPlainPrint(session, owner, kPersonDialog, progressText(MSG_PRINTING_PERSON, refno),
                [&](PrintDevice& device, PrintJob& job, const PageBorders& borders) {
                  // The callback borrows refno and session by reference, so it must not be kept
                  // beyond this call.
                  printPersonDetails(device, job, session.db, borders, refno);
                });
  // The print-out left the person in the buffer; a cancelled dialog too.
  session.db.readPerson(refno);
}

void printEvent(Session& session, WindowHandle owner, const EventRecord& event) {
  // The number in the progress text is the event's own refno, not a person's.
  runPlainPrint(session, owner, kEventDialog, progressText(MSG_PRINTING_EVENT, event.refno),
                [&](PrintDevice& device, PrintJob& job, const PageBorders& borders) {
                  printEventDetails(device, job, session.db, borders, event);
                });
}

}  // namespace tav
