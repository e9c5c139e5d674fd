// The charts on paper, on the recording printer: the sheet geometry, the
// sheets a chart needs and their names, what each sheet shows of the chart,
// and how a job ends.
#include "charts/chart_print.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/print.h"
#include "resources/messages.h"
#include "support/family.h"
#include "support/recording_dc.h"
#include "support/recording_printer.h"

namespace tav::test {
namespace {

using End = PrintedDocument::End;

TEST(ChartPrintSettings, TheSizeIsAWholeNumberAboveFourOfAtMostThreeDigits) {
  const struct {
    const char* typed;
    std::optional<int> percent;
  } cases[] = {
      {"75", 75},
      {"5", 5},
      {"4", std::nullopt},
      {"0", std::nullopt},
      {"", std::nullopt},
      {"999", 999},
      {"1000", std::nullopt},
      {"7a", std::nullopt},
      {"-5", std::nullopt},
      {" 75", std::nullopt},
      {"005", 5},
  };
  for (const auto& c : cases) EXPECT_EQ(readChartPercent(c.typed), c.percent) << c.typed;
}

TEST(ChartPrintSettings, BordersBecomeDeviceUnitsWithoutOverflow) {
  const PrinterInfo info{"P", 2550, 3300, 2450, 3200, 300, 600};
  const PageBorders standard = chartBorders({}, info);
  EXPECT_EQ(standard.top, 300) << "half an inch down at 600 dots per inch";
  EXPECT_EQ(standard.bottom, 150);
  EXPECT_EQ(standard.left, 75);
  EXPECT_EQ(standard.right, 75);
  // A million inches (what a border field takes) at 1200 dots per inch
  // outgrows 32 bits on the way.
  const PrinterInfo fine{"P", 10200, 13200, 9800, 12800, 1200, 1200};
  const PageBorders huge = chartBorders({1000000000, 0, 1000000000, 0}, fine);
  EXPECT_EQ(huge.top, 1200000000);
  EXPECT_EQ(huge.left, 1200000000);
  EXPECT_EQ(huge.bottom, 0);
  ChartPrintSettings settings;
  settings.borders = huge;
  EXPECT_FALSE(chartSheet(fine, settings, 50, 40).hasArea());
}

// A page of 1000 by 2000 units, a title line of 50 and footer lines of 40.
TEST(ChartSheetGeometry, TheFurnitureAndTheFrameTakeTheirShareOfTheBorderedPage) {
  const PrinterInfo info{"P", 1100, 2100, 1000, 2000, 100, 100};
  struct Case {
    bool headers, footers;
    ChartSheet sheet;
  } cases[] = {
      // left, top, width, height, headerY, footerY
      {true, true, {32, 252, 926, 1596, 200, 1850}},
      {false, true, {32, 202, 926, 1646, 0, 1850}},
      {true, false, {32, 252, 926, 1676, 200, 0}},
      // Without either the chart gains one title line and two footer lines.
      {false, false, {32, 202, 926, 1726, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.headers) + std::to_string(c.footers));
    ChartPrintSettings settings;
    settings.borders = {30, 40, 200, 70};
    settings.headers = c.headers;
    settings.footers = c.footers;
    const ChartSheet s = chartSheet(info, settings, 50, 40);
    EXPECT_EQ(s.left, c.sheet.left);
    EXPECT_EQ(s.top, c.sheet.top);
    EXPECT_EQ(s.width, c.sheet.width);
    EXPECT_EQ(s.height, c.sheet.height);
    EXPECT_EQ(s.headerY, c.sheet.headerY);
    EXPECT_EQ(s.footerY, c.sheet.footerY);
    EXPECT_TRUE(s.hasArea());
  }
}

TEST(ChartSheetGeometry, BordersThatLeaveNoChartAreaAreFound) {
  const PrinterInfo info{"P", 1100, 2100, 1000, 2000, 100, 100};
  struct Case {
    PageBorders borders;  // left, right, top, bottom
    bool area;
  } cases[] = {
      {{500, 495, 0, 0}, true},   // one unit across is left inside the frame
      {{500, 496, 0, 0}, false},  // the frame takes the last four
      {{600, 600, 0, 0}, false},  // beyond the page
      {{0, 0, 1000, 865}, true},  // title and footers: 50 + 80, the frame 4
      {{0, 0, 1000, 866}, false}, {{0, 0, 3000, 0}, false},
      {{-100, 0, 0, 0}, true},  // negative borders cannot be typed, but do no harm
  };
  for (const Case& c : cases) {
    ChartPrintSettings settings;
    settings.borders = c.borders;
    EXPECT_EQ(chartSheet(info, settings, 50, 40).hasArea(), c.area)
        << c.borders.left << " " << c.borders.right << " " << c.borders.top << " "
        << c.borders.bottom;
  }
}

TEST(ChartSheetGeometry, SheetsAreNamedByRowAndColumnLetter) {
  EXPECT_EQ(sheetName(0, 0), "Sheet 1A");
  EXPECT_EQ(sheetName(1, 2), "Sheet 2C");
  EXPECT_EQ(sheetName(11, 25), "Sheet 12Z");
  EXPECT_EQ(sheetName(0, 26), "Sheet 1[") << "past Z the letters go on in the character set";
}

// Kim and three generations above her, all recorded, each with a name and
// a birth year of their own ("Father2, Alc", "(born 1948)").
int pedigree(Family& f) {
  const int kim = f.person("Child", "Kim", 'F').born(2000);
  std::vector<int> row{kim};
  for (int g = 1; g < 4; ++g) {
    std::vector<int> parents;
    for (int c : row) {
      const int i = static_cast<int>(parents.size());
      const std::string letter(1, static_cast<char>('a' + i));
      const int father =
          f.person("Father" + std::to_string(g), "Al" + letter, 'M').born(2000 - 25 * g - i);
      const int mother =
          f.person("Mother" + std::to_string(g), "Bo" + letter, 'F').born(1999 - 25 * g - i);
      PersonRef(f, c).parents(father, mother);
      parents.push_back(father);
      parents.push_back(mother);
    }
    row = parents;
  }
  return kim;
}

// The footer's sheet name on a page, or "" without one.
std::string sheetOn(const Drawing& page) {
  for (const DrawnText& t : page.texts)
    if (t.text.rfind("Sheet ", 0) == 0) return t.text;
  return "";
}

class ChartPrintTest : public ::testing::Test {
 protected:
  // The size at which the chart measures an even number of units both ways
  // (1360 by 2184 on the recording printer), so that it can be exactly twice
  // a chart area.
  static constexpr int kPercent = 96;
  ChartPrintTest() {
    kim = pedigree(f);
    device = std::make_unique<PrintDevice>(openDefaultPrinter(), f.db.header.fonts, kPercent);
    RecordingDC dc;
    dc.selectFont(device->fonts().chart);
    EXPECT_TRUE(makeAncestorChart(f.db, f.host, 0, dc, kim, 4, list));
  }
  // The extent of the chart in the printer's chart font.
  ChartExtent extent() {
    DC& dc = device->dc();
    dc.selectFont(device->fonts().chart);
    AncestorList measured = list;
    measureAncestorList(measured, dc);
    return ancestorChartExtent(ancestorGeometry(dc, measured.maxText, measured.deepest));
  }
  int lineOf(const FontDescription& font) {
    device->dc().selectFont(font);
    return device->dc().textMetrics().lineHeight();
  }
  // Settings whose chart area is `width` by `height`, at 102 from the
  // page's top left inside the frame, with no title and the footer's lines
  // below it when `footers`.
  ChartPrintSettings areaOf(std::int64_t width, std::int64_t height, bool footers = true) {
    ChartPrintSettings s;
    s.headers = false;
    s.footers = footers;
    const PrinterInfo& info = device->info();
    s.borders = {100, info.pageWidth - 100 - 4 - static_cast<int>(width), 100,
                 info.pageHeight - 100 - 4 - static_cast<int>(height) -
                     (footers ? 2 * lineOf(device->fonts().footer) : 0)};
    return s;
  }
  int print(const ChartPrintSettings& settings) {
    return printAncestorSheets(*device, job, f.db, list, settings);
  }
  std::vector<std::string> sheetNames() {
    std::vector<std::string> names;
    for (const Drawing& page : printer.documents.at(0).pages) names.push_back(sheetOn(page));
    return names;
  }

