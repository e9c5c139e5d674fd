// The event list's print-out on the recording printer: what each entry
// prints and where, the page breaks, the refno range, and how the job ends.
#include "views/event_list_print.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/print.h"
#include "resources/messages.h"
#include "store/person_text.h"
#include "support/family.h"
#include "support/recording_printer.h"

namespace tav::test {
namespace {

using End = PrintedDocument::End;

// Notes of `n` numbered lines, as stored.
std::string noteLines(int n) {
  std::string text;
  for (int i = 1; i <= n; ++i) text += (i > 1 ? "\r\n" : "") + ("note line " + std::to_string(i));
  return text;
}

// Holds a family of three people and a recording printer. print() builds the device, so text() and
// any use of device in a test come after a first print.
class EventListPrintTest : public ::testing::Test {
 protected:
  EventListPrintTest() {
    ann = f.person("Smith", "Ann", 'F');
    tom = f.person("Smith", "Tom", 'M');
    kid = f.person("Smith", "Jo", 'F');
  }
  // Prints on a fresh printer; the document it printed.
  const PrintedDocument& print(EventListPrintOptions options) {
    // A new device for each print takes in the font sizes the header holds at that moment, which
    // lets a test change f.db.header.fonts between two prints.
    device = std::make_unique<PrintDevice>(openDefaultPrinter(), f.db.header.fonts, 100);
    printEventList(*device, job, f.db, standardBorders(device->info()), options);
    // Exactly one document is expected, so a test that prints again first clears
    // printer.documents. The reference returned points into that vector and does not outlive the
    // clear.
    EXPECT_EQ(printer.documents.size(), 1u);
    return printer.documents.back();
  }
  // The last refno asked for is one above maxEvents, so the upper end of the range cuts nothing
  // off and the print has to stop by itself.
  const PrintedDocument& printAll(bool full) { return print({full, 1, f.db.maxEvents + 1}); }
  // The text font's metrics on the printer.
  TextMetrics text() {
    // The metrics are those of the font selected in the device context, so the normal print font
    // is selected first. It stays selected afterwards.
    device->dc().selectFont(device->fonts().text);
    return device->dc().textMetrics();
  }

