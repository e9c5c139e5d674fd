// The event print-out on the recording printer: its page, the heading
// forms, what each kind of event prints, and notes that go on to a page 2.
#include "editing/event_print.h"

#include <gtest/gtest.h>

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

// Prints one event at a time on a recording printer and compares the drawn texts, their positions
// and fonts with what the record holds. A test builds or stores an event, passes it to print(),
// then reads the returned document and measures fonts through the device that print() left behind,
// so metrics() and width() need a print() before them. The family, printer and job last for the
// whole test, while the device is replaced at each print().
class EventPrintTest : public ::testing::Test {
 protected:
  EventPrintTest() {
    ann = f.person("Hill", "Ann", 'F');
    tom = f.person("Dale", "Tom", 'M');
    kid = f.person("Dale", "Kid");
  }
  // Returns a copy of the event buffer, so later reads into that buffer leave the result as it
  // was. A failed read is reported but does not stop the test.
  EventRecord stored(int refno) {
    EXPECT_EQ(f.db.readEvent(refno), 1);
    return f.db.EventBuffer;
  }
  // Empties the recorded documents first, so that at(0) is the document of this call. The returned
  // reference dies at the next print(), which clears the list again, and fonts referred to through
  // the old device go with it.
  const PrintedDocument& print(const EventRecord& event) {
    printer.documents.clear();
    device = std::make_unique<PrintDevice>(openDefaultPrinter(), f.db.header.fonts, 100);
    printEventDetails(*device, job, f.db, standardBorders(device->info()), event);
    EXPECT_EQ(printer.documents.size(), 1u);
    return printer.documents.at(0);
  }
  // Metrics are those of the font selected in the device context, hence the selection before
  // measuring. The font stays selected afterwards.
  TextMetrics metrics(const FontDescription& font) {
    device->dc().selectFont(font);
    return device->dc().textMetrics();
  }
  int width(const FontDescription& font, const std::string& text) {
    device->dc().selectFont(font);
    return device->dc().textExtent(text).cx;
  }

  Family f{60, 100, "The Hills"};
  RecordingPrinter printer;
  PrintJob job;
  // Declared last, so it is destroyed before the printer and the job. Null until the first
  // print().
  std::unique_ptr<PrintDevice> device;
  int ann = 0, tom = 0, kid = 0;
};

TEST_F(EventPrintTest, ABirthPrintsItsLinesTwoLinesApartInTwoColumns) {
  const int birth = f.event(kEventBirth, kid, tom, ann, {12, 3, 1925, "Leeds", "Parish book"});
  f.setNotes('E', birth, "first\r\nsecond");
  const PrintedDocument& d = print(stored(birth));
  EXPECT_EQ(d.end, End::kEnded);
  EXPECT_EQ(d.name, "Kovabin 1 - Event details");
  const Drawing& page = d.pages.at(0);
  EXPECT_EQ(page.texts.at(0).text, "The Hills");
  EXPECT_EQ(page.texts.at(2).text, "Page 1");
  // The heading puts one blank after the comma of a name, the parents' lines two. The notes give
  // two entries because the stored text is split at its CR LF.
  const std::vector<std::string> expected = {"Birth of Dale, Kid",
                                             "Refno:",
                                             formatText("%04d", birth),
                                             "Date:",
                                             formatDate(f.db.dateStyle(), 12, 3, 1925),
                                             "Parents:",
                                             "Dale,  Tom",
                                             "Hill,  Ann",
                                             "Place:",
                                             "Leeds",
                                             "Source:",
                                             "Parish book",
                                             "Notes:",
                                             "first",
                                             "second"};
  EXPECT_EQ(body(page), expected);

  const PrintFonts& fonts = device->fonts();
  const PageBorders b = standardBorders(device->info());
  const int lh = metrics(fonts.text).lineHeight();
  const int x = b.left + metrics(fonts.text).averageCharWidth / 2;
  const int xv = x + 12 * metrics(fonts.textBold).averageCharWidth;
  const int y0 = b.top + lh / 2;
  // Dereferences the result of findText unchecked, so a text passed here must be on the page.
  const auto at = [&](const std::string& text) { return *page.findText(text); };
  EXPECT_EQ(at("Birth of Dale, Kid").x, x);
  EXPECT_EQ(at("Birth of Dale, Kid").y, y0);
  EXPECT_EQ(at("Birth of Dale, Kid").font, fonts.textBold);
  EXPECT_EQ(at("Refno:").y, y0 + 3 * lh);
  EXPECT_EQ(at("Date:").y, y0 + 5 * lh);
  EXPECT_EQ(at("Parents:").y, y0 + 7 * lh);
  EXPECT_EQ(at("Hill,  Ann").y, y0 + 8 * lh);
  EXPECT_EQ(at("Hill,  Ann").x, xv);
  EXPECT_EQ(at("Place:").y, y0 + 10 * lh);
  EXPECT_EQ(at("Source:").y, y0 + 12 * lh);
  EXPECT_EQ(at("Notes:").y, y0 + 14 * lh);
  EXPECT_EQ(at("second").y, y0 + 15 * lh);
  EXPECT_EQ(at("second").x, xv);
  EXPECT_EQ(at("Leeds").font, fonts.text);
}

