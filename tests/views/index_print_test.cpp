// The "Index" print-out on the recording printer: its title, its headings
// on every page, entries kept whole across page breaks, and its ends.
#include "views/index_print.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/print.h"
#include "store/database.h"
#include "support/family.h"
#include "support/recording_printer.h"

namespace tav::test {
namespace {

using End = PrintedDocument::End;

// Mum is number 1, her seven children 2 to 8 and the unrelated people 9 to 158. That is enough to
// run over several pages, with one entry taller than the rest because of its children.
class IndexPrintTest : public ::testing::Test {
 protected:
  IndexPrintTest() {
    mum = f.person("Abbot", "Mum", 'F').born(1880);
    for (int i = 0; i < 7; ++i) f.person("Abbot", "Kid " + std::to_string(i)).parents(mum, -1);
    for (int i = 0; i < 150; ++i) f.person("Other", std::to_string(i));
  }
  // Builds the index, starts the job, opens the device and prints, leaving device, borders and
  // pages for the test to inspect. The reference returned points into the printer's documents and
  // dies when they are cleared.
  const PrintedDocument& print(IndexScope scope, int chosen) {
    PersonIndex index;
    EXPECT_TRUE(
        buildPersonIndex(f.db, f.host, 0, scope, IndexShow::kChildren, false, chosen, index));
    job.start("Printing index");
    device = std::make_unique<PrintDevice>(openDefaultPrinter(), f.db.header.fonts, 100);
    borders = standardBorders(device->info());
    pages = printIndex(*device, job, f.db, borders, index, scope, chosen);
    // Holds the caller to clearing the documents between two prints; otherwise an older document
    // could be mistaken for this one.
    EXPECT_EQ(printer.documents.size(), 1u);
    return printer.documents.back();
  }
  Family f{200, 200, "The Abbots"};
  RecordingPrinter printer;
  PrintJob job;
  std::unique_ptr<PrintDevice> device;
  PageBorders borders;
  int mum = 0;
  int pages = 0;
};

TEST_F(IndexPrintTest, EveryPageHasItsHeadingsAndNoEntryIsSplit) {
  const PrintedDocument& doc = print(IndexScope::kEverybody, -1);
  EXPECT_EQ(doc.name, "Kovabin 1 - Index");
  EXPECT_EQ(doc.end, End::kEnded);
  ASSERT_GT(doc.pages.size(), 1u);
  EXPECT_EQ(pages, static_cast<int>(doc.pages.size()));
  // The lower edge of the text area: the bottom border and the 2 units between frame and text.
  const int bottom = device->info().pageHeight - borders.bottom - 2;
  int entries = 0;
  for (const Drawing& page : doc.pages) {
    EXPECT_TRUE(page.findText("The Abbots").has_value());
    const auto name = page.findText("Name");
    ASSERT_TRUE(name.has_value());
    EXPECT_EQ(name->font, device->fonts().textBoldItalicUnderlined);
    // The headings stand at the same height on every page: 2 units inside the frame and 4 more
    // below that.
    EXPECT_EQ(name->y, borders.top + 2 + 4);
    EXPECT_TRUE(page.findText("Children").has_value());
    for (const DrawnText& t : page.texts) {
      // Recognises an entry's number by its shape: six characters, a blank first and a closing
      // bracket last. The names in the children column must not match it, or the seven children
      // would be counted twice and the total would pass 158.
      if (t.text.size() == 6 && t.text[0] == ' ' && t.text[5] == ')') ++entries;
      // The footer stands below the frame.
      if (t.font == device->fonts().text && t.y < device->info().pageHeight - borders.bottom) {
        EXPECT_LE(t.y + device->dc().textExtent(t.text).cy, bottom)
            << t.text << " inside the frame";
      }
    }
  }
  EXPECT_EQ(entries, 1 + 7 + 150) << "each entry printed once";
  // Mum's seven children: the first two beside her lines, the rest below.
  const Drawing& first = doc.pages[0];
  const auto mumLine = first.findText("Abbot, Mum");
  const auto kid6 = first.findText("Abbot, Kid 6");
  ASSERT_TRUE(mumLine && kid6);
  // Text metrics describe the font selected at the moment, so the body font has to be selected
  // before its line height is read.
  device->dc().selectFont(device->fonts().text);
  const int plh = device->dc().textMetrics().lineHeight();
  // Kid 0 shares Mum's own line and each further child stands one line lower, which puts Kid 6,
  // the seventh, six lines down.
  EXPECT_EQ(kid6->y, mumLine->y + 6 * plh);
}

TEST_F(IndexPrintTest, TitlesNameTheChosenPersonAndACancelAbortsTheJob) {
  EXPECT_TRUE(
      print(IndexScope::kDescendants, mum).pages[0].findText("Descendants of - Abbot, Mum"));
  printer.documents.clear();
  EXPECT_TRUE(print(IndexScope::kAncestors, mum).pages[0].findText("Ancestors of - Abbot, Mum"));
  printer.documents.clear();
  // Cancel while the first page spools (the callbacks at its start and its end).
  printer.cancelAt(printer.abortCallbacks + 2, [&] { job.cancel(); });
  const PrintedDocument& cancelled = print(IndexScope::kEverybody, -1);
  EXPECT_EQ(cancelled.end, End::kAborted);
  EXPECT_EQ(cancelled.pages.size(), 1u) << "no page after the one spooling when Cancel came";
  // One page reached the printer, yet an aborted print reports 0 pages.
  EXPECT_EQ(pages, 0);
  printer.documents.clear();
  printer.refusePage = 2;
  EXPECT_EQ(print(IndexScope::kEverybody, -1).end, End::kAborted);
}

}  // namespace
}  // namespace tav::test
