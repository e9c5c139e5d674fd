// The person print-out on the recording printer: what it prints where, its
// sections' edge cases, its page breaks and how a job ends.
#include "editing/person_print.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editing/printed_pages.h"
#include "platform/print.h"
#include "store/dates.h"
#include "store/families.h"
#include "store/person_text.h"
#include "support/family.h"
#include "support/recording_printer.h"

namespace tav::test {
namespace {

using End = PrintedDocument::End;

// Prints a person on a recording printer and checks the drawn texts, their columns and line
// spacing, the page breaks and how the job ended. A test fills the family, calls print() for the
// page count, then looks at document() and measures fonts through the device of that print().
// Recorded documents pile up in the shared printer and document() returns the first, so a test
// that prints again must clear printer.documents beforehand. metrics() and frame() need a device,
// so they too come after a print.
class PersonPrintTest : public ::testing::Test {
 protected:
  // Prints `refno` on a fresh printer; its pages (0 when nothing printed).
  int print(int refno) {
    // The new device takes the fonts in the family's header as they are now, so a test that
    // changes a font size must do so before printing.
    device = std::make_unique<PrintDevice>(openDefaultPrinter(), f.db.header.fonts, 100);
    return printPersonDetails(*device, job, f.db, standardBorders(device->info()), refno);
  }
  const PrintedDocument& document() { return printer.documents.at(0); }
  TextMetrics metrics(const FontDescription& font) {
    device->dc().selectFont(font);
    return device->dc().textMetrics();
  }
  // The borders are widths measured inwards from the page edges; right and bottom are therefore
  // subtracted from the page size to give the frame's coordinates.
  Rect frame() {
    const PageBorders b = standardBorders(device->info());
    return {b.left, b.top, device->info().pageWidth - b.right,
            device->info().pageHeight - b.bottom};
  }
  // Takes day, month, year, whereas born() and its like take year, month, day: born(1900, 3, 12)
  // is matched by date(12, 3, 1900).
  std::string date(int day, int month, int year) {
    return formatDate(f.db.dateStyle(), day, month, year);
  }
  // Every text of the pages' bodies inside the frame, none on the footer.
  void expectInsideFrame(int lineHeight) {
    const Rect r = frame();
    for (std::size_t p = 0; p < document().pages.size(); ++p) {
      const std::vector<DrawnText>& texts = document().pages[p].texts;
      // Skips the first three texts of a page, which are its furniture and may lie outside the
      // frame.
      for (std::size_t i = 3; i < texts.size(); ++i) {
        EXPECT_GE(texts[i].y, r.top) << "page " << p + 1 << ": " << texts[i].text;
        EXPECT_LE(texts[i].y + lineHeight, r.bottom) << "page " << p + 1 << ": " << texts[i].text;
      }
    }
  }

