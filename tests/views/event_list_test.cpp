/*
 * Checks the event list against a small family whose first three event slots hold a birth, an
 * erased event and a marriage. The fixture fills the database; its tests then call open, which
 * builds a list over the shared database and navigation state and gives it a size. Clicks, paints
 * and captions go through that list, and the results are read back from the list itself, its
 * model, the navigation state or the family's recording host.
 */
#include "views/event_list.h"

#include <gtest/gtest.h>

#include <optional>

#include "support/family.h"

namespace tav::test {
namespace {

constexpr int kLine = 16;

class EventListTest : public ::testing::Test {
 protected:
  EventListTest() {
    const int mary = f.person("Jones", "Mary", 'F').born(1901);  // event 1
    f.event('A', mary);                                          // 2
    f.marriage(mary, f.person("Brown", "Tom", 'M'), 1925);       // 3
    // Leaves a hole between two used events: the marriage keeps number 3, so the tests can tell a
    // free slot from the end of the events.
    f.db.eraseEvent(2);
  }
  // emplace destroys any earlier list, so a reference from a previous call is dead afterwards. The
  // rows include the empty first one and the hint bar's, which leaves rows - 2 for events.
  EventList& open(int rows = 20) {
    list.emplace(f.db, nav, 7, kLine);
    list->resize(300, rows * kLine);
    return *list;
  }
  // Two pixels into the row, clear of its upper edge: row 3 gives 3 * 16 + 2 = 50.
  int rowY(int row) const { return row * kLine + 2; }

  Family f{50, 100, "The Joneses"};
  PersonNavigation nav{12, 5, 9, "old"};
  std::optional<EventList> list;
};

TEST_F(EventListTest, CreationForgetsTheCurrentPersonAndShowsEverySlot) {
  EventList& l = open();
  EXPECT_EQ(nav.CurrentPerson, -1);
  EXPECT_EQ(nav.searchAnchor, 9) << "the person list's search is its own";
  EXPECT_EQ(l.model().count(), 100);
  EXPECT_EQ(l.model().top(), 1);
  EXPECT_EQ(l.model().highlighted(), -1);
  EXPECT_EQ(l.caption(), "Taviolin 2.2  -   The Joneses");
  EXPECT_EQ(l.hintText(), "Select an event and double-click to show details");
  // Cuts the title in the database after the list was built; the caption must follow, so it cannot
  // be a copy taken at creation.
  f.db.title[0] = 0;
  EXPECT_EQ(l.caption(), "Taviolin 2.2  -   ") << "the two titles, even when one is empty";
}

TEST_F(EventListTest, TitleCacheIsFilledUnderTheHourglass) {
  f.db.invalidateEventTitles();
  f.host.cursors.clear();
  open().fillTitleCache(f.host);
  EXPECT_EQ(f.host.cursors, (std::vector<CursorShape>{CursorShape::kWait, CursorShape::kArrow}));
  EXPECT_LE(f.db.EventTitleCache->first, 1);
  EXPECT_GE(f.db.EventTitleCache->last, 60) << "a whole screenful";
}

TEST_F(EventListTest, FreeSlotsAreGreyEvenWhenHighlighted) {
  // Six rows less the empty first one and the hint bar leave the four lines expected below.
  EventList& l = open(6);
  l.click(rowY(2));
  const ListPaint p = l.paint(14);
  ASSERT_EQ(p.lines.size(), 4u);
  EXPECT_EQ(p.lines[0].text, "0001    Birth of Mary Jones (1901)");
  EXPECT_EQ(p.lines[1].text, "0002    . . .  not in use  . . .");
  EXPECT_EQ(p.lines[2].text.substr(0, 20), "0003    Marriage of ");
  const SystemColour text[] = {SystemColour::kWindowText, SystemColour::kGrayText,
                               SystemColour::kWindowText, SystemColour::kGrayText};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(p.lines[i].textColour, text[i]) << i;
  EXPECT_EQ(p.lines[1].background, SystemColour::kWindowText) << "highlighted";
  EXPECT_EQ(p.scrollBar, (ScrollBarState{1, 100, 1}));
}

TEST_F(EventListTest, DoubleClickNamesAUsedEventAndHighlightsAnyLine) {
  EventList& l = open();
  const struct {
    int row;
    int event;
    int highlighted;
  } clicks[] = {
      {3, 3, 3},    // the marriage
      {2, -1, 2},   // a free slot: highlighted, no summary
      {0, -1, 2},   // the empty first row
      {19, -1, 2},  // the hint bar's row
      {1, 1, 1},
  };
  // The clicks share one list, so their order matters: rows 0 and 19 must leave the highlight on
  // 2, where the click before them put it.
  for (const auto& c : clicks) {
    EXPECT_EQ(l.doubleClick(rowY(c.row)), c.event) << "row " << c.row;
    EXPECT_EQ(l.model().highlighted(), c.highlighted) << "row " << c.row;
  }
}

TEST(EventListPlacement, FollowsTheScreenAndTheMainWindowsFont) {
  // Margins are a twentieth of the screen: 1920 / 20 = 96 and 1080 / 20 = 54. The width is 65 * 8
  // = 520 here.
  EXPECT_EQ(eventListPlacement(1920, 1080, 8), (ListRect{96, 54, 520, 972}));
  // A width of 65 * 10 = 650 would not fit, so it is cut to 640 - 2 * 32 = 576.
  EXPECT_EQ(eventListPlacement(640, 480, 10), (ListRect{32, 24, 576, 432}));
}

}  // namespace
}  // namespace tav::test
