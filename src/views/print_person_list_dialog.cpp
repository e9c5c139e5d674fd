/*
 * Runs the dialog that collects level, order, name filter, refno range and borders for printing
 * the person list. The message procedure hands its messages to the shared print dialog code, which
 * is given the functions that fill the fields and accept them. Accepting checks the typed texts
 * first and the printer second, and writes to the caller's variables only once both have passed.
 */
#include "views/print_person_list_dialog.h"

#include "printing/print_dialog.h"
#include "resources/dialogue.h"
#include "store/database.h"
#include "ui/session.h"
#include "resources/show_message.h"

namespace tav {
namespace {

struct PrintLev {
  PrintDialogPrinter printer;
  PersonListPrintOptions& options;
  PageBorders& borders;
};

constexpr PrintDialogControls kControls{PRINTLEV_PRINTER, PRINTLEV_WIDTH, PRINTLEV_HEIGHT,
                                        PRINTLEV_DEVICE_MODE};

void init(WindowHandle dialog) {
  PrintLev& s = *dialogState<PrintLev>(dialog);
  if (!initPrintDialog(s.printer, dialog)) {
    endDialog(dialog, 0);
    return;
  }
  checkRadioButton(dialog, PRINTLEV_FULL, PRINTLEV_SUMMARY, PRINTLEV_SUMMARY);
  checkRadioButton(dialog, PRINTLEV_BY_NAME, PRINTLEV_BY_AGE, PRINTLEV_BY_REFNO);
  setItemText(dialog, PRINTLEV_FROM, "First");
  setItemText(dialog, PRINTLEV_TO, "Last");
}

void pressOk(WindowHandle dialog) {
  PrintLev& s = *dialogState<PrintLev>(dialog);
  Session& session = s.printer.session;
  // Gathered in a local so that a refused text leaves the caller's options alone. On success the
  // whole struct is replaced, which also sets headers and footers back to their default of true.
  PersonListPrintOptions options;
  if (const std::optional<MessageId> refused = readPersonListSelection(
          itemText(dialog, PRINTLEV_NAMES_INCLUDING), itemText(dialog, PRINTLEV_FROM),
          itemText(dialog, PRINTLEV_TO), session.db.maxPeople, options)) {
    showMessage(session.host, dialog, *refused);
    return;
  }
  const std::optional<PrinterInfo> info = printDialogInfo(s.printer, dialog);
  if (!info) return;
  options.full = isButtonChecked(dialog, PRINTLEV_FULL);
  using Order = PersonListPrintOptions::Order;
  // Refno order is the fallback when neither of the other two buttons is checked.
  options.order = isButtonChecked(dialog, PRINTLEV_BY_NAME)  ? Order::kName
                  : isButtonChecked(dialog, PRINTLEV_BY_AGE) ? Order::kAge
                                                             : Order::kRefno;
  s.options = options;
  s.borders = standardBorders(*info, true);
  endDialog(dialog, 1);
}

}  // namespace

std::intptr_t PRINTLEVDLGPROC(WindowHandle dialog, const Message& message) {
  PrintLev* s = dialogState<PrintLev>(dialog);
  if (s == nullptr) return 0;
  return printDialogMessage(
      s->printer, dialog, message,
      {.fill = init, .okId = PRINTLEV_OK, .pressOk = pressOk, .cancelId = PRINTLEV_CANCEL});
}

int printPersonListDialog(Session& session, WindowHandle owner, PrintDevice& device,
                          PersonListPrintOptions& options, PageBorders& borders) {
  // Options and borders are held by reference, so O&K writes straight into the caller's variables.
  PrintLev state{{session, &device, kControls}, options, borders};
  return dialogBox(owner, "PrintLevDlgBox", PRINTLEVDLGPROC, state) == 1 ? 1 : 0;
}

}  // namespace tav
