// The descendant chart's engine on the recording DC: which couples the tree
// holds, their order, the box texts, the layout and the hits.
#include "charts/descendant_chart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "charts/large_tree.h"
#include "resources/messages.h"
#include "support/family.h"
#include "support/recording_dc.h"

namespace tav {
namespace {

using test::Family;
using test::RecordingDC;

// Builds, orders, names and lays out the tree of `person` on a DC whose
// characters are 8 wide and 16 high.
struct Chart {
  // The steps depend on each other: nodes come first, then the order of the entries, then the
  // texts, and last the layout, which measures those texts. Tests that need the bare node count or
  // a refusal call buildDescendantNodes themselves.
  Chart(Family& f, int person, int generations = 10) : family(f) {
    count = buildDescendantNodes(f.db, chart, person, generations);
    // A refused tree gives -1 and stops here, without order, texts or layout.
    if (count < 1) return;
    orderDescendantEntries(chart);
    descendantBoxTexts(f.db, chart);
    // The font has to be selected before the layout, because box sizes follow from the font on the
    // DC.
    FontDescription font;
    font.height = 16;
    dc.selectFont(font);
    laidOut = layoutDescendantChart(f.host, 0, chart, dc);
  }
  // The entries, as "person=spouse" refnos, in drawing order.
  std::vector<std::string> couples() const {
    std::vector<std::string> out;
    // A person without a partner reads like "7=-1"; a partner who is not recorded shows the number
    // of kUnknownParent.
    for (const DisplayEntry& e : chart.entries)
      out.push_back(std::to_string(e.person) + "=" + std::to_string(e.spouse));
    return out;
  }
  // Goes from the entry to its node and from there to the text, because entries are in drawing
  // order and texts have an index of their own. The entry must exist: the -1 that entryOf gives
  // for a missing person would become a huge index.
  const DescendantBoxText& personText(int entry) const {
    return chart.texts[static_cast<std::size_t>(nodeOf(entry).personText)];
  }
  const DescendantBoxText& spouseText(int entry) const {
    return chart.texts[static_cast<std::size_t>(nodeOf(entry).spouseText)];
  }
  const DescendantNode& nodeOf(int entry) const {
    return chart
        .nodes[static_cast<std::size_t>(chart.entries[static_cast<std::size_t>(entry)].node)];
  }
  // Searches the person column alone, so somebody drawn merely as a spouse is not found. A person
  // with several partners has several entries, and the first one is returned.
  int entryOf(int person) const {
    for (std::size_t k = 0; k < chart.entries.size(); ++k)
      if (chart.entries[k].person == person) return static_cast<int>(k);
    return -1;
  }
  // Returns the number of boxes painted. The default view starts at the origin, so view and chart
  // coordinates agree.
  int paint(Rect view = {0, 0, 100000, 100000}, int selected = -1) {
    return paintDescendantChart(chart, dc, {view, selected, 1, {}});
  }

