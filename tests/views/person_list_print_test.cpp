// The person list print-out on the recording printer: the print dialog's
// checks, the title forms, page breaks and how a job ends.
#include "views/person_list_print.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/print.h"
#include "support/family.h"
#include "support/recording_printer.h"

namespace tav::test {
namespace {

using End = PrintedDocument::End;

// A last of 0 is no real end of range: the fixture's print() replaces it by the family's highest
// refno, so a test that calls printPersonList directly has to pass its own last refno.
PersonListPrintOptions printOptions(bool full, int first = 1, int last = 0,
                                    const std::string& names = "") {
  PersonListPrintOptions o;
  o.full = full;
  o.first = first;
  o.last = last;
  o.namesIncluding = names;
  return o;
}

// An empty message means the typed range is accepted. The 0, 0 of the refused rows is not compared
// with anything.
struct SelectionCase {
  const char* from;
  const char* to;
  std::optional<MessageId> message;
  int first, last;
};

TEST(PersonListPrintDialog, ReadsTheRangeWholeAndRefusesWhatIsNoNumber) {
  // The words count only when spelled exactly: "First" gives 1 and "Last" gives the highest refno,
  // here 500, while "first" is refused. A typed 0 is let through as it stands. 40000 to "Last"
  // fails because 40000 is greater than 500; cut to 16 bits it would turn negative and slip past
  // that comparison.
  const SelectionCase cases[] = {
      {"First", "Last", std::nullopt, 1, 500},
      {"first", "Last", MSG_BAD_FIRST_REFNO, 0, 0},
      {"", "Last", MSG_BAD_FIRST_REFNO, 0, 0},
      {"12a", "Last", MSG_BAD_FIRST_REFNO, 0, 0},
      {"First", "", MSG_BAD_LAST_REFNO, 0, 0},
      {"0", "100", std::nullopt, 0, 100},
      {"20", "Last", std::nullopt, 20, 500},
      {"40000", "Last", MSG_LAST_REFNO_GREATER, 0, 0},  // not narrowed to 16 bits
      {"1", "501", MSG_LAST_REFNO_GREATER, 0, 0},
      {"30", "20", MSG_LAST_REFNO_GREATER, 0, 0},
  };
  for (const SelectionCase& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " .. " + c.to);
    PersonListPrintOptions options;
    EXPECT_EQ(readPersonListSelection("  smi  ", c.from, c.to, 500, options), c.message);
    // After a refusal the contents of options are left open, so the checks below apply to accepted
    // ranges.
    if (c.message) continue;
    EXPECT_EQ(options.first, c.first);
    EXPECT_EQ(options.last, c.last);
    // The blanks around the typed name are dropped.
    EXPECT_EQ(options.namesIncluding, "smi");
  }
}

TEST(PersonListPrint, TitleNamesTheRangeUnlessItIsEverybody) {
  // With 500 slots, 1 to 500 is everybody and gets the bare title. A range that ends at 500 leaves
  // out its "to" part, while one that starts at 1 and ends earlier still names both ends.
  Family f(500, 100, "Smiths");
  const std::pair<std::pair<int, int>, const char*> cases[] = {
      {{1, 500}, "Smiths"},
      {{1, 100}, "Smiths (from 0001 to 0100)"},
      {{20, 100}, "Smiths (from 0020 to 0100)"},
      {{20, 500}, "Smiths (from 0020)"},
  };
  for (const auto& [range, title] : cases)
    EXPECT_EQ(personListTitle(f.db, range.first, range.second), title);
}

// Family, printer and job live as long as one test. The family has 200 slots, so a range without
// an end runs to 200.
class PersonListPrintJob : public ::testing::Test {
 protected:
  // Prints with the recording printer's fonts and the person list's borders.
  int print(PersonListPrintOptions options) {
    if (options.last == 0) options.last = f.db.maxPeople;
    // The device is built from the header's fonts on each call, so a test changes a font size
    // before it calls print().
    device = std::make_unique<PrintDevice>(openDefaultPrinter(), f.db.header.fonts, 100);
    return printPersonList(*device, job, f.db, options, standardBorders(printer.info, true));
  }
  const PrintedDocument& document() { return printer.documents.at(0); }
  // Lines the frame holds in the print font of the recording printer.
  int linesPerPage() {
    const int lh = std::abs(makePrintFonts(f.db.header.fonts, 300, 100).text.height);
    const PageBorders b = standardBorders(printer.info, true);
    return (printer.info.pageHeight - lh / 2 - b.bottom - b.top) / lh - 1;
  }

