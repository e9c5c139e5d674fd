/*
 * Checks the list model, which keeps a list's position, highlight and layout without needing a
 * real window. A test sets the metrics, client size and item count, then scrolls, clicks or
 * paints; a callback supplies each item's text at drawing time. Slot lists count from 1 below an
 * empty first row, while set lists count from 0 and start half a line down. An optional hint bar
 * takes the bottom line in both.
 */
#include "views/list_model.h"

#include <gtest/gtest.h>

namespace tav::test {
namespace {

constexpr int kLine = 16;

// rows is the height of the whole window in lines. The empty first row and, if present, the hint
// bar come out of it, so 20 rows show 18 items with the bar and 19 without.
ListModel slotList(int count, int rows, bool hintBar = true) {
  ListModel m(ListKind::kSlots, hintBar);
  m.setMetrics(7, kLine);
  m.setClientSize(300, rows * kLine);
  m.setCount(count);
  return m;
}

// The last field marks an item as unused: even numbers are unused, odd ones in use. It affects the
// colours of a model built with greyUnused.
LineContent named(int item) { return {item, "Person " + std::to_string(item), item % 2 == 0}; }

// One model runs through all the steps, so each starts from the top the last one left. requested
// is the position asked for before it is limited, and changed tells whether top moved. With 18
// lines in view the largest top is 500 - 18 + 1 = 483: a page down from 481 asks for 499 and gets
// 483, and a line down from there moves nothing. Dragging the thumb and ending a scroll leave top
// alone.
TEST(ListScrolling, RequestsMoveTopWithinTheSlots) {
  ListModel m = slotList(500, 20);
  struct Step {
    ScrollRequest request;
    int position;
    int top;
    int requested;
    bool changed;
  };
  const Step steps[] = {
      {ScrollRequest::kLineUp, 0, 1, 0, false},
      {ScrollRequest::kBottom, 0, 481, 481, true},
      {ScrollRequest::kPageDown, 0, 483, 499, true},
      {ScrollRequest::kLineDown, 0, 483, 484, false},
      {ScrollRequest::kPageUp, 0, 465, 465, true},
      {ScrollRequest::kThumbTrack, 77, 465, 465, false},
      {ScrollRequest::kEndScroll, 0, 465, 465, false},
      {ScrollRequest::kThumbPosition, 250, 250, 250, true},
      {ScrollRequest::kLineDown, 0, 251, 251, true},
      {ScrollRequest::kTop, 0, 1, 0, true},
      {ScrollRequest::kPageDown, 0, 19, 19, true},
      {ScrollRequest::kThumbPosition, 9999, 483, 9999, true},
  };
  for (const auto& s : steps) {
    const ScrollOutcome out = m.scroll(s.request, s.position);
    EXPECT_EQ(m.top(), s.top) << static_cast<int>(s.request);
    EXPECT_EQ(out.requested, s.requested) << static_cast<int>(s.request);
    EXPECT_EQ(out.changed, s.changed) << static_cast<int>(s.request);
  }
  EXPECT_EQ(m.scrollBar(), (ScrollBarState{1, 500, 483}));
}

TEST(ListScrolling, WindowsLessThanThreeLinesHighKeepTopOnASlot) {
  // None of these heights has room for an item between the empty row and the hint bar. The limit
  // must not be worked out from a line count of zero or less, which would put top past slot 500.
  for (int height : {0, 10, kLine, 2 * kLine + 5}) {
    ListModel m(ListKind::kSlots, true);
    m.setMetrics(7, kLine);
    m.setClientSize(300, height);
    m.setCount(500);
    for (auto r : {ScrollRequest::kBottom, ScrollRequest::kPageDown, ScrollRequest::kLineDown}) {
      m.scroll(r);
      EXPECT_LE(m.top(), 500) << height;
    }
    m.scroll(ScrollRequest::kThumbPosition, 32000);
    EXPECT_EQ(m.top(), 500) << height;
    m.scroll(ScrollRequest::kThumbPosition, -5);
    EXPECT_EQ(m.top(), 1) << height;
  }
}

TEST(ListScrolling, SetListsStartAtZeroAndStayOnAnEntry) {
  ListModel m(ListKind::kSet, true);
  m.setMetrics(7, kLine);
  m.setClientSize(300, 20 * kLine);
  m.setCount(10);
  m.scroll(ScrollRequest::kBottom);
  // All ten entries fit in the window, so even a jump to the bottom stays at 0.
  EXPECT_EQ(m.top(), 0);
  EXPECT_EQ(m.scrollBar(), (ScrollBarState{0, 10, 0}));
  m.setClientSize(300, 2 * kLine);
  m.scroll(ScrollRequest::kThumbPosition, 50);
  // With no room for a line, top may go as far as the last entry, which is number 9 when counting
  // from 0.
  EXPECT_EQ(m.top(), 9);
  m.setCount(0);
  // Emptying the list pulls top back from 9 to 0 without a scroll.
  EXPECT_EQ(m.top(), 0);
}

TEST(ListPainting, EveryLineThatFitsIsDrawnEvenPastSixty) {
  ListModel m = slotList(1000, 80);
  // Eighty rows less the empty one and the hint bar. After the jump below, top is held to 1000 -
  // 78 + 1 = 923, so the last line drawn is the last slot.
  EXPECT_EQ(m.itemsToPaint().size(), 78u);
  m.scroll(ScrollRequest::kThumbPosition, 1000);
  const auto items = m.itemsToPaint();
  ASSERT_FALSE(items.empty());
  EXPECT_EQ(items.back(), 1000);
}

TEST(ListPainting, NoLineTopLiesBelowTheHintBarsLine) {
  for (bool hintBar : {true, false}) {
    // Steps of 3 pixels reach heights that are not whole lines. Fifty slots are more than ten
    // lines can show, so it is the height that ends the list and not the count.
    for (int height = 0; height <= 10 * kLine; height += 3) {
      ListModel m(ListKind::kSlots, hintBar);
      m.setMetrics(7, kLine);
      m.setClientSize(300, height);
      m.setCount(50);
      const ListPaint p = m.paint(named, "hint", 14);
      EXPECT_EQ(p.hasHintBar, hintBar);
      // The lowest place a line may start. At height 54 with a hint bar this is 54 - 32 = 22: the
      // line at 16 is drawn, and the next, at 32, would run into the bar.
      const int lowest = height - (hintBar ? 2 : 1) * kLine;
      for (const auto& line : p.lines) EXPECT_LE(line.at.y, lowest) << height;
      // One more line would not have fitted.
      const int next = (static_cast<int>(p.lines.size()) + 1) * kLine;
      EXPECT_GT(next, lowest) << height;
    }
  }
}

TEST(ListPainting, LinesShowRefnoAndTextInTheirStateColours) {
  ListModel m(ListKind::kSlots, true, /*greyUnused=*/true);
  m.setMetrics(7, kLine);
  m.setClientSize(300, 10 * kLine);
  m.setCount(50);
  m.setHighlighted(3);
  const ListPaint p = m.paint(named, "hint", 14);
  ASSERT_GE(p.lines.size(), 4u);
  EXPECT_EQ(p.lines[0].text, "0001    Person 1");
  EXPECT_EQ(p.lines[0].at, (ListPoint{7, 16}));
  EXPECT_EQ(p.lines[2].at, (ListPoint{7, 48}));
  struct Colours {
    SystemColour text, background;
  };
  // Highlighting swaps the window's text and background colours.
  const Colours expected[] = {
      {SystemColour::kWindowText, SystemColour::kWindow},  // 1 normal
      {SystemColour::kGrayText, SystemColour::kWindow},    // 2 unused
      {SystemColour::kWindow, SystemColour::kWindowText},  // 3 highlighted
  };
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(p.lines[i].textColour, expected[i].text) << i;
    EXPECT_EQ(p.lines[i].background, expected[i].background) << i;
  }
  m.setHighlighted(2);
  const ListPaint q = m.paint(named, "hint", 14);
  // An unused line keeps its grey text when highlighted and changes its background alone, so it
  // still reads as unused.
  EXPECT_EQ(q.lines[1].textColour, SystemColour::kGrayText);
  EXPECT_EQ(q.lines[1].background, SystemColour::kWindowText);
}

TEST(ListPainting, SetListLinesSitHalfALineDown) {
  ListModel m(ListKind::kSet, false);
  m.setMetrics(7, kLine);
  m.setClientSize(300, 10 * kLine);
  m.setCount(3);
  const ListPaint p = m.paint(named, "", 0);
  ASSERT_EQ(p.lines.size(), 3u);
  // Line i starts at 8 + 16 * i, so the third is at 8 + 32 = 40.
  EXPECT_EQ(p.lines[0].at.y, 8);
  EXPECT_EQ(p.lines[2].at.y, 40);
  EXPECT_EQ(p.lines[0].text, "0000    Person 0");
  EXPECT_FALSE(p.hasHintBar);
}

TEST(ListPainting, HintBarSitsOnTheBottomEdge) {
  ListModel m = slotList(50, 20);
  const ListPaint p = m.paint(named, "Select a person", 14);
  ASSERT_TRUE(p.hasHintBar);
  const HintBarPaint& bar = p.hintBar;
  // The window is 300 by 320, so the bar begins at 320 - 16 = 304. Its fill runs 2 pixels past the
  // right and bottom edges, leaving no strip unpainted, and the rule and the text sit 1 and 2
  // pixels below its top.
  EXPECT_EQ(bar.fillFrom, (ListPoint{0, 304}));
  EXPECT_EQ(bar.fillTo, (ListPoint{302, 322}));
  EXPECT_EQ(bar.lineFrom, (ListPoint{1, 305}));
  EXPECT_EQ(bar.lineTo, (ListPoint{301, 305}));
  EXPECT_EQ(bar.textAt, (ListPoint{7, 306}));
  EXPECT_EQ(bar.text, "Select a person");
}

TEST(ListClicks, SlotListClicksCountOnlyOnItemRows) {
  struct Case {
    int y;
    int item;
  };
  ListModel m = slotList(50, 20);
  // From here the item is top plus the row less one: y = 40 is row 2, hence 10 + 2 - 1 = 11.
  // Anything above the first item or on the hint bar gives -1; a plain division would turn -3 into
  // row 0.
  m.scroll(ScrollRequest::kThumbPosition, 10);
  const Case cases[] = {
      {-3, -1},        {0, -1},  {15, -1},  // the empty first row
      {16, 10},        {40, 11}, {18 * kLine + 15, 27},
      {19 * kLine, -1},  // the hint bar's row
      {25 * kLine, -1},
  };
  for (const auto& c : cases) EXPECT_EQ(m.itemAt(c.y), c.item) << c.y;

  // Without a hint bar the last whole row counts; rows past the last slot do not.
  ListModel selection = slotList(50, 20, false);
  EXPECT_EQ(selection.itemAt(19 * kLine), 19);
  ListModel shortList = slotList(3, 20, false);
  EXPECT_EQ(shortList.itemAt(4 * kLine), -1);
}

// click returns the lines to draw again, the old highlight first in normal colours and then the
// new one, so the window need not be repainted as a whole.
TEST(ListClicks, AClickRedrawsTheOldAndNewLinesOnly) {
  ListModel m = slotList(50, 20);
  auto drawn = m.click(3 * kLine, named);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].item, 3);
  EXPECT_EQ(drawn[0].background, SystemColour::kWindowText);
  EXPECT_EQ(m.highlighted(), 3);

  drawn = m.click(5 * kLine, named);
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0].item, 3);
  EXPECT_EQ(drawn[0].background, SystemColour::kWindow);
  EXPECT_EQ(drawn[1].item, 5);
  EXPECT_EQ(drawn[1].background, SystemColour::kWindowText);

  // Clicking the highlighted line again must not draw it back in normal colours.
  drawn = m.click(5 * kLine, named);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].background, SystemColour::kWindowText);

  // A highlight scrolled out of sight is not drawn.
  m.scroll(ScrollRequest::kThumbPosition, 20);
  drawn = m.click(2 * kLine, named);
  ASSERT_EQ(drawn.size(), 1u);
  // Row 2 with top at 20 is item 21. The old highlight, item 5, lies above the window and is left
  // out.
  EXPECT_EQ(drawn[0].item, 21);

  // A click on the empty first row draws nothing and keeps the highlight.
  EXPECT_TRUE(m.click(5, named).empty());
  EXPECT_EQ(m.highlighted(), 21);
}

