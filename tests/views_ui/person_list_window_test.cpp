// The person list window as the user meets it: what it paints, how it
// scrolls by the scroll bar and the keys, clicks, and its menu.
#include "views/person_list_window.h"

#include <gtest/gtest.h>

#include "platform/session.h"
#include "resources/dialogue.h"
#include "resources/help_index.h"
#include "resources/messages.h"
#include "views/person_list.h"
#include "views_ui/views_ui_fixture.h"

namespace tav::test {
namespace {

using PersonListWindowTest = PersonListFixture;

TEST_F(PersonListWindowTest, OpensOverTheFileWithTheSharedValuesReset) {
  // Every value starts out different from its reset value, so a reset that was left out would
  // show. GoToRefno alone keeps what it had, the 5.
  nav = {12, 5, 9, "old"};
  const WindowHandle w = open();
  EXPECT_EQ(caption(w), "The Joneses");
  EXPECT_EQ(windowClassName(w), "Personal");
  EXPECT_EQ(nav.CurrentPerson, -1);
  EXPECT_EQ(nav.searchAnchor, -1);
  EXPECT_EQ(nav.lastNameSearched, "");
  EXPECT_EQ(nav.GoToRefno, 5);
  // The bar counts slots, used or free: its position is the refno of the top line, from 1 to 200.
  EXPECT_EQ(scrollRange(w, ScrollBar::kVertical).min, 1);
  EXPECT_EQ(scrollRange(w, ScrollBar::kVertical).max, 200);
  EXPECT_EQ(personListWindow(), w);
  EXPECT_EQ(openPersonList(session), w) << "a second open shows the same list";
}

TEST_F(PersonListWindowTest, WindowOfTheClassMadeWithoutAFileIsRefused) {
  // As the gallery makes one window of every class.
  EXPECT_EQ(createWindow({.className = "Personal"}), 0u);
  const WindowHandle w = open();
  // Tried again with a list open, because a refused window must not take the place of the one that
  // personListWindow() returns, nor disturb what it shows.
  EXPECT_EQ(createWindow({.className = "Personal"}), 0u);
  EXPECT_EQ(personListWindow(), w) << "the open list is left as it was";
  EXPECT_EQ(ui.paint(w).texts.at(0).text.substr(0, 4), "0001");
}

TEST_F(PersonListWindowTest, CaptionIsTheProgramTitleForAnUntitledFile) {
  // A zero in the first character makes the title empty. It is set before open(), and the caption
  // then falls back on the program's title.
  f.db.title[0] = 0;
  EXPECT_EQ(caption(open()), "Taviolin 2.2");
}

TEST_F(PersonListWindowTest, MenuGreysWhatTheProgramCannotOpenYet) {
  const WindowHandle w = open();
  const struct {
    int command;
    bool enabled;
  } items[] = {
      {CMD_GOTO_REFNO, true},
      {CMD_GOTO_NAME, true},
      {CMD_GOTO_NAME_AGAIN, true},
      {CMD_CLOSE, true},
      {CMD_EXIT, true},
      {CMD_MAIN_WINDOW, true},
      {CMD_HELP_USING, true},
      {CMD_HELP_INTRODUCTION, true},
      {CMD_PRINT, true},
      {CMD_FIND, true},
      {CMD_ABOUT, true},
      {CMD_EVENT_LIST, true},
      {CMD_ANCESTOR_CHART, true},
      {CMD_DESCENDANT_CHART, true},
      {CMD_INDEX, true},
      {CMD_RELATIVE_LIST, true},
  };
  // The item must exist before its state is read, so a command missing from the menu is reported
  // as such and not as a grey one. Each command in the table is expected to be enabled.
  for (const auto& item : items) {
    const auto state = menuItem(w, item.command);
    ASSERT_TRUE(state.has_value()) << item.command;
    EXPECT_EQ(state->enabled, item.enabled) << item.command;
  }
}

TEST_F(PersonListWindowTest, PaintsEverySlotFromTheSecondRowWithTheHintBarBelow) {
  const WindowHandle w = open(10);
  const RecordingDC dc = ui.paint(w);
  // Ten rows: the empty first one, eight lines, and the hint bar's row.
  const std::vector<std::string> expected = {
      "0001    Jones, Mary  (born 1901)",
      "0002    Brown, Tom",
      "0003    Green, Mary Ann",
      "0004    Smith, John  (1920 - 1990)",
      "0005    Smithers, Anne",
      "0006    . . .  not in use  . . .",
      "0007    . . .  not in use  . . .",
      "0008    . . .  not in use  . . .",
      "Select a person and double-click to show or edit details",
  };
  // In a client area of ten lines, row 0 stays empty, rows 1 to 8 show slots, and row 9 belongs to
  // the hint bar. A line is drawn only if its top is at most the height less two lines: 8 * lh
  // just fits, 9 * lh does not.
  EXPECT_EQ(dc.textStrings(), expected);
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(dc.texts[i].x, cw) << i;
    EXPECT_EQ(dc.texts[i].y, (i + 1) * lh) << i;
    // Free slots keep the normal colours in the person list.
    EXPECT_EQ(dc.texts[i].color, systemColor(SystemColor::kWindowText)) << i;
    EXPECT_EQ(dc.texts[i].background, systemColor(SystemColor::kWindow)) << i;
  }
  const Size client = clientSize(w);
  const DrawnText& hint = dc.texts.back();
  const int yb = client.cy - lh;  // the recording DC's text is one line high
  EXPECT_EQ(hint.x, cw);
  EXPECT_EQ(hint.y, yb);
  EXPECT_EQ(hint.background, systemColor(SystemColor::kButtonFace));
  // Each line's row is filled in its background first, then the hint bar drawn.
  ASSERT_EQ(dc.rects.size(), 9u);
  EXPECT_EQ(dc.rects[2].rect, (Rect{0, 3 * lh, client.cx, 4 * lh}));
  EXPECT_EQ(dc.rects[2].color, systemColor(SystemColor::kWindow));
  EXPECT_FALSE(dc.rects[8].fill);
  // The bar starts two dots above its text and reaches two dots past the client area at the right
  // and the bottom, so of its outline only the left and top edges fall inside the window.
  EXPECT_EQ(dc.rects[8].rect, (Rect{0, yb - 2, client.cx + 2, client.cy + 2}));
  EXPECT_EQ(dc.rects[8].brush.color, systemColor(SystemColor::kButtonFace));
  ASSERT_EQ(dc.lines.size(), 1u);
  EXPECT_EQ(dc.lines[0].pen.color, kWhite);
  EXPECT_EQ(dc.lines[0].from, (Point{1, yb - 1}));
}

TEST_F(PersonListWindowTest, HighlightsTheCurrentPerson) {
  const WindowHandle w = open(10);
  // Row r shows slot top + r - 1, since row 0 is empty. The top is 1 here, so row 4 is slot 4.
  ui.click(w, rowPoint(4));
  const RecordingDC dc = ui.paint(w);
  const auto line = dc.findText("0004    Smith");
  ASSERT_TRUE(line.has_value());
  EXPECT_EQ(line->color, systemColor(SystemColor::kHighlightText));
  EXPECT_EQ(line->background, systemColor(SystemColor::kHighlight));
  EXPECT_EQ(dc.findText("0003")->background, systemColor(SystemColor::kWindow));
}

TEST_F(PersonListWindowTest, TallWindowDrawsEveryLineThatFits) {
  // 120 rows: far more than the old cap of 60 lines.
  const WindowHandle w = open(120);
  ui.key(w, kKeyEnd);
  const RecordingDC dc = ui.paint(w);
  const int top = topOf(w);
  // End goes to 200 - 120 + 1 = 81. Rows 1 to 118 then show 81 to 198, so two slots are still
  // hidden under the hint bar; Page Down goes on to 83, where row 118 shows slot 83 + 117 = 200.
  EXPECT_EQ(top, 200 - 120 + 1);
  // Every line whose top is at most H - 2 lh: rows 1 to 118.
  ASSERT_EQ(dc.texts.size(), 118u + 1);
  EXPECT_EQ(dc.texts[117].text.substr(0, 4), "0198");
  ui.key(w, kKeyPageDown);
  EXPECT_EQ(topOf(w), 200 - 120 + 3) << "the bottom limit leaves two lines of slack";
  EXPECT_EQ(ui.paint(w).findText("0200")->y, 118 * lh) << "the last slot is reachable";
}

TEST_F(PersonListWindowTest, WindowLessThanThreeLinesHighStaysWithinTheSlots) {
  // A large screen font, so that two lines are more than the scroll bar's least height.
  f.db.header.fonts[0].size = -40;
  const WindowHandle w = open(2);
  ASSERT_EQ(clientSize(w).cy, 2 * lh);
  EXPECT_EQ(ui.paint(w).textStrings(),
            std::vector<std::string>{"Select a person and double-click to show or edit details"})
      << "no line fits above the hint bar; the bar itself is always drawn";
  // Two rows put the bottom at 200 - 2 + 1 = 199. The usual two lines of slack would allow 201, so
  // the last slot has to be a limit of its own.
  ui.key(w, kKeyEnd);
  EXPECT_EQ(topOf(w), 199);
  // Two lines of slack would put the top at 201, past the last slot.
  for (int i = 0; i < 3; ++i) ui.key(w, kKeyDown);
  ui.scroll(w, ScrollRequest::kThumbPosition, 201);
  EXPECT_EQ(topOf(w), 200);
  // The anchor takes the top after it was limited, not the 201 that was asked for.
  EXPECT_EQ(nav.searchAnchor, 200);
}

TEST_F(PersonListWindowTest, ScrollBarRequestsMoveTheTopAndTheSearchAnchor) {
  // 20 rows over 200 slots: V = 20, the bottom is 181, the limit 183.
  const struct {
    ScrollRequest request;
    int position;
    int startTop;
    int top;
    int anchor;
  } cases[] = {
      {ScrollRequest::kLineDown, 0, 1, 2, 2},
      {ScrollRequest::kLineUp, 0, 5, 4, 4},
      {ScrollRequest::kLineUp, 0, 1, 1, -1},  // before the first slot drops the anchor
      {ScrollRequest::kPageDown, 0, 1, 19, 19},
      {ScrollRequest::kPageUp, 0, 50, 32, 32},
      {ScrollRequest::kPageUp, 0, 10, 1, -1},
      {ScrollRequest::kThumbPosition, 120, 1, 120, 120},
      {ScrollRequest::kThumbPosition, 199, 1, 183, 183},
      {ScrollRequest::kTop, 0, 50, 1, -1},
      {ScrollRequest::kBottom, 0, 1, 181, 181},
      {ScrollRequest::kThumbTrack, 90, 7, 7, 7},
  };
  const WindowHandle w = open(20);
  // A page is V - 2 = 18 lines: 1 goes to 19, and 50 back to 32. Going back from 10 would give -8,
  // so the top stops at 1 and the anchor becomes -1. A thumb let go at 199 is held at 183, while
  // one still being dragged (kThumbTrack) moves nothing.
  for (const auto& c : cases) {
    // The start is set through the bar as well, which also sets the anchor. That is why the
    // kThumbTrack case expects both to stay at 7.
    ui.scroll(w, ScrollRequest::kThumbPosition, c.startTop);
    ui.scroll(w, c.request, c.position);
    EXPECT_EQ(topOf(w), c.top) << static_cast<int>(c.request) << " from " << c.startTop;
    EXPECT_EQ(nav.searchAnchor, c.anchor) << static_cast<int>(c.request) << " from " << c.startTop;
  }
}

TEST_F(PersonListWindowTest, KeysScrollAsTheScrollBarDoes) {
  const struct {
    int key;
    int top;
  } steps[] = {
      {kKeyDown, 2},  {kKeyDown, 3}, {kKeyPageDown, 21}, {kKeyUp, 20},  {kKeyPageUp, 2},
      {kKeyEnd, 181}, {kKeyHome, 1}, {'A', 1},           {kKeyLeft, 1},
  };
  const WindowHandle w = open(20);
  // Each step goes on from the one before: 3 + 18 = 21, up one is 20, and 20 - 18 = 2. The letter
  // and the left arrow must leave the top where Home put it.
  for (const auto& s : steps) {
    ui.key(w, s.key);
    EXPECT_EQ(topOf(w), s.top) << "key " << s.key;
  }
  EXPECT_EQ(ui.paint(w).texts[0].text.substr(0, 4), "0001");
}

TEST_F(PersonListWindowTest, TheWheelScrollsThreeLinesANotchAndTheBarAsTheUserUsesIt) {
  const WindowHandle w = open(20);
  const struct {
    int turn;
    int top;
  } turns[] = {{-kWheelNotch, 4}, {-2 * kWheelNotch, 10}, {kWheelNotch, 7}, {5 * kWheelNotch, 1}};
  // The turns add up: 1 + 3 = 4, 4 + 6 = 10, 10 - 3 = 7. Five notches back would pass the first
  // slot by far, so the top stops at 1 and the anchor is dropped.
  for (const auto& t : turns) {
    ui.wheel(w, t.turn, {20, 20});
    EXPECT_EQ(topOf(w), t.top) << "turned " << t.turn;
  }
  EXPECT_EQ(nav.searchAnchor, -1) << "the wheel scrolls as the line requests do";
  ui.useScrollBar(w, ScrollRequest::kLineDown);
  EXPECT_EQ(topOf(w), 2);
  ui.useScrollBar(w, ScrollRequest::kPageDown);
  EXPECT_EQ(topOf(w), 20);
  ui.useScrollBar(w, ScrollRequest::kThumbPosition, 100);
  // The drag may end up to two slots from 100, so the anchor is compared below with the top
  // actually reached.
  EXPECT_NEAR(topOf(w), 100, 2) << "where the thumb was let go";
  EXPECT_EQ(nav.searchAnchor, topOf(w));
}

TEST_F(PersonListWindowTest, ClickRedrawsJustTheTwoLinesThatChanged) {
  const WindowHandle w = open(10);
  ui.click(w, rowPoint(2));
  EXPECT_EQ(nav.CurrentPerson, 2);
  EXPECT_EQ(nav.searchAnchor, 2);
  // Nobody was selected before, so there is no old line to restore and a single line is drawn.
  ASSERT_EQ(ui.directDrawing().textStrings(), std::vector<std::string>{"0002    Brown, Tom"});
  EXPECT_EQ(ui.directDrawing().texts[0].background, systemColor(SystemColor::kHighlight));
  EXPECT_EQ(ui.directDrawing().texts[0].y, 2 * lh);

  // Cleared so that the next click's drawing is counted by itself: first the line that loses the
  // highlight, then the one that gains it.
  ui.directDrawing().clear();
  ui.click(w, rowPoint(4));
  const RecordingDC& drawn = ui.directDrawing();
  ASSERT_EQ(drawn.textStrings(),
            (std::vector<std::string>{"0002    Brown, Tom", "0004    Smith, John  (1920 - 1990)"}));
  EXPECT_EQ(drawn.texts[0].background, systemColor(SystemColor::kWindow)) << "the old line";
  EXPECT_EQ(drawn.texts[1].background, systemColor(SystemColor::kHighlight)) << "the new one";
  // The old highlight bar is cleared across the whole row.
  ASSERT_EQ(drawn.rects.size(), 2u);
  EXPECT_EQ(drawn.rects[0].rect, (Rect{0, 2 * lh, clientSize(w).cx, 3 * lh}));
  EXPECT_EQ(drawn.rects[0].color, systemColor(SystemColor::kWindow));
}

TEST_F(PersonListWindowTest, ClickOffTheLinesChangesNothing) {
  const WindowHandle w = open(10);
  ui.click(w, rowPoint(3));
  ui.directDrawing().clear();
  const Point misses[] = {
      {cw, lh / 2},                     // the empty first row
      {cw, clientSize(w).cy - lh / 2},  // the hint bar
      {cw, 9 * lh + 1},                 // the row the hint bar stands in
  };
  // Counted like any other row, row 0 would give slot 0, which does not exist, and row 9 would
  // give slot 9, which is hidden behind the hint bar. Neither may select or redraw anything.
  for (const Point p : misses) {
    ui.click(w, p);
    EXPECT_EQ(nav.CurrentPerson, 3) << p.y;
    EXPECT_TRUE(ui.directDrawing().texts.empty()) << p.y;
  }
}

TEST_F(PersonListWindowTest, ClickCountsFromTheTopShown) {
  const WindowHandle w = open(10);
  ui.scroll(w, ScrollRequest::kThumbPosition, 150);
  ui.click(w, rowPoint(1));
  // Slot 150 + 1 - 1, the one in the first row below the empty one.
  EXPECT_EQ(nav.CurrentPerson, 150);
  EXPECT_EQ(ui.directDrawing().findText("0150    . . .  not in use  . . .")->y, lh);
}

TEST_F(PersonListWindowTest, DoubleClickOnAFreeSlotSelectsIt) {
  const WindowHandle w = open(10);
  ui.expectDialog("PersonDlgBox", [](DialogDriver& d) { d.press(PERSON_OK); });
  ui.doubleClick(w, rowPoint(6));
  EXPECT_EQ(nav.CurrentPerson, 6);
  EXPECT_EQ(nav.searchAnchor, 6);
  EXPECT_EQ(ui.paint(w).findText("0006")->background, systemColor(SystemColor::kHighlight));
}

// A person dialog that leaves GoToRefno set (Go to) is followed by the
// dialog of that person, the list scrolled to them.
TEST_F(PersonListWindowTest, DoubleClickOpensThePersonDialogAndTheListFollowsGoTo) {
  const WindowHandle w = open(10);
  ui.expectDialog("PersonDlgBox", [&](DialogDriver& d) {
    EXPECT_EQ(d.text(PERSON_SURNAME), "Brown");
    // Does what Go to does, without the button. The list reads the value once the dialog has
    // closed, opens the second dialog for person 4, and sets it back to -1 so that no third one
    // follows.
    nav.GoToRefno = 4;
    d.press(PERSON_OK);
  });
  ui.expectDialog("PersonDlgBox", [&](DialogDriver& d) {
    EXPECT_EQ(d.text(PERSON_REFNO), "0004");
    EXPECT_EQ(d.text(PERSON_SURNAME), "Smith");
    d.press(PERSON_OK);
  });
  ui.doubleClick(w, rowPoint(2));
  ui.pump();
  EXPECT_EQ(nav.CurrentPerson, 4);
  EXPECT_EQ(nav.GoToRefno, -1);
  // With 2 at the top, person 4 stands in the third row.
  EXPECT_EQ(topOf(w), 2);
}

TEST_F(PersonListWindowTest, CloseCommandsCloseTheListAndTheMainWindowComesBack) {
  for (const int command : {CMD_CLOSE, CMD_MAIN_WINDOW}) {
    const WindowHandle w = open();
    ui.command(w, command);
    EXPECT_FALSE(isWindow(w)) << command;
    EXPECT_EQ(personListWindow(), 0u) << command;
  }
  const WindowHandle w = open();
  send(w, Message::close());
  EXPECT_FALSE(isWindow(w));
  // Closing is the list's own affair: none of the three ways passes a command on to the main
  // window.
  EXPECT_TRUE(mainCommands().empty());
}

TEST_F(PersonListWindowTest, ExitAsksFirstAndThenAsksTheMainWindow) {
  const WindowHandle w = open();
  ui.expectMessage(MSG_CONFIRM_EXIT, kIdNo);
  // No leaves everything as it was. Only after Yes does CMD_EXIT reach the main window, so the
  // list never ends the program by itself.
  ui.command(w, CMD_EXIT);
  EXPECT_TRUE(mainCommands().empty());
  EXPECT_TRUE(isWindow(w));
  ui.expectMessage(MSG_CONFIRM_EXIT, kIdYes);
  ui.command(w, CMD_EXIT);
  EXPECT_EQ(mainCommands(), std::vector<int>{CMD_EXIT});
}

TEST_F(PersonListWindowTest, ClosePersonListDestroysTheOpenList) {
  const WindowHandle w = open();
  closePersonList();
  EXPECT_FALSE(isWindow(w));
  EXPECT_EQ(personListWindow(), 0u);
  closePersonList();  // nothing open: nothing happens
  EXPECT_NE(open(), 0u) << "the list opens again afterwards";
}

TEST_F(PersonListWindowTest, AboutShowsTheAboutBoxAndTheListStays) {
  const WindowHandle w = open();
  std::string title;
  ui.expectDialog("AboutDlgBox", [&](DialogDriver& d) {
    title = d.text(ABOUT_TITLE);
    d.press(ABOUT_OK);
  });
  ui.command(w, CMD_ABOUT);
  EXPECT_EQ(title, "Taviolin 2.2");
  EXPECT_TRUE(isWindow(w));
  EXPECT_TRUE(mainCommands().empty()) << "the list shows it itself";
}

TEST_F(PersonListWindowTest, F1OpensTheUsingTopic) {
  // The folder must be known before F1 is pressed. closeHelp() at the end keeps the topic from
  // staying open for later tests.
  setHelpFolder(TAV_HELP_DIR);
  const WindowHandle w = open();
  ui.key(w, kKeyF1);
  EXPECT_EQ(helpTopicShown(), res::kHelpUsing);
  closeHelp();
}

}  // namespace
}  // namespace tav::test
