// The descendant chart window as the user drives it from the main window:
// choosing the person, one window at a time, zoom, scrolling, selecting and
// the person summary.
#include "charts/descendant_chart_window.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "charts/descendant_chart.h"
#include "charts/large_tree.h"
#include "platform/file.h"
#include "platform/screen.h"
#include "resources/dialogue.h"
#include "resources/messages.h"
#include "resources/resource_set.h"
#include "resources/strings.h"
#include "shell/memory_settings.h"
#include "shell/ui/main_window.h"
#include "support/family.h"
#include "support/ui_session.h"

namespace tav::test {
namespace {

// Drives the chart through the real main window. Family writes the database file, start() hands
// that file to the main window, and UiSession plays the user, with dialogs and answers lined up
// before the command that needs them.
class DescendantChartWindowTest : public ::testing::Test {
 protected:
  // Bo is given a father but no mother, which is what puts an "(unknown)" partner beside Tom in
  // the chart. Tom is added first and so has number 1.
  DescendantChartWindowTest() {
    installResources(res::programResources());
    registerWindowClasses();
    tom = f.person("Brown", "Tom", 'M').born(1900);
    sue = f.person("White", "Sue", 'F');
    f.marriage(tom, sue, 1925);
    al = f.person("Brown", "Al").born(1926).parents(tom, sue);
    f.person("Brown", "Bo").born(1928).parents(tom, 0);
  }
  ~DescendantChartWindowTest() override {
    // A test that never called start(), or whose main window failed, leaves main at 0 and has
    // nothing to destroy.
    if (main != 0) destroyWindow(main);
  }
  // Closes the fixture's own database first, since the main window opens the same file from its
  // command line. People must therefore be added before this call.
  void start() {
    f.db.closeDatabase();
    main = createMainWindow({.host = &ui.host(),
                             .files = &hostFileSystem(),
                             .settings = &settings,
                             .startDirectory = f.dir.path(),
                             .commandLineFile = f.path()});
    ASSERT_NE(main, 0u);
  }
  // The script runs later, inside the dialog, so refno is captured by value.
  std::function<void(DialogDriver&)> pick(int refno) {
    return [this, refno](DialogDriver& d) {
      EXPECT_EQ(d.text(PERSSEL_TITLE), res::stringText(MSG_SELECT_DESCENDANTS_PERSON));
      d.type(PERSSEL_REFNO, std::to_string(refno));
      // The answer is lined up before Select is pressed, because the question it replies to comes
      // up during the press.
      ui.answer(kIdYes);
      d.press(PERSSEL_SELECT);
    };
  }
  // Returns 0 when the command ends without a chart, so callers that go on to use the window
  // should check it.
  WindowHandle openFromMenu(int refno) {
    ui.expectDialog("PersSelDlgBox", pick(refno));
    ui.command(main, CMD_DESCENDANT_CHART);
    return descendantChartWindow();
  }
  int chartWindows() {
    const auto all = topLevelWindows();
    // Counts by class name over all top-level windows, so a chart left behind by a second opening
    // would be found even though descendantChartWindow() no longer names it.
    return static_cast<int>(std::count_if(
        all.begin(), all.end(), [](WindowHandle w) { return windowClassName(w) == "Familytree"; }));
  }
  bool enabled(WindowHandle w, int command) {
    return menuItem(w, command).value_or(MenuItemState{}).enabled;
  }
  // Where a text of the chart stands in the window.
  Point textAt(WindowHandle w, std::string_view text) {
    // The point lies one pixel inside the text's corner, so that a click there falls within the
    // box and not on its edge. A missing text fails the test and gives the point 0, 0.
    const auto found = ui.paint(w).findText(text);
    EXPECT_TRUE(found.has_value()) << text;
    return found ? Point{found->x + 1, found->y + 1} : Point{};
  }

