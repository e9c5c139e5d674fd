// The error window's rules without a window: its scrolling, what a click
// selects and what a double-click opens, line by line kind.
#include "check/error_window_model.h"

#include <gtest/gtest.h>

#include "resources/messages.h"

namespace tav::test {
namespace {

constexpr int kLh = 16;

// `n` reports about people 1 .. n.
ErrorList personReports(int n) {
  ErrorList list;
  for (int i = 1; i <= n; ++i) list.addReport(i, MSG_UNKNOWN_SEX, 'P');
  return list;
}

ErrorWindowModel window(const ErrorList& list, int rows) {
  ErrorWindowModel m(list);
  m.setMetrics(8, kLh, kLh);
  m.setClientSize(480, rows * kLh);
  return m;
}

TEST(ErrorWindowModel, ScrollsWithinTheLinesAndASlackPastTheLast) {
  const struct {
    int count, v, top;
    ScrollRequest request;
    int thumb, expected;
  } cases[] = {
      {10, 5, 0, ScrollRequest::kLineUp, 0, 0},
      {10, 5, 3, ScrollRequest::kLineUp, 0, 2},
      {10, 5, 11, ScrollRequest::kLineDown, 0, 12},  // past the last line
      {10, 5, 12, ScrollRequest::kLineDown, 0, 12},
      {10, 5, 3, ScrollRequest::kPageUp, 0, 0},
      {10, 5, 9, ScrollRequest::kPageUp, 0, 4},
      {10, 5, 0, ScrollRequest::kPageDown, 0, 5},
      {10, 5, 5, ScrollRequest::kPageDown, 0, 8},  // stops at count - V + 3
      {2, 10, 0, ScrollRequest::kPageDown, 0, 0},
      {10, 5, 2, ScrollRequest::kBottom, 0, 8},
      {2, 10, 0, ScrollRequest::kBottom, 0, 0},
      {10, 5, 6, ScrollRequest::kTop, 0, 0},
      {10, 5, 0, ScrollRequest::kThumbPosition, 4, 4},
      {10, 5, 0, ScrollRequest::kThumbPosition, 40, 12},
      {10, 5, 3, ScrollRequest::kThumbTrack, 7, 3},
  };
  for (const auto& c : cases) {
    const ErrorList list = personReports(c.count);
    ErrorWindowModel m = window(list, c.v);
    m.scroll(ScrollRequest::kThumbPosition, c.top);
    ASSERT_EQ(m.top(), c.top);
    EXPECT_EQ(m.scroll(c.request, c.thumb), c.expected != c.top)
        << c.count << " " << static_cast<int>(c.request);
    EXPECT_EQ(m.top(), c.expected) << c.count << " " << static_cast<int>(c.request);
  }
}

TEST(ErrorWindowModel, AShortListHasAnEmptyRangeAndShowsFromTheTop) {
  const ErrorList list = personReports(3);
  ErrorWindowModel m = window(list, 10);
  m.scroll(ScrollRequest::kLineDown);
  const ListPaint p = m.paint("hint");
  EXPECT_EQ(p.scrollBar, (ScrollBarState{0, 0, 0}));
  EXPECT_EQ(m.top(), 0);
  ASSERT_EQ(p.lines.size(), 5u);
  EXPECT_EQ(p.lines[3].text, "");
  EXPECT_EQ(p.lines[4].text, "The check reported 3 errors and warnings");

  const ErrorList many = personReports(20);
  ErrorWindowModel tall = window(many, 10);
  tall.scroll(ScrollRequest::kThumbPosition, 4);
  EXPECT_EQ(tall.paint("hint").scrollBar, (ScrollBarState{0, 22, 4}));
}

// Rows 0 .. V - 2 select; the last whole row and the rows under the status
// bar are outside the list. The status bar's text is 16 high: the list
// area of a 10-row window ends at 160 - 16 - 2 = 142, inside row 8.
TEST(ErrorWindowModel, ClicksSelectReportLinesOnlyAndDrawTheChangeAtOnce) {
  ErrorList list = personReports(3);
  list.addReport(-1, MSG_USED_PEOPLE_WRONG, 'G');
  list.addReport(7, MSG_INCOMPATIBLE_DATES, 'E');
  for (int i = 0; i < 10; ++i) list.addReport(50 + i, MSG_UNKNOWN_SEX, 'P');
  ErrorWindowModel m = window(list, 10);
  m.paint("hint");

  std::vector<PaintLine> drawn = m.click(2 * kLh + 3);
  EXPECT_EQ(m.selected(), 2);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].text, "Person 3 is of unknown sex");
  EXPECT_EQ(drawn[0].background, SystemColour::kWindowText) << "inverted";
  drawn = m.click(4 * kLh + 3);
  ASSERT_EQ(drawn.size(), 2u) << "the old line in normal colours, then the new one";
  EXPECT_EQ(drawn[0].item, 2);
  EXPECT_EQ(drawn[0].background, SystemColour::kWindow);
  EXPECT_EQ(drawn[1].item, 4);

  EXPECT_TRUE(m.click(8 * kLh + 1).empty()) << "a row under the status bar is not drawn";
  EXPECT_EQ(m.selected(), 8);
  EXPECT_TRUE(m.click(9 * kLh + 1).empty()) << "the last row selects nothing";
  EXPECT_EQ(m.selected(), 8);

  const struct {
    int row;
    char kind;
    int refno;
  } opens[] = {
      {0, 'P', 1},  // a person line
      {4, 'E', 7},  // an event line
      {3, 0, 0},    // a whole-file line
      {8, 0, 0},    // a person line under the status bar
      {9, 0, 0},    // the last row
  };
  for (const auto& o : opens) {
    std::vector<PaintLine> lines;
    const ErrorOpening opening = m.doubleClick(o.row * kLh + 2, lines);
    EXPECT_EQ(opening.kind, o.kind) << o.row;
    EXPECT_EQ(opening.refno, o.refno) << o.row;
  }

  const ErrorList few = personReports(2);
  ErrorWindowModel small = window(few, 10);
  small.paint("hint");
  small.click(0);
  for (int row : {2, 3}) {
    std::vector<PaintLine> lines;
    EXPECT_EQ(small.doubleClick(row * kLh + 2, lines).kind, 0) << "blank and summary lines";
    EXPECT_EQ(small.selected(), -1) << row;
    EXPECT_TRUE(lines.empty());
  }
}

}  // namespace
}  // namespace tav::test