  RecordingPrinter printer;
  Family f{200, 400, "Smiths"};
  PrintJob job;
  std::unique_ptr<PrintDevice> device;
};

TEST_F(PersonListPrintJob, SummaryPageHoldsSixPeopleFewerThanItsLines) {
  for (int i = 0; i < 150; ++i) f.person("Smith", "P" + std::to_string(i)).born(1900 + i % 90);
  const int perPage = linesPerPage() - 6;
  const int pages = print(printOptions(false));
  const PrintedDocument& d = document();
  EXPECT_EQ(d.end, End::kEnded);
  EXPECT_EQ(d.name, "Kovabin 1 - Person List");
  ASSERT_EQ(pages, static_cast<int>(d.pages.size()));
  // This is a division rounded up. With 52 people to a page, 150 people need (150 + 51) / 52 = 3
  // pages.
  ASSERT_EQ(pages, (150 + perPage - 1) / perPage);
  // Each page: its people (refno and name), the title and the two footer texts.
  EXPECT_EQ(d.pages[0].texts.size(), static_cast<std::size_t>(2 * perPage + 3));
  EXPECT_TRUE(d.pages[0].findText("0001)"));
  EXPECT_TRUE(d.pages[0].findText("Smith,  P0  (born 1900)"));
  EXPECT_TRUE(d.pages[1].findText("Page 2"));
}

TEST_F(PersonListPrintJob, FurnitureStandsAroundTheFrameAndNothingLeavesIt) {
  f.person("Smith", "Ann").born(1900);
  print(printOptions(true));
  const Drawing& page = document().pages.at(0);
  const PageBorders b = standardBorders(printer.info, true);
  const Rect frame{b.left, b.top, printer.info.pageWidth - b.right,
                   printer.info.pageHeight - b.bottom};
  ASSERT_EQ(page.rects.size(), 1u);
  EXPECT_EQ(page.rects[0].rect, frame);
  ASSERT_FALSE(page.clips.empty());
  const DrawnText title = *page.findText("Smiths");
  EXPECT_LT(title.y, frame.top);
  const DrawnText number = *page.findText("Page 1");
  EXPECT_EQ(number.y, frame.bottom + 1);
  // The recording printer has no real text widths, so a character counts as half the font's
  // height. "Page 1" in a font 40 high is 6 * 20 = 120 wide and must start 120 left of the frame's
  // edge.
  EXPECT_EQ(number.x + static_cast<int>(number.text.size()) * (std::abs(number.font.height) / 2),
            frame.right);
  EXPECT_TRUE(page.findText("Born:"));
}

// Notes hold at most 40 lines; in a large print font they reach past a page.
TEST_F(PersonListPrintJob, LongNotesGoOnOnANewPageInsteadOfOverTheFooter) {
  f.db.header.fonts[kPrintFont].size = 30;
  // If a page held 40 lines or more, the notes would need no page break and the test would prove
  // nothing.
  ASSERT_LT(linesPerPage(), 40);
  std::string notes;
  for (int i = 0; i < 40; ++i) notes += "line " + std::to_string(i) + "\r\n";
  f.person("Smith", "Ann").notes(notes);
  f.person("Smith", "Bob");
  // Ann's notes fill page 1 and run on to page 2, and Bob starts on page 3.
  EXPECT_EQ(print(printOptions(true)), 3);
  // The height is worked out again here because the print font was enlarged above.
  const int lh = std::abs(makePrintFonts(f.db.header.fonts, 300, 100).text.height);
  const int bottom = printer.info.pageHeight - standardBorders(printer.info, true).bottom;
  int notesPrinted = 0;
  for (const Drawing& page : document().pages) {
    for (const DrawnText& t : page.texts) {
      if (!t.text.starts_with("line ")) continue;
      ++notesPrinted;
      EXPECT_LE(t.y + lh, bottom) << t.text;
    }
  }
  // The total catches a line lost or drawn twice at the page break.
  EXPECT_EQ(notesPrinted, 40);
  EXPECT_TRUE(document().pages[1].findText("line 39"));
  EXPECT_TRUE(document().pages[2].findText("0002)"));
}

TEST_F(PersonListPrintJob, EmptySelectionsPrintNothingAndSay147) {
  f.person("Smith", "Ann");
  // Ann is in slot 1, so 2 to 10 holds nobody. The second selection covers the whole file, but no
  // name in it contains JONES.
  for (const PersonListPrintOptions& o : {printOptions(false, 2, 10),  // free slots only
                                          printOptions(false, 1, 0, "JONES")}) {
    f.host.clear();
    EXPECT_EQ(print(o), 0);
    EXPECT_EQ(f.host.messageIds(), std::vector<int>{MSG_NO_PEOPLE_ON_FILE});
  }
  EXPECT_TRUE(printer.documents.empty());
}

TEST_F(PersonListPrintJob, CancelsAndRefusalsAbortTheDocument) {
  // 190 people fill more than one page, without which page 2 could not be refused.
  for (int i = 0; i < 190; ++i) f.person("Smith", "P" + std::to_string(i));
  struct Case {
    const char* what;
    void (*arrange)(RecordingPrinter&, PrintJob&);
    End end;
    std::size_t pages;
  };
  const Case cases[] = {
      {"cancel on the first page",
       [](RecordingPrinter& p, PrintJob& j) { p.cancelAt(2, [&j] { j.cancel(); }); }, End::kAborted,
       1},
      {"document refused", [](RecordingPrinter& p, PrintJob&) { p.refuseDocument = true; },
       End::kRefused, 0},
      {"page 2 refused", [](RecordingPrinter& p, PrintJob&) { p.refusePage = 2; }, End::kAborted,
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The printer keeps its settings and its count of abort callbacks between rows. Both go back
    // to the start, so that cancelAt(2) again means the second callback, and a new job carries no
    // cancel over from the row before.
    printer.documents.clear();
    printer.refuseDocument = false;
    printer.refusePage = 0;
    printer.cancelAt(0);
    printer.abortCallbacks = 0;
    job = PrintJob();
    c.arrange(printer, job);
    EXPECT_EQ(print(printOptions(false)), 0);
    // Even a refused document is recorded, with kRefused and no pages. An aborted one keeps the
    // page that was already done, though the print returns 0.
    ASSERT_EQ(printer.documents.size(), 1u);
    EXPECT_EQ(document().end, c.end);
    EXPECT_EQ(document().pages.size(), c.pages);
  }
}

TEST_F(PersonListPrintJob, AFailedReadAbortsTheDocument) {
  for (int i = 0; i < 190; ++i) f.person("Smith", "P" + std::to_string(i));
  device = std::make_unique<PrintDevice>(openDefaultPrinter(), f.db.header.fonts, 100);
  int calls = 0;
  // Between pages 1 and 2 the file closes, as after a failed write.
  printer.cancelAt(2, [&] {
    ++calls;
    f.db.closeDatabase();
  });
  EXPECT_EQ(printPersonList(*device, job, f.db, printOptions(false, 1, 200),
                            standardBorders(printer.info, true)),
            0);
  // Shows that the callback ran, so the abort comes from reading a closed file and not from an
  // earlier failure.
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(document().end, End::kAborted);
}

TEST_F(PersonListPrintJob, DocumentsAreCountedFromOneInARun) {
  f.person("Smith", "Ann");
  print(printOptions(false));
  print(printOptions(false));
  // Other tests of this fixture also expect number 1 for their first document, so the count must
  // not carry over from one test to the next.
  EXPECT_EQ(printer.documents.at(0).name, "Kovabin 1 - Person List");
  EXPECT_EQ(printer.documents.at(1).name, "Kovabin 2 - Person List");
}

TEST_F(PersonListPrintJob, AFontTooLargeForThePageGives50BeforeAnythingPrints) {
  f.person("Smith", "Ann");
  f.db.header.fonts[kPrintFont].size = 2000;
  EXPECT_EQ(print(printOptions(false)), 0);
  EXPECT_EQ(f.host.messageIds(), std::vector<int>{MSG_NO_PRINTER_FONT});
  // The font is checked before the document starts, so the printer has nothing to abort.
  EXPECT_TRUE(printer.documents.empty());
}

}  // namespace
}  // namespace tav::test