struct EventCase {
  const char* what;
  char type;
  int persons[3];
  EventFields fields;
  // The first entry must be the heading, as the loop compares it with the first text of the body;
  // the list may not be empty.
  std::vector<std::string> present;
  // Compared with whole texts: "to" counts as absent from a marriage on one line, although the
  // heading contains the word, because it is not a text of its own there.
  std::vector<std::string> absent;
};

TEST_F(EventPrintTest, EachKindOfEventPrintsWhatItHolds) {
  const int nameless = f.person("Nobody");
  const EventCase cases[] = {
      {"a birth without parents",
       kEventBirth,
       {kid, -1, -1},
       {0, 0, 1925, "", ""},
       {"Birth of Dale, Kid"},
       {"Parent:", "Parents:"}},
      {"a birth with the first parent",
       kEventBirth,
       {kid, tom, -1},
       {},
       {"Birth of Dale, Kid", "Parent:", "Dale,  Tom"},
       {"Parents:"}},
      {"a birth with the second parent only",
       kEventBirth,
       {kid, -1, ann},
       {},
       {"Birth of Dale, Kid", "Parent:", "Hill,  Ann"},
       {"Parents:"}},
      {"no date", kEventDeath, {kid, -1, -1}, {}, {"Death of Dale, Kid", "Unknown date"}, {}},
      {"a place and a source beginning blank",
       kEventBaptism,
       {kid, -1, -1},
       {0, 0, 1925, " Leeds", " book"},
       {"Baptism of Dale, Kid"},
       {"Place:", "Source:"}},
      {"an unknown type", 'X', {kid, -1, -1}, {}, {"Unknown event type for Dale, Kid"}, {}},
      {"no principal", kEventDeath, {0, -1, -1}, {}, {"Death of unknown person"}, {}},
      {"a principal without forenames",
       kEventDeath,
       {nameless, -1, -1},
       {},
       {"Death of Nobody"},
       {}},
      {"a marriage",
       kEventMarriage,
       {ann, tom, -1},
       {},
       {"Marriage of Hill, Ann to Dale, Tom"},
       {"to"}},
      {"a marriage without a spouse",
       kEventMarriage,
       {ann, -1, -1},
       {},
       {"Marriage of Hill, Ann"},
       {}},
  };
  for (const EventCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Built in memory and not stored, so a case can combine persons and types freely, even a type
    // that is unknown. Zeroing leaves the fields not set below empty.
    EventRecord e{};
    e.refno = 7;
    e.type = c.type;
    for (int i = 0; i < 3; ++i) e.persons[i] = c.persons[i];
    e.day = c.fields.day;
    e.month = c.fields.month;
    e.year = c.fields.year;
    setField(e.place, c.fields.place);
    setField(e.source, c.fields.source);
    const std::vector<std::string> texts = body(print(e).pages.at(0));
    EXPECT_EQ(texts.at(0), c.present.at(0)) << "the heading";
    for (const std::string& t : c.present)
      EXPECT_NE(std::find(texts.begin(), texts.end(), t), texts.end()) << t;
    for (const std::string& t : c.absent)
      EXPECT_EQ(std::find(texts.begin(), texts.end(), t), texts.end()) << t;
  }
}

