/*
 * Lets the user pick a line width from four radio buttons, each with a painted sample. The
 * database itself is the dialog's state; it is read when the dialog fills and written only on OK.
 * The button and sample ids must each be consecutive, since both are reached by adding an index.
 */
#include "shell/ui/line_width_dialog.h"

#include "platform/window.h"
#include "ui/dialog_buttons.h"
#include "resources/dialogue.h"
#include "shell/line_width.h"

namespace tav {
namespace {

constexpr int kWidths = 4;

Database& database(WindowHandle dialog) { return *dialogState<Database>(dialog); }

// Each sample control gets a solid black line of its width across its middle.
void paintSamples(WindowHandle dialog, DC& dc) {
  for (int i = 0; i < kWidths; ++i) {
    const Rect r = windowRect(dialogItem(dialog, LINEWIDTH_SAMPLE1 + i));
    if (r.empty()) continue;
    dc.selectPen({.color = kBlack, .width = i + 1});
    const int middle = r.top + r.height() / 2;
    dc.moveTo(r.left, middle);
    dc.lineTo(r.right, middle);
  }
}

int checkedWidth(WindowHandle dialog) {
  for (int i = 0; i < kWidths; ++i)
    if (isButtonChecked(dialog, LINEWIDTH_1 + i)) return i + 1;
  // With no button checked the thinnest line is taken, so the result stays within 1 to 4.
  return 1;
}

void fill(WindowHandle dialog) {
  // Width 3 checks LINEWIDTH_1 + 2; the last two ids bound the group that is cleared.
  checkRadioButton(dialog, LINEWIDTH_1, LINEWIDTH_4,
                   LINEWIDTH_1 + lineWidthAtOpen(database(dialog)) - 1);
}

void pressOk(WindowHandle dialog) {
  storeLineWidth(database(dialog), checkedWidth(dialog));
  endDialog(dialog, 1);
}

std::intptr_t LINEWIDTHDLGPROC(WindowHandle dialog, const Message& message) {
  if (message.kind == MessageKind::kPaint) {
    paintSamples(dialog, *message.dc);
    return 1;
  }
  if (message.kind == MessageKind::kCommand && message.id >= LINEWIDTH_1 &&
      message.id <= LINEWIDTH_4) {
    // The samples stand between the buttons and split their group, so the
    // choice is made exclusive here.
    checkRadioButton(dialog, LINEWIDTH_1, LINEWIDTH_4, message.id);
    // Has the samples painted again after the choice.
    invalidate(dialog);
    return 1;
  }
  return dialogButtonMessage(
      dialog, message, {.fill = fill, .okId = LINEWIDTH_OK, .pressOk = pressOk, .cancelId = LINEWIDTH_CANCEL});
}

}  // namespace

bool lineWidthDialog(WindowHandle owner, Database& db) {
  // pressOk ends the dialog with 1, so any other result means nothing was stored.
  return dialogBox(owner, "LineWidthDlgBox", LINEWIDTHDLGPROC, db) == 1;
}

}  // namespace tav
