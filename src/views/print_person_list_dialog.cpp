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

bool init(PrintLev& s, WindowHandle dialog) {
  if (!initPrintDialog(s.printer, dialog)) return false;
  checkRadioButton(dialog, PRINTLEV_FULL, PRINTLEV_SUMMARY, PRINTLEV_SUMMARY);
  checkRadioButton(dialog, PRINTLEV_BY_NAME, PRINTLEV_BY_AGE, PRINTLEV_BY_REFNO);
  setItemText(dialog, PRINTLEV_FROM, "First");
  setItemText(dialog, PRINTLEV_TO, "Last");
  return true;
}

void pressOk(PrintLev& s, WindowHandle dialog) {
  Session& session = s.printer.session;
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
  switch (message.kind) {
    case MessageKind::kInitDialog:
      if (!init(*s, dialog)) endDialog(dialog, 0);
      return 1;
    case MessageKind::kCommand:
      if (printDialogCommand(s->printer, dialog, message.id)) return 1;
      if (message.id == PRINTLEV_OK) pressOk(*s, dialog);
      if (message.id == PRINTLEV_CANCEL) endDialog(dialog, 0);
      return 1;
    default:
      return 0;
  }
}

int printPersonListDialog(Session& session, WindowHandle owner, PrintDevice& device,
                          PersonListPrintOptions& options, PageBorders& borders) {
  PrintLev state{{session, &device, kControls}, options, borders};
  return dialogBox(owner, "PrintLevDlgBox", PRINTLEVDLGPROC, state) == 1 ? 1 : 0;
}

}  // namespace tav
