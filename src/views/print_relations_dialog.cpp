#include "views/print_relations_dialog.h"

#include "printing/print_dialog.h"
#include "resources/dialogue.h"
#include "ui/session.h"

namespace tav {
namespace {

struct PrintRel {
  PrintDialogPrinter printer;
  const RelationsChoice& choice;
  bool& full;
  PageBorders& borders;
};

constexpr PrintDialogControls kControls{PRINTREL_PRINTER, PRINTREL_WIDTH, PRINTREL_HEIGHT,
                                        PRINTREL_DEVICE_MODE};

bool init(PrintRel& s, WindowHandle dialog) {
  if (!initPrintDialog(s.printer, dialog)) return false;
  setItemText(dialog, PRINTREL_HEADING, relationsPrintHeading(s.printer.session.db, s.choice));
  checkButton(dialog, PRINTREL_FULL, false);
  checkButton(dialog, PRINTREL_SUMMARY, true);
  return true;
}

void pressOk(PrintRel& s, WindowHandle dialog) {
  const std::optional<PrinterInfo> info = printDialogInfo(s.printer, dialog);
  if (!info) return;
  s.full = isButtonChecked(dialog, PRINTREL_FULL);
  s.borders = standardBorders(*info);
  endDialog(dialog, 1);
}

}  // namespace

std::intptr_t PRINTRELDLGPROC(WindowHandle dialog, const Message& message) {
  PrintRel* s = dialogState<PrintRel>(dialog);
  if (s == nullptr) return 0;
  switch (message.kind) {
    case MessageKind::kInitDialog:
      if (!init(*s, dialog)) endDialog(dialog, 0);
      return 1;
    case MessageKind::kCommand:
      if (printDialogCommand(s->printer, dialog, message.id)) return 1;
      if (message.id == PRINTREL_OK) pressOk(*s, dialog);
      if (message.id == PRINTREL_CANCEL) endDialog(dialog, 0);
      return 1;
    default:
      return 0;
  }
}

int printRelationsDialog(Session& session, WindowHandle owner, PrintDevice& device,
                         const RelationsChoice& choice, bool& full, PageBorders& borders) {
  PrintRel state{{session, &device, kControls}, choice, full, borders};
  return dialogBox(owner, "PrintRelDlgBox", PRINTRELDLGPROC, state) == 1 ? 1 : 0;
}

}  // namespace tav
