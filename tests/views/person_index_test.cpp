// The index without a window: who it lists and in which order, its line
// map, its limit, and what a paint draws and makes clickable.
#include "views/person_index.h"

#include <gtest/gtest.h>

#include "resources/messages.h"
#include "store/database.h"
#include "support/family.h"
#include "support/recording_dc.h"

namespace tav::test {
namespace {

// order holds positions in entries, not reference numbers. Entries can thus stay as they were
// built while order gives the sequence in which they are shown.
std::vector<int> refnosInOrder(const PersonIndex& index) {
  std::vector<int> out;
  for (int e : index.order) out.push_back(index.entries[static_cast<std::size_t>(e)].refno);
  return out;
}

// Two grandparents, two parents and five children make three generations, numbered 1 to 9 in the
// order they are added, with the dotted surname in slot 10. The five children have the same name
// and differ in birth year, so the order of equal names can be checked.
class PersonIndexTest : public ::testing::Test {
 protected:
  PersonIndexTest() {
    gran = f.person("de Vries", "Gran", 'F').born(1850);  // 1
    zed = f.person("Zimmer", "Zed", 'M').born(1848);      // 2
    mum = f.person("Zimmer", "Mum", 'F').born(1880).parents(zed, gran);
    dad = f.person("Abbot", "Dad", 'M').born(1878);
    for (int i = 0; i < 5; ++i)
      kids.push_back(f.person("Abbot", "Kid", 'F').born(1901 + i).parents(dad, mum));
    hidden = f.person(".hidden");
  }
  // For builds that must succeed. Tests that expect a failure call buildPersonIndex themselves, to
  // see its result and its message.
  PersonIndex build(IndexScope scope, IndexShow show, bool sorted, int chosen = -1) {
    PersonIndex index;
    EXPECT_TRUE(buildPersonIndex(f.db, f.host, 0, scope, show, sorted, chosen, index));
    return index;
  }
  Family f;
  int gran = 0, zed = 0, mum = 0, dad = 0, hidden = 0;
  std::vector<int> kids;
};

TEST_F(PersonIndexTest, EverybodyLeavesOutDotSurnamesAndSortsCapitalsFirst) {
  const int last = f.person("Young", "Last");
  f.db.readPerson(last);
  const PersonIndex all = build(IndexScope::kEverybody, IndexShow::kChildren, false);
  std::vector<int> found = refnosInOrder(all);
  EXPECT_EQ(std::count(found.begin(), found.end(), hidden), 0);
  // Unsorted, the index follows the file, so the person added last comes last.
  EXPECT_EQ(found.back(), last);
  const PersonIndex sorted = build(IndexScope::kEverybody, IndexShow::kChildren, true);
  found = refnosInOrder(sorted);
  // Abbot (Dad, then the five kids in file order), Young, Zimmer, then de Vries.
  EXPECT_EQ(found.front(), dad);
  // The names give the sort nothing to choose by, so it has to be stable to leave the children in
  // file order.
  EXPECT_EQ(std::vector<int>(found.begin() + 1, found.begin() + 6), kids)
      << "equal names keep their order";
  const auto at = [&](int refno) {
    return std::find(found.begin(), found.end(), refno) - found.begin();
  };
  // Capitals come before small letters in character order, which puts the small d of de Vries
  // behind every capital.
  EXPECT_LT(at(zed), at(gran)) << "Zimmer before de Vries";
  EXPECT_LT(at(last), at(zed));
}

TEST_F(PersonIndexTest, FiveChildrenTakeSixLinesAndTheLineMapFollowsTheOrder) {
  const PersonIndex d = build(IndexScope::kDescendants, IndexShow::kChildren, false, mum);
  ASSERT_EQ(refnosInOrder(d).front(), mum);
  const IndexEntry& first = d.entries[0];
  EXPECT_EQ(first.relatives, kids);
  EXPECT_EQ(first.lineCount, 5);
  EXPECT_EQ(first.firstLine, 0);
  EXPECT_EQ(d.entries[1].firstLine, 6)
      << "name and first child, years and second, three more, the blank";
  // Each of the five children has none of their own and takes three lines, name, years and blank:
  // 6 + 15 = 21.
  EXPECT_EQ(d.totalLines(), 6 + 5 * 3);
  // The blank line, number 5, still belongs to the entry above it.
  for (int line = 0; line < 6; ++line) EXPECT_EQ(d.lineMap[static_cast<std::size_t>(line)], 0);
  EXPECT_EQ(d.lineMap[6], 1);
}

TEST_F(PersonIndexTest, ParentsFormMovesALoneSecondParentUpAndAncestorsRepeat) {
  const int lone = f.person("Lone", "Child").parents(-1, mum);
  const PersonIndex p = build(IndexScope::kAncestors, IndexShow::kParents, false, lone);
  // The first parent is unknown, so Mum moves into the first place and -1 marks the empty second
  // one.
  EXPECT_EQ(p.entries[0].relatives, (std::vector<int>{mum, -1}));
  // Cousins who married: the child of two of Mum's children reaches Mum twice.
  const int grandchild = f.person("Abbot", "Grandchild").parents(kids[0], kids[1]);
  const PersonIndex a = build(IndexScope::kAncestors, IndexShow::kParents, false, grandchild);
  const std::vector<int> found = refnosInOrder(a);
  // Nobody is merged: Mum is listed once through each of the two parents, and her own mother comes
  // with her both times.
  EXPECT_EQ(std::count(found.begin(), found.end(), mum), 2);
  EXPECT_EQ(std::count(found.begin(), found.end(), gran), 2) << "each time with those beyond";
}

TEST_F(PersonIndexTest, GrowsPastTheSlotsAndStopsAtTheLineLimitWithItsMessage) {
  // In a 50-slot file, a family whose descendants come back along two lines.
  Family g(50, 100);
  const int a = g.person("A", "a");
  const int b = g.person("B", "b");
  std::vector<int> line{a};
  // Each round gives the last person two children, X and Y, who are the parents of one Z. The ways
  // down from the first person double every round, so the index repeats people and outgrows the
  // file although just 17 are recorded.
  for (int i = 0; i < 5; ++i) {
    const int x = g.person("X", std::to_string(i)).parents(line.back(), -1);
    const int y = g.person("Y", std::to_string(i)).parents(line.back(), -1);
    line.push_back(g.person("Z", std::to_string(i)).parents(x, y));
  }
  (void)b;
  PersonIndex big;
  ASSERT_TRUE(buildPersonIndex(g.db, g.host, 0, IndexScope::kDescendants, IndexShow::kChildren,
                               false, a, big));
  EXPECT_GT(big.entries.size(), 50u) << "nobody is dropped for want of room";

  // Two people recorded as each other's parent.
  Family h(50, 100);
  const int p = h.person("P", "p");
  const int q = h.person("Q", "q").parents(p, -1);
  h.db.readPerson(p);
  // Closes the loop: P becomes a child of Q, who is already a child of P. Following either parents
  // or children would go on without end, so the line limit has to stop the build.
  PersonRef(h, p).parents(q, -1);
  for (IndexScope scope : {IndexScope::kAncestors, IndexScope::kDescendants}) {
    PersonIndex loop;
    // Messages pile up in the host, so they are cleared before each scope to make the count of one
    // mean this build alone.
    h.host.clear();
    EXPECT_FALSE(buildPersonIndex(h.db, h.host, 0, scope, IndexShow::kChildren, false, p, loop));
    ASSERT_EQ(h.host.messages.size(), 1u);
    EXPECT_EQ(h.host.messages[0].id,
              scope == IndexScope::kAncestors ? MSG_ANCESTORS_FAILED : MSG_DESCENDANTS_FAILED);
    EXPECT_TRUE(loop.entries.empty()) << "nothing built is kept";
  }
  // A chosen person who cannot be read.
  h.host.clear();
  PersonIndex unread;
  EXPECT_FALSE(buildPersonIndex(h.db, h.host, 0, IndexScope::kAncestors, IndexShow::kParents, false,
                                h.db.maxPeople + 1, unread));
  EXPECT_EQ(h.host.messages.back().id, MSG_FILE_CORRUPT);
  PersonIndex none;
  Family empty;
  EXPECT_FALSE(buildPersonIndex(empty.db, empty.host, 0, IndexScope::kEverybody,
                                IndexShow::kChildren, false, -1, none));
  EXPECT_EQ(empty.host.messages.back().id, MSG_NO_PEOPLE_ON_FILE);
}

TEST_F(PersonIndexTest, PaintStopsAfterTheLastEntryAndRecordsEveryName) {
  const PersonIndex d = build(IndexScope::kDescendants, IndexShow::kChildren, false, mum);
  IndexView v;
  v.width = 800;
  v.height = 2000;  // far taller than the index
  v.selected = kids[1];
  RecordingDC dc({800, 2000});
  const std::vector<IndexHit> hits = paintIndex(dc, f.db, d, v);
  // Mum with her five children, and the five children on their own.
  EXPECT_EQ(hits.size(), 6u + 5u);
  EXPECT_EQ(indexHitAt(hits, {10, v.hh + v.lh + 2}), mum);
  // The second column starts at character 52. Mum's second child shares the line with her life
  // years, so the same height gives a person there and 0 in the first column.
  EXPECT_EQ(indexHitAt(hits, {52 * v.cw + 5, v.hh + 2 * v.lh + 2}), kids[1]);
  EXPECT_EQ(indexHitAt(hits, {10, v.hh + 2 * v.lh + 2}), 0) << "the life years select nobody";
  int highlighted = 0;
  for (const DrawnText& t : dc.texts)
    if (t.background == v.grayText) ++highlighted;
  // The selected child is drawn twice, as an entry and beside Mum, and both must show it.
  EXPECT_EQ(highlighted, 2) << "in both columns";
  EXPECT_TRUE(dc.findText("Children").has_value());
  // A window one line high, scrolled to the last line, still paints.
  v.height = v.lh;
  v.top = d.totalLines() + 5;
  RecordingDC small({800, 16});
  // Nothing is compared here; the point is that a top beyond the last line does no harm in so
  // small a window.
  paintIndex(small, f.db, d, v);
}

// More names than the 300 regions a paint once kept: the last is clickable.
TEST(PersonIndexPaint, ATallFullWindowRecordsEveryName) {
  Family f(200, 400);
  std::vector<int> children;
  for (int p = 0; p < 9; ++p) {
    const int parent = f.person("Parent", std::to_string(p));
    for (int c = 0; c < 20; ++c)
      children.push_back(f.person("Child", std::to_string(c)).parents(parent, -1));
  }
  PersonIndex index;
  ASSERT_TRUE(buildPersonIndex(f.db, f.host, 0, IndexScope::kEverybody, IndexShow::kChildren, false,
                               -1, index));
  IndexView v;
  v.width = 800;
  // Room for every line of the index and two more, so none of the names is cut off by the window's
  // height.
  v.height = (index.totalLines() + 2) * v.lh;
  RecordingDC dc({800, v.height});
  const std::vector<IndexHit> hits = paintIndex(dc, f.db, index, v);
  // The 9 parents and 180 children as entries, and the 180 children once more beside their
  // parents: 369 names.
  EXPECT_EQ(hits.size(), 9u + 180u + 180u);
  const IndexHit& last = hits.back();
  // Just inside the corner of the last region; the click has to lead to the last child added, not
  // merely to some region.
  EXPECT_EQ(indexHitAt(hits, {last.rect.left + 1, last.rect.top + 1}), last.refno);
  EXPECT_EQ(last.refno, children.back());
}

// Tops count from 0 here. For 100 lines in 20 rows the bottom is 81, and a page down from there
// stops at 82. In a window of one row the top may reach the last line, 5 - 1 = 4, and with no rows
// a page down stays at 0. Dragging the thumb returns the old top, whatever the position; releasing
// it takes the position.
TEST(IndexScroll, KeepsTheTopWithinTheLines) {
  struct Case {
    int top, lines, rows;
    ScrollRequest request;
    int position, want;
  } cases[] = {
      {0, 100, 20, ScrollRequest::kBottom, 0, 81},
      {81, 100, 20, ScrollRequest::kPageDown, 0, 82},
      {0, 100, 20, ScrollRequest::kLineUp, 0, 0},
      {1, 100, 20, ScrollRequest::kLineUp, 0, 0},
      {0, 5, 1, ScrollRequest::kBottom, 0, 4},
      {4, 5, 1, ScrollRequest::kLineDown, 0, 4},
      {0, 5, 0, ScrollRequest::kPageDown, 0, 0},
      {0, 100, 20, ScrollRequest::kThumbPosition, 50, 50},
      {7, 100, 20, ScrollRequest::kThumbTrack, 50, 7},
  };
  for (const Case& c : cases)
    EXPECT_EQ(indexScrollTop(c.top, c.lines, c.rows, c.request, c.position), c.want)
        << c.top << " of " << c.lines << " in " << c.rows << " rows";
}

}  // namespace
}  // namespace tav::test