TEST(ListClicks, SetListClicksBelowTheLastEntryChangeNothing) {
  ListModel m(ListKind::kSet, true);
  m.setMetrics(7, kLine);
  m.setClientSize(300, 20 * kLine);
  m.setCount(3);
  struct Case {
    int y;
    int item;
  };
  // The entries begin at 8, but a click counts from 9 on. With three entries the last line ends at
  // 8 + 3 * 16 = 56, so 56 is already past it.
  for (const Case& c : {Case{8, -1}, Case{9, 0}, Case{40, 2}, Case{56, -1}, Case{20 * kLine - kLine, -1}}) {
    EXPECT_EQ(m.itemAt(c.y), c.item) << c.y;
  }
  m.click(9, named);
  const auto drawn = m.click(40, named);
  ASSERT_EQ(drawn.size(), 2u);
  // Both lines ask to be cleared before they are drawn.
  EXPECT_TRUE(drawn[0].clearFirst && drawn[1].clearFirst);
  EXPECT_EQ(drawn[0].item, 0);
  EXPECT_TRUE(m.click(56, named).empty());
  EXPECT_EQ(m.highlighted(), 2);
}

// F1 and F3 give a command only where the window has the matching key enabled; otherwise command
// is 0. A key that does not scroll carries kEndScroll, which the model ignores, so a caller
// passing it on by mistake would move nothing.
TEST(ListKeys, KeysScrollOrRunTheirCommands) {
  struct Case {
    ListKey key;
    bool helpKey, searchKey;
    int command;
    bool scrolls;
    ScrollRequest request;
  };
  const Case cases[] = {
      {ListKey::kF1, true, false, 30, false, ScrollRequest::kEndScroll},
      {ListKey::kF1, false, false, 0, false, ScrollRequest::kEndScroll},  // the find window
      {ListKey::kF3, true, true, 64, false, ScrollRequest::kEndScroll},
      {ListKey::kF3, true, false, 0, false, ScrollRequest::kEndScroll},
      {ListKey::kPageUp, true, true, 0, true, ScrollRequest::kPageUp},
      {ListKey::kPageDown, true, true, 0, true, ScrollRequest::kPageDown},
      {ListKey::kHome, true, true, 0, true, ScrollRequest::kTop},
      {ListKey::kEnd, true, true, 0, true, ScrollRequest::kBottom},
      {ListKey::kUp, true, true, 0, true, ScrollRequest::kLineUp},
      {ListKey::kDown, true, true, 0, true, ScrollRequest::kLineDown},
      {ListKey::kOther, true, true, 0, false, ScrollRequest::kEndScroll},
  };
  for (const auto& c : cases) {
    const KeyAction a = listKeyAction(c.key, c.helpKey, c.searchKey);
    EXPECT_EQ(a.command, c.command) << static_cast<int>(c.key);
    EXPECT_EQ(a.scrolls, c.scrolls) << static_cast<int>(c.key);
    EXPECT_EQ(a.scroll, c.request) << static_cast<int>(c.key);
  }
}

}  // namespace
}  // namespace tav::test
