// The direct relations diagram without a window: who it shows, the texts
// of its boxes and labels, and where it draws them on the recording DC.
#include "views/direct_relations.h"

#include <gtest/gtest.h>

#include "store/database.h"
#include "support/family.h"
#include "support/recording_dc.h"
#include "views/rel_list.h"

namespace tav::test {
namespace {

using Lines = std::vector<std::string>;

// Checks the lines of a box against the lengths of the names and the years known. Nobody at all
// gives one line, "(unknown)".
TEST(DirectRelationsBox, TextsAsTheNameAndYearsAllow) {
  Family f;
  const std::string letters = "Abcdefghijklmnopqrstuvwxyz";
  // A year of 0 means not recorded. "Featherstonehaugh, Alexander" has 28 characters and is
  // already split. In "Alexander Benjamin Christopher Dunstan" the 31st character is a blank, so
  // the cut leaves 30 characters; 52 letters without a break are cut at 31. The last surname has
  // 31 letters and so loses its comma.
  struct Case {
    const char* surname;
    std::string forenames;
    int born, died;
    Lines lines;
  } cases[] = {
      {"Smith", "Ann", 1900, 1980, {"Smith, Ann", "(1900 - 1980)"}},
      {"Smith", "", 1900, 0, {"Smith", "(born 1900)"}},
      {"Smith", "Ann", 0, 1950, {"Smith, Ann", "(died 1950)"}},
      {"Smith", "Ann", 0, 0, {"Smith, Ann"}},
      // Too long together: the forenames move to the second line.
      {"Featherstonehaugh",
       "Alexander",
       1901,
       0,
       {"Featherstonehaugh,", "Alexander", "(born 1901)"}},
      // Forenames over 30 characters are cut at their last blank, comma or
      // hyphen among the first 31, else at 31.
      {"Li",
       "Alexander Benjamin Christopher Dunstan",
       0,
       0,
       {"Li,", "Alexander Benjamin Christopher"}},
      {"Li", letters + ",Abcdefghij", 0, 0, {"Li,", letters}},
      {"Li", letters + "-Abcdefghij", 0, 0, {"Li,", letters}},
      {"Li", letters + letters, 0, 0, {"Li,", (letters + letters).substr(0, 31)}},
      // A surname that fills its field takes no comma.
      {"Abcdefghijklmnopqrstuvwxyzabcde", "Jo", 0, 0, {"Abcdefghijklmnopqrstuvwxyzabcde", "Jo"}},
  };
  for (const Case& c : cases) {
    PersonRef p = f.person(c.surname, c.forenames);
    if (c.born > 0) p.born(c.born);
    if (c.died > 0) p.died(c.died);
    EXPECT_EQ(relativeBoxLines(f.db, p), c.lines) << c.surname << " " << c.forenames;
  }
  // The numbers just outside the valid range, 0 and one past the maximum, are tried along with -1,
  // which stands for an unknown parent.
  for (int nobody : {0, -1, f.db.maxPeople + 1})
    EXPECT_EQ(relativeBoxLines(f.db, nobody), Lines{"(unknown)"}) << nobody;
  EXPECT_TRUE(f.host.messages.empty()) << "nobody is no fault";
}

// Ann and Tom have Kate, Jim and Lou; Kate married Bob and then Carl.
class DirectRelationsTest : public ::testing::Test {
 protected:
  DirectRelationsTest() {
    ann = f.person("Smith", "Ann", 'F').born(1880);
    tom = f.person("Smith", "Tom", 'M').born(1878);
    kate = f.person("Smith", "Kate", 'F').born(1900).parents(tom, ann);
    jim = f.person("Smith", "Jim", 'M').born(1902).parents(tom, ann);
    bob = f.person("Brown", "Bob", 'M');
    carl = f.person("Green", "Carl", 'M');
    // The later marriage is entered first, so a list in order of date differs from one in order of
    // entry. Kate is the second partner here and the first in the next, so both places are
    // covered.
    f.marriage(carl, kate, 1930);
    f.marriage(kate, bob, 1920);
    // Five children, born 1921 to 1925 and entered in that order, are enough to need a list
    // instead of a box.
    for (int i = 0; i < 5; ++i)
      kids.push_back(f.person("Brown", "Kid", 'F').born(1921 + i).parents(bob, kate));
  }
  // Collects the relatives of one person. A failure is reported but does not stop the test, so the
  // result is still returned.
  DirectRelatives of(int person) {
    DirectRelatives r;
    EXPECT_TRUE(collectDirectRelatives(f.db, person, r));
    return r;
  }
  Family f;
  int ann = 0, tom = 0, kate = 0, jim = 0, bob = 0, carl = 0;
  std::vector<int> kids;
};

// The parents come back in the order in which they were given at the birth, Tom before Ann.
TEST_F(DirectRelationsTest, CollectsParentsSpousesChildrenAndSiblings) {
  const DirectRelatives r = of(kate);
  EXPECT_EQ(r.parent1, tom);
  EXPECT_EQ(r.parent2, ann);
  EXPECT_EQ(r.spouses, (std::vector<int>{bob, carl}))
      << "earliest marriage first, the other spouse";
  EXPECT_EQ(r.children, kids);
  EXPECT_EQ(r.siblings, (std::vector<int>{jim}));
  EXPECT_EQ(r.sex, 'F');
  EXPECT_EQ(r.name, "Smith, Kate");

  // Neither Bob nor Carl has recorded parents. That must not make them siblings, so Bob's list
  // stays empty.
  const DirectRelatives alone = of(bob);
  EXPECT_EQ(alone.parent1, -1) << "no birth event";
  EXPECT_EQ(alone.parent2, -1);
  EXPECT_EQ(alone.spouses, (std::vector<int>{kate}));
  EXPECT_TRUE(alone.siblings.empty());
  DirectRelatives none;
  EXPECT_FALSE(collectDirectRelatives(f.db, 0, none));
}

// A spouse label follows the sex of the person at the centre, a single sibling's label the sex of
// that sibling. More than one takes the plural, none gives an empty label, and on paper a single
// sibling is plainly "Sibling".
TEST_F(DirectRelationsTest, LabelsByKindCountAndSex) {
  const int lone = f.person("Lone", "Sue", 'F');
  struct Case {
    int person;
    RelativeKind kind;
    bool paper;
    const char* label;
  } cases[] = {
      {kate, RelativeKind::kSpouses, false, "Husbands"},
      {bob, RelativeKind::kSpouses, false, "Wife"},
      {carl, RelativeKind::kSpouses, true, "Wife"},
      {kate, RelativeKind::kSiblings, false, "Brother"},
      {kate, RelativeKind::kSiblings, true, "Sibling"},
      {jim, RelativeKind::kSiblings, false, "Sister"},
      {kids[0], RelativeKind::kSiblings, false, "Siblings"},
      {kate, RelativeKind::kChildren, false, "Children"},
      {ann, RelativeKind::kChildren, false, "Children"},
      {lone, RelativeKind::kChildren, false, ""},
      {lone, RelativeKind::kSpouses, false, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(relativeLabel(f.db, of(c.person), c.kind, c.paper), c.label)
        << c.person << " " << static_cast<int>(c.kind) << (c.paper ? " paper" : "");
  // Spouses by the person's own sex, "Spouse" when it is not recorded.
  const int pat = f.person("Doe", "Pat");
  // Done after the loop, because the table relies on Sue having no spouse or children.
  f.marriage(pat, lone);
  EXPECT_EQ(relativeLabel(f.db, of(pat), RelativeKind::kSpouses, false), "Spouse");
  // Pat's sex is not recorded, but Sue's is, and hers decides the word.
  EXPECT_EQ(relativeLabel(f.db, of(lone), RelativeKind::kSpouses, false), "Husband");
  const int kid = f.person("Doe", "Kid").parents(pat, lone);
  EXPECT_EQ(relativeLabel(f.db, of(pat), RelativeKind::kChildren, false), "Child");
  (void)kid;
}

// Finds the first drawn text that matches exactly, or null. The pointer refers to the drawing's
// own list, so it must not outlive the drawing.
const DrawnText* textAt(const Drawing& d, const std::string& text) {
  for (const DrawnText& t : d.texts)
    if (t.text == text) return &t;
  return nullptr;
}

// Kate's diagram on screen mixes single boxes with lists. Positions are written as the centre plus
// or minus characters of 8 pixels, and as the base plus lines of 16, so that a changed layout
// constant can be told from the failing term.
TEST_F(DirectRelationsTest, BoxesLinesAndLabelsStandWhereTheLayoutPutsThem) {
  RecordingDC dc({1200, 900});
  // listExtra is the additional width of a list in pixels; a single box does not get it.
  const DiagramGeometry g{.cw = 8, .lh = 16, .mid = 600, .base = 84, .listExtra = 16};
  DiagramStyle style;
  style.boxFont.height = -16;
  style.labelFont.height = -16;
  style.labelFont.weight = 700;
  style.selected = jim;
  const std::vector<BoxRegion> boxes = drawDiagram(dc, f.db, of(kate), g, style);
  // Parents, the person, the single sibling; the spouses and children are lists.
  ASSERT_EQ(boxes.size(), 4u);
  // The first parent's box spans 304 to 560 across and 84 to 164 down: 32 characters wide and five
  // lines high.
  EXPECT_EQ(boxes[0].rect, (Rect{600 - 37 * 8, 84, 600 - 5 * 8, 84 + 80}));
  // The second parent's box mirrors the first, starting five characters right of the centre.
  EXPECT_EQ(boxes[1].rect.left, 600 + 5 * 8);
  EXPECT_EQ(boxes[2].rect, (Rect{600 - 16 * 8, 84 + 9 * 16, 600 + 16 * 8, 84 + 14 * 16}));
  EXPECT_EQ(boxes[2].refno, kate);
  // The sibling column starts at 600 + 208 = 808, and Jim alone fills it with a box.
  EXPECT_EQ(boxes[3].rect.left, 600 + 26 * 8);
  EXPECT_EQ(boxes[3].refno, jim);
  // The selected relative's box is filled in gray text colour, its text in the window colour.
  const DrawnText* brother = textAt(dc, "Smith, Jim");
  ASSERT_NE(brother, nullptr);
  EXPECT_EQ(brother->color, style.window);
  // The first line of text stands one line below the top of the box.
  EXPECT_EQ(brother->y, boxes[3].rect.top + 16);
  EXPECT_EQ(textAt(dc, "Smith, Kate")->color, style.windowText);
  bool grayFill = false;
  for (const DrawnRect& r : dc.rects) grayFill |= r.fill && r.color == style.grayText;
  EXPECT_TRUE(grayFill);
  // Labels end two pixels above their column, at its left edge (a list's).
  const DrawnText* husbands = textAt(dc, "Husbands");
  ASSERT_NE(husbands, nullptr);
  // A single spouse's box would start at 600 - 464 = 136. The list is 16 pixels wider and grows to
  // the left, so its label starts at 120.
  EXPECT_EQ(husbands->x, 600 - 58 * 8 - 16);
  // The label is 16 pixels high and starts at 210, so it ends at 226, two above the column's top
  // at 228.
  EXPECT_EQ(husbands->y + 16, 84 + 9 * 16 - 2);
  // The children's list is centred under the person: 256 + 16 = 272 wide, so it starts at 600 -
  // 136 = 464.
  EXPECT_EQ(textAt(dc, "Children")->x, 600 - (32 * 8 + 16) / 2);
  EXPECT_EQ(textAt(dc, "Brother")->x, 600 + 26 * 8);
  // The bracket, the line to the person, the spouse, sibling and child lines.
  std::vector<std::pair<Point, Point>> wanted = {
      {{600 - 21 * 8, 84 + 5 * 16}, {600 - 21 * 8, 84 + 6 * 16}},
      {{600, 84 + 6 * 16}, {600, 84 + 9 * 16}},
      {{600 - 16 * 8, 84 + 11 * 16}, {600 - 26 * 8, 84 + 11 * 16}},
      {{600 + 21 * 8, 84 + 11 * 16}, {600 + 26 * 8, 84 + 11 * 16}},
      {{600, 84 + 14 * 16}, {600, 84 + 18 * 16}},
  };
  // A stroke must match in direction as well as position, while extra strokes go unnoticed. The
  // bracket starts at 432, the middle of the first parent's box. The spouse line leaves Kate's box
  // at its left edge, 472, but the sibling line begins at 768, 40 pixels clear of her right edge
  // at 728.
  for (const auto& [from, to] : wanted) {
    bool found = false;
    for (const DrawnLine& l : dc.lines) found |= l.from == from && l.to == to;
    EXPECT_TRUE(found) << from.x << "," << from.y << " to " << to.x << "," << to.y;
  }
  // A click strictly inside a box hits it; on its edge it does not.
  EXPECT_EQ(boxAt(boxes, {boxes[3].rect.left + 1, boxes[3].rect.top + 1})->refno, jim);
  // The left edge itself is outside, so a click on the border selects nobody.
  EXPECT_EQ(boxAt(boxes, {boxes[3].rect.left, boxes[3].rect.top + 1}), nullptr);
}

TEST_F(DirectRelationsTest, APersonWithoutFamilyHasTwoUnknownParentsAndNothingElse) {
  const int lone = f.person("Lone", "Sue", 'F');
  RecordingDC dc({1200, 900});
  DiagramStyle style;
  const std::vector<BoxRegion> boxes = drawDiagram(
      dc, f.db, of(lone), {.cw = 8, .lh = 16, .mid = 600, .base = 84, .listExtra = 0}, style);
  // Both parent boxes are drawn even when the parents are unknown, with -1 as their number, while
  // empty columns get neither box nor label.
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[0].refno, -1);
  EXPECT_EQ(dc.textStrings(), (Lines{"(unknown)", "(unknown)", "Lone, Sue"}));
  EXPECT_EQ(dc.lines.size(), 4u) << "the bracket's three strokes and the line to the person";
}

// On paper a list becomes a frame with the names written in it, and the highlight is dropped.
TEST_F(DirectRelationsTest, OnPaperListsAreFramesOfNamesCutToFit) {
  const int longName = f.person("Abcdefghijklmnopqrstuvwxyz", "Zachariah", 'M');
  // A third marriage, the latest, puts this name last and makes the spouses' frame three names
  // high.
  f.marriage(kate, longName, 1940);
  RecordingDC dc({2400, 3000});
  const DiagramGeometry g{.cw = 8, .lh = 16, .mid = 1200, .base = 200, .listExtra = 0};
  const DirectRelatives r = of(kate);
  DiagramStyle style;
  style.paper = true;
  style.boxFont.height = -16;
  // Set on purpose, to show that a selection has no effect on paper.
  style.selected = jim;
  // The caller supplies the names of the lists: index 1 holds the spouses and index 2 the
  // children. Jim is alone and needs none.
  style.listNames[1] = relativeNames(f.db, r.spouses);
  style.listNames[2] = relativeNames(f.db, r.children);
  drawDiagram(dc, f.db, r, g, style);
  EXPECT_NE(textAt(dc, "Sibling"), nullptr) << "a single brother is a sibling on paper";
  EXPECT_EQ(textAt(dc, "Smith, Jim")->color, style.windowText) << "no highlight on paper";
  for (const DrawnRect& rect : dc.rects) EXPECT_FALSE(rect.fill) << "nothing filled on paper";
  // The spouses' frame: at the single spouse's box, two lines taller than its three names.
  bool frame = false;
  // Three names and two more lines make five lines, so the frame runs from 344 to 424.
  for (const DrawnRect& rect : dc.rects)
    frame |= rect.rect == Rect{1200 - 58 * 8, 200 + 9 * 16, 1200 - 26 * 8, 200 + 9 * 16 + 5 * 16};
  EXPECT_TRUE(frame);
  const DrawnText* bob = textAt(dc, "Brown, Bob");
  ASSERT_NE(bob, nullptr);
  // Names start one character inside the frame and one line below its top. Bob comes first because
  // his marriage is the earliest.
  EXPECT_EQ(bob->x, 1200 - 58 * 8 + 8);
  EXPECT_EQ(bob->y, 200 + 10 * 16);
  // The full name has 37 characters and the frame is 32 wide. The 26 letters, the comma, the blank
  // and "Z" make 29, and the two dots bring it to 31.
  EXPECT_NE(textAt(dc, std::string("Abcdefghijklmnopqrstuvwxyz, Z") + ".."), nullptr)
      << "a name as wide as the frame is cut to 29 characters and ..";
}

// A page moves four entries, and the top stops at count - 3, or at 0 for short lists. With ten
// entries the limit is 7: a page down from 4 would reach 8 and is held at 7. Tracking the thumb
// leaves the top where it was; its final position moves it.
TEST(RelListModel, ScrollsFourAPageAndKeepsThreeInView) {
  struct Case {
    int count, from;
    ScrollRequest request;
    int position, top;
  } cases[] = {
      {10, 0, ScrollRequest::kBottom, 0, 7},        {10, 0, ScrollRequest::kPageDown, 0, 4},
      {10, 4, ScrollRequest::kPageDown, 0, 7},      {10, 7, ScrollRequest::kLineDown, 0, 7},
      {10, 7, ScrollRequest::kPageUp, 0, 3},        {10, 3, ScrollRequest::kTop, 0, 0},
      {10, 0, ScrollRequest::kThumbPosition, 9, 7}, {10, 0, ScrollRequest::kLineUp, 0, 0},
      {2, 0, ScrollRequest::kBottom, 0, 0},         {10, 2, ScrollRequest::kThumbTrack, 5, 2},
  };
  for (const Case& c : cases) {
    RelListModel m(c.count);
    // Brings the model to the starting entry. This move is limited as well, so a case cannot start
    // beyond 7 of 10.
    m.scroll(ScrollRequest::kThumbPosition, c.from);
    m.scroll(c.request, c.position);
    EXPECT_EQ(m.top(), c.top) << c.count << " from " << c.from << " request "
                              << static_cast<int>(c.request);
  }
  RelListModel m(5);
  // Moves the top to entry 1, so each row of 16 pixels now shows the entry one higher than its row
  // number.
  m.scroll(ScrollRequest::kLineDown);
  EXPECT_EQ(m.entryAt(0, 16), 1);
  // 3 * 16 + 15 = 63 is the last pixel of row 3, which shows entry 1 + 3 = 4, the last of five.
  EXPECT_EQ(m.entryAt(3 * 16 + 15, 16), 4);
  EXPECT_EQ(m.entryAt(4 * 16, 16), -1) << "below the last entry";
}

}  // namespace
}  // namespace tav::test