  Family f{100, 100, "The Smiths"};
  RecordingPrinter printer;
  PrintJob job;
  // Null until the first print. Being declared after f, printer and job, it is destroyed before
  // them.
  std::unique_ptr<PrintDevice> device;
  int ann = 0, tom = 0, kid = 0;
};

TEST_F(EventListPrintTest, SummaryPrintsEveryUsedEventInRefnoOrderWithoutGaps) {
  f.marriage(ann, tom, 1920);                                                      // 1
  const int freed = f.event(kEventBaptism, kid);                                   // 2
  f.event(kEventBirth, kid, ann, tom, {.year = 1921, .place = {}, .source = {}});  // 3
  // Erasing event 2 leaves a hole between refnos 1 and 3. Event 3 keeps its number, which is what
  // lets the test tell a skipped slot from a renumbered list.
  f.db.eraseEvent(freed);
  const PrintedDocument& doc = printAll(false);
  EXPECT_EQ(doc.name, "Kovabin 1 - Event List");
  EXPECT_EQ(doc.end, End::kEnded);
  ASSERT_EQ(doc.pages.size(), 1u);
  const Drawing& page = doc.pages[0];
  const TextMetrics m = text();
  // Text starts one average character width inside the frame's left edge.
  const int x0 = standardBorders(device->info()).left + m.averageCharWidth;
  const auto first = page.findText("0001)");
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(first->x, x0);
  const auto title = page.findText("Marriage of Smith, Ann to Smith, Tom");
  ASSERT_TRUE(title.has_value());
  // The title column of a summary starts 7 character widths after the refno, which takes 5
  // characters as in "0001)". A full entry uses 10 instead.
  EXPECT_EQ(title->x, x0 + 7 * m.averageCharWidth);
  EXPECT_EQ(title->y, first->y);
  EXPECT_EQ(title->font, device->fonts().text) << "a summary line is in the normal print font";
  EXPECT_FALSE(page.findText("0002)").has_value()) << "the free slot is left out";
  EXPECT_EQ(page.findText("0003)")->y, first->y + m.lineHeight()) << "and leaves no gap";
  EXPECT_TRUE(page.findText("The Smiths - Event List").has_value());
}

TEST_F(EventListPrintTest, FullEntryPrintsItsLabelsAndValuesInTwoColumns) {
  f.event(kEventBirth, kid, ann, tom,
          {.day = 3, .month = 4, .year = 1921, .place = "Leeds", .source = "Parish register"});
  // The notes belong to event 1, the only event here. Their two lines show that a second note line
  // gets no label and stays in the value column.
  f.setNotes('E', 1, noteLines(2));
  const PrintedDocument& doc = printAll(true);
  ASSERT_EQ(doc.pages.size(), 1u);
  const Drawing& page = doc.pages[0];
  const TextMetrics m = text();
  const int lh = m.lineHeight();
  const int x0 = standardBorders(device->info()).left + m.averageCharWidth;
  const int x1 = x0 + 10 * m.averageCharWidth;
  const int y0 = page.findText("0001)")->y;
  const PrintFonts& fonts = device->fonts();
  const struct {
    const char* text;
    int x, line;
    bool bold;
  } expected[] = {
      {"0001)", x0, 0, true},         {"Birth of Smith, Jo", x1, 0, true},
      {"Date:", x0, 2, true},         {"Parents:", x0, 4, true},
      {"Smith,  Ann", x1, 4, false},  {"Smith,  Tom", x1, 5, false},
      {"Place:", x0, 7, true},        {"Leeds", x1, 7, false},
      {"Source:", x0, 9, true},       {"Parish register", x1, 9, false},
      {"Notes:", x0, 11, true},       {"note line 1", x1, 11, false},
      {"note line 2", x1, 12, false},
  };
  for (const auto& e : expected) {
    const auto t = page.findText(e.text);
    ASSERT_TRUE(t.has_value()) << e.text;
    EXPECT_EQ(t->x, e.x) << e.text;
    EXPECT_EQ(t->y, y0 + e.line * lh) << e.text;
    EXPECT_EQ(t->font, e.bold ? fonts.textBold : fonts.text) << e.text;
  }
  // The comma operator makes readEvent(1) run first and fill EventBuffer, which is then the
  // argument. Passing the buffer without the read would use whatever record was read last.
  const EventPrintEntry entry = gatherEventEntry(f.db, (f.db.readEvent(1), f.db.EventBuffer), true);
  EXPECT_EQ(eventEntryLines(entry, true), 15) << "13 lines printed and the two after the notes";
}

// What the entry of each kind of event says.
TEST_F(EventListPrintTest, EntriesNameTheirPeopleAndDatesAsTheListPrintsThem) {
  const int lone = f.person("Lone");
  // A forename that begins with a blank is to count as none: the title expected below is "Death of
  // Spaced", with no comma.
  const int spaced = f.person("Spaced", " leading blank");
  // In the person columns -1 means nobody, and a 0 in day, month or year means that part is not
  // known. A second parent without a first prints neither, and a month without a year prints as
  // the month alone.
  const struct {
    const char* what;
    char type;
    int p0, p1, p2;
    int day, month, year;
    const char* title;
    const char* date;
    const char* parent1;
    const char* parent2;
  } cases[] = {
      {"a marriage without its second person", kEventMarriage, ann, -1, -1, 0, 0, 0,
       "Marriage of Smith, Ann", "Unknown", "", ""},
      {"a birth with only its second parent", kEventBirth, kid, -1, tom, 0, 0, 1950,
       "Birth of Smith, Jo", "1950", "", ""},
      {"a birth with one parent", kEventBirth, kid, ann, -1, 0, 5, 0, "Birth of Smith, Jo", "May",
       "Smith,  Ann", ""},
      {"surnames alone", kEventDeath, spaced, -1, -1, 0, 0, 0, "Death of Spaced", "Unknown", "",
       ""},
      {"a person beyond the slots", kEventBirth, lone, 999, -1, 0, 0, 0, "Birth of Lone", "Unknown",
       "unknown person", ""},
      {"a day alone is no date", 'X', ann, -1, -1, 9, 0, 0, "Unknown event type for Smith, Ann",
       "Unknown", "", ""},
  };
  for (const auto& c : cases) {
    // The record is built by hand and never stored, so it can hold combinations such as person 999
    // in a family made with 100 slots, or the event type 'X'.
    EventRecord e{};
    e.refno = 7;
    e.type = c.type;
    e.day = static_cast<std::int8_t>(c.day);
    e.month = static_cast<std::int8_t>(c.month);
    e.year = static_cast<std::int16_t>(c.year);
    e.persons[0] = static_cast<Refno>(c.p0);
    e.persons[1] = static_cast<Refno>(c.p1);
    e.persons[2] = static_cast<Refno>(c.p2);
    const EventPrintEntry entry = gatherEventEntry(f.db, e, true);
    // The refno is padded to four digits and closed by a bracket, so 7 becomes "0007)".
    EXPECT_EQ(entry.refnoText, "0007)") << c.what;
    EXPECT_EQ(entry.title, c.title) << c.what;
    // Only the beginning of the date text is compared, so text after the date does not fail the
    // case.
    EXPECT_EQ(entry.dateText.find(c.date), 0u) << c.what << ": " << entry.dateText;
    EXPECT_EQ(entry.parent1, c.parent1) << c.what;
    EXPECT_EQ(entry.parent2, c.parent2) << c.what;
  }
}

TEST_F(EventListPrintTest, TheRangeIsReadInRefnoOrderAndEndsWithTheSlots) {
  for (int i = 0; i < 5; ++i) f.event(kEventBaptism, kid);
  // Events 1 to 5 exist. A first refno of 0 starts at event 1, and a last refno of 40000 ends at
  // event 5.
  const struct {
    int first, last;
    std::vector<std::string> refnos;
  } ranges[] = {
      {2, 4, {"0002)", "0003)", "0004)"}},
      {4, 40000, {"0004)", "0005)"}},  // beyond the slots: to the last event
      {0, 1, {"0001)"}},
  };
  for (const auto& r : ranges) {
    // print() expects one document on the printer, so the previous range's document has to go
    // first.
    printer.documents.clear();
    const PrintedDocument& doc = print({false, r.first, r.last});
    std::vector<std::string> printed;
    // Refno labels are picked out by their shape, five characters ending in a bracket. Titles, the
    // page heading and the footer do not match it.
    for (const std::string& t : doc.pages.at(0).textStrings())
      if (t.size() == 5 && t.back() == ')') printed.push_back(t);
    EXPECT_EQ(printed, r.refnos) << r.first << " to " << r.last;
  }
  printer.documents.clear();
  device = std::make_unique<PrintDevice>(openDefaultPrinter(), f.db.header.fonts, 100);
  // Called directly because print() expects a document, and here there must be none: refnos 6 to
  // 100 are all free.
  printEventList(*device, job, f.db, standardBorders(device->info()), {false, 6, 100});
  EXPECT_TRUE(printer.documents.empty()) << "no event in the range: no document at all";
}

// No line stands below the frame's bottom or beside the footer: every text
// of a page's body lies inside the frame.
void expectInsideFrame(const PrintedDocument& doc, const Rect& frame, int lineHeight) {
  for (std::size_t p = 0; p < doc.pages.size(); ++p) {
    for (const DrawnText& t : doc.pages[p].texts) {
      // The height of a text decides what it is: one that starts above the frame, or at its bottom
      // or lower, is taken for the heading or footer and left out of the check. A body line that
      // starts at frame.bottom - lineHeight just fits.
      if (t.y < frame.top || t.y >= frame.bottom) continue;  // title and footer
      EXPECT_LE(t.y + lineHeight, frame.bottom) << "page " << p + 1 << ": " << t.text;
    }
  }
}

TEST_F(EventListPrintTest, PagesBreakBeforeAnEntryThatDoesNotFitAndATallOneGoesOn) {
  // 75 events overflow the 69 lines of the first page by six, so refnos 70 to 75 go to the second.
  for (int i = 0; i < 75; ++i) f.event(kEventBaptism, f.person("Many", std::to_string(i)));
  const PrintedDocument& summary = printAll(false);
  // (3200 - 20 - 150 - 150) / 41 - 1 lines at 300 dpi: 69 events on the first page.
  ASSERT_EQ(summary.pages.size(), 2u);
  // Checking 69 on one page and 70 on the next fixes the break from both sides. A capacity one
  // line larger or smaller fails one of the two.
  EXPECT_TRUE(summary.pages[0].findText("0069)").has_value());
  EXPECT_TRUE(summary.pages[1].findText("0070)").has_value());

  // A print font so large that a 40-line note cannot fit on one page.
  f.db.header.fonts[kPrintFont].size = -40;
  // Only event 2 gets the long note. Events 1 and 3 stay short, which shows what happens before
  // and after an entry that runs over a page.
  f.setNotes('E', 2, noteLines(40));
  printer.documents.clear();
  const PrintedDocument& full = print({true, 1, 3});
  const TextMetrics m = text();
  const PageBorders b = standardBorders(device->info());
  const Rect frame{b.left, b.top, device->info().pageWidth - b.right,
                   device->info().pageHeight - b.bottom};
  // Half a line height is taken off the frame before dividing, and one line after it. This has to
  // follow the print's own reckoning, since the assertion below uses it to make sure that the
  // entry really overflows.
  const int lines = (frame.height() - m.lineHeight() / 2) / m.lineHeight() - 1;
  ASSERT_LT(lines, 42) << "the entry of event 2 is taller than a page";
  EXPECT_EQ(full.end, End::kEnded);
  // Event 1 (4 lines) on page 1; event 2 starts page 2 and its notes go on.
  EXPECT_TRUE(full.pages.at(0).findText("0001)").has_value());
  // An entry that does not fit in the rest of a page moves to a new page as a whole, and is split
  // only when that page is too short as well. Event 2 therefore leaves no part of itself below
  // event 1.
  EXPECT_FALSE(full.pages.at(0).findText("0002)").has_value());
  EXPECT_TRUE(full.pages.at(1).findText("0002)").has_value());
  // Keeps the first hit for the last note line, whichever page it falls on, so the test need not
  // know how many pages the font size leads to.
  std::optional<DrawnText> last;
  for (const auto& page : full.pages)
    if (!last) last = page.findText("note line 40");
  ASSERT_TRUE(last.has_value());
  // One character width of margin and ten to the value column make 11, the same x as on the page
  // where the notes began.
  EXPECT_EQ(last->x, b.left + 11 * m.averageCharWidth) << "notes go on at the same x";
  EXPECT_TRUE(full.pages.back().findText("0003)").has_value());
  for (std::size_t p = 0; p < full.pages.size(); ++p) {
    EXPECT_TRUE(full.pages[p].findText("Page " + std::to_string(p + 1)).has_value()) << p;
    EXPECT_TRUE(full.pages[p].findText("The Smiths - Event List").has_value()) << p;
  }
  int noteCount = 0;
  // The comparison adds 1 for a text that begins with "note line " and 0 for others. A line lost
  // or printed twice at a page break would change the total.
  for (const auto& page : full.pages)
    for (const auto& t : page.texts) noteCount += t.text.rfind("note line ", 0) == 0;
  EXPECT_EQ(noteCount, 40) << "every line printed once";
  expectInsideFrame(full, frame, m.lineHeight());

  // A print font whose one line cannot fit the frame prints nothing at all.
  f.db.header.fonts[kPrintFont].size = -800;
  // Messages from the earlier prints are dropped, so that the list compared below holds this
  // print's message alone.
  f.host.clear();
  printer.documents.clear();
  device = std::make_unique<PrintDevice>(openDefaultPrinter(), f.db.header.fonts, 100);
  printEventList(*device, job, f.db, standardBorders(device->info()), {true, 1, 3});
  EXPECT_TRUE(printer.documents.empty());
  EXPECT_EQ(f.host.messageIds(), std::vector<int>{MSG_NO_PRINTER_FONT});
}

TEST_F(EventListPrintTest, AFailedReadOrCancelAbortsTheJob) {
  for (int i = 0; i < 3; ++i) f.event(kEventBaptism, kid);
  // Event 1 and its person are read; event 2 is not.
  f.files.failFrom(FaultyFileSystem::Op::kRead, 3);
  EXPECT_EQ(printAll(false).end, End::kAborted);
  EXPECT_FALSE(f.host.messageIds().empty()) << "the read said so itself";

  // A second family is needed because the files of f are still set to fail.
  Family g{50, 60, "Fresh"};
  const int p = g.person("Jones", "Ann");
  for (int i = 0; i < 3; ++i) g.event(kEventBaptism, p);
  printer.documents.clear();
  // The callback count runs on from the earlier print, so the current count plus one means the
  // next callback, whatever came before. The handler cancels the same job object that is passed to
  // printEventList below.
  printer.cancelAt(printer.abortCallbacks + 1, [&] { job.cancel(); });  // the first page
  device = std::make_unique<PrintDevice>(openDefaultPrinter(), g.db.header.fonts, 100);
  printEventList(*device, job, g.db, standardBorders(device->info()), {false, 1, 101});
  ASSERT_EQ(printer.documents.size(), 1u);
  EXPECT_EQ(printer.documents[0].end, End::kAborted);
}

}  // namespace
}  // namespace tav::test
