// The find window's search and its print-out "Selection" on the recording
// printer.
#include "views/find_list.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "platform/print.h"
#include "support/family.h"
#include "support/recording_printer.h"
#include "views/find_print.h"
#include "views/people_set_list.h"

namespace tav::test {
namespace {

using End = PrintedDocument::End;

// Surname and forenames are searched separately, so a text that runs from one into the other finds
// nobody. The results are compared as vectors, which fixes their order too: ascending reference
// numbers.
TEST(FindPeople, MatchesSurnameOrForenamesWhateverTheCase) {
  Family f(20, 40, "Finders");
  const int smith = f.person("Smith", "John");
  const int mitchell = f.person("Mitchell", "Ann");
  const int upper = f.person("SMITH", "Tom");
  const int mitzi = f.person("Brown", "Mitzi");
  f.person("Jones", "Harry");
  const int hyphen = f.person("Ford-Smith", "Jo");
  // Six people come before and thirteen fillers follow, so the next one lands in slot 20. A search
  // loop that stopped one slot early would miss that person.
  for (int i = 0; i < 13; ++i) f.person("Filler");
  const int last = f.person("Lastmit", "Zoe");  // slot 20, the file's last
  ASSERT_EQ(last, 20);
  struct Case {
    const char* text;
    std::vector<int> found;
  } cases[] = {
      {"mit", {smith, mitchell, upper, mitzi, hyphen, last}},
      {"MIT", {smith, mitchell, upper, mitzi, hyphen, last}},
      {"smith", {smith, upper, hyphen}},
      {"zoe", {last}},
      {"h, j", {}},  // across the comma between surname and forenames
      {"smithjohn", {}},
      {"", {}},
      {"nobody", {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(findPeople(f.db, f.host, c.text), c.found) << '"' << c.text << '"';
}

// Slot 1 is erased and slots 3 to 10 were not filled. The second search, for a lone dot, makes
// sure that neither kind of free slot turns up as a person.
TEST(FindPeople, FreeSlotsNeverMatch) {
  Family f(10, 20, "Finders");
  const int gone = f.person("Smith", "Gone");
  const int kept = f.person("Smith", "Kept");
  f.db.erasePerson(gone);
  EXPECT_EQ(findPeople(f.db, f.host, "smith"), std::vector<int>{kept});
  EXPECT_EQ(findPeople(f.db, f.host, "."), std::vector<int>{});
}

// Blanks inside the text stay. The last input has 34 characters and keeps its first 31; one of
// blanks alone becomes the empty text, for which findPeople finds nobody.
TEST(FindDialogText, KeepsAtMost31CharactersWithoutOuterBlanks) {
  const std::pair<const char*, const char*> cases[] = {
      {"  mit  ", "mit"},
      {"     ", ""},
      {"a b", "a b"},
      {"1234567890123456789012345678901234", "1234567890123456789012345678901"},
  };
  for (const auto& [typed, kept] : cases) EXPECT_EQ(findTextOf(typed), kept) << typed;
}

TEST(FindTitles, NameTheTextOfTheSearch) {
  Family f(10, 20, "Finders");
  EXPECT_EQ(findTitle(f.db, "mit"), "Finders - names containing \"mit\"");
  EXPECT_EQ(findTitle(f.db, ""), "Finders - names containing \"\"");
  EXPECT_EQ(searchAgainTitle(f.db, "mit"), "Finders - search for mit");
}

// The margins are a thirty-fifth of the screen, 1400 / 35 = 40 and 700 / 35 = 20, and the width is
// 60 characters of 8 pixels. The height is eight lines more than the entries: 30 entries give 38 *
// 16 = 608, while 35 would need 688 and are held to 700 - 40 = 660.
TEST(SetListPlacement, GrowsWithTheEntriesUpToTheScreenLessItsMargins) {
  struct Case {
    int count, height;
  } cases[] = {{1, 9 * 16}, {2, 10 * 16}, {30, 38 * 16}, {35, 700 - 2 * 20}, {60, 700 - 2 * 20}};
  for (const Case& c : cases) {
    const ListRect at = setListPlacement(1400, 700, 8, 16, 60, c.count);
    EXPECT_EQ(at, (ListRect{40, 20, 480, c.height})) << c.count;
  }
  // 60 entries or more take the tallest window whatever the lines would need.
  EXPECT_EQ(setListPlacement(1400, 2000, 8, 16, 65, 60).height, 2000 - 2 * 57);
  // One entry fewer is sized by its lines again: 59 + 8 = 67 lines, or 1072 pixels, far below the
  // 1886 that 60 entries take.
  EXPECT_EQ(setListPlacement(1400, 2000, 8, 16, 65, 59).height, 67 * 16);
}

// Forty people with the same surname fill slots 1 to 40, and found lists them all. Tests choose
// borders, call print and then read the recorded document; shortening found or changing the
// borders is enough to get another page layout.
class FoundNamesPrint : public ::testing::Test {
 protected:
  FoundNamesPrint() {
    for (int i = 0; i < 40; ++i) found.push_back(f.person("Smith", "P" + std::to_string(i)));
    // A font height can be negative, by the Windows convention for character height, so its
    // absolute value serves as the line height.
    lh = std::abs(makePrintFonts(f.db.header.fonts, 300, 100).text.height);
  }
  // Borders whose text area (the frame less 2 units each side) is exactly
  // `lines` print lines high.
  PageBorders bordersFor(int lines) const {
    // The bottom border is worked out last, from the others: the page height less the top border,
    // the two 2-unit gaps and the wanted lines. The space between the gaps is then exactly lines *
    // lh, with no spare units that could hide a rounding slip.
    PageBorders b{75, 75, 150, 0};
    b.bottom = printer.info.pageHeight - b.top - 4 - lines * lh;
    return b;
  }
  // Each call replaces the device, while the documents pile up in the printer until a test clears
  // them. The result is the number of pages, or 0 when the document was aborted.
  int print(const PageBorders& borders, std::string_view text = "smith") {
    device = std::make_unique<PrintDevice>(openDefaultPrinter(), f.db.header.fonts, 100);
    return printFoundNames(*device, job, f.db, borders, found, text);
  }
  // The name lines of a page: " 0001   Smith, P0".
  static std::vector<DrawnText> namesOn(const Drawing& page) {
    std::vector<DrawnText> names;
    // Reference numbers are printed with four digits and go no higher than 0040 here, so a blank
    // and a zero pick out the name lines and pass over title and page number.
    for (const DrawnText& t : page.texts)
      if (t.text.starts_with(" 0")) names.push_back(t);
    return names;
  }

  // Declared before device, and so destroyed after it: the device does not outlive the printer it
  // was opened on.
  RecordingPrinter printer;
  Family f{60, 100, "Smiths"};
  PrintJob job;
  std::unique_ptr<PrintDevice> device;
  std::vector<int> found;
  int lh = 0;
};

// A page of k lines holds k - 1 names: the first starts half a line down,
// so a k-th would reach past the text area and lose its lower half.
TEST_F(FoundNamesPrint, PagesHoldWholeLinesOnlyAndPrintEveryNameOnce) {
  // With four names a page the forty fill ten pages exactly; with seven or twelve the last page is
  // partly empty, at five and four names.
  for (int k : {5, 8, 13}) {
    SCOPED_TRACE(k);
    printer.documents.clear();
    const PageBorders b = bordersFor(k);
    const int pages = print(b);
    const PrintedDocument& d = printer.documents.at(0);
    EXPECT_EQ(d.end, End::kEnded);
    EXPECT_TRUE(d.name.ends_with(" - Selection")) << d.name;
    ASSERT_EQ(pages, static_cast<int>(d.pages.size()));
    // Forty divided by k - 1, rounded up: for k = 8 that is 46 / 7 = 6 pages.
    EXPECT_EQ(pages, (40 + k - 2) / (k - 1));
    const Rect area{b.left + 2, b.top + 2, printer.info.pageWidth - b.right - 2,
                    printer.info.pageHeight - b.bottom - 2};
    std::multiset<std::string> printed;
    for (const Drawing& page : d.pages) {
      const std::vector<DrawnText> names = namesOn(page);
      // The last page is left out because it may hold fewer names than the rest.
      if (&page != &d.pages.back()) {
        EXPECT_EQ(names.size(), static_cast<std::size_t>(k - 1));
      }
      ASSERT_FALSE(page.clips.empty());
      // The last clip set on the page has to be the text area itself, the frame less 2 units on
      // each side.
      EXPECT_EQ(page.clips.back().rect, area);
      for (const DrawnText& t : names) {
        EXPECT_EQ(t.x, area.left);
        EXPECT_GE(t.y, area.top + lh / 2);
        EXPECT_LE(t.y + lh, area.bottom) << t.text;
        // The blank and the four digits identify a person. A multiset keeps repeats, so a name
        // printed on two pages would raise the total above 40 and its own count above 1.
        printed.insert(t.text.substr(0, 5));
      }
    }
    ASSERT_EQ(printed.size(), 40u);
    for (int r : found) EXPECT_EQ(printed.count(formatText(" %04d", r)), 1u) << r;
  }
}

TEST_F(FoundNamesPrint, LinesShowTheRefnoAndNameUnderTheSearchTitle) {
  found.resize(2);
  f.db.readPerson(found[1]);
  print(standardBorders(printer.info));
  const Drawing& page = printer.documents.at(0).pages.at(0);
  EXPECT_TRUE(page.findText("Smiths - names containing \"smith\""));
  EXPECT_TRUE(page.findText(" 0001   Smith, P0"));
  EXPECT_TRUE(page.findText(" 0002   Smith, P1"));
  EXPECT_TRUE(page.findText("Page 1"));
  printer.documents.clear();
  // The names in found are still printed; the empty text changes nothing but the title, which
  // keeps its quotes.
  print(standardBorders(printer.info), "");  // the text emptied by a cancelled search
  EXPECT_TRUE(printer.documents.at(0).pages.at(0).findText("Smiths - names containing \"\""));
}

TEST_F(FoundNamesPrint, ARefusedPageOrCancelAbortsTheDocument) {
  // Four names a page would make ten pages, so the refusal comes in the middle of the document.
  // What was already spooled has to be given up and the page count returned as 0.
  printer.refusePage = 2;
  EXPECT_EQ(print(bordersFor(5)), 0);
  EXPECT_EQ(printer.documents.at(0).end, End::kAborted);
  printer.refusePage = 0;
  printer.documents.clear();
  // cancelAt counts callbacks from the printer's running total, so the total goes back to zero
  // before the second callback of the next print is chosen.
  printer.abortCallbacks = 0;
  printer.cancelAt(2, [this] { job.cancel(); });
  EXPECT_EQ(print(bordersFor(5)), 0);
  EXPECT_EQ(printer.documents.at(0).end, End::kAborted);
  EXPECT_EQ(printer.documents.at(0).pages.size(), 1u);
}

}  // namespace
}  // namespace tav::test
