/*
 * Lays a whole ancestor or descendant chart out in the printer's chart font and cuts it into
 * framed sheets. Both print-outs take the same path: startRun measures the chart area and selects
 * the chart font, a copy of the chart is measured or laid out again, and printSheets walks the
 * grid, calling back into the chart's painter for each sheet. The one DC keeps its font and origin
 * from step to step, so the order of selecting, measuring and drawing matters throughout.
 */
#include "charts/chart_print.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <functional>

#include "printing/list_page.h"
#include "resources/messages.h"
#include "resources/show_message.h"
#include "store/database.h"
#include "store/person_text.h"

namespace tav {
namespace {

constexpr int kFrameGap = 2;  // between the frame and the chart area, device units

// Multiplies before dividing, so only the final fraction is dropped: 250 thousandths at 203 dots
// per inch are 50750 / 1000, hence 50 units.
int deviceUnits(int thousandths, int dotsPerInch) {
  const std::int64_t units = std::int64_t{thousandths} * dotsPerInch / 1000;
  return static_cast<int>(std::clamp<std::int64_t>(units, INT_MIN, INT_MAX));
}

// Leaves `font` selected in `dc`; a caller that goes on to chart text must select the chart font
// again.
int lineHeightOf(DC& dc, const FontDescription& font) {
  dc.selectFont(font);
  return dc.textMetrics().lineHeight();
}

// One print-out's sheets: what every sheet shares.
struct SheetRun {
  PrintDevice& device;
  PrintJob& job;
  Database& db;
  const ChartPrintSettings& settings;
  ChartSheet sheet;
  std::string title;  // empty without headers
  Pen pen;
};

// Draws the part `window` (chart units) of the chart with the chart area's
// top left at `areaTopLeft` on the device.
using DrawSheet = std::function<void(DC& dc, const Rect& window, Point areaTopLeft)>;

// The sheet's measures and the chart pen, with the chart font selected for
// the layout; nothing after message 140 when the borders leave no chart
// area on this printer's page.
std::optional<SheetRun> startRun(PrintDevice& device, PrintJob& job, Database& db,
                                 const ChartPrintSettings& settings, std::string_view what) {
  job.setProgressDetail("calculating");
  SheetRun run{device, job, db, settings, {}, {}, {}};
  run.sheet = measureChartSheet(device.dc(), device.fonts(), device.info(), settings);
  if (!run.sheet.hasArea()) {
    showMessage(db.host(), db.owner(), MSG_BAD_BORDER);
    return std::nullopt;
  }
  if (settings.headers) run.title = fieldText(db.header.title) + " - " + std::string(what);
  // The line-width setting is taken as it stands, in the printer's units.
  run.pen = {kBlack, std::max(1, static_cast<int>(db.header.chartLineWidth)), PenStyle::kSolid};
  // Measuring the sheet left the title or footer font selected; without this line the callers
  // would size their boxes in it.
  device.dc().selectFont(device.fonts().chart);
  return run;
}

// Works in plain device coordinates and outside the chart area, so it has to run with the window
// origin at (0, 0) and before the clip is set.
void drawFurniture(SheetRun& r, DC& dc, int row, int column) {
  const ChartSheet& s = r.sheet;
  const PrintFonts& fonts = r.device.fonts();
  dc.setBackgroundMode(BackgroundMode::kTransparent);
  dc.setTextColor(kBlack);
  if (r.settings.headers) {
    dc.selectFont(fonts.title);
    const int x = s.left + s.width / 2 - dc.textExtent(r.title).cx / 2;
    // A title wider than the chart area is left out rather than cut.
    if (x >= s.left) dc.textOut(x, s.headerY, r.title);
  }
  if (r.settings.footers) {
    dc.selectFont(fonts.footer);
    dc.textOut(s.left - kFrameGap, s.footerY, printFooterText(r.db));
    const std::string name = sheetName(row, column);
    dc.textOut(s.left + s.width + kFrameGap - dc.textExtent(name).cx, s.footerY, name);
  }
  dc.selectPen(r.pen);
  dc.selectBrush({kWhite, true});
  dc.rectangle({s.left - kFrameGap, s.top - kFrameGap, s.left + s.width + kFrameGap,
                s.top + s.height + kFrameGap});
}

// The sheets from 1A on, row by row; the document ended or aborted.
int printSheets(SheetRun& r, std::string_view documentName, ChartExtent extent,
                const DrawSheet& draw) {
  Printer& printer = r.device.printer();
  DC& dc = r.device.dc();
  PrintJob& job = r.job;
  const ChartSheet& s = r.sheet;
  job.setProgressDetail("printing");
  printer.setAbortCallback([&job] { return job.abortProcedure(); });
  if (!printer.startDocument(job.documentName(documentName))) return 0;
  int sheets = 0;
  bool whole = true;
  // A column that would start at or past the chart's right edge moves on to the next row, and a
  // row starting at or past its bottom ends the loop. A chart of 2500 by 1500 on areas of 1000 by
  // 1000 has columns at 0, 1000 and 2000 in rows 0 and 1: six sheets, 1A to 2C.
  for (int row = 0, column = 0;;) {
    const std::int64_t x0 = std::int64_t{column} * s.width;
    const std::int64_t y0 = std::int64_t{row} * s.height;
    if (x0 >= extent.width) {
      ++row;
      column = 0;
      continue;
    }
    if (y0 >= extent.height) break;
    if (!printer.startPage()) {
      whole = false;
      break;
    }
    drawFurniture(r, dc, row, column);
    dc.setClip({s.left, s.top, s.left + s.width, s.top + s.height});
    const Rect window{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x0) + s.width,
                      static_cast<int>(y0) + s.height};
    dc.selectFont(r.device.fonts().chart);
    draw(dc, window, {s.left, s.top});
    // Both draw callbacks move the origin for their sheet; the next sheet's furniture needs it
    // back at zero.
    dc.setWindowOrigin({0, 0});
    dc.clearClip();
    if (!printer.endPage()) {
      whole = false;
      break;
    }
    ++sheets;
    if (job.aborted()) break;
    ++column;
  }
  // The tests run left to right, so endDocument is called only when no page failed and nothing was
  // cancelled. If it fails as well, the document is aborted and the sheets already counted are
  // reported as 0.
  if (!whole || job.aborted() || !printer.endDocument()) {
    printer.abortDocument();
    return 0;
  }
  return sheets;
}

}  // namespace

