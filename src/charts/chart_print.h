#pragma once
// The charts on paper, without a window: the whole chart laid out in the
// printer's chart font at the chosen size and cut into sheets that rebuild
// it when laid side by side. Each sheet is the chart area inside the
// borders, framed, with the chart's title above and a footer naming the
// sheet ("Sheet 2C": row 2, column 3) below. The print dialogs, the tool
// and the tests run these on their printers.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "charts/ancestor_chart.h"
#include "charts/descendant_chart.h"
#include "printing/print_job.h"
#include "printing/printer.h"

namespace tav {

class Database;

// What the print dialogs offer before the user changes it.
inline constexpr int kChartPercentDefault = 75;
// The borders as lengths, thousandths of an inch.
struct ChartBorderLengths {
  int top = 500, bottom = 250, left = 250, right = 250;
};

struct ChartPrintSettings {
  int percent = kChartPercentDefault;  // of the print chart font's size
  PageBorders borders;                 // device units
  bool headers = true;                 // the chart's title above the frame
  bool footers = true;                 // the footer with the sheet's name below it
};

// The size as typed: a whole number above 4 that the field's three digits
// hold; nothing when it is not (message 139 is the caller's).
std::optional<int> readChartPercent(std::string_view text);

// The borders in device units of a printer of `info`'s resolution. The
// products are taken in 64 bits: a million inches at 1200 dots per inch
// outgrow 32. Lengths beyond any page come out as the largest int.
PageBorders chartBorders(const ChartBorderLengths& lengths, const PrinterInfo& info);

// Where a sheet's chart area stands, device units, and its furniture.
struct ChartSheet {
  int left = 0, top = 0, width = 0, height = 0;  // inside the frame
  int headerY = 0;                               // the title's top; 0 without headers
  int footerY = 0;                               // the footer's top; 0 without footers
  // Borders that leave no chart area would never let the sheets cover the
  // chart; the print dialogs refuse them with message 140.
  bool hasArea() const { return width > 0 && height > 0; }
};
// The sheet for borders and furniture on the page of `info`, with the title
// and footer lines `titleLine` and `footerLine` high.
ChartSheet chartSheet(const PrinterInfo& info, const ChartPrintSettings& settings, int titleLine,
                      int footerLine);
// The same with the title and footer fonts measured on `dc`.
ChartSheet measureChartSheet(DC& dc, const PrintFonts& fonts, const PrinterInfo& info,
                             const ChartPrintSettings& settings);

// "Sheet 1A" for row 0, column 0; the letters go on past 'Z' in the
// character set, as wide charts need.
std::string sheetName(int row, int column);

// The chart's extent in the font selected in `dc`, which the sheets cover.
struct ChartExtent {
  std::int64_t width = 0, height = 0;
};
ChartExtent ancestorChartExtent(const AncestorGeometry& g);

// The print-outs. The job's progress says "(calculating)" while the chart
// is measured and laid out in the printer's chart font, then "(printing)";
// the sheets follow row by row, each row column by column, and the job
// stops after the sheet during which Cancel was pressed. The chart given
// is left as it was: the window keeps its own layout and widths. The number
// of sheets of a document that ended whole; 0 when nothing was printed (a
// refused document or page, Cancel, or message 140 for borders that leave
// no chart area).
int printAncestorSheets(PrintDevice& device, PrintJob& job, Database& db, const AncestorList& list,
                        const ChartPrintSettings& settings);
int printDescendantSheets(PrintDevice& device, PrintJob& job, Database& db,
                          const DescendantChart& chart, const ChartPrintSettings& settings);

}  // namespace tav
