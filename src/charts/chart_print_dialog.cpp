/*
 * Runs a chart's print dialog and hands the accepted settings to the sheet printing. printChart
 * keeps one ChartPrintDialog on its stack and passes it to the dialog box, whose procedure fetches
 * it back for each message. The control table in that state is what lets the same code serve both
 * dialogs. Settings enter the state in pressOk, after its checks, and the print step given to
 * runPrintCommand reads them from there.
 */
#include "charts/chart_print_dialog.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "printing/print_command.h"
#include "printing/print_dialog.h"
#include "resources/dialogue.h"
#include "resources/show_message.h"
#include "resources/strings.h"
#include "shell/measurement.h"
#include "store/database.h"
#include "ui/session.h"

namespace tav {
namespace {

// The borders stand here as left, right, top, bottom, while ChartBorderLengths starts with top and
// bottom; the tables below are filled by position and must follow this order.
struct ChartPrintControls {
  PrintDialogControls printer;
  int left, right, top, bottom;
  int headers, footers, size;
  int ok, cancel;
};

constexpr ChartPrintControls kAncestorControls{
    {PRINTANCEST_PRINTER, PRINTANCEST_WIDTH, PRINTANCEST_HEIGHT, PRINTANCEST_DEVICE_MODE},
    PRINTANCEST_LEFT,
    PRINTANCEST_RIGHT,
    PRINTANCEST_TOP,
    PRINTANCEST_BOTTOM,
    PRINTANCEST_HEADERS,
    PRINTANCEST_FOOTERS,
    PRINTANCEST_SIZE,
    PRINTANCEST_OK,
    PRINTANCEST_CANCEL};
constexpr ChartPrintControls kDescendantControls{
    {PRINTDESC_PRINTER, PRINTDESC_WIDTH, PRINTDESC_HEIGHT, PRINTDESC_DEVICE_MODE},
    PRINTDESC_LEFT,
    PRINTDESC_RIGHT,
    PRINTDESC_TOP,
    PRINTDESC_BOTTOM,
    PRINTDESC_HEADERS,
    PRINTDESC_FOOTERS,
    PRINTDESC_SIZE,
    PRINTDESC_OK,
    PRINTDESC_CANCEL};

// A dialog's state while it is open.
struct ChartPrintDialog {
  Session& session;
  const ChartPrintControls& controls;
  // Keeps its defaults when the dialog is cancelled.
  ChartPrintSettings settings;  // what O&K accepted
};

PrintDialogPrinter dialogPrinter(const ChartPrintDialog& s) {
  return {s.session, nullptr, s.controls.printer};
}

bool init(ChartPrintDialog& s, WindowHandle dialog) {
  if (!initPrintDialog(dialogPrinter(s), dialog)) return false;
  const ChartPrintControls& c = s.controls;
  // readBorders must parse with the same flag, or a length shown in one unit would be read back in
  // the other.
  const bool cm = s.session.db.unitsCentimetres;
  const ChartBorderLengths lengths;
  setItemText(dialog, c.top, measurementText(lengths.top, cm));
  setItemText(dialog, c.bottom, measurementText(lengths.bottom, cm));
  setItemText(dialog, c.left, measurementText(lengths.left, cm));
  setItemText(dialog, c.right, measurementText(lengths.right, cm));
  setItemText(dialog, c.size, std::to_string(kChartPercentDefault));
  checkButton(dialog, c.headers, true);
  checkButton(dialog, c.footers, true);
  return true;
}

// The four borders in the order they are checked; false after message 140.
bool readBorders(ChartPrintDialog& s, WindowHandle dialog, ChartBorderLengths& lengths) {
  const ChartPrintControls& c = s.controls;
  const std::pair<int, int*> fields[] = {{c.top, &lengths.top},
                                         {c.bottom, &lengths.bottom},
                                         {c.left, &lengths.left},
                                         {c.right, &lengths.right}};
  // Stops at the first refused length, so several bad borders give one message. A negative result
  // is the refusal; 0 passes as a border. Lengths read before a refusal stay written, and pressOk
  // drops them.
  for (const auto& [id, length] : fields) {
    *length = parseMeasurement(itemText(dialog, id), s.session.db.unitsCentimetres);
    if (*length < 0) {
      showMessage(s.session.host, dialog, MSG_BAD_BORDER);
      return false;
    }
  }
  return true;
}

// Checks the size, then the four lengths, then whether they fit the page together. Each refusal
// returns without endDialog, so the dialog stays open with what was typed.
void pressOk(ChartPrintDialog& s, WindowHandle dialog) {
  Session& session = s.session;
  const ChartPrintControls& c = s.controls;
  const std::optional<int> percent = readChartPercent(itemText(dialog, c.size));
  if (!percent) {
    showMessage(session.host, dialog, MSG_BAD_PERCENTAGE);
    return;
  }
  ChartBorderLengths lengths;
  if (!readBorders(s, dialog, lengths)) return;
  // The page, resolution and furniture fonts of the printer as it is now
  // decide whether the borders leave any room for the chart.
  std::unique_ptr<Printer> printer = printerIC(session, dialog);
  if (printer == nullptr) return;
  const PrinterInfo info = printer->info();
  ChartPrintSettings settings;
  settings.percent = *percent;
  settings.borders = chartBorders(lengths, info);
  settings.headers = isButtonChecked(dialog, c.headers);
  settings.footers = isButtonChecked(dialog, c.footers);
  // The title and footer lines take height from the chart area, so their fonts are made for this
  // printer's resolution and the size just typed before the area is measured.
  const PrintFonts fonts = makePrintFonts(session.db.header.fonts, info.dotsPerInchY, *percent);
  // Lengths that are fine one by one can still fail here: left and right borders of 4250 at 600
  // dots per inch are 2550 units each, and on a page 5100 wide nothing is left.
  if (!measureChartSheet(printer->dc(), fonts, info, settings).hasArea()) {
    showMessage(session.host, dialog, MSG_BAD_BORDER);
    return;
  }
  // Stored only after the last check, so a refused O&K leaves the state untouched.
  s.settings = settings;
  endDialog(dialog, 1);
}

std::intptr_t chartPrintDialog(WindowHandle dialog, const Message& message) {
  ChartPrintDialog* s = dialogState<ChartPrintDialog>(dialog);
  // Without its state the dialog has no control numbers to compare, so the message is left
  // unhandled.
  if (s == nullptr) return 0;
  switch (message.kind) {
    case MessageKind::kInitDialog:
      if (!init(*s, dialog)) endDialog(dialog, 0);
      return 1;
    case MessageKind::kCommand:
      // The printer's own controls are offered the command first; what they take never reaches O&K
      // or Cancel.
      if (printDialogCommand(dialogPrinter(*s), dialog, message.id)) return 1;
      if (message.id == s->controls.ok) pressOk(*s, dialog);
      if (message.id == s->controls.cancel) endDialog(dialog, 0);
      return 1;
    default:
      return 0;
  }
}

using PrintSheets = std::function<void(PrintDevice&, PrintJob&, const ChartPrintSettings&)>;

// The dialog and print steps capture `state`, `percent` and the caller's chart by reference. They
// hold only while this call runs, so neither step may be kept for later.
void printChart(Session& session, WindowHandle owner, std::string_view dialogName,
                DialogProc procedure, const ChartPrintControls& controls, MessageId progress,
                const PrintSheets& printOut) {
  ChartPrintDialog state{session, controls, {}};
  int percent = kChartPercentDefault;
  runPrintCommand(session, owner,
                  {.order = PrintCommand::Order::kDialogFirst,
                   .chosenPercent = &percent,
                   .dialog =
                       [&](WindowHandle dialogOwner, PrintDevice*) {
                         // Any result but 1 counts as a cancelled dialog.
                         const int result =
                             dialogBox(dialogOwner, dialogName, procedure, state) == 1 ? 1 : 0;
                         // Copied out before the step returns, since runPrintCommand is given the
                         // size through the pointer `chosenPercent`, not through the settings.
                         percent = state.settings.percent;
                         return result;
                       },
                   .progressText = std::string(res::stringText(progress)),
                   .printOut = [&](PrintDevice& device,
                                   PrintJob& job) { printOut(device, job, state.settings); }});
}

}  // namespace

// Adds nothing of its own: the state passed by printChart, not the procedure, decides which
// control numbers apply.
std::intptr_t PRINTANCESTDLGPROC(WindowHandle dialog, const Message& message) {
  return chartPrintDialog(dialog, message);
}

std::intptr_t PRINTDESCDLGPROC(WindowHandle dialog, const Message& message) {
  return chartPrintDialog(dialog, message);
}

// `list` is only read; printAncestorSheets measures a copy, so the window's widths survive the
// print-out.
void printAncestorChart(Session& session, WindowHandle window, const AncestorList& list) {
  printChart(session, window, "PrintAncestDlgBox", PRINTANCESTDLGPROC, kAncestorControls,
             MSG_PRINTING_ANCESTOR_CHART,
             [&](PrintDevice& device, PrintJob& job, const ChartPrintSettings& settings) {
               printAncestorSheets(device, job, session.db, list, settings);
             });
}

void printDescendantChart(Session& session, WindowHandle window, const DescendantChart& chart) {
  printChart(session, window, "PrintDescDlgBox", PRINTDESCDLGPROC, kDescendantControls,
             MSG_PRINTING_DESCENDANT_CHART,
             [&](PrintDevice& device, PrintJob& job, const ChartPrintSettings& settings) {
               printDescendantSheets(device, job, session.db, chart, settings);
             });
}

}  // namespace tav
