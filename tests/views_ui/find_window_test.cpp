// The find window as the user meets it: started from the person list's
// "&Find...", its lines, clicks and summaries, searching again, its menu,
// closing and its print-out.
#include <gtest/gtest.h>

#include "platform/session.h"
#include "resources/dialogue.h"
#include "resources/help_index.h"
#include "resources/messages.h"
#include "support/recording_printer.h"
#include "views/find_print.h"
#include "views_ui/views_ui_fixture.h"

namespace tav::test {
namespace {

using End = PrintedDocument::End;

// The person list is already open when a test body starts, as `list` is a member with an
// initialiser. `find` then plays the whole way from the menu command to the open window, and
// returns 0 when no window came of it.
class FindWindowTest : public PersonListFixture {
 protected:
  // "&Find..." in the person list with `typed` in the search dialog (O&K,
  // or Cancel when `cancel`).
  WindowHandle find(std::string_view typed, bool cancel = false, WindowHandle from = 0) {
    // Lined up before the command, because the dialog runs within it. That is also why capturing
    // the view `typed` by value is enough: its text outlives the call.
    ui.expectDialog("FindDlgBox", [=](DialogDriver& d) {
      EXPECT_EQ(d.text(FIND_TEXT), "") << "a new search starts empty";
      d.type(FIND_TEXT, typed);
      d.press(cancel ? FIND_CANCEL : FIND_OK);
    });
    // A `from` of 0 stands for the person list.
    ui.command(from != 0 ? from : list, CMD_FIND);
    return findWindow();
  }
  // The window's lines as painted, less the hint bar.
  std::vector<std::string> lines(WindowHandle w) {
    // Twenty lines of 16 give the short lists of these tests room to show in full. The hint is
    // painted last, so dropping the last text leaves the entries.
    ui.resizeClient(w, 480, 20 * 16);
    std::vector<std::string> texts = ui.paint(w).textStrings();
    if (!texts.empty()) texts.pop_back();  // the hint
    return texts;
  }
  // A point on entry `i` of a window whose lines are 16 high.
  static Point entry(int i) { return {20, i * 16 + 8 + 4}; }

