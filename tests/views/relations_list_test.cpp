// The relations list's collection, sorts and titles, and its print-out
// "Relations List" on the recording printer.
#include "views/relations_list.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/print.h"
#include "support/family.h"
#include "support/recording_printer.h"
#include "views/person_list_print.h"

namespace tav::test {
namespace {

using End = PrintedDocument::End;
using Kind = RelationKind;
using Order = RelationOrder;

// Three generations: grandparents, a father with two wives, children of
// the first, a grandchild with a spouse.
class RelationsListTest : public ::testing::Test {
 protected:
  // Refnos are given out in the order of creation, from grandpa as 1 to loner as 10. The print
  // test below relies on this when it looks for "0006)", "0003)" and "0007)".
  RelationsListTest() {
    grandpa = f.person("Old", "Adam", 'M').born(1850);
    // Left without a birth year so that the sort by age has somebody it cannot place by year.
    grandma = f.person("Old", "Eve", 'F');  // no birth year
    father = f.person("Young", "Bert", 'M').born(1880).parents(grandpa, grandma);
    mother = f.person("Young", "Cora", 'F').born(1882);
    second = f.person("Zimmer", "Dora", 'F').born(1890);
    f.marriage(father, mother, 1905);
    f.marriage(father, second, 1920);
    son = f.person("Young", "Carl", 'M').born(1910).parents(father, mother);
    daughter = f.person("Young", "Ada", 'F').born(1906).parents(father, mother);
    wife = f.person("Brown", "Fay", 'F').born(1912);
    f.marriage(son, wife, 1935);
    grandson = f.person("Young", "Ed", 'M').born(1940).parents(son, wife);
    loner = f.person("Alone", "Al", 'M');
  }
  std::vector<int> collect(int person, Kind kind, Order order, bool spouses = false) {
    // In the choice the spouses flag comes before the order, the other way round from this
    // helper's parameters.
    return collectRelationsList(f.db, {person, kind, spouses, order});
  }