TEST_F(EventPrintTest, AMarriageHeadingPast125CharactersPutsToUnderOf) {
  const std::string surname(31, 'S'), forenames(40, 'F');
  const int p = f.person(surname, forenames);
  const int q = f.person(surname, forenames);
  EventRecord e{};
  e.refno = 3;
  e.type = kEventMarriage;
  e.persons[0] = p;
  e.persons[1] = q;
  const std::string name = surname + ", " + forenames;  // 73 characters: 11 + 73 + 73 > 125
  const Drawing& page = print(e).pages.at(0);
  const FontDescription& bold = device->fonts().textBold;
  const int lh = metrics(device->fonts().text).lineHeight();
  const std::vector<std::string> texts = body(page);
  ASSERT_GE(texts.size(), 3u);
  EXPECT_EQ(texts[0], "Marriage of " + name);
  EXPECT_EQ(texts[1], "to");
  EXPECT_EQ(texts[2], name);
  // Three texts of page furniture come first, so indexes 3 to 5 are the first three of the body.
  // They are copies and do not depend on the page.
  const DrawnText first = page.texts.at(3), to = page.texts.at(4), spouse = page.texts.at(5);
  EXPECT_EQ(to.y, first.y + metrics(bold).lineHeight());
  // The width of "Marriage " with its blank is what stands left of "of", so "to" lands right below
  // that word. The width of "Marriage of " likewise puts the spouse below the first name.
  EXPECT_EQ(to.x, first.x + width(bold, "Marriage "));
  EXPECT_EQ(spouse.x, first.x + width(bold, "Marriage of "));
  EXPECT_EQ(spouse.y, to.y);
  EXPECT_EQ(page.findText("Refno:")->y, to.y + 3 * lh) << "the rest a line lower";

  // Shorter names keep one line.
  e.persons[1] = tom;
  // With " to " this heading has 12 + 73 + 4 + 9 = 98 characters, within 125. The call clears the
  // first document and replaces the device, so page and bold must not be used from here on.
  EXPECT_EQ(body(print(e).pages.at(0)).at(0), "Marriage of " + name + " to Dale, Tom");
}

TEST_F(EventPrintTest, NotesPastTheFrameGoOnOverPage2WithItsFurniture) {
  // Must be set before print(), which hands the header's fonts to the new device.
  f.db.header.fonts[kPrintFont].size = -20;  // about 33 lines a page
  const int death = f.event(kEventDeath, kid, -1, -1, {0, 0, 1990, "Leeds", ""});
  f.setNotes('E', death, numberedLines("line ", 40));
  const PrintedDocument& d = print(stored(death));
  EXPECT_EQ(d.end, End::kEnded);
  ASSERT_EQ(d.pages.size(), 2u);
  const Drawing& second = d.pages[1];
  EXPECT_EQ(second.texts.at(0).text, "The Hills");
  EXPECT_EQ(second.texts.at(2).text, "Page 2");
  ASSERT_EQ(second.rects.size(), 1u);
  const PageBorders b = standardBorders(device->info());
  const int bottom = device->info().pageHeight - b.bottom;
  const int lh = metrics(device->fonts().text).lineHeight();
  // The column of the first notes line is the reference for the notes on both pages.
  const int xv = d.pages[0].findText("line 1")->x;
  int printed = 0;
  for (const Drawing& page : d.pages)
    for (std::size_t i = 3; i < page.texts.size(); ++i) {
      const DrawnText& t = page.texts[i];
      EXPECT_LE(t.y + lh, bottom) << t.text;
      // rfind from position 0 tests for a prefix. Labels and other values are held to the bottom
      // limit above but are not counted as notes.
      if (t.text.rfind("line ", 0) != 0) continue;
      ++printed;
      EXPECT_EQ(t.x, xv) << t.text;
    }
  EXPECT_EQ(printed, 40);
  // Page 2 begins with the next notes line, on its first line.
  EXPECT_EQ(second.texts.at(3).text.rfind("line ", 0), 0u);
  EXPECT_EQ(second.texts.at(3).y, b.top + lh / 2);
}

TEST_F(EventPrintTest, CancelOrARefusedDocumentPrintsNothing) {
  const int death = f.event(kEventDeath, kid);
  printer.cancelAt(1, [&] { job.cancel(); });
  EXPECT_EQ(print(stored(death)).end, End::kAborted);
  // Starts the cancelled job anew, so that the 0 expected below comes from the refused document.
  job.start("again");
  printer.refuseDocument = true;
  printer.documents.clear();
  // Opens the device by hand, since print() expects one recorded document and would read it with
  // at(0).
  device = std::make_unique<PrintDevice>(openDefaultPrinter(), f.db.header.fonts, 100);
  EXPECT_EQ(printEventDetails(*device, job, f.db, standardBorders(device->info()), stored(death)),
            0);
}

}  // namespace
}  // namespace tav::test