  Family f{60, 100, "The Childs"};
  RecordingPrinter printer;
  PrintJob job;
  std::unique_ptr<PrintDevice> device;
  AncestorList list;
  int kim = 0;
};

TEST_F(ChartPrintTest, ASmallChartPrintsOnOneSheetWithItsTitleFooterAndFrame) {
  ASSERT_EQ(print({}), 1);
  const PrintedDocument& d = printer.documents.at(0);
  EXPECT_EQ(d.name, "Kovabin 1 - Ancestor Chart");
  EXPECT_EQ(d.end, End::kEnded);
  const Drawing& page = d.pages.at(0);
  ASSERT_TRUE(page.findText("The Childs - Ancestor Chart"));
  EXPECT_EQ(sheetOn(page), "Sheet 1A");
  EXPECT_TRUE(page.findText("Taviolin"));
  const ChartSheet s =
      measureChartSheet(device->dc(), device->fonts(), device->info(), ChartPrintSettings{});
  ASSERT_FALSE(page.rects.empty());
  EXPECT_EQ(page.rects[0].rect,
            (Rect{s.left - 2, s.top - 2, s.left + s.width + 2, s.top + s.height + 2}))
      << "the frame";
  EXPECT_EQ(page.findText("The Childs - Ancestor Chart")->y, s.headerY);
  EXPECT_EQ(page.findText("Sheet 1A")->y, s.footerY);
  EXPECT_EQ(page.findText("Taviolin")->x, s.left - 2);
  EXPECT_EQ(job.line2(), "(printing)");
}

TEST_F(ChartPrintTest, AChartTwiceTheAreaTakesFourSheetsAndOneUnitMoreAddsAColumn) {
  const ChartExtent e = extent();
  ASSERT_EQ(e.width % 2, 0);
  ASSERT_EQ(e.height % 2, 0);
  struct Case {
    std::int64_t width, height;
    std::vector<std::string> sheets;
  } cases[] = {
      {e.width, e.height, {"Sheet 1A"}},
      {e.width / 2, e.height / 2, {"Sheet 1A", "Sheet 1B", "Sheet 2A", "Sheet 2B"}},
      {e.width / 2 - 1,
       e.height / 2,
       {"Sheet 1A", "Sheet 1B", "Sheet 1C", "Sheet 2A", "Sheet 2B", "Sheet 2C"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sheets.size());
    printer.documents.clear();
    const ChartPrintSettings settings = areaOf(c.width, c.height);
    EXPECT_EQ(print(settings), static_cast<int>(c.sheets.size()));
    EXPECT_EQ(sheetNames(), c.sheets);
  }
}

// Laid side by side the sheets rebuild the chart: every box text stands on
// its sheet where the chart has it, less the sheet's window; a box cut by an
// edge is on both sheets. At 999 percent on a fine printer the chart is far
// beyond 16 bits across and down.
TEST_F(ChartPrintTest, LaidSideBySideTheSheetsRebuildTheChart) {
  struct Case {
    int dotsPerInch, percent, columns, rows;
  } cases[] = {{300, kPercent, 3, 2}, {1200, 999, 6, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.percent);
    printer.documents.clear();
    const int d = c.dotsPerInch;
    printer.info = {"Recording printer", d * 17 / 2, d * 11, d * 49 / 6, d * 32 / 3, d, d};
    device = std::make_unique<PrintDevice>(openDefaultPrinter(), f.db.header.fonts, c.percent);
    // Where the chart has each text, in its own units.
    RecordingDC chartDC;
    chartDC.selectFont(device->fonts().chart);
    AncestorList measured = list;
    measureAncestorList(measured, chartDC);
    const AncestorGeometry g = ancestorGeometry(chartDC, measured.maxText, measured.deepest);
    AncestorPaint plain;
    plain.fill = false;
    paintAncestorChart(chartDC, measured, g, plain);
    std::map<std::string, Point> whole;
    for (const DrawnText& t : chartDC.texts) whole[t.text] = {t.x, t.y};
    ASSERT_EQ(whole.size(), 15u * 2) << "fifteen boxes of a name and its years";
    const ChartExtent e = ancestorChartExtent(g);
    if (c.percent == 999) {
      EXPECT_GT(std::min(e.width, e.height), 32767);
    }

    const int width = static_cast<int>((e.width + c.columns - 1) / c.columns);
    const int height = static_cast<int>((e.height + c.rows - 1) / c.rows);
    ASSERT_EQ(print(areaOf(width, height, false)), c.columns * c.rows);
    std::map<std::string, int> found;
    const std::vector<Drawing>& pages = printer.documents.at(0).pages;
    for (std::size_t n = 0; n < pages.size(); ++n) {
      const int column = static_cast<int>(n) % c.columns, row = static_cast<int>(n) / c.columns;
      ASSERT_EQ(pages[n].clips.at(0).rect, (Rect{102, 102, 102 + width, 102 + height}));
      for (const DrawnText& t : pages[n].texts) {
        const Point onChart{t.x - t.origin.x - 102 + column * width,
                            t.y - t.origin.y - 102 + row * height};
        ASSERT_TRUE(whole.count(t.text)) << t.text;
        EXPECT_EQ(onChart, whole[t.text]) << t.text << " on sheet " << n;
        ++found[t.text];
      }
      for (const DrawnLine& l : pages[n].lines) {
        // Every line drawn reaches into its sheet's window.
        const int x1 = std::min(l.from.x, l.to.x) - l.origin.x,
                  x2 = std::max(l.from.x, l.to.x) - l.origin.x;
        const int y1 = std::min(l.from.y, l.to.y) - l.origin.y,
                  y2 = std::max(l.from.y, l.to.y) - l.origin.y;
        EXPECT_TRUE(x1 <= 102 + width && x2 >= 102 && y1 <= 102 + height && y2 >= 102);
      }
    }
    for (const auto& [text, at] : whole) EXPECT_GE(found[text], 1) << text << " is on no sheet";
  }
}

// The boxes of the window were measured in the screen's font; on paper
// each generation stands one box width of the printer's font further right.
TEST_F(ChartPrintTest, PaperBoxesAreMeasuredInThePrintersFontAndTheWindowsWidthsStay) {
  std::vector<int> before;
  for (const AncestorEntry& e : list.entries) before.push_back(e.textWidth);
  // Smaller than the font the list was measured in, and larger.
  for (int percent : {50, 300}) {
    SCOPED_TRACE(percent);
    printer.documents.clear();
    device = std::make_unique<PrintDevice>(openDefaultPrinter(), f.db.header.fonts, percent);
    ChartPrintSettings settings;
    settings.percent = percent;
    ASSERT_GE(print(settings), 1);
    device->dc().selectFont(device->fonts().chart);
    const int cw = device->dc().textMetrics().averageCharWidth;
    const int widest = static_cast<int>(std::string("Father3, Ala").size()) * cw;
    const ChartSheet s = measureChartSheet(device->dc(), device->fonts(), device->info(), settings);
    const std::optional<DrawnText> father =
        printer.documents.at(0).pages.at(0).findText("Father1, Ala");
    ASSERT_TRUE(father);
    EXPECT_EQ(father->x - father->origin.x - s.left, widest * 6 / 5 + 4 * cw);
  }
  std::vector<int> after;
  for (const AncestorEntry& e : list.entries) after.push_back(e.textWidth);
  EXPECT_EQ(after, before);
}

TEST_F(ChartPrintTest, ATitleWiderThanTheChartAreaIsLeftOutAndTheFooterStays) {
  device->dc().selectFont(device->fonts().title);
  const int titleWidth = device->dc().textExtent("The Childs - Ancestor Chart").cx;
  for (const int width : {titleWidth, titleWidth - 2}) {
    SCOPED_TRACE(width);
    printer.documents.clear();
    ChartPrintSettings settings = areaOf(width, 3000);
    settings.headers = true;
    ASSERT_GE(print(settings), 1);
    const Drawing& page = printer.documents.at(0).pages.at(0);
    EXPECT_EQ(page.findText("Ancestor Chart").has_value(), width == titleWidth);
    EXPECT_EQ(sheetOn(page), "Sheet 1A");
    if (width == titleWidth) {
      EXPECT_EQ(page.findText("Ancestor Chart")->x, 102) << "centred on the chart area";
    }
  }
}

TEST_F(ChartPrintTest, WithoutHeadersAndFootersOnlyTheFrameSurroundsTheChart) {
  ChartPrintSettings bare;
  bare.headers = bare.footers = false;
  ASSERT_EQ(print(bare), 1);
  const Drawing& page = printer.documents.at(0).pages.at(0);
  EXPECT_FALSE(page.findText("Ancestor Chart"));
  EXPECT_FALSE(page.findText("Taviolin"));
  EXPECT_EQ(sheetOn(page), "");
  EXPECT_EQ(page.texts.size(), 15u * 2) << "the boxes alone";
  const ChartSheet s = measureChartSheet(device->dc(), device->fonts(), device->info(), bare);
  ASSERT_EQ(page.rects.size(), 1u) << "the frame, and no box filled";
  EXPECT_EQ(page.rects[0].rect.top, bare.borders.top);
  EXPECT_EQ(page.rects[0].rect.bottom, device->info().pageHeight - bare.borders.bottom);
  EXPECT_TRUE(page.rects[0].brush.hollow);
  EXPECT_EQ(s.top, bare.borders.top + 2);
}

// A refused document or page and Cancel each end the job with nothing of it
// printed; Cancel stops after the sheet being printed.
TEST_F(ChartPrintTest, ARefusalOrCancelAbortsTheDocumentAfterTheCurrentSheet) {
  const ChartExtent e = extent();
  struct Case {
    const char* what;
    bool refuseDocument;
    int refusePage;
    int cancelAtCallback;
    End end;
    std::size_t pages;
  } cases[] = {
      {"document refused", true, 0, 0, End::kRefused, 0},
      {"second page refused", false, 2, 0, End::kAborted, 1},
      {"cancel as sheet 1A ends", false, 0, 2, End::kAborted, 1},
      {"cancel as sheet 1B ends", false, 0, 4, End::kAborted, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    printer.documents.clear();
    printer.abortCallbacks = 0;
    printer.refuseDocument = c.refuseDocument;
    printer.refusePage = c.refusePage;
    if (c.cancelAtCallback > 0) printer.cancelAt(c.cancelAtCallback, [&] { job.cancel(); });
    EXPECT_EQ(print(areaOf(e.width / 2, e.height / 2)), 0);
    ASSERT_EQ(printer.documents.size(), 1u);
    EXPECT_EQ(printer.documents[0].end, c.end);
    EXPECT_EQ(printer.documents[0].pages.size(), c.pages);
    printer.cancelAt(0);
    job.start("Printing ancestor chart");
  }
}

TEST_F(ChartPrintTest, BordersLeavingNoChartAreaPrintNothing) {
  ChartPrintSettings settings;
  settings.borders = {1300, 1300, 0, 0};
  EXPECT_EQ(print(settings), 0);
  EXPECT_TRUE(printer.documents.empty());
  EXPECT_EQ(f.host.messageIds(), std::vector<int>{MSG_BAD_BORDER});
}

TEST(DescendantChartPrint, TheTreeIsLaidOutAfreshOnPaperAndTheWindowsLayoutStays) {
  Family f{60, 100, "Browns"};
  const int tom = f.person("Brown", "Tom", 'M').born(1900);
  const int sue = f.person("White", "Sue", 'F').born(1902);
  f.marriage(tom, sue, 1925);
  for (int i = 0; i < 6; ++i)
    f.person("Brown", "Child" + std::to_string(i), i % 2 ? 'F' : 'M')
        .born(1926 + i)
        .parents(tom, sue);
  RecordingPrinter printer;
  DescendantChart chart;
  ASSERT_TRUE(collectDescendantChart(f.db, f.host, 0, tom, 4, chart));
  RecordingDC screen;
  FontDescription font;
  font.height = 16;
  screen.selectFont(font);
  ASSERT_TRUE(layoutDescendantChart(f.host, 0, chart, screen));
  std::vector<int> before;
  for (const BoxLayout& b : chart.boxes) before.push_back(b.x);

  PrintDevice device(openDefaultPrinter(), f.db.header.fonts, 200);
  PrintJob job;
  ChartPrintSettings settings;
  settings.percent = 200;
  const int sheets = printDescendantSheets(device, job, f.db, chart, settings);
  ASSERT_GE(sheets, 2) << "six children side by side at twice the size";
  const PrintedDocument& d = printer.documents.at(0);
  EXPECT_EQ(d.name, "Kovabin 1 - Descendant Chart");
  EXPECT_EQ(d.end, End::kEnded);
  EXPECT_EQ(sheetOn(d.pages[1]), "Sheet 1B");
  const std::optional<DrawnText> tomOnPaper = d.pages[0].findText("Brown, Tom");
  const std::optional<DrawnText> tomOnSheet2 = d.pages[1].findText("Brown, Tom");
  ASSERT_TRUE(tomOnPaper || tomOnSheet2);
  const DrawnText& t = tomOnPaper ? *tomOnPaper : *tomOnSheet2;
  EXPECT_EQ(t.font.height, device.fonts().chart.height) << "the print chart font at 200 percent";
  EXPECT_EQ(t.mode, BackgroundMode::kTransparent);
  for (const Drawing& page : d.pages) EXPECT_EQ(page.rects.size(), 1u) << "no box filled";
  std::vector<int> after;
  for (const BoxLayout& b : chart.boxes) after.push_back(b.x);
  EXPECT_EQ(after, before);
  EXPECT_EQ(chart.lh, 16);
}

}  // namespace
}  // namespace tav::test
