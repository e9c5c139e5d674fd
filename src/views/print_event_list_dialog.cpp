/*
 * Runs the dialog that settles level, refno range and borders before the event list prints. The
 * state is a local of the opening call and refers to the caller's choice, which O&K fills only
 * after both the range and the printer have passed. The level takes another path: a click on its
 * button writes it to the session at once, so it outlasts a Cancel. When the printer rows can't be
 * set up, filling ends the dialog with 0, the same result as a Cancel.
 */
#include "views/print_event_list_dialog.h"

#include "platform/host.h"
#include "resources/show_message.h"
#include "printing/print_dialog.h"
#include "printing/refno_range.h"
#include "resources/dialogue.h"
#include "store/database.h"
#include "ui/dialog_buttons.h"
#include "ui/session.h"
#include "views/person_list.h"

namespace tav {
namespace {

struct PrintEvLev {
  PrintDialogPrinter printer;
  EventListPrintChoice& choice;
};

constexpr PrintDialogControls kControls{PRINTEVLEV_PRINTER, PRINTEVLEV_WIDTH, PRINTEVLEV_HEIGHT,
                                        PRINTEVLEV_DEVICE_MODE};

// Returns a reference into the session, so an assignment through it is what carries the level over
// to the next opening.
bool& fullPrint(PrintEvLev& s) {
  return s.printer.session.nav.eventListFullPrint;
}

void showLevel(PrintEvLev& s, WindowHandle dialog) {
  checkRadioButton(dialog, PRINTEVLEV_FULL, PRINTEVLEV_SUMMARY,
                   fullPrint(s) ? PRINTEVLEV_FULL : PRINTEVLEV_SUMMARY);
}

void init(WindowHandle dialog) {
  PrintEvLev& s = *dialogState<PrintEvLev>(dialog);
  if (!initPrintDialog(s.printer, dialog)) {
    endDialog(dialog, 0);
    return;
  }
  showLevel(s, dialog);
  setItemText(dialog, PRINTEVLEV_FROM, "First");
  setItemText(dialog, PRINTEVLEV_TO, "Last");
}

// There is no upper limit: a To beyond the slots prints to the last event.
void pressOk(WindowHandle dialog) {
  PrintEvLev& s = *dialogState<PrintEvLev>(dialog);
  Session& session = s.printer.session;
  const RefnoRange range = readRefnoRange(
      itemText(dialog, PRINTEVLEV_FROM), itemText(dialog, PRINTEVLEV_TO), session.db.maxEvents + 1);
  if (range.message != MSG_NONE) {
    showMessage(session.host, dialog, range.message);
    return;
  }
  // Without printer details the dialog stays open and the caller's choice keeps its old values.
  const std::optional<PrinterInfo> info = printDialogInfo(s.printer, dialog);
  if (!info) return;
  s.choice.options = {fullPrint(s), range.first, range.last};
  s.choice.borders = standardBorders(*info);
  endDialog(dialog, 1);
}

// Device mode and the level buttons; choosing a level remembers it at once.
bool command(PrintEvLev& s, WindowHandle dialog, int id) {
  if (printDialogCommand(s.printer, dialog, id)) return true;
  if (id != PRINTEVLEV_FULL && id != PRINTEVLEV_SUMMARY) return false;
  fullPrint(s) = id == PRINTEVLEV_FULL;
  showLevel(s, dialog);
  return true;
}

}  // namespace

std::intptr_t PRINTEVLEVDLGPROC(WindowHandle dialog, const Message& message) {
  PrintEvLev* s = dialogState<PrintEvLev>(dialog);
  if (s == nullptr) return 0;
  // The shared button handling sees each message first; the printer and level commands get only
  // what it answers with 0.
  if (dialogButtonMessage(dialog, message,
                          {.fill = init,
                           .okId = PRINTEVLEV_OK,
                           .pressOk = pressOk,
                           .cancelId = PRINTEVLEV_CANCEL}) != 0)
    return 1;
  return message.kind == MessageKind::kCommand && command(*s, dialog, message.id) ? 1 : 0;
}

int printEventListDialog(Session& session, WindowHandle owner, PrintDevice* device,
                         EventListPrintChoice& choice) {
  PrintEvLev state{{session, device, kControls}, choice};
  // Every result but 1 becomes 0, so callers have just two cases to handle.
  return dialogBox(owner, "PrintEvLevDlgBox", PRINTEVLEVDLGPROC, state) == 1 ? 1 : 0;
}

}  // namespace tav