std::optional<int> readChartPercent(std::string_view text) {
  // Three digits keep `value` at 999 or below. Leading zeros count towards the length: "075" reads
  // as 75, "0075" is refused.
  if (text.empty() || text.size() > 3) return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value <= 4) return std::nullopt;
  return value;
}

PageBorders chartBorders(const ChartBorderLengths& lengths, const PrinterInfo& info) {
  PageBorders b;
  b.top = deviceUnits(lengths.top, info.dotsPerInchY);
  b.bottom = deviceUnits(lengths.bottom, info.dotsPerInchY);
  b.left = deviceUnits(lengths.left, info.dotsPerInchX);
  b.right = deviceUnits(lengths.right, info.dotsPerInchX);
  return b;
}

// Takes the furniture off the page first, then the frame gap on all sides. With a page of 5100 by
// 6600, borders 300 top and 150 elsewhere, a title line of 60 and a footer line of 40, the title
// stands at 300, the footer at 6370, and the area starts at (152, 362), 4796 wide and 6006 high.
// Its frame ends at 362 + 6006 + 2 = 6370, just where the footer begins.
ChartSheet chartSheet(const PrinterInfo& info, const ChartPrintSettings& settings, int titleLine,
                      int footerLine) {
  const PageBorders& b = settings.borders;
  // In 64 bits: borders may be as large as an int holds.
  std::int64_t top = b.top;
  std::int64_t width = std::int64_t{info.pageWidth} - b.right - b.left;
  std::int64_t height = std::int64_t{info.pageHeight} - b.bottom - b.top;
  ChartSheet s;
  if (settings.headers) {
    s.headerY = b.top;
    top += titleLine;
    height -= titleLine;
  }
  if (settings.footers) {
    height -= 2 * std::int64_t{footerLine};
    s.footerY = static_cast<int>(std::clamp<std::int64_t>(top + height, INT_MIN, INT_MAX));
  }
  width -= 2 * kFrameGap;
  height -= 2 * kFrameGap;
  // The area's members are still 0 here, which is how hasArea() reports the refusal.
  if (width <= 0 || height <= 0) return s;
  s.left = b.left + kFrameGap;
  s.top = static_cast<int>(top + kFrameGap);
  s.width = static_cast<int>(width);
  s.height = static_cast<int>(height);
  return s;
}

