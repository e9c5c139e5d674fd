/*
 * Runs the dialog that shows whose relations will be printed and asks for the level and the
 * printer. There is no range to check, so the printer details are the only thing that can hold up
 * O&K. Level and borders go straight into the caller's variables, which a Cancel leaves unchanged.
 */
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

void init(WindowHandle dialog) {
  PrintRel& s = *dialogState<PrintRel>(dialog);
  if (!initPrintDialog(s.printer, dialog)) {
    endDialog(dialog, 0);
    return;
  }
  setItemText(dialog, PRINTREL_HEADING, relationsPrintHeading(s.printer.session.db, s.choice));
  // The caller's present level is not consulted here: the dialog starts at summary whatever `full`
  // holds.
  checkButton(dialog, PRINTREL_FULL, false);
  checkButton(dialog, PRINTREL_SUMMARY, true);
}

void pressOk(WindowHandle dialog) {
  PrintRel& s = *dialogState<PrintRel>(dialog);
  const std::optional<PrinterInfo> info = printDialogInfo(s.printer, dialog);
  if (!info) return;
  // Only the full button is read; summary is simply its absence.
  s.full = isButtonChecked(dialog, PRINTREL_FULL);
  s.borders = standardBorders(*info);
  endDialog(dialog, 1);
}

}  // namespace

std::intptr_t PRINTRELDLGPROC(WindowHandle dialog, const Message& message) {
  PrintRel* s = dialogState<PrintRel>(dialog);
  if (s == nullptr) return 0;
  return printDialogMessage(
      s->printer, dialog, message,
      {.fill = init, .okId = PRINTREL_OK, .pressOk = pressOk, .cancelId = PRINTREL_CANCEL});
}

int printRelationsDialog(Session& session, WindowHandle owner, PrintDevice& device,
                         const RelationsChoice& choice, bool& full, PageBorders& borders) {
  PrintRel state{{session, &device, kControls}, choice, full, borders};
  return dialogBox(owner, "PrintRelDlgBox", PRINTRELDLGPROC, state) == 1 ? 1 : 0;
}

}  // namespace tav