  Family f{1000, 3000, "Browns"};
  UiSession ui;
  MemorySettings settings;
  WindowHandle main = 0;
  int tom = 0, sue = 0, al = 0;
};

TEST_F(DescendantChartWindowTest, OpensFromTheMainMenuAndASecondOpeningClosesTheFirst) {
  start();
  const WindowHandle first = openFromMenu(tom);
  ASSERT_NE(first, 0u);
  EXPECT_EQ(caption(first), "Browns  -  descendant chart");
  EXPECT_TRUE(enabled(first, CMD_ZOOM_IN));
  EXPECT_TRUE(enabled(first, CMD_ZOOM_OUT));
  EXPECT_TRUE(enabled(first, CMD_PRINT));
  // Besides Tom's and Sue's names, the texts cover the partner made up for Bo's missing mother and
  // a child's birth year.
  const RecordingDC dc = ui.paint(first);
  for (const char* text : {"Brown, Tom", "White, Sue", "(unknown)", "Brown, Al", "(born 1926)"})
    EXPECT_TRUE(dc.findText(text)) << text;
  // The first window must be gone, not just hidden: its handle is no longer valid and one window
  // of the class remains.
  const WindowHandle second = openFromMenu(tom);
  EXPECT_NE(second, 0u);
  EXPECT_FALSE(isWindow(first));
  EXPECT_EQ(chartWindows(), 1);
}

TEST_F(DescendantChartWindowTest, NoDescendantsShowsMessage133AndNoWindow) {
  start();
  // Al has no children, so the person is accepted in the dialog and the refusal comes from
  // building the chart.
  ui.expectDialog("PersSelDlgBox", pick(al));
  ui.command(main, CMD_DESCENDANT_CHART);
  // The last message is the one compared, as the question answered in pick() may come before it.
  EXPECT_EQ(ui.messageIds().back(), MSG_NO_DESCENDANTS);
  EXPECT_EQ(descendantChartWindow(), 0u);
}

TEST_F(DescendantChartWindowTest, TooManyDescendantsShowsMessage136AloneAndNoWindow) {
  // The size is worked out from kMostDescendantNodes, so the test follows a change of that limit.
  // The tree is added before start() closes the family's database.
  const int root = addLargeTree(f, kMostDescendantNodes + 1 - 401);
  start();
  ui.expectDialog("PersSelDlgBox", pick(root));
  ui.command(main, CMD_DESCENDANT_CHART);
  // Earlier messages such as the question in pick() are allowed. The refusal itself must come last
  // and exactly once.
  const std::vector<int> shown = ui.messageIds();
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back(), MSG_TOO_MANY_DESCENDANTS);
  EXPECT_EQ(std::count(shown.begin(), shown.end(), MSG_TOO_MANY_DESCENDANTS), 1);
  EXPECT_EQ(descendantChartWindow(), 0u);
}

TEST_F(DescendantChartWindowTest, ThePersonDialogsButtonOpensTheChartOfItsPerson) {
  start();
  // A chart is already open, so the button in the dialog has to replace it: one window remains,
  // under a different handle.
  const WindowHandle earlier = openFromMenu(tom);
  const WindowHandle list = findWindow("Personal");
  ASSERT_NE(list, 0u);
  ui.expectDialog("PersonDlgBox", [&](DialogDriver& d) {
    EXPECT_TRUE(d.isEnabled(PERSON_DESCENDANT_CHART));
    d.press(PERSON_DESCENDANT_CHART);
    d.press(PERSON_OK);
  });
  // 0001 is Tom, the first person added. Double-clicking his line opens the person dialog, whose
  // script was lined up above.
  const auto line = ui.paint(list).findText("0001");
  ASSERT_TRUE(line.has_value());
  ui.doubleClick(list, {line->x + 2, line->y + 2});
  EXPECT_EQ(chartWindows(), 1);
  EXPECT_NE(descendantChartWindow(), earlier);
  EXPECT_TRUE(ui.paint(descendantChartWindow()).findText("Brown, Tom"));
}

TEST_F(DescendantChartWindowTest, ZoomStopsAtItsLimitsWithTheItemsGreyed) {
  start();
  const WindowHandle w = openFromMenu(tom);
  // From the natural 64, three doublings give 512, which still leaves room for one more. The
  // fourth reaches the limit and greys the item.
  for (int i = 0; i < 3; ++i) ui.command(w, CMD_ZOOM_IN);
  EXPECT_TRUE(enabled(w, CMD_ZOOM_IN));
  ui.command(w, CMD_ZOOM_IN);  // 1024
  EXPECT_FALSE(enabled(w, CMD_ZOOM_IN));
  // The scroll range stands for the size of the chart: a further zoom in at the limit must leave
  // it as it is.
  const int widest = scrollRange(w, ScrollBar::kHorizontal).max;
  ui.command(w, CMD_ZOOM_IN);
  EXPECT_EQ(scrollRange(w, ScrollBar::kHorizontal).max, widest);
  // Nine halvings lead from 1024 to the lower limit of 2.
  for (int i = 0; i < 9; ++i) ui.command(w, CMD_ZOOM_OUT);  // 2
  EXPECT_FALSE(enabled(w, CMD_ZOOM_OUT));
  EXPECT_TRUE(enabled(w, CMD_ZOOM_IN));
  EXPECT_LT(scrollRange(w, ScrollBar::kHorizontal).max, widest);
  EXPECT_TRUE(ui.paint(w).findText("Brown, Tom"));
}

// Positions count 20 chart units; line steps are a thirtieth of the width
// and a twentieth of the height, so a narrow or low window has none.
TEST_F(DescendantChartWindowTest, ScrollRangesAndStepsFollowTheWindowSize) {
  start();
  const WindowHandle w = openFromMenu(tom);
  for (int i = 0; i < 3; ++i) ui.command(w, CMD_ZOOM_IN);  // a chart larger than the window
  ui.resizeClient(w, 900, 500);
  const ScrollRange columns = scrollRange(w, ScrollBar::kHorizontal);
  const ScrollRange rows = scrollRange(w, ScrollBar::kVertical);
  EXPECT_EQ(columns.min, 0);
  // The chart must be larger than one page of 45 columns and 25 rows, or the steps below would
  // have nowhere to go.
  ASSERT_GT(columns.max, 900 / 20);
  ASSERT_GT(rows.max, 500 / 20);
  // The last position is the range less one page, which brings the end of the chart to the edge of
  // the window. A range of 100 columns would end at 55.
  const int lastColumn = columns.max - 900 / 20;
  const int lastRow = rows.max - 500 / 20;
  struct Step {
    ScrollBar bar;
    ScrollRequest request;
    int expected;
  };
  // Each step starts where the one before it on the same bar ended, so their order matters.
  // Across, a line is 900 / 30 / 20 = 1 and a page 45, giving 0, 1, 46 and, after the line up, 45.
  // Further steps at the end must stay there.
  const Step steps[] = {
      {ScrollBar::kHorizontal, ScrollRequest::kTop, 0},
      {ScrollBar::kHorizontal, ScrollRequest::kLineDown, (900 / 30) / 20},
      {ScrollBar::kHorizontal, ScrollRequest::kPageDown, (900 / 30) / 20 + 900 / 20},
      {ScrollBar::kHorizontal, ScrollRequest::kLineUp, 900 / 20},
      {ScrollBar::kHorizontal, ScrollRequest::kBottom, lastColumn},
      {ScrollBar::kHorizontal, ScrollRequest::kPageDown, lastColumn},
      {ScrollBar::kVertical, ScrollRequest::kLineDown, (500 / 20) / 20},
      {ScrollBar::kVertical, ScrollRequest::kPageDown, (500 / 20) / 20 + 500 / 20},
      {ScrollBar::kVertical, ScrollRequest::kBottom, lastRow},
      {ScrollBar::kVertical, ScrollRequest::kLineDown, lastRow},
      {ScrollBar::kVertical, ScrollRequest::kPageUp, std::max(0, lastRow - 500 / 20)},
      {ScrollBar::kVertical, ScrollRequest::kTop, 0},
  };
  for (const Step& s : steps) {
    ui.scroll(w, s.request, 0, s.bar);
    EXPECT_EQ(scrollPosition(w, s.bar), s.expected) << static_cast<int>(s.request);
  }
  // Below 600 wide and 400 high the line steps move nothing; pages still do.
  ui.resizeClient(w, 590, 390);
  // At this size both line steps round down to nothing: 590 / 30 = 19 and 390 / 20 = 19, each less
  // than the 20 units of one position. The vertical bar needs no reset, as the table left it at
  // the top.
  ui.scroll(w, ScrollRequest::kTop, 0, ScrollBar::kHorizontal);
  ui.scroll(w, ScrollRequest::kLineDown, 0, ScrollBar::kHorizontal);
  ui.scroll(w, ScrollRequest::kLineDown, 0, ScrollBar::kVertical);
  EXPECT_EQ(scrollPosition(w, ScrollBar::kHorizontal), 0);
  EXPECT_EQ(scrollPosition(w, ScrollBar::kVertical), 0);
  ui.scroll(w, ScrollRequest::kPageDown, 0, ScrollBar::kVertical);
  EXPECT_EQ(scrollPosition(w, ScrollBar::kVertical), 390 / 20);
  // The wheel makes three line steps a notch, with Shift across.
  ui.resizeClient(w, 900, 500);
  ui.scroll(w, ScrollRequest::kTop, 0, ScrollBar::kVertical);
  // A negative turn scrolls down. Two notches make six line steps of one position each, so 6.
  ui.wheel(w, -2 * kWheelNotch);
  EXPECT_EQ(scrollPosition(w, ScrollBar::kVertical), 6 * ((500 / 20) / 20));
  ui.scroll(w, ScrollRequest::kTop, 0, ScrollBar::kHorizontal);
  ui.wheel(w, -kWheelNotch, {}, kModShift);
  EXPECT_EQ(scrollPosition(w, ScrollBar::kHorizontal), 3 * ((900 / 30) / 20));
}

TEST_F(DescendantChartWindowTest, KeysScrollAsTheBarsDo) {
  start();
  const WindowHandle w = openFromMenu(tom);
  for (int i = 0; i < 3; ++i) ui.command(w, CMD_ZOOM_IN);
  ui.resizeClient(w, 900, 500);
  // As with the bars, the end is one page short of the range.
  const int lastRow = scrollRange(w, ScrollBar::kVertical).max - 500 / 20;
  ui.key(w, kKeyHome);
  ui.key(w, kKeyDown);
  EXPECT_EQ(scrollPosition(w, ScrollBar::kVertical), 1);
  ui.key(w, kKeyPageDown);
  // One line and a page of 25 make 26, unless the chart ends sooner.
  EXPECT_EQ(scrollPosition(w, ScrollBar::kVertical), std::min(lastRow, 1 + 500 / 20));
  ui.key(w, kKeyEnd);
  EXPECT_EQ(scrollPosition(w, ScrollBar::kVertical), lastRow);
  ui.key(w, kKeyPageUp);
  EXPECT_EQ(scrollPosition(w, ScrollBar::kVertical), std::max(0, lastRow - 500 / 20));
  // The column is read first because nothing here has set it: right and left must cancel out
  // wherever it stands.
  const int column = scrollPosition(w, ScrollBar::kHorizontal);
  ui.key(w, kKeyRight);
  EXPECT_EQ(scrollPosition(w, ScrollBar::kHorizontal), column + 1);
  ui.key(w, kKeyLeft);
  EXPECT_EQ(scrollPosition(w, ScrollBar::kHorizontal), column);
}

// View commands go to the main window; those of views that replace the
// chart close it.
TEST_F(DescendantChartWindowTest, ViewCommandsKeepOrCloseTheChart) {
  start();
  const struct {
    int command;
    bool closes;
  } commands[] = {{CMD_PERSON_LIST, false},
                  {CMD_INDEX, true},
                  {CMD_RELATIVE_LIST, true},
                  {CMD_MAIN_WINDOW, true},
                  {CMD_CLOSE, true}};
  for (const auto& c : commands) {
    // Opens a new chart in every round, since the round before may have closed its own. One that
    // stayed open is replaced.
    const WindowHandle w = openFromMenu(tom);
    if (c.command == CMD_INDEX)
      ui.expectDialog("IndexDlgBox", [](DialogDriver& d) { d.press(INDEX_CANCEL); });
    // The main window asks whose relations to list.
    if (c.command == CMD_RELATIVE_LIST)
      ui.expectDialog("ShowRelDlgBox", [](DialogDriver& d) { d.press(SHOWREL_CANCEL); });
    // The dialogs a command brings up were lined up above. pump() then handles what the command
    // left waiting, so that a chart closed by a later message is gone before isWindow is asked.
    ui.command(w, c.command);
    ui.pump();
    EXPECT_EQ(isWindow(w), !c.closes) << c.command;
  }
  // The other views open beside the chart; the ancestor chart asks first
  // for its person.
  const WindowHandle stays = openFromMenu(tom);
  ui.command(stays, CMD_EVENT_LIST);
  ui.pump();
  EXPECT_NE(findWindow("Events"), 0u);
  // Cancelling the choice of person opens no ancestor chart, and the descendant chart must survive
  // that too.
  ui.expectDialog("PersSelDlgBox", [](DialogDriver& d) { d.press(PERSSEL_CANCEL); });
  ui.command(stays, CMD_ANCESTOR_CHART);
  ui.pump();
  EXPECT_TRUE(isWindow(stays));
  const WindowHandle w = openFromMenu(tom);
  // Exit is passed on to the main window, which asks first. After No, both windows must still be
  // there.
  ui.expectMessage(MSG_CONFIRM_EXIT, kIdNo);
  ui.command(w, CMD_EXIT);
  EXPECT_TRUE(isWindow(w));
  EXPECT_TRUE(isWindow(main));
}

TEST_F(DescendantChartWindowTest, AChartNarrowerThanTheWindowStaysAtTheLeft) {
  start();
  const WindowHandle w = openFromMenu(tom);
  // Five halvings take 64 down to 2, which makes the chart far narrower than the 900 pixel window.
  for (int i = 0; i < 5; ++i) ui.command(w, CMD_ZOOM_OUT);
  ui.resizeClient(w, 900, 500);
  for (ScrollRequest r :
       {ScrollRequest::kBottom, ScrollRequest::kPageDown, ScrollRequest::kLineDown}) {
    // With no columns beyond the window the last position is 0, not a negative number, so no
    // request may move the chart.
    ui.scroll(w, r, 0, ScrollBar::kHorizontal);
    EXPECT_EQ(scrollPosition(w, ScrollBar::kHorizontal), 0);
  }
}

TEST_F(DescendantChartWindowTest, ClickSelectsAndDoubleClickOpensTheSummary) {
  start();
  const WindowHandle w = openFromMenu(tom);
  const Color grey = systemColor(SystemColor::kGrayText);
  // A selected box is recognised by its fill in the grey text colour. The window is painted afresh
  // on each call, so the count shows the present selection.
  const auto greyFills = [&] {
    const RecordingDC dc = ui.paint(w);
    return std::count_if(dc.rects.begin(), dc.rects.end(),
                         [&](const DrawnRect& r) { return r.fill && r.color == grey; });
  };
  ui.click(w, textAt(w, "White, Sue"));
  EXPECT_EQ(greyFills(), 1);
  // The corner of the window lies outside the boxes, and a click there clears the selection.
  ui.click(w, {0, 0});
  EXPECT_EQ(greyFills(), 0);
  ui.expectDialog("ShowPersonDlgBox", [&](DialogDriver& d) {
    EXPECT_EQ(d.text(SHOWPERS_SURNAME), "Brown");
    EXPECT_EQ(d.text(SHOWPERS_FORENAMES), "Al");
    d.press(SHOWPERS_CANCEL);
  });
  ui.doubleClick(w, textAt(w, "Brown, Al"));
  // The unknown partner is selected but has no summary.
  ui.doubleClick(w, textAt(w, "(unknown)"));
  // No dialog was lined up for the unknown partner. The count of one shows that the selection
  // moved there from Al and was not added to his.
  EXPECT_EQ(greyFills(), 1);
}

}  // namespace
}  // namespace tav::test