  Family f{60, 200, "The Hills"};
  RecordingPrinter printer;
  PrintJob job;
  // Declared last, so it is destroyed before the printer and the job. Null until a test prints.
  std::unique_ptr<PrintDevice> device;
};

TEST_F(PersonPrintTest, PrintsEverySectionInOrderWithLabelsBesideTheirFirstItem) {
  const int ann = f.person("Hill", "Ann", 'F').born(1900, 3, 12, "Leeds", "Parish book");
  const int george = f.person("Hill", "George", 'M');
  const int mary = f.person("Hill", "Mary", 'F');
  // Wraps the stored number again so that more can be chained on. The parents have to be entered
  // first, because their numbers are needed here.
  PersonRef(f, ann).parents(george, mary).baptised(1900, 4, 1, "St Mary").died(1970);
  f.setNotes('P', ann, "Kept the inn");
  // Notes of type 'E' hang on an event, so the number of the birth event is looked up; 'P' above
  // takes the person's own number.
  f.setNotes('E', birthEventOf(f.db, ann), "Born at home");
  const int tom = f.person("Dale", "Tom", 'M');
  f.marriage(ann, tom, 1920, 0, 0, "York");
  // Ann is the second parent here, so the children's section has to find her in that place as
  // well.
  f.person("Dale", "Kid").born(1925).parents(tom, ann);
  f.person("Dale", "Sue").born(1927).died(1990).parents(tom, ann);

  ASSERT_EQ(print(ann), 1);
  const PrintedDocument& d = document();
  EXPECT_EQ(d.end, End::kEnded);
  EXPECT_EQ(d.name, "Kovabin 1 - Person details");
  const Drawing& page = d.pages.at(0);
  EXPECT_EQ(page.texts.at(0).text, "The Hills");
  EXPECT_TRUE(page.findText("Page 1").has_value());
  // The order is part of the check. A child with a birth year alone reads "(born 1925)", one with
  // both years "(1927 - 1990)".
  const std::vector<std::string> expected = {"Name:",
                                             "Hill, Ann",
                                             "Refno:",
                                             "0001",
                                             "Notes:",
                                             "Kept the inn",
                                             "Born:",
                                             date(12, 3, 1900),
                                             "Leeds",
                                             "Source: Parish book",
                                             "Notes  -  ",
                                             "Born at home",
                                             "Parents:",
                                             "Hill, George",
                                             "Hill, Mary",
                                             "Baptised:",
                                             date(1, 4, 1900),
                                             "St Mary",
                                             "Married:",
                                             "Dale, Tom",
                                             date(0, 0, 1920),
                                             "York",
                                             "Died:",
                                             date(0, 0, 1970),
                                             "Children:",
                                             "Dale, Kid  (born 1925)",
                                             "Dale, Sue  (1927 - 1990)"};
  EXPECT_EQ(body(page), expected);

  // Labels at the text column, values 12 bold characters right of it; a
  // label a line below what went before, later items a third of a line apart.
  const PrintFonts& fonts = device->fonts();
  const int lh = metrics(fonts.text).lineHeight();
  // A whole average character in from the left border. The values' column uses the bold width,
  // since the labels are bold.
  const int x = standardBorders(device->info()).left + metrics(fonts.text).averageCharWidth;
  const int xv = x + 12 * metrics(fonts.textBold).averageCharWidth;
  // Half a line below the frame's top, then one more line, as the first label also stands a line
  // below what precedes it.
  const int y0 = standardBorders(device->info()).top + lh / 2 + lh;
  const auto at = [&](const std::string& text) { return *page.findText(text); };
  EXPECT_EQ(at("Name:").x, x);
  EXPECT_EQ(at("Name:").y, y0);
  EXPECT_EQ(at("Hill, Ann").x, xv);
  EXPECT_EQ(at("Hill, Ann").font, fonts.textBold);
  EXPECT_EQ(at("Refno:").y, y0 + 2 * lh);
  EXPECT_EQ(at("0001").font, fonts.text);
  EXPECT_EQ(at("Notes:").y, y0 + 3 * lh);
  EXPECT_EQ(at("Kept the inn").x, xv);
  EXPECT_EQ(at("Born:").y, y0 + 5 * lh);
  EXPECT_EQ(at(date(12, 3, 1900)).y, at("Born:").y);
  // The third is an integer division, so the expected gap has to be computed in the same way and
  // not as lh * 4 / 3.
  EXPECT_EQ(at("Leeds").y, at("Born:").y + lh + lh / 3);
  // "Notes  -  " has 10 characters, so the note starts 10 average character widths right of the
  // values' column. This is a count of average widths, not the measured width of the text.
  EXPECT_EQ(at("Born at home").x,
            xv + page.findText("Notes  -  ")->text.size() * metrics(fonts.text).averageCharWidth);
  EXPECT_EQ(at("Parents:").x, x);
  EXPECT_EQ(at("Parents:").y, at("Hill, George").y);
  // The second parent follows at exactly one line, without the extra third.
  EXPECT_EQ(at("Hill, Mary").y, at("Hill, George").y + lh);
  EXPECT_EQ(at("Children:").font, fonts.textBold);
  EXPECT_EQ(f.db.PersonBuffer.refno, ann) << "the person is in the buffer again";
}

struct PersonCase {
  const char* what;
  // Works on the family it is given and returns a number that is valid in that family alone.
  std::function<int(Family&)> build;  // the person to print
  std::vector<std::string> present;
  std::vector<std::string> absent;
};

TEST_F(PersonPrintTest, SectionsPrintWhatTheEventsHold) {
  const PersonCase cases[] = {
      {"nothing recorded",
       [](Family& g) { return g.person("Hill", "Ann").refno(); },
       {"Name:", "Refno:", "No children are recorded"},
       {"Born:", "Notes:", "Children:", "Child:"}},
      {"one child, without years",
       [](Family& g) {
         const int ann = g.person("Hill", "Ann");
         g.person("Hill", "Kid").parents(ann, -1);
         return ann;
       },
       {"Child:", "Hill, Kid"},
       {"Children:", "No children are recorded"}},
      {"a birth naming one parent and nothing else",
       [](Family& g) {
         const int mum = g.person("Hill", "Mary");
         // Naming a parent without date or place prints the parent's label but no "Born:", which
         // is what this case pins down.
         return g.person("Hill", "Ann").parents(mum, -1).refno();
       },
       {"Parent:", "Hill, Mary"},
       {"Born:", "Parents:"}},
      {"a marriage without a spouse",
       [](Family& g) {
         const int ann = g.person("Hill", "Ann");
         g.marriage(ann, -1, 1920);
         return ann;
       },
       {"Married:"},
       {"unknown person"}},
      {"a birth without a date",
       [](Family& g) { return g.person("Hill", "Ann").born(0, 0, 0, "Leeds").refno(); },
       {"Born:", "Leeds"},
       {"Unknown date", "unknown date"}},
  };
  for (const PersonCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case has a family of its own, which hides nothing recorded by another case. The
    // fixture's family stays unused, so print() cannot serve here: it reads from f.
    Family g{20, 40, "Case"};
    const int refno = c.build(g);
    printer.documents.clear();
    // The earlier document is cleared above so that document() is the one of this case.
    device = std::make_unique<PrintDevice>(openDefaultPrinter(), g.db.header.fonts, 100);
    ASSERT_EQ(printPersonDetails(*device, job, g.db, standardBorders(device->info()), refno), 1);
    const std::vector<std::string> texts = body(document().pages.at(0));
    for (const std::string& t : c.present)
      EXPECT_NE(std::find(texts.begin(), texts.end(), t), texts.end()) << t;
    for (const std::string& t : c.absent)
      EXPECT_EQ(std::find(texts.begin(), texts.end(), t), texts.end()) << t;
  }
}

TEST_F(PersonPrintTest, ANameReachingTheRightLimitPutsTheForenamesOnTheNextLine) {
  const int ann = f.person("Hillingdon-Smythe", "Annabel Victoria Georgina", 'F');
  // Changed before print(), so that the new device and its borders are worked out from the narrow
  // page.
  printer.info.pageWidth = 1000;  // the whole name would end past 1000 - 75
  ASSERT_EQ(print(ann), 1);
  const Drawing& page = document().pages.at(0);
  const std::optional<DrawnText> surname = page.findText("Hillingdon-Smythe,");
  const std::optional<DrawnText> forenames = page.findText("Annabel Victoria Georgina");
  ASSERT_TRUE(surname && forenames);
  EXPECT_EQ(surname->text, "Hillingdon-Smythe,");
  EXPECT_EQ(forenames->x, surname->x);
  // The two halves of the name are spaced by the bold font's height, not by its lineHeight().
  const int h = metrics(device->fonts().textBold).height;
  EXPECT_EQ(forenames->y, surname->y + h);
  EXPECT_EQ(page.findText("Refno:")->y,
            forenames->y + h + metrics(device->fonts().text).lineHeight());

  // Wide enough for the name on one line. Clearing the documents ends the life of page above;
  // surname and forenames are copies and stay valid.
  printer.info.pageWidth = 2450;
  printer.documents.clear();
  print(ann);
  EXPECT_TRUE(document().pages.at(0).findText("Hillingdon-Smythe, Annabel Victoria Georgina"));
}

TEST_F(PersonPrintTest, SectionsThatWouldReachTheBottomStartANewPageAndLongOnesGoOn) {
  const int ann = f.person("Hill", "Ann", 'F').born(1900);
  f.setNotes('P', ann, numberedLines("own ", 40));
  // Marriages of 1921 to 1926 with ten notes lines apiece, after 40 lines of the person's own
  // notes, fill more than one page and force breaks between sections.
  for (int m = 1; m <= 6; ++m) {
    const int spouse = f.person("Spouse", std::to_string(m), 'M');
    const int marriage = f.marriage(ann, spouse, 1920 + m);
    f.setNotes('E', marriage, numberedLines("m" + std::to_string(m) + " line ", 10));
  }
  const int pages = print(ann);
  ASSERT_GE(pages, 2);
  const PrintedDocument& d = document();
  EXPECT_EQ(d.end, End::kEnded);
  // The returned number must agree with the pages recorded, as the loops below use it to index
  // them.
  ASSERT_EQ(static_cast<int>(d.pages.size()), pages);
  for (int p = 0; p < pages; ++p) {
    const Drawing& page = d.pages[p];
    EXPECT_EQ(page.texts.at(0).text, "The Hills") << p;
    EXPECT_TRUE(page.findText("Page " + std::to_string(p + 1)).has_value()) << p;
    ASSERT_EQ(page.rects.size(), 1u) << p;
    EXPECT_EQ(page.rects[0].rect, frame());
  }
  // Each marriage, whose estimate fits a page, stands on one page whole.
  for (int m = 1; m <= 6; ++m) {
    const std::string spouse = "Spouse, " + std::to_string(m);
    const std::string last = "m" + std::to_string(m) + " line 10";
    // The two start values differ on purpose: if neither text is found, the comparison fails
    // instead of passing on equal defaults.
    int labelPage = -1, lastPage = -2;
    for (int p = 0; p < pages; ++p) {
      if (d.pages[p].findText(spouse)) labelPage = p;
      if (d.pages[p].findText(last)) lastPage = p;
    }
    EXPECT_EQ(labelPage, lastPage) << spouse;
  }
  expectInsideFrame(metrics(device->fonts().text).lineHeight());
  // The section on children comes last, so its text belongs on the final page.
  EXPECT_TRUE(d.pages.back().findText("No children are recorded").has_value());
}

TEST_F(PersonPrintTest, NotesAndChildrenTallerThanAPageGoOnOverTheNext) {
  f.db.header.fonts[kPrintFont].size = -40;  // a 40-line note cannot fit a page
  const int ann = f.person("Hill", "Ann", 'F').born(1900).died(1970);
  f.setNotes('E', birthEventOf(f.db, ann), numberedLines("birth line ", 40));
  for (int i = 1; i <= 15; ++i) f.person("Kid", std::to_string(i)).parents(ann, -1);
  ASSERT_GE(print(ann), 3);
  const PrintedDocument& d = document();
  EXPECT_EQ(d.end, End::kEnded);
  int printed = 0;
  // Empty until the first notes line is met; that line's column then serves for the rest, over the
  // page breaks too.
  std::optional<int> x;
  for (const Drawing& page : d.pages)
    for (const DrawnText& t : page.texts)
      if (t.text.rfind("birth line ", 0) == 0) {
        ++printed;
        if (!x) x = t.x;
        EXPECT_EQ(t.x, *x) << t.text;
      }
  EXPECT_EQ(printed, 40) << "every line once";
  // The children, more than a page holds, go on over the next page too.
  int children = 0;
  // Counts by adding the result of the comparison, 1 for a text that begins with "Kid, " and 0 for
  // another.
  for (const Drawing& page : d.pages)
    for (const DrawnText& t : page.texts) children += t.text.rfind("Kid, ", 0) == 0;
  EXPECT_EQ(children, 15);
  // The last child entered is on the last page, so the list kept its order up to the end.
  EXPECT_TRUE(d.pages.back().findText("Kid, 15").has_value());
  expectInsideFrame(metrics(device->fonts().text).lineHeight());
}

TEST_F(PersonPrintTest, CancelRefusalOrAPersonThatCannotBeReadPrintNothing) {
  const int ann = f.person("Hill", "Ann", 'F').born(1900);
  f.setNotes('P', ann, numberedLines("own ", 40));
  for (int m = 1; m <= 6; ++m) {
    const int marriage = f.marriage(ann, f.person("Spouse", std::to_string(m)), 1920 + m);
    f.setNotes('E', marriage, numberedLines("line ", 10));
  }
  printer.cancelAt(2, [&] { job.cancel(); });  // as the first page ends
  // A cancelled job returns 0 although one page was already recorded, so the result is not a count
  // of the pages that got out.
  EXPECT_EQ(print(ann), 0);
  EXPECT_EQ(document().end, End::kAborted);
  EXPECT_EQ(document().pages.size(), 1u) << "no page after the cancelled one";

  printer.documents.clear();
  job.start("again");
  // The first page is accepted and the second refused, so this failure too comes in the middle of
  // a document.
  printer.refusePage = 2;
  EXPECT_EQ(print(ann), 0);
  EXPECT_EQ(document().end, End::kAborted);

  printer.documents.clear();
  // One past the highest number. The person is read before a document is begun, so the printer
  // records none, not even an aborted one.
  EXPECT_EQ(print(f.db.maxPeople + 1), 0);
  EXPECT_TRUE(printer.documents.empty());
}

}  // namespace
}  // namespace tav::test