  Family f{100, 400, "Youngs"};
  int grandpa, grandma, father, mother, second, son, daughter, wife, grandson, loner;
};

TEST_F(RelationsListTest, CollectsTheKindAskedForInTheOrderAsked) {
  // The age order depends on the kind. Ancestors run from the youngest back: 1910, 1882, 1880,
  // 1850, then Eve without a year. Descendants run from the oldest on: 1880, 1906, 1910, 1940. By
  // name the surname decides first, so Fay Brown leads, the Youngs follow by forename from Ada to
  // Ed, and Dora Zimmer comes last. For relations the spouses flag makes no difference: it is
  // false here, and Dora and Fay are still collected.
  struct Case {
    const char* what;
    int person;
    Kind kind;
    Order order;
    bool spouses;
    std::vector<int> refnos;
  } cases[] = {
      {"ancestors by refno",
       son,
       Kind::kAncestors,
       Order::kRefno,
       false,
       {grandpa, grandma, father, mother, son}},
      {"ancestors youngest first, no year last",
       son,
       Kind::kAncestors,
       Order::kAge,
       false,
       {son, mother, father, grandpa, grandma}},
      {"ancestors with both wives",
       son,
       Kind::kAncestors,
       Order::kRefno,
       true,
       {grandpa, grandma, father, mother, second, son, wife}},
      {"descendants oldest first",
       father,
       Kind::kDescendants,
       Order::kAge,
       false,
       {father, daughter, son, grandson}},
      {"descendants by name",
       father,
       Kind::kDescendants,
       Order::kName,
       true,
       {wife, daughter, father, son, mother, grandson, second}},
      {"relations take every spouse",
       daughter,
       Kind::kRelations,
       Order::kRefno,
       false,
       {grandpa, grandma, father, mother, second, son, daughter, wife, grandson}},
      {"nobody but the person", loner, Kind::kDescendants, Order::kRefno, true, {loner}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(collect(c.person, c.kind, c.order, c.spouses), c.refnos) << c.what;
  // The person asked for belongs to the list, so even the loner gives a list of one and no
  // message.
  EXPECT_TRUE(f.host.messages.empty());
}

TEST_F(RelationsListTest, NothingCollectedGivesTheKindsMessage) {
  const std::pair<Kind, int> cases[] = {{Kind::kAncestors, MSG_NO_ANCESTORS},
                                        {Kind::kDescendants, MSG_NO_DESCENDANTS},
                                        {Kind::kRelations, MSG_NO_RELATIONS}};
  for (const auto& [kind, message] : cases) {
    f.host.clear();
    // A refno past the last slot cannot be read. This is how the list is made empty, since a
    // readable person without relatives would still be collected.
    EXPECT_TRUE(collect(f.db.maxPeople + 1, kind, Order::kName).empty());  // unreadable
    // back() on an empty list is undefined, so the test has to stop here if no message came.
    ASSERT_FALSE(f.host.messages.empty());
    // The kind's message is compared with the last one shown, which leaves room for messages from
    // the failed read before it.
    EXPECT_EQ(f.host.messageIds().back(), message);
  }
}

TEST_F(RelationsListTest, TitlesNameTheKindAndThePersonFitted) {
  // This name is too long for the titles. The window title and the print heading shorten the
  // forenames to "B A", and the page title drops them and keeps the surname. With -1 there is no
  // name to fit: the first two end after "of ", and the page shows a question mark.
  const int longName =
      f.person("Featherstonehaugh-Cholmondeley", "Bartholomew Aloysius", 'M').born(1901);
  struct Case {
    int person;
    Kind kind;
    const char* window;
    const char* heading;
    const char* page;
  } cases[] = {
      {son, Kind::kAncestors, "Taviolin 2.2 - ancestors of Young, Carl",
       "Print ancestors of Young, Carl", "Ancestors of Young, Carl"},
      {son, Kind::kDescendants, "Taviolin 2.2 - descendants of Young, Carl",
       "Print descendants of Young, Carl", "Descendants of Young, Carl"},
      {son, Kind::kRelations, "Taviolin 2.2 - relatives of Young, Carl",
       "Print relations of Young, Carl", "Relations of Young, Carl"},
      {longName, Kind::kDescendants,
       "Taviolin 2.2 - descendants of Featherstonehaugh-Cholmondeley, B A",
       "Print descendants of Featherstonehaugh-Cholmondeley, B A",
       "Descendants of Featherstonehaugh-Cholmondeley"},
      {-1, Kind::kRelations, "Taviolin 2.2 - relatives of ", "Print relations of ",
       "Relations of ?"},
  };
  for (const Case& c : cases) {
    // Spouses and order are left at their defaults, as the titles do not depend on them here.
    const RelationsChoice choice{c.person, c.kind};
    EXPECT_EQ(relationsTitle(f.db, choice), c.window);
    EXPECT_EQ(relationsPrintHeading(f.db, choice), c.heading);
    EXPECT_EQ(relationsPrintTitle(f.db, choice), c.page);
  }
}

// Adds a printer to the three generations, so the print tests can use the same refnos.
class RelationsPrintTest : public RelationsListTest {
 protected:
  int print(const std::vector<int>& refnos, bool full, Kind kind = Kind::kDescendants) {
    device = std::make_unique<PrintDevice>(openDefaultPrinter(), f.db.header.fonts, 100);
    // The choice names the father in each print and supplies the title, while the people printed
    // are the refnos passed in. The two need not agree, and the print does not collect the list
    // again.
    return printRelationsList(*device, job, f.db, {father, kind}, refnos, full,
                              standardBorders(printer.info));
  }
  RecordingPrinter printer;
  PrintJob job;
  std::unique_ptr<PrintDevice> device;
};

TEST_F(RelationsPrintTest, PrintsThePeopleInTheWindowsOrderUnderTheKindsTitle) {
  // The refnos are in neither refno nor age order, so a print that sorted them again would fail
  // the comparison below.
  EXPECT_EQ(print({son, father, daughter}, false), 1);
  const PrintedDocument& d = printer.documents.at(0);
  EXPECT_EQ(d.end, End::kEnded);
  // The number in front of the name depends on how many documents came before, so the end of the
  // name is what is compared.
  EXPECT_TRUE(d.name.ends_with(" - Relations List")) << d.name;
  const Drawing& page = d.pages.at(0);
  EXPECT_TRUE(page.findText("Descendants of Young, Bert"));
  std::vector<std::string> refnos;
  // Picks the refno labels out of the page: four digits and a closing bracket, five characters in
  // all.
  for (const DrawnText& t : page.texts)
    if (t.text.size() == 5 && t.text[4] == ')') refnos.push_back(t.text);
  EXPECT_EQ(refnos, (std::vector<std::string>{"0006)", "0003)", "0007)"}));
  EXPECT_TRUE(page.findText("Young,  Carl  (born 1910)"));
  // After the print the job's second line still holds the count of the last person, the third.
  EXPECT_EQ(job.line2(), "(processing 3)");
}

// Before a baptism or a death the relations list wants seven lines left,
// where the person list wants five.
TEST_F(RelationsPrintTest, BaptismAndDeathStartWithSevenLinesLeft) {
  std::vector<int> people;
  // Notes for one person in three make the entries differ in height, so that their baptisms and
  // deaths fall at many different heights on the pages.
  for (int i = 0; i < 60; ++i) {
    PersonRef p = f.person("Many", std::to_string(i));
    p.born(1900).baptised(1900).died(1970 + i % 5);
    if (i % 3 == 0) p.notes("a note");
    people.push_back(p);
  }
  const int lh = std::abs(makePrintFonts(f.db.header.fonts, 300, 100).text.height);
  const PageBorders b = standardBorders(printer.info);
  // The count of text lines in the frame: half a line is left free at the top and one line is held
  // back at the end.
  const int linesPerPage = (printer.info.pageHeight - lh / 2 - b.bottom - b.top) / lh - 1;
  // The fewest lines left above a "Baptised:" or "Died:" of the print.
  auto fewestLeft = [&](const PrintedDocument& d) {
    // Starts from a whole page, so a document without these labels would give the largest value.
    int fewest = linesPerPage;
    // A label's row is its distance from the first text line divided by the line height. With 58
    // lines of 50 and the first at y = 125, a label at y = 2675 is in row (2675 - 125) / 50 = 51,
    // which leaves 58 - 51 = 7.
    for (const Drawing& page : d.pages)
      for (const DrawnText& t : page.texts)
        if (t.text == "Baptised:" || t.text == "Died:")
          fewest = std::min(fewest, linesPerPage - (t.y - (b.top + lh / 2)) / lh);
    return fewest;
  };
  // With a single page there would be no break and the limit would not be put to the test.
  ASSERT_GT(print(people, true), 1);
  EXPECT_GE(fewestLeft(printer.documents.at(0)), 7);
  device = std::make_unique<PrintDevice>(openDefaultPrinter(), f.db.header.fonts, 100);
  // The same people are printed again without the relations list's limits, on the same printer,
  // which makes this its second document.
  printPeopleList(*device, job, f.db, people,
                  {.title = "t", .documentName = "Person List", .full = true}, b);
  const int personList = fewestLeft(printer.documents.at(1));
  EXPECT_GE(personList, 5);
  // This also backs the check above: with these people some label does come closer than seven
  // lines to the end when the limit is five, so the result of seven is not a matter of luck.
  EXPECT_LT(personList, 7) << "the person list's own thresholds hold for it";
}

TEST_F(RelationsPrintTest, AFailedReadOrARefusedPageAbortsTheDocument) {
  printer.refusePage = 1;
  EXPECT_EQ(print({son}, false), 0);
  EXPECT_EQ(printer.documents.at(0).end, End::kAborted);
  // Without this the second print would be aborted by the refused page and would say nothing about
  // the read.
  printer.refusePage = 0;
  // The first person can be read and the second cannot, so the failure comes while the document is
  // open. It is aborted as a whole and the page count is 0.
  EXPECT_EQ(print({son, f.db.maxPeople + 1}, false), 0);
  EXPECT_EQ(printer.documents.at(1).end, End::kAborted);
}

}  // namespace
}  // namespace tav::test
