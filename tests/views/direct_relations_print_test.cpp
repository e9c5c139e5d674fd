// The "Relatives" print-out on the recording printer: its one page, where
// the diagram stands on it, and how the job ends.
#include "views/direct_relations_print.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/print.h"
#include "store/database.h"
#include "support/family.h"
#include "support/recording_printer.h"

namespace tav::test {
namespace {

using End = PrintedDocument::End;

// Kate has two parents, one brother and neither spouse nor children, so her diagram consists of
// single boxes.
class DirectRelationsPrintTest : public ::testing::Test {
 protected:
  DirectRelationsPrintTest() {
    const int ann = f.person("Smith", "Ann", 'F');
    const int tom = f.person("Smith", "Tom", 'M');
    kate = f.person("Smith", "Kate", 'F').parents(ann, tom);
    f.person("Smith", "Jim", 'M').parents(ann, tom);
    // A constructor cannot use the fatal ASSERT macros, hence EXPECT.
    EXPECT_TRUE(collectDirectRelatives(f.db, kate, relatives));
  }
  // Prints the diagram and returns the document just recorded. The reference points into
  // printer.documents, and exactly one document is expected there, so a test that prints twice
  // must clear the list in between.
  const PrintedDocument& print() {
    device = std::make_unique<PrintDevice>(openDefaultPrinter(), f.db.header.fonts, 100);
    borders = standardBorders(device->info());
    printDirectRelations(*device, job, f.db, borders, relatives);
    EXPECT_EQ(printer.documents.size(), 1u);
    return printer.documents.back();
  }
  Family f{50, 100, "The Smiths"};
  RecordingPrinter printer;
  PrintJob job;
  // Kept after printing so that a test can measure with the same fonts. Declared after the
  // printer, it is destroyed before it.
  std::unique_ptr<PrintDevice> device;
  PageBorders borders;
  DirectRelatives relatives;
  int kate = 0;
};

TEST_F(DirectRelationsPrintTest, OnePageWithTheTitleFrameAndTheDiagramInThePrintFont) {
  const PrintedDocument& doc = print();
  EXPECT_EQ(doc.name, "Kovabin 1 - Relatives");
  EXPECT_EQ(doc.end, End::kEnded);
  ASSERT_EQ(doc.pages.size(), 1u);
  const Drawing& page = doc.pages[0];
  EXPECT_TRUE(page.findText("The Smiths").has_value());
  EXPECT_TRUE(page.findText("Page 1").has_value());
  // Text measurements depend on the selected font, so the font comes first; the textExtent call
  // further down relies on it too.
  device->dc().selectFont(device->fonts().text);
  const TextMetrics m = device->dc().textMetrics();
  const int pcw = m.averageCharWidth, plh = m.lineHeight();
  // The centre between the left border plus half a character and the right border. With left 100,
  // pcw 20, width 2000 and right 100 it is (110 + 1900) / 2 = 1005.
  const int mid = (borders.left + pcw / 2 + device->info().pageWidth - borders.right) / 2;
  const int b = borders.top + 6 * plh;
  const auto kateText = page.findText("Smith, Kate");
  ASSERT_TRUE(kateText.has_value());
  EXPECT_EQ(kateText->y, b + 9 * plh + plh) << "the person's box, one line below its top";
  EXPECT_EQ(kateText->font, device->fonts().text);
  const auto ann = page.findText("Smith, Ann");
  ASSERT_TRUE(ann.has_value());
  EXPECT_EQ(ann->y, b + plh) << "the first parent's box, one line below its top";
  // The box runs from 37 to 5 characters left of the centre, so it is 32 wide, and the name is
  // centred in it.
  EXPECT_EQ(ann->x, mid - 37 * pcw + (32 * pcw - device->dc().textExtent("Smith, Ann").cx) / 2);
  const auto label = page.findText("Sibling");
  ASSERT_TRUE(label.has_value());
  EXPECT_EQ(label->x, mid + 26 * pcw);
  EXPECT_EQ(label->font, device->fonts().textBold);
}

TEST_F(DirectRelationsPrintTest, ARefusedPageOrACancelAbortsTheDocument) {
  printer.refusePage = 1;
  EXPECT_EQ(print().end, End::kAborted);
  printer.refusePage = 0;
  // print() expects a single document, so the aborted one has to go first.
  printer.documents.clear();
  // Cancelled before printing starts, the job must still leave one document, ended as aborted.
  job.cancel();
  EXPECT_EQ(print().end, End::kAborted);
}

}  // namespace
}  // namespace tav::test