  // Held by reference, so the Family must outlive the Chart.
  Family& family;
  DescendantChart chart;
  RecordingDC dc;
  // Nodes in the tree including the person's own, or -1 when the tree was refused.
  int count = 0;
  // False after a refused tree as well as after a failed layout.
  bool laidOut = false;
};

// Spells a pair exactly as Chart::couples() does, so that expected and drawn couples compare as
// strings.
std::string couple(int person, int spouse) {
  return std::to_string(person) + "=" + std::to_string(spouse);
}

TEST(DescendantBoxTexts, NamesAndYearsAsTheBoxShowsThem) {
  // A year of 0 stands for an event that is not recorded.
  struct Case {
    const char* surname;
    const char* forenames;
    int born, died;
    const char* line1;
    const char* line2;
    const char* dates;
  };
  // The table keeps the bare c_str() pointer, so this string has to live as long as the cases.
  const std::string a31(31, 'A');
  // The fit is counted on surname and forenames: 10 + 11 + 8 = 29 stays on one line, and one more
  // letter makes 30 and splits the name. Cutting comes before that test: the 31 characters of
  // "Abcdefghijklmno Pqrstuvwxyzabcd" are cut to 15 at the space, and 3 + 15 + 8 = 26 then fits
  // one line.
  const Case cases[] = {
      {"Smith", "Ann", 1900, 1970, "Smith, Ann", "", "(1900 - 1970)"},
      {"Smith", "Ann", 1900, 0, "Smith, Ann", "", "(born 1900)"},
      {"Smith", "Ann", 0, 1970, "Smith, Ann", "", "(died 1970)"},
      {"Smith", "Ann", 0, 0, "Smith, Ann", "", ""},
      {"Smith", "", 0, 0, "Smith", "", ""},
      // Surname + forenames + 8 below 30 fits one line; 30 needs two.
      {"Abcdefghij", "Klmnopqrstu", 0, 0, "Abcdefghij, Klmnopqrstu", "", ""},
      {"Abcdefghij", "Klmnopqrstuv", 0, 0, "Abcdefghij,", "Klmnopqrstuv", ""},
      // 31 characters and more are cut at the last space, comma or hyphen...
      {"Lee", "Abcdefghijklmno Pqrstuvwxyzabcd", 0, 0, "Lee, Abcdefghijklmno", "", ""},
      {"Lee", "Mary-Anne Elizabeth Josephine-Louise", 0, 0, "Lee,", "Mary-Anne Elizabeth Josephine",
       ""},
      // ...or at 31 without one.
      {"Lee", "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA", 0, 0, "Lee,", a31.c_str(), ""},
      // A surname of 31 characters has no room for the comma.
      {a31.c_str(), "Jo", 0, 0, a31.c_str(), "Jo", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.surname) + " / " + c.forenames);
    Family f;
    const int root = f.person("Root", "R");
    auto child = f.person(c.surname, c.forenames);
    // Years of 0 are not entered at all, so the record lacks the event instead of carrying a year
    // 0.
    if (c.born) child.born(c.born);
    child.parents(root, 0);
    if (c.died) child.died(c.died);
    Chart chart(f, root);
    // One node for the root with its unknown partner and one for the named child.
    ASSERT_EQ(chart.count, 2);
    const DescendantBoxText& text = chart.personText(chart.entryOf(child));
    EXPECT_EQ(text.line1, c.line1);
    EXPECT_EQ(text.line2, c.line2);
    EXPECT_EQ(text.dates, c.dates);
  }
}

// The spouse is stored in the person's own node and adds nothing to the count, so a childless
// couple still gives 1.
TEST(DescendantNodes, NobodyButThePersonCountsOne) {
  Family f;
  const int ann = f.person("Smith", "Ann", 'F');
  const int bob = f.person("Jones", "Bob", 'M');
  f.marriage(ann, bob, 1920);
  DescendantChart chart;
  EXPECT_EQ(buildDescendantNodes(f.db, chart, ann, 4), 1);
  EXPECT_EQ(chart.nodes[0].spouse, bob);
}

// Children by two partners, one of them married: one box per couple, side
// by side in the order of the partners' refnos; the second box leaves the
// person's column empty and has no line to the parents.
TEST(DescendantNodes, TwoPartnersStandSideBySideByRefno) {
  // Both runs create the partners in the same order and swap which one is married. The couples
  // come out as p1, p2 each time, so the refno decides and not the marriage.
  for (bool marriedFirst : {true, false}) {
    SCOPED_TRACE(marriedFirst ? "married partner lower" : "married partner higher");
    Family f;
    const int tom = f.person("Brown", "Tom", 'M');
    const int p1 = f.person("Green", "Pat", 'F');
    const int p2 = f.person("White", "Sue", 'F');
    const int wife = marriedFirst ? p1 : p2, other = marriedFirst ? p2 : p1;
    f.marriage(tom, wife, 1920);
    const int a = f.person("Brown", "Al", 'M').born(1922).parents(tom, wife);
    const int b = f.person("Brown", "Bea", 'F').born(1925).parents(tom, other);
    Chart chart(f, tom);
    // The children follow their couples, whatever their birth years: when Sue is the wife, Bea
    // (1925) belongs to the first couple and stands before Al (1922).
    EXPECT_EQ(chart.couples(), (std::vector<std::string>{couple(tom, p1), couple(tom, p2),
                                                         couple(marriedFirst ? a : b, -1),
                                                         couple(marriedFirst ? b : a, -1)}));
    EXPECT_EQ(chart.personText(0).line1, "Brown, Tom");
    EXPECT_EQ(chart.personText(1).line1, "");
    EXPECT_EQ(chart.spouseText(1).line1, "White, Sue");
    EXPECT_EQ(chart.chart.boxes[1].upLink, 0);
    // parentEntry is an index into the entries, so each child points to the one couple it comes
    // from, although Tom is the person in both.
    EXPECT_EQ(chart.chart.entries[2].parentEntry, 0);
    EXPECT_EQ(chart.chart.entries[3].parentEntry, 1);
  }
}

TEST(DescendantNodes, ChildOfOneRecordedParentHangsFromAnUnknownPartner) {
  Family f;
  const int tom = f.person("Brown", "Tom", 'M');
  const int sue = f.person("White", "Sue", 'F');
  f.marriage(tom, sue);
  // A parent of 0 is one not recorded. Tom's marriage to Sue does not make her Al's mother; Al
  // hangs from a separate couple of Tom and kUnknownParent.
  const int a = f.person("Brown", "Al").born(1930).parents(tom, 0);
  const int b = f.person("Brown", "Bo").born(1920).parents(tom, sue);
  Chart chart(f, tom);
  // The unknown partner comes after every real one.
  EXPECT_EQ(chart.couples(),
            (std::vector<std::string>{couple(tom, sue), couple(tom, kUnknownParent), couple(b, -1),
                                      couple(a, -1)}));
  EXPECT_EQ(chart.spouseText(1).line1, "(unknown)");
  EXPECT_EQ(chart.spouseText(1).dates, "");
}

TEST(DescendantNodes, CoupleMarriedTwiceHasOneBox) {
  Family f;
  const int tom = f.person("Brown", "Tom", 'M');
  const int sue = f.person("White", "Sue", 'F');
  f.marriage(tom, sue, 1920);
  // The second marriage names the partners the other way round, so the couple has to be recognised
  // from either side.
  f.marriage(sue, tom, 1950);
  const int a = f.person("Brown", "Al").parents(tom, sue);
  Chart chart(f, tom);
  EXPECT_EQ(chart.couples(), (std::vector<std::string>{couple(tom, sue), couple(a, -1)}));
}

TEST(DescendantOrder, SiblingsByBirthYearUnknownLastThenRefno) {
  Family f;
  const int tom = f.person("Brown", "Tom", 'M');
  // Nil is created first and has the lowest refno, so the missing year alone puts this child last.
  // The twins share 1925 and fall back to their refnos.
  const int noYear = f.person("Brown", "Nil").parents(tom, 0);
  const int late = f.person("Brown", "Late").born(1930).parents(tom, 0);
  const int twinA = f.person("Brown", "Twin").born(1925).parents(tom, 0);
  const int twinB = f.person("Brown", "Twin").born(1925).parents(tom, 0);
  Chart chart(f, tom);
  EXPECT_EQ(chart.couples(),
            (std::vector<std::string>{couple(tom, kUnknownParent), couple(twinA, -1),
                                      couple(twinB, -1), couple(late, -1), couple(noYear, -1)}));
}

// Grandchildren stand under their own parents, not in the order of their
// birth years across families.
TEST(DescendantOrder, FamiliesStayTogetherUnderTheirParents) {
  Family f;
  const int root = f.person("Root", "R");
  const int older = f.person("Root", "Older").born(1900).parents(root, 0);
  const int younger = f.person("Root", "Younger").born(1905).parents(root, 0);
  const int y1 = f.person("Root", "Y1").born(1926).parents(younger, 0);
  const int o1 = f.person("Root", "O1").born(1930).parents(older, 0);
  const int y2 = f.person("Root", "Y2").born(1931).parents(younger, 0);
  const int o2 = f.person("Root", "O2").born(1932).parents(older, 0);
  Chart chart(f, root);
  // By birth year alone the last row would read Y1 (1926), O1 (1930), Y2 (1931), O2 (1932).
  // Ordering by parents first gives O1, O2, Y1, Y2.
  EXPECT_EQ(chart.couples(),
            (std::vector<std::string>{couple(root, kUnknownParent), couple(older, kUnknownParent),
                                      couple(younger, kUnknownParent), couple(o1, -1),
                                      couple(o2, -1), couple(y1, -1), couple(y2, -1)}));
  // firstChild is an index into the ordered entries, so it has to be right after the sort and name
  // the eldest child of the couple.
  EXPECT_EQ(chart.chart.entries[1].firstChild, chart.entryOf(o1));
  EXPECT_EQ(chart.chart.entries[2].firstChild, chart.entryOf(y1));
}

TEST(DescendantNodes, GenerationsTwoShowsOnlyChildren) {
  Family f;
  const int root = f.person("Root", "R");
  const int child = f.person("Root", "C").parents(root, 0);
  const int grandchild = f.person("Root", "G").parents(child, 0);
  // The person's own generation counts as the first, so 2 means the root and its children, and 3
  // adds the grandchildren.
  Chart two(f, root, 2);
  EXPECT_EQ(two.entryOf(grandchild), -1);
  Chart three(f, root, 3);
  EXPECT_GE(three.entryOf(grandchild), 0);
}

// Two cousins who had a child, married or not: the child is drawn once,
// under the couple met first, and the cousin met later is shown elsewhere.
TEST(DescendantNodes, CousinsChildIsDrawnExactlyOnce) {
  for (bool married : {false, true}) {
    SCOPED_TRACE(married ? "married" : "not married");
    Family f(50, 100);
    const int root = f.person("Root", "R");
    const int x = f.person("Root", "X").born(1900).parents(root, 0);
    const int y = f.person("Root", "Y").born(1902).parents(root, 0);
    const int a = f.person("Root", "A", 'M').born(1925).parents(x, 0);
    const int b = f.person("Root", "B", 'F').born(1926).parents(y, 0);
    if (married) f.marriage(a, b, 1950);
    // C can be reached through both parents. A's parent X (1900) comes before B's parent Y (1902),
    // so the couple met first is A's, and C has to hang there.
    const int c = f.person("Root", "C").born(1955).parents(a, b);
    Chart chart(f, root);
    // Looks in both columns, so being drawn as somebody's spouse counts too.
    const auto drawnAs = [&](int person) {
      return std::count_if(
          chart.chart.entries.begin(), chart.chart.entries.end(),
          [&](const DisplayEntry& e) { return e.person == person || e.spouse == person; });
    };
    EXPECT_EQ(drawnAs(c), 1);
    const int under = chart.chart.entries[static_cast<std::size_t>(chart.entryOf(c))].parentEntry;
    EXPECT_EQ(chart.couples()[static_cast<std::size_t>(under)], couple(a, b));
    EXPECT_EQ(chart.personText(under).dates, "(born 1925)");
    // B appears twice, as A's partner and as Y's child. The second box carries this note in place
    // of the dates and has no children, which keeps C from being drawn again.
    EXPECT_EQ(chart.personText(chart.entryOf(b)).dates, "(shown elsewhere)");
    EXPECT_EQ(chart.chart.entries[static_cast<std::size_t>(chart.entryOf(b))].firstChild, -1);
  }
}

// Lists of exactly 20 children are taken whole, and the 500th node needed
// is refused with message 136 alone.
class LargeTree : public ::testing::Test {
 protected:
  // The tree is built once for the suite, since neither test adds people to it.
  static void SetUpTestSuite() {
    family = new Family(1000, 3000);
    // Four generations have 1 + 20 + 20 * 19 = 401 nodes before the great-grandchildren, so this
    // number of them brings the tree to exactly one node over the limit.
    root = test::addLargeTree(*family, kMostDescendantNodes + 1 - 401);
  }
  static void TearDownTestSuite() { delete family; }
  static Family* family;
  static int root;
};
Family* LargeTree::family = nullptr;
int LargeTree::root = 0;

TEST_F(LargeTree, TakesListsOfTwentyWhole) {
  // Three generations leave out the great-grandchildren, so the count is 401 and within the limit.
  Chart chart(*family, root, 3);
  EXPECT_EQ(chart.count, 1 + 20 + 20 * 19);
  EXPECT_TRUE(family->host.messages.empty());
}

TEST_F(LargeTree, RefusesTheFiveHundredthNode) {
  // The host is shared by the whole suite and keeps its messages, so earlier ones must go before
  // exactly one is expected.
  family->host.clear();
  DescendantChart chart;
  EXPECT_EQ(buildDescendantNodes(family->db, chart, root, 4), -1);
  EXPECT_EQ(family->host.messageIds(), std::vector<int>{MSG_TOO_MANY_DESCENDANTS});
}

// Several children with several partners each, each couple with children:
// the sweeps settle within their bound, every sibling group is centred
// under its parents' hang point, and no two boxes of a row touch.
TEST(DescendantLayout, WideTreeSettlesCentredWithoutOverlap) {
  Family f(200, 400);
  const int root = f.person("Root", "Rosalind Anne");
  for (int i = 0; i < 4; ++i) {
    const int child =
        f.person("Child", "Number " + std::to_string(i)).born(1900 + i).parents(root, 0);
    for (int p = 0; p < 3; ++p) {
      // Partner names of 1, 6 and 11 letters and grandchildren's names of 1 to 9 letters make the
      // boxes uneven, so that centring cannot come out right by mere symmetry. Just the middle
      // partner is married; the others become partners through their children.
      const int partner = f.person("Partner", std::string(1 + 5 * p, 'x'));
      if (p == 1) f.marriage(child, partner);
      // Gives three grandchildren when i + p is even and two when it is odd, so neighbouring
      // families differ in size.
      for (int k = 0; k < 3 - (i + p) % 2; ++k)
        f.person("Grandchild", std::string(1 + (i * 3 + k) % 9, 'g'))
            .born(1930 + k)
            .parents(child, partner);
    }
  }
  Chart chart(f, root);
  ASSERT_TRUE(chart.laidOut);
  const DescendantChart& c = chart.chart;
  const int entries = static_cast<int>(c.entries.size());
  EXPECT_LT(c.sweeps, static_cast<int>(c.rows.size()) * entries);
  for (int k = 0; k < entries; ++k) {
    const BoxLayout& box = c.boxes[static_cast<std::size_t>(k)];
    // Entries run row by row, so the next entry is the right-hand neighbour as long as its
    // generation is the same.
    if (k + 1 < entries && c.boxes[static_cast<std::size_t>(k + 1)].generation == box.generation) {
      EXPECT_GT(c.boxes[static_cast<std::size_t>(k + 1)].x, box.x + box.width) << "entry " << k;
    }
    const int parent = c.entries[static_cast<std::size_t>(k)].parentEntry;
    // A group starts where parentEntry changes. The root's entry has no parent, so the first
    // condition fails there and entry k - 1 is not read for k = 0.
    const bool startsGroup =
        parent >= 0 && c.entries[static_cast<std::size_t>(k - 1)].parentEntry != parent;
    if (!startsGroup) continue;
    int last = k;
    while (last + 1 < entries &&
           c.entries[static_cast<std::size_t>(last + 1)].parentEntry == parent)
      ++last;
    const BoxLayout& a = c.boxes[static_cast<std::size_t>(k)];
    const BoxLayout& b = c.boxes[static_cast<std::size_t>(last)];
    const BoxLayout& p = c.boxes[static_cast<std::size_t>(parent)];
    // The middle is taken between the points where the first and last up lines meet their boxes,
    // not between box edges, and rounds as integer division does: points at 100 and 301 put the
    // hang point at 200.
    EXPECT_EQ((a.x + a.upLink + b.x + b.upLink) / 2, p.x + p.downLink) << "group of entry " << k;
  }
}

// The lines of a small family meet: each couple's down line runs from its
// box to one unit below its children's bar, and each child's up line runs
// from that bar to the child's box.
TEST(DescendantPaint, LinesJoinParentsToChildren) {
  Family f;
  const int tom = f.person("Brown", "Tom", 'M');
  const int sue = f.person("White", "Sue", 'F');
  f.marriage(tom, sue);
  const int a = f.person("Brown", "Alexander").born(1922).parents(tom, sue);
  const int b = f.person("Brown", "Bo").born(1925).parents(tom, sue);
  Chart chart(f, tom);
  const DescendantChart& c = chart.chart;
  // The view starts left of and above the chart, so a line painted without subtracting the view's
  // corner would be off by 10 across and 20 down.
  const Rect view{-10, -20, 2000, 2000};
  EXPECT_EQ(chart.paint(view), 3);
  const int lh = c.lh;
  const BoxLayout& parent = c.boxes[0];
  const BoxLayout& first = c.boxes[static_cast<std::size_t>(chart.entryOf(a))];
  const BoxLayout& second = c.boxes[static_cast<std::size_t>(chart.entryOf(b))];
  const auto at = [&](int x, int y) { return Point{x - view.left, y - view.top}; };
  // The bar lies one line height above the children's row.
  const int barY = first.y - lh;
  // Two up lines, the couple's down line and the bar. The down line starts one line height below
  // the top of the couple's box.
  std::vector<std::pair<Point, Point>> expected = {
      {at(first.x + first.upLink, first.y), at(first.x + first.upLink, barY)},
      {at(second.x + second.upLink, second.y), at(second.x + second.upLink, barY)},
      {at(parent.x + parent.downLink, parent.y + lh), at(parent.x + parent.downLink, barY + 1)},
      {at(first.x + first.upLink, barY), at(second.x + second.upLink, barY)},
  };
  std::vector<std::pair<Point, Point>> drawn;
  for (const auto& line : chart.dc.lines) drawn.push_back({line.from, line.to});
  // The order of drawing is free, so both lists are sorted before they are compared. The direction
  // of a line still counts, because its start and end are kept apart.
  const auto byStart = [](const auto& l, const auto& r) {
    return std::tie(l.first.x, l.first.y, l.second.x) < std::tie(r.first.x, r.first.y, r.second.x);
  };
  std::sort(expected.begin(), expected.end(), byStart);
  std::sort(drawn.begin(), drawn.end(), byStart);
  EXPECT_EQ(drawn, expected);
  // The parent's hang point lies on the bar.
  EXPECT_GE(parent.x + parent.downLink, first.x + first.upLink);
  EXPECT_LE(parent.x + parent.downLink, second.x + second.upLink);
  // With rows five line heights apart and the bar one above the children, the down line runs from
  // parent.y + lh to parent.y + 4 * lh + 1.
  EXPECT_EQ(first.y - parent.y, 5 * lh);
}

TEST(DescendantPaint, OnlyBoxesInViewArePaintedAndTheSelectedPartIsGrey) {
  Family f;
  const int tom = f.person("Brown", "Tom", 'M');
  const int sue = f.person("White", "Sue", 'F');
  f.marriage(tom, sue);
  f.person("Brown", "Al").parents(tom, sue);
  Chart chart(f, tom);
  const BoxLayout& box = chart.chart.boxes[0];
  // A view below the couple's box and above the child's shows no box.
  EXPECT_EQ(chart.paint({0, box.y + box.height, 2000, chart.chart.boxes[1].y}), 0);
  const ChartColours grey;
  for (int selected : {tom, sue}) {
    // Drops the rectangles of the earlier paint, so that the search below sees this selection
    // alone.
    chart.dc.clear();
    EXPECT_EQ(chart.paint({0, 0, 2000, 2000}, selected), 2);
    // The person's part ends at equalsLeft and the spouse's begins at spouseLeft; the strip with
    // the equals sign between them belongs to neither rectangle.
    const Rect part =
        selected == tom
            ? Rect{box.x, box.y, box.x + box.equalsLeft, box.y + box.height}
            : Rect{box.x + box.spouseLeft, box.y, box.x + box.width, box.y + box.height};
    const bool found =
        std::any_of(chart.dc.rects.begin(), chart.dc.rects.end(), [&](const test::DrawnRect& r) {
          return r.fill && r.color == grey.selected && r.rect == part;
        });
    EXPECT_TRUE(found) << "selected " << selected;
  }
}

// At high zoom or printer resolution a row outgrows 16 bits: boxes still
// stand side by side, centred, and are hit where they are drawn.
TEST(DescendantLayout, HugeFontsKeepTheirPlaces) {
  Family f;
  const int tom = f.person("Brown", "Tom", 'M');
  const int sue = f.person("White", "Sue", 'F');
  f.marriage(tom, sue);
  const int al = f.person("Brown", "Alexander").parents(tom, sue);
  const int bo = f.person("Brown", "Bo").parents(tom, sue);
  Chart chart(f, tom);
  FontDescription huge;
  huge.height = 4000;
  chart.dc.selectFont(huge);
  // Just the layout is repeated for the new font. Nodes, order and texts do not depend on the DC,
  // while the boxes of the 16 high layout must be replaced.
  ASSERT_TRUE(layoutDescendantChart(f.host, 0, chart.chart, chart.dc));
  const DescendantChart& c = chart.chart;
  const BoxLayout& first = c.boxes[static_cast<std::size_t>(chart.entryOf(al))];
  const BoxLayout& second = c.boxes[static_cast<std::size_t>(chart.entryOf(bo))];
  // 32767 and 65535 are the largest signed and unsigned 16-bit values, so neither this box nor the
  // chart would fit such a field.
  EXPECT_GT(c.boxes[0].width, 32767);
  EXPECT_GT(second.x, first.x + first.width);
  EXPECT_GT(c.width, 65535);
  EXPECT_EQ((first.x + first.upLink + second.x + second.upLink) / 2,
            c.boxes[0].x + c.boxes[0].downLink);
  const Rect view{second.x - 100, second.y - 100, second.x + 100000, second.y + 100000};
  // descendantHit takes no view of its own: its point is relative to the view painted last, so the
  // paint has to come first.
  chart.paint(view);
  // Bo's box starts at (100, 100) in this view, and the point lies width - 1 further right, still
  // inside. Bo has no partner, so the whole width answers with Bo.
  EXPECT_EQ(descendantHit(c, {second.width - 1 + 100, 100}), bo);
}

TEST(DescendantHit, EdgesBelongToTheBoxAndTheSpouseColumnToTheSpouse) {
  Family f;
  const int tom = f.person("Brown", "Tom", 'M');
  const int sue = f.person("White", "Sue", 'F');
  f.marriage(tom, sue);
  f.person("Brown", "Al").parents(tom, sue);
  // Bo's second parent is not recorded, which gives Tom a second box with the unknown partner for
  // the last case below.
  f.person("Brown", "Bo").parents(tom, 0);
  Chart chart(f, tom);
  // A view away from the origin makes the hit test prove that it allows for the view's corner.
  const Rect view{100, 30, 3000, 3000};
  chart.paint(view);
  const BoxLayout& box = chart.chart.boxes[0];
  const int left = box.x - view.left, top = box.y - view.top;
  // Both of these edges still belong to the box: right is a hit and right + 1 is a miss, so a box
  // answers over width + 1 columns.
  const int right = left + box.width, bottom = top + box.height;
  const BoxLayout& unknown = chart.chart.boxes[1];
  struct Case {
    Point at;
    int expected;
  };
  // The person's half reaches up to spouseLeft - 1, so the equals sign answers with Tom, although
  // the grey of a selected person stops at equalsLeft. The unknown partner answers with
  // kUnknownParent, which differs from the -1 for no hit.
  const Case cases[] = {
      {{left, top}, tom},
      {{left - 1, top}, -1},
      {{left, top - 1}, -1},
      {{left + box.equalsLeft, top}, tom},  // on " ="
      {{left + box.spouseLeft - 1, bottom}, tom},
      {{left + box.spouseLeft, top}, sue},
      {{right, bottom}, sue},
      {{right + 1, bottom}, -1},
      {{right, bottom + 1}, -1},
      {{unknown.x - view.left + unknown.spouseLeft, unknown.y - view.top}, kUnknownParent},
  };
  for (const Case& c : cases)
    EXPECT_EQ(descendantHit(chart.chart, c.at), c.expected) << c.at.x << "," << c.at.y;
}

}  // namespace
}  // namespace tav