  // Runs after the base fixture has been built, which `open` relies on.
  WindowHandle list = open();
};

TEST_F(FindWindowTest, FindListsEverybodyWhoseNameHoldsTheTextUnderItsTitle) {
  // The blanks around the text are trimmed and case does not count: "  SMITH " is kept as "SMITH"
  // and finds both Smith and Smithers.
  const WindowHandle w = find("  SMITH ");
  ASSERT_NE(w, 0u);
  EXPECT_EQ(caption(w), "The Joneses - names containing \"SMITH\"");
  EXPECT_EQ(lines(w), (std::vector<std::string>{"0004    Smith, John  (1920 - 1990)",
                                                "0005    Smithers, Anne"}));
  const RecordingDC dc = ui.paint(w);
  EXPECT_EQ(dc.texts.back().text, "Select a person and double-click to show details");
  EXPECT_EQ(nav.findText, "SMITH");
  ASSERT_FALSE(ui.clockFrames.empty());
  EXPECT_EQ(ui.clockFrames.front(), 0);
  EXPECT_EQ(scrollRange(w, ScrollBar::kVertical).max, 2);
  EXPECT_TRUE(isWindow(list));
}

// Four ways to get no window: Cancel, an empty text, blanks that trim to nothing, and a text
// nobody has. Only the last one brings a message, owned by the person list.
TEST_F(FindWindowTest, NoTextOrNoMatchOpensNoWindow) {
  struct Case {
    const char* typed;
    bool cancel;
    bool message;  // 150
  } cases[] = {
      {"smith", true, false}, {"", false, false}, {"    ", false, false}, {"zebra", false, true}};
  for (const Case& c : cases) {
    // An old text is planted so that two things show: the dialog still starts empty (checked in
    // `find`), and Cancel empties the stored text.
    nav.findText = "old";
    if (c.message) ui.expectMessage(MSG_FIND_NO_MATCH);
    EXPECT_EQ(find(c.typed, c.cancel), 0u) << c.typed;
    if (c.message) {
      EXPECT_EQ(ui.lastMessage().owner, list);
    }
    if (c.cancel) {
      EXPECT_EQ(nav.findText, "");
    }
  }
}

TEST_F(FindWindowTest, FindAgainInThePersonListShowsTheOpenWindow) {
  const WindowHandle w = find("mary");
  ASSERT_NE(w, 0u);
  showWindow(w, ShowMode::kShowMinimized);
  // Sent directly and not through `find`, which would line up a dialog that does not come.
  ui.command(list, CMD_FIND);  // no dialog this time
  EXPECT_EQ(findWindow(), w);
  EXPECT_EQ(focusWindow(), w);
  EXPECT_EQ(nav.findText, "mary");
}

TEST_F(FindWindowTest, WindowStandsAThirtyFifthInAndGrowsWithTheMatches) {
  // Seventy matches are enough to reach the height limit, while "smith" with its two stays well
  // below it.
  for (int i = 0; i < 70; ++i) f.person("Many", std::to_string(i));
  const Rect screen = screenWorkArea();
  const WindowHandle few = find("smith");
  const Rect small = windowRect(few);
  // The frame's top left corner is placed; the rectangle is inside the frame.
  EXPECT_NEAR(small.left, screen.left + screen.width() / 35, 2);
  EXPECT_NEAR(small.top, screen.top + screen.height() / 35, 2);
  // Two matches and eight lines more.
  EXPECT_EQ(small.height(), (2 + 8) * lh);
  // Closed first: with the window still open, the next Find would only bring it forward and not
  // search.
  send(few, Message::command(CMD_CLOSE));
  const WindowHandle many = find("many");
  // The limit leaves the same margin above and below. The division comes first and drops the
  // remainder: a height of 768 gives 768 / 35 = 21 and a window of 768 - 42 = 726.
  EXPECT_EQ(windowRect(many).height(), screen.height() - 2 * (screen.height() / 35));
  EXPECT_GT(windowRect(many).height(), small.height());
  EXPECT_EQ(windowRect(many).width(), small.width());
}

TEST_F(FindWindowTest, ClickMakesCurrentPersonAndDoubleClickShowsTheSummary) {
  const WindowHandle w = find("mary");
  ASSERT_EQ(lines(w).size(), 2u);
  // `entry(1)` is at y = 16 + 12 = 28, on the second match. CurrentPerson becomes the refno of
  // that line, 3, and not its index.
  ui.click(w, entry(1));
  EXPECT_EQ(nav.CurrentPerson, 3);
  // A single click below the entries changes nothing, unlike the double-click further down, which
  // sets CurrentPerson to -1.
  ui.click(w, entry(5));  // below the last entry
  EXPECT_EQ(nav.CurrentPerson, 3);
  ui.expectDialog("ShowPersonDlgBox", [](DialogDriver& d) {
    EXPECT_EQ(d.text(SHOWPERS_SURNAME), "Jones");
    d.press(SHOWPERS_OK);
  });
  ui.doubleClick(w, entry(0));
  EXPECT_EQ(editing.SummaryPerson, 1);
  EXPECT_EQ(nav.CurrentPerson, 1);
  // A double-click below the entries leaves nobody current and opens nothing.
  ui.doubleClick(w, entry(6));
  EXPECT_EQ(nav.CurrentPerson, -1);
  // The highlight follows CurrentPerson.
  nav.CurrentPerson = 3;
  // Text 1 is the line of person 3 and text 0 that of person 1, so only the index tells which line
  // is inverted.
  const RecordingDC dc = ui.paint(w);
  EXPECT_EQ(dc.texts.at(1).background, systemColor(SystemColor::kHighlight));
  EXPECT_NE(dc.texts.at(0).background, systemColor(SystemColor::kHighlight));
}

TEST_F(FindWindowTest, ClosingWithAnotherCurrentPersonScrollsThePersonListToThem) {
  // The fillers put the new Mary far down the person list, so that scrolling to her is visible in
  // its top line.
  for (int i = 0; i < 60; ++i) f.person("Filler");
  const int late = f.person("Latecomer", "Mary");
  const WindowHandle w = find("mary");
  EXPECT_EQ(topOf(list), 1);
  // The third match, after Jones and Green, is the latecomer.
  ui.click(w, entry(2));
  ASSERT_EQ(nav.CurrentPerson, late);
  ui.command(w, CMD_CLOSE);
  EXPECT_FALSE(isWindow(w));
  // The list is scrolled so that its top is two below her refno.
  EXPECT_EQ(topOf(list), late - 2);
  // Closed again without a change, the list stays where the user left it.
  ui.scroll(list, ScrollRequest::kTop);
  // CurrentPerson is still the latecomer, but did not change while this window was open, so
  // closing it must not scroll.
  const WindowHandle again = find("mary");
  ui.closeBox(again);
  EXPECT_FALSE(isWindow(again));
  EXPECT_EQ(topOf(list), 1);
}

TEST_F(FindWindowTest, SearchAgainReplacesTheListAndCancelKeepsItButEmptiesTheText) {
  const WindowHandle w = find("smith");
  const Rect size = windowRect(w);
  // From the window itself the dialog starts with the last text, where Find from the person list
  // starts empty.
  ui.expectDialog("FindDlgBox", [](DialogDriver& d) {
    EXPECT_EQ(d.text(FIND_TEXT), "smith");
    d.type(FIND_TEXT, "mary");
    d.press(FIND_OK);
  });
  ui.scroll(w, ScrollRequest::kLineDown);
  ui.command(w, CMD_FIND);
  EXPECT_EQ(caption(w), "The Joneses - search for mary");
  EXPECT_EQ(lines(w), (std::vector<std::string>{"0001    Jones, Mary  (born 1901)",
                                                "0003    Green, Mary Ann"}));
  // After Cancel the stored text and the window disagree: `findText` is empty, but the caption and
  // lines stay those of "mary".
  ui.expectDialog("FindDlgBox", [](DialogDriver& d) { d.press(FIND_CANCEL); });
  ui.command(w, CMD_FIND);
  EXPECT_EQ(caption(w), "The Joneses - search for mary");
  EXPECT_EQ(lines(w).size(), 2u);
  EXPECT_EQ(nav.findText, "");
  // No message is lined up for this miss. The open window stays, with no entries and its scroll
  // position at 0.
  ui.expectDialog("FindDlgBox", [](DialogDriver& d) {
    d.type(FIND_TEXT, "zebra");
    d.press(FIND_OK);
  });
  ui.command(w, CMD_FIND);
  EXPECT_EQ(caption(w), "The Joneses - search for zebra");
  EXPECT_TRUE(lines(w).empty());
  EXPECT_EQ(windowRect(w).width(), size.width());
  EXPECT_EQ(scrollPosition(w, ScrollBar::kVertical), 0);
}

TEST_F(FindWindowTest, ViewCommandsGoToTheMainWindowAndCloseTheFindWindow) {
  for (int command : {CMD_PERSON_LIST, CMD_EVENT_LIST, CMD_ANCESTOR_CHART, CMD_DESCENDANT_CHART,
                      CMD_INDEX, CMD_RELATIVE_LIST}) {
    // Cleared in each round, so the comparison proves that exactly one command was passed on. Each
    // round needs a new search, since the command closes the window.
    mainCommands().clear();
    const WindowHandle w = find("smith");
    ui.command(w, command);
    EXPECT_FALSE(isWindow(w)) << command;
    EXPECT_EQ(mainCommands(), std::vector<int>{command});
  }
  const WindowHandle w = find("smith");
  // This command closes the find window as well, but leaves the person list open.
  ui.command(w, CMD_MAIN_WINDOW);
  EXPECT_FALSE(isWindow(w));
  EXPECT_TRUE(isWindow(list));
}

TEST_F(FindWindowTest, F1DoesNothingButTheMenuOpensHelp) {
  // The help folder is set before F1 is pressed, so an empty topic can't be put down to help not
  // being found.
  setHelpFolder(TAV_HELP_DIR);
  const WindowHandle w = find("smith");
  ui.key(w, kKeyF1);
  EXPECT_EQ(helpTopicShown(), "");
  ui.command(w, CMD_HELP_USING);
  EXPECT_EQ(helpTopicShown(), res::kHelpUsing);
  closeHelp();
}

TEST_F(FindWindowTest, ScrollKeysKeepTopWithinTheEntries) {
  // With Smith and Smithers this makes 32 entries, indexed 0 to 31.
  for (int i = 0; i < 30; ++i) f.person("Smithson", std::to_string(i));
  const WindowHandle w = find("smith");
  ui.resizeClient(w, 480, 10 * 16);
  ui.paint(w);
  ui.key(w, kKeyEnd);
  // End gives 32 - 10 + 1 = 23 in a window ten lines high. Page Down can still move the top on to
  // 25, short of the last index, 31.
  EXPECT_EQ(scrollPosition(w, ScrollBar::kVertical), 32 - 10 + 1);
  ui.key(w, kKeyPageDown);
  EXPECT_EQ(topOf(w), 32 - 10 + 3);
  ui.key(w, kKeyHome);
  EXPECT_EQ(topOf(w), 0);
  // One notch towards the end moves three lines, from 0 to 3.
  ui.wheel(w, -kWheelNotch);
  EXPECT_EQ(topOf(w), 3);
  // A window less than a line high still keeps its top on an entry.
  for (int height : {0, 8, 16}) {
    ui.resizeClient(w, 480, height);
    for (int key : {kKeyEnd, kKeyPageDown, kKeyDown}) {
      ui.key(w, key);
      EXPECT_LE(topOf(w), 31) << height;
    }
  }
}

TEST_F(FindWindowTest, ClosingThePersonListClosesTheFindWindow) {
  const WindowHandle w = find("smith");
  ui.command(list, CMD_CLOSE);
  EXPECT_FALSE(isWindow(w));
  EXPECT_EQ(findWindow(), 0u);
}

// The printer is a member of the derived fixture, so it is set up after the person list has opened
// and lasts for the whole test body.
class FindPrintTest : public FindWindowTest {
 protected:
  RecordingPrinter printer;
};

TEST_F(FindPrintTest, PrintDialogComesFirstWithTheWindowsDisabledAndCancelPrintsNothing) {
  const WindowHandle w = find("smith");
  // The checks for disabled windows sit inside the script because the windows are disabled only
  // while the dialog is up. After the command both must be enabled again, although nothing was
  // printed.
  ui.expectDialog("PrintFindDlgBox", [&](DialogDriver& d) {
    EXPECT_EQ(d.text(PRINTFIND_PRINTER), "Recording printer");
    EXPECT_FALSE(isWindowEnabled(main));
    EXPECT_FALSE(isWindowEnabled(w));
    d.press(PRINTFIND_CANCEL);
  });
  ui.command(w, CMD_PRINT);
  EXPECT_TRUE(printer.documents.empty());
  EXPECT_EQ(printer.printersOpened, 1) << "the dialog's own look at the printer";
  EXPECT_TRUE(isWindowEnabled(main));
  EXPECT_TRUE(isWindowEnabled(w));
}

TEST_F(FindPrintTest, PrintsTheNamesFoundUnderTheSearchTitleAndGivesTheWindowsBack) {
  const WindowHandle w = find("smith");
  // A search cancelled from the window leaves the text empty for the title.
  ui.expectDialog("FindDlgBox", [](DialogDriver& d) { d.press(FIND_CANCEL); });
  // Cancel keeps the two matches but empties `findText`. The print-out takes its title from that
  // text, so it has the names under a pair of empty quotes.
  ui.command(w, CMD_FIND);
  ui.expectDialog("PrintFindDlgBox", [](DialogDriver& d) { d.press(PRINTFIND_OK); });
  ui.command(w, CMD_PRINT);
  ASSERT_EQ(printer.documents.size(), 1u);
  const PrintedDocument& doc = printer.documents[0];
  EXPECT_EQ(doc.end, End::kEnded);
  // Only the end of the document name is checked.
  EXPECT_TRUE(doc.name.ends_with(" - Selection")) << doc.name;
  ASSERT_EQ(doc.pages.size(), 1u);
  EXPECT_TRUE(doc.pages[0].findText("The Joneses - names containing \"\""));
  EXPECT_TRUE(doc.pages[0].findText(" 0004   Smith, John  (1920 - 1990)"));
  EXPECT_TRUE(doc.pages[0].findText(" 0005   Smithers, Anne"));
  EXPECT_TRUE(isWindowEnabled(main));
  EXPECT_TRUE(isWindowEnabled(w));
  EXPECT_TRUE(isWindowEnabled(list));
}

}  // namespace
}  // namespace tav::test
