// taviolin-tool chart: a person's ancestor or descendant chart written to a
// PDF file as the chart windows print it, in sheets at the chosen size,
// without a display.
#include <iostream>
#include <optional>
#include <string>

#include "app/tool_args.h"
#include "app/tool_host.h"
#include "app/tool_verbs.h"
#include "charts/ancestor_chart.h"
#include "charts/chart_print.h"
#include "charts/descendant_chart.h"
#include "platform/print.h"
#include "printing/print_job.h"
#include "printing/printer.h"
#include "resources/messages.h"
#include "resources/show_message.h"
#include "store/database.h"

namespace tav {
namespace {

// The chart of `refno` on the device's sheets; the sheets printed, 0 when
// there was nothing to print or the file failed (its message shown).
int printChartOf(Database& db, Host& host, PrintDevice& device, int refno, bool ancestors,
                 const ChartPrintSettings& settings) {
  PrintJob job;
  if (ancestors) {
    DC& dc = device.dc();
    dc.selectFont(device.fonts().chart);
    AncestorList list;
    if (!makeAncestorChart(db, host, 0, dc, refno,
                           ancestorGenerations(db.header.ancestorGenerations), list))
      return 0;
    return printAncestorSheets(device, job, db, list, settings);
  }
  DescendantChart chart;
  if (!collectDescendantChart(db, host, 0, refno,
                              descendantGenerations(db.header.descendantGenerations), chart))
    return 0;
  return printDescendantSheets(device, job, db, chart, settings);
}

}  // namespace

int runChart(int argc, char** argv) {
  auto args =
      parseToolArgs(argc, argv, {"size"}, {"ancestors", "descendants", "no-headers", "no-footers"});
  if (!args || args->positional.size() != 3 || args->has("ancestors") == args->has("descendants"))
    return toolUsage();
  const std::optional<int> refno = parseWholeNumber(args->positional[1], 1, 32767);
  if (!refno) return toolUsage();
  ToolHost host;
  ChartPrintSettings settings;
  if (const std::optional<std::string> size = args->value("size")) {
    const std::optional<int> percent = readChartPercent(*size);
    if (!percent) {
      showMessage(host, 0, MSG_BAD_PERCENTAGE);
      return kExitFailure;
    }
    settings.percent = *percent;
  }
  settings.headers = !args->has("no-headers");
  settings.footers = !args->has("no-footers");
  if (!startPrintingWithoutDisplay()) return toolFailure("printing is not available");

  Database db(host);
  if (!openForTool(db, args->positional[0])) return kExitFailure;
  if (db.personFree(*refno)) {
    db.closeDatabase();
    return toolFailure("there is no person " + std::to_string(*refno));
  }
  PrintDevice device(openPdfPrinter(args->positional[2]), db.header.fonts, settings.percent);
  if (!device.fontsUsable()) {
    showMessage(host, 0, MSG_NO_PRINTER_FONT);
    db.closeDatabase();
    return kExitFailure;
  }
  // The borders the print dialogs offer before they are changed.
  settings.borders = chartBorders({}, device.info());
  const int sheets = printChartOf(db, host, device, *refno, args->has("ancestors"), settings);
  db.closeDatabase();
  if (sheets <= 0) return kExitFailure;
  std::cout << "Sheets printed: " << sheets << "\n";
  return 0;
}

}  // namespace tav