namespace tav {
namespace {

// The row table holds 16 generations; the setting (at most 10) keeps charts
// within it, but a longer line asked for stops the layout with message 137
// and leaves nothing half laid out to paint.
TEST(DescendantLayout, AGenerationBeyondTheRowTableStopsTheLayout) {
  // 16 just fills the row table, and 17 is the first depth that does not fit.
  for (const int generations : {16, 17}) {
    SCOPED_TRACE(generations);
    Family f;
    const int root = f.person("Line", "G0", 'M');
    int parent = root;
    // G0 is the root, so the loop adds generations - 1 people, each the child of the one before.
    for (int g = 1; g < generations; ++g)
      parent = f.person("Line", "G" + std::to_string(g), 'M').parents(parent, 0);
    Chart c(f, root, generations);
    // With one child to a generation, nodes and generations are equal in number. Building succeeds
    // for 17 as well, so the failure checked below comes from the layout.
    ASSERT_EQ(c.count, generations);
    EXPECT_EQ(c.laidOut, generations == 16);
    EXPECT_EQ(f.host.messageIds(),
              generations == 16 ? std::vector<int>{} : std::vector<int>{MSG_TOO_MANY_GENERATIONS});
    EXPECT_EQ(c.chart.boxes.empty(), generations == 17);
    // One box to a row gives 16 painted boxes. For 17 the entries exist but have no boxes, and
    // painting must still return 0.
    EXPECT_EQ(c.paint(), generations == 16 ? 16 : 0);
  }
}

}  // namespace
}  // namespace tav
