// The error report on the recording printer: its pages, their furniture,
// where the lines stand, and how the job ends.
#include "check/error_report.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/print.h"
#include "resources/messages.h"
#include "resources/show_message.h"
#include "support/family.h"
#include "support/recording_printer.h"

namespace tav::test {
namespace {

using End = PrintedDocument::End;

// Prints a report list and keeps what is needed to check the result: the recorded documents in
// printer, and the device and borders of the latest print() for working out where text should
// stand.
class ErrorReportTest : public ::testing::Test {
 protected:
  // `n` reports, people 1 .. n (the list ends in "too many" past 999).
  void fill(int n) {
    // The result of addReport is ignored on purpose: once the list is full, further calls add
    // nothing, so fill(1200) leaves 1000 entries.
    for (int i = 1; i <= n; ++i) reports.addReport(i, MSG_UNKNOWN_SEX, 'P');
  }
  int print() {
    // A new device for each print. It stays alive afterwards because the tests take page sizes and
    // fonts from it.
    device = std::make_unique<PrintDevice>(openDefaultPrinter(), f.db.header.fonts, 100);
    borders = standardBorders(device->info());
    return printErrorReport(*device, job, f.db, reports, borders);
  }
  // Needs an earlier print(), which creates the device.
  TextMetrics text() {
    device->dc().selectFont(device->fonts().text);
    return device->dc().textMetrics();
  }

  Family f{50, 100, "The Smiths"};
  RecordingPrinter printer;
  PrintJob job;
  ErrorList reports;
  std::unique_ptr<PrintDevice> device;
  PageBorders borders;
};

// Each page begins as every list page does and holds its lines less the
// last: a new page comes before a line whenever fewer than two are left.
TEST_F(ErrorReportTest, AThousandReportsFillNumberedPagesWithTitleFrameAndFooter) {
  fill(1200);
  ASSERT_EQ(reports.count(), 1000);
  const int pages = print();
  ASSERT_EQ(printer.documents.size(), 1u);
  const PrintedDocument& doc = printer.documents[0];
  EXPECT_EQ(doc.name, "Kovabin 1 - Error List");
  EXPECT_EQ(doc.end, End::kEnded);
  const PrinterInfo& info = device->info();
  const TextMetrics m = text();
  const int lh = m.lineHeight();
  // Whole lines between the borders after half a line of space at the top, less two. With a page
  // height of 3000, borders of 100 and lines of 50, 2775 / 50 gives 55, so 53 are printed.
  const int onPage = (info.pageHeight - lh / 2 - borders.bottom - borders.top) / lh - 1 - 1;
  ASSERT_GT(onPage, 10);
  // Rounded up: 53 lines on a page would need 19 pages, the last with 46 lines.
  ASSERT_EQ(pages, (1000 + onPage - 1) / onPage);
  ASSERT_EQ(doc.pages.size(), static_cast<std::size_t>(pages));
  const Rect frame{borders.left, borders.top, info.pageWidth - borders.right,
                   info.pageHeight - borders.bottom};
  int report = 0;
  for (int p = 0; p < pages; ++p) {
    SCOPED_TRACE(p + 1);
    const Drawing& page = doc.pages[static_cast<std::size_t>(p)];
    const std::vector<std::string> texts = page.textStrings();
    // Three texts of furniture come first, then at least one report line.
    ASSERT_GE(texts.size(), 4u);
    EXPECT_EQ(texts[0], "The Smiths - Error Report");
    // Compares the beginning only; what follows the dash is left open.
    EXPECT_EQ(texts[1].rfind(programTitle() + " - ", 0), 0u) << texts[1];
    EXPECT_EQ(texts[2], "Page " + std::to_string(p + 1));
    ASSERT_EQ(page.rects.size(), 1u);
    EXPECT_EQ(page.rects[0].rect, frame);
    const std::size_t lines = texts.size() - 3;
    // The last page holds whatever is left. The inner loop moves report on, so this must be worked
    // out before it.
    EXPECT_EQ(lines, p + 1 < pages ? static_cast<std::size_t>(onPage) : 1000u - report);
    for (std::size_t i = 0; i < lines; ++i, ++report) {
      const DrawnText& t = page.texts[3 + i];
      EXPECT_EQ(t.text, reports.lineText(report));
      EXPECT_EQ(t.x, borders.left + m.averageCharWidth) << "the page's text column";
      EXPECT_EQ(t.y, borders.top + lh / 2 + static_cast<int>(i) * lh);
      EXPECT_EQ(t.font, device->fonts().text);
    }
  }
  EXPECT_EQ(doc.pages.back().texts.back().text,
            "Too many errors found, the check has been abandoned")
      << "the summary line is not printed";
}

TEST_F(ErrorReportTest, JobsThatStopAreAbortedAndNoReportsPrintNothing) {
  const struct {
    const char* what;
    int reports;
    int refusePage;
    bool cancelAsPage1Ends;
    bool cancelledBefore;
    std::size_t documents, pages;
    // Compared only where a document exists; the rows without one carry kOpen as a filler.
    End end;
  } cases[] = {
      {"no reports: no document, no blank sheet", 0, 0, false, false, 0, 0, End::kOpen},
      {"Cancel as page 1 ends", 300, 0, true, false, 1, 1, End::kAborted},
      {"page 2 refused", 300, 2, false, false, 1, 1, End::kAborted},
      {"cancelled before the first line", 300, 0, false, true, 0, 0, End::kOpen},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The printer and the list are shared by the cases, so what the previous one left is cleared
    // first.
    printer.documents.clear();
    printer.refusePage = c.refusePage;
    printer.abortCallbacks = 0;
    // The first callback comes as page 1 starts, the second as it ends.
    printer.cancelAt(c.cancelAsPage1Ends ? 2 : 0, [&] { job.cancel(); });
    reports.clear();
    fill(c.reports);
    // Starting the job anew lifts the cancel of an earlier case, so a cancel meant to come before
    // the first line has to follow it.
    job.start("Printing error list");
    if (c.cancelledBefore) job.cancel();
    // Returns 0 both for nothing to print and for a stopped job; the recorded documents tell the
    // two apart.
    EXPECT_EQ(print(), 0);
    ASSERT_EQ(printer.documents.size(), c.documents);
    if (c.documents == 0) continue;
    EXPECT_EQ(printer.documents[0].end, c.end);
    EXPECT_EQ(printer.documents[0].pages.size(), c.pages);
  }
}

}  // namespace
}  // namespace tav::test