ChartSheet measureChartSheet(DC& dc, const PrintFonts& fonts, const PrinterInfo& info,
                             const ChartPrintSettings& settings) {
  return chartSheet(info, settings, lineHeightOf(dc, fonts.title), lineHeightOf(dc, fonts.footer));
}

std::string sheetName(int row, int column) {
  return "Sheet " + std::to_string(row + 1) + static_cast<char>('A' + column);
}

// The height doubles its `T` share with each step of `deepest`: with deepest 3, T 20 and lh 16 it
// is 160 + 56 + 32 = 248. The 64-bit operands keep the shift from outgrowing an int.
ChartExtent ancestorChartExtent(const AncestorGeometry& g) {
  const std::int64_t n = g.deepest;
  return {(n + 1) * g.W + g.L,
          (std::int64_t{g.T} << n) + std::int64_t{7} * g.lh / 2 + std::int64_t{2} * g.lh};
}

int printAncestorSheets(PrintDevice& device, PrintJob& job, Database& db, const AncestorList& list,
                        const ChartPrintSettings& settings) {
  std::optional<SheetRun> run = startRun(device, job, db, settings, "Ancestor Chart");
  if (!run) return 0;
  DC& dc = device.dc();
  // The window's widths were measured in the screen's font; the paper's
  // boxes are measured afresh in the printer's, on a copy of the list.
  AncestorList paper = list;
  measureAncestorList(paper, dc);
  const AncestorGeometry g = ancestorGeometry(dc, paper.maxText, paper.deepest);
  AncestorPaint paint;
  paint.penWidth = run->pen.width;
  paint.fill = false;
  return printSheets(*run, "Ancestor Chart", ancestorChartExtent(g),
                     [&](DC& sheet, const Rect& window, Point at) {
                       // The ancestor painter draws in whole-chart coordinates, so the origin
                       // carries the sheet's offset too: with areas 4796 wide starting at 152,
                       // column 1 gets origin 4644, and chart x 4796 lands on 152.
                       sheet.setWindowOrigin({window.left - at.x, window.top - at.y});
                       paint.only = window;
                       paintAncestorChart(sheet, paper, g, paint);
                     });
}

int printDescendantSheets(PrintDevice& device, PrintJob& job, Database& db,
                          const DescendantChart& chart, const ChartPrintSettings& settings) {
  std::optional<SheetRun> run = startRun(device, job, db, settings, "Descendant Chart");
  if (!run) return 0;
  // Layout and painting both write into the chart (boxes, rows, hits), so they get a copy.
  DescendantChart paper = chart;
  if (!layoutDescendantChart(db.host(), db.owner(), paper, device.dc())) return 0;
  DescendantPaint paint;
  paint.penWidth = run->pen.width;
  paint.fill = false;
  return printSheets(*run, "Descendant Chart", {paper.width, paper.height},
                     [&](DC& sheet, const Rect& window, Point at) {
                       // Unlike the ancestor painter, this one already puts the view's top left at
                       // (0, 0), so only the area's place on the page is added.
                       sheet.setWindowOrigin({-at.x, -at.y});
                       paint.view = window;
                       paintDescendantChart(paper, sheet, paint);
                     });
}

}  // namespace tav
