// The event list window as the user meets it: where command 41 puts it,
// what it paints, clicks, its menu, and how it and the person list close
// each other.
#include "views/event_list_window.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/session.h"
#include "resources/dialogue.h"
#include "resources/help_index.h"
#include "resources/messages.h"
#include "support/recording_printer.h"
#include "views/event_list.h"
#include "views_ui/views_ui_fixture.h"

namespace tav::test {
namespace {

using EventListWindowTest = EventListFixture;

TEST_F(EventListWindowTest, OpensAtATwentiethOfTheScreenWithItsCaption) {
  // Both values start as something other than -1, so the test can see that opening the list resets
  // the current person and leaves the summary event alone.
  nav.CurrentPerson = 3;
  editing.SummaryEvent = 2;
  const WindowHandle w = openEventList(session);
  // Taken before fit() is called, so the comparisons below are about the window as it opened.
  const Rect r = windowRect(w);
  EXPECT_EQ(windowClassName(w), "Events");
  EXPECT_EQ(caption(w), "Taviolin 2.2  -   The Joneses");
  EXPECT_EQ(nav.CurrentPerson, -1);
  EXPECT_EQ(editing.SummaryEvent, 2) << "only a double-click changes it";
  EXPECT_EQ(scrollRange(w, ScrollBar::kVertical).min, 1);
  EXPECT_EQ(scrollRange(w, ScrollBar::kVertical).max, 400);
  fit(w, 20);
  const Rect screen = screenWorkArea();
  // The expected place is worked out from the size of the work area alone, so the area's own left
  // and top are added when the position is compared.
  const ListRect at = eventListPlacement(screen.width(), screen.height(), cw);
  EXPECT_EQ(r.width(), at.width);
  EXPECT_EQ(r.height(), at.height);
  // The frame's top left corner is placed; the rectangle is inside the frame.
  EXPECT_NEAR(r.left, screen.left + at.x, 2);
  EXPECT_NEAR(r.top, screen.top + at.y, 2);
  EXPECT_EQ(eventListWindow(), w);
  // There is one event list at a time: while it is open, another open returns the same handle.
  EXPECT_EQ(openEventList(session), w) << "a second open focuses the same list";
  // Creating the window by its class name alone passes no session, and the creation then fails
  // with handle 0.
  EXPECT_EQ(createWindow({.className = "Events"}), 0u) << "no window without a file";
}

TEST_F(EventListWindowTest, PaintsEverySlotWithFreeSlotsInGrey) {
  const WindowHandle w = openEvents(10);
  // Slot 5 is free, and clicking it highlights it all the same. This sets up the last check of the
  // test.
  ui.click(w, rowPoint(5));
  const RecordingDC dc = ui.paint(w);
  // Ten rows give nine texts: row 0 stays empty, rows 1 to 8 show slots 1 to 8, and row 9 is the
  // hint bar.
  ASSERT_EQ(dc.texts.size(), 9u);
  EXPECT_EQ(dc.texts[0].text, "0001    Birth of Mary Jones (1901)");
  EXPECT_EQ(dc.texts[3].text.substr(0, 20), "0004    Marriage of ");
  EXPECT_EQ(dc.texts.back().text, "Select an event and double-click to show details");
  const Color grey = systemColor(SystemColor::kGrayText);
  for (int i = 0; i < 8; ++i) {
    // Index i is slot i + 1, so slots 5, 7 and 8 are free and events 1 to 4 and 6 exist.
    const bool free = i == 4 || i >= 6;
    // The refno's four digits and four spaces fill the first 8 characters, and what follows is
    // either the event or the text for a free slot.
    EXPECT_EQ(dc.texts[i].text.substr(8) == ". . .  not in use  . . .", free) << i;
    EXPECT_EQ(dc.texts[i].color == grey, free) << i;
    // The first slot is drawn one line down, below the empty row 0.
    EXPECT_EQ(dc.texts[i].y, (i + 1) * lh) << i;
  }
  EXPECT_EQ(dc.texts[4].background, systemColor(SystemColor::kHighlight))
      << "a highlighted free slot stays grey on the highlight";
}

TEST_F(EventListWindowTest, ClicksHighlightAndADoubleClickOnAnEventShowsItsSummary) {
  const WindowHandle w = openEvents(10);
  ui.click(w, rowPoint(2));
  // Forgets what the first click drew, so that only the drawing of the second click is counted.
  ui.directDrawing().clear();
  ui.click(w, rowPoint(4));
  // Moving the highlight redraws two lines and not the whole window: first the old one in the
  // window colour, then the new one in the highlight colour.
  ASSERT_EQ(ui.directDrawing().texts.size(), 2u) << "the old line and the new one";
  EXPECT_EQ(ui.directDrawing().texts[0].background, systemColor(SystemColor::kWindow));
  EXPECT_EQ(ui.directDrawing().texts[1].background, systemColor(SystemColor::kHighlight));
  EXPECT_EQ(nav.CurrentPerson, -1) << "the event list leaves the person alone";

  // The cases run in order on one window and the summary event carries over. It stays -1 through
  // rows 5 and 0, becomes 3 at row 3, is still 3 after the hint bar and ends as 6.
  const struct {
    int row;
    int summaryEvent;
    const char* heading;  // the summary's first line; none for no summary
  } clicks[] = {
      {5, -1, nullptr},                      // a free slot
      {0, -1, nullptr},                      // the empty first row
      {3, 3, "Death of "}, {9, 3, nullptr},  // the hint bar's row
      {6, 6, "Death of "},
  };
  editing.SummaryEvent = -1;
  for (const auto& c : clicks) {
    std::string heading;
    // The handler is set up before the double-click that opens the dialog, and it cancels the
    // dialog so that doubleClick can return. For rows without a heading no dialog is expected.
    if (c.heading != nullptr)
      ui.expectDialog("ShowEventDlgBox", [&](DialogDriver& d) {
        heading = d.text(SHOWEVENT_LINE1);
        d.press(SHOWEVENT_CANCEL);
      });
    ui.doubleClick(w, rowPoint(c.row));
    EXPECT_EQ(editing.SummaryEvent, c.summaryEvent) << "row " << c.row;
    if (c.heading != nullptr) {
      EXPECT_EQ(heading.rfind(c.heading, 0), 0u) << heading;
    }
  }
  // A double-click moves the highlight too, so it ends on row 6, the last one used.
  EXPECT_EQ(ui.paint(w).findText("0006")->background, systemColor(SystemColor::kHighlight));
}

TEST_F(EventListWindowTest, MenuOffersWhatTheProgramHas) {
  const WindowHandle w = openEvents();
  const struct {
    int command;
    bool enabled;
  } items[] = {
      {CMD_CLOSE, true},           {CMD_EXIT, true},
      {CMD_PERSON_LIST, true},     {CMD_MAIN_WINDOW, true},
      {CMD_HELP_USING, true},      {CMD_HELP_INTRODUCTION, true},
      {CMD_ABOUT, true},           {CMD_PRINT, true},
      {CMD_ANCESTOR_CHART, true},  {CMD_DESCENDANT_CHART, true},
      {CMD_INDEX, true},           {CMD_RELATIVE_LIST, true},
  };
  for (const auto& item : items) {
    const auto state = menuItem(w, item.command);
    ASSERT_TRUE(state.has_value()) << item.command;
    EXPECT_EQ(state->enabled, item.enabled) << item.command;
  }
  // The list's own command is missing from its menu altogether, not merely disabled.
  EXPECT_FALSE(menuItem(w, CMD_EVENT_LIST).has_value());
}

TEST_F(EventListWindowTest, ViewCommandsGoToTheMainWindowAndSomeCloseTheList) {
  // The person list command by itself leaves this window open. It is the opening of the person
  // list that closes it, as EachListClosesTheOtherAsItOpens shows.
  const struct {
    int command;
    bool closes;
  } commands[] = {
      {CMD_PERSON_LIST, false}, {CMD_ANCESTOR_CHART, false}, {CMD_DESCENDANT_CHART, false},
      {CMD_INDEX, true},        {CMD_RELATIVE_LIST, true},   {CMD_CLOSE, true},
      {CMD_MAIN_WINDOW, true},
  };
  for (const auto& c : commands) {
    mainCommands().clear();
    // Opened anew for each command, because some of them close it. The closeEventList() at the end
    // of the loop covers those that do not.
    const WindowHandle w = openEvents();
    ui.command(w, c.command);
    EXPECT_EQ(isWindow(w), !c.closes) << c.command;
    // Close and main window are dealt with by the list itself, so the main window gets no command
    // from them. The others reach it once, with their number unchanged.
    const bool forwarded = c.command != CMD_CLOSE && c.command != CMD_MAIN_WINDOW;
    EXPECT_EQ(mainCommands(), forwarded ? std::vector<int>{c.command} : std::vector<int>{})
        << c.command;
    closeEventList();
  }
  const WindowHandle w = openEvents();
  // A close message sent straight to the window has the same result as the menu command, and the
  // stored handle goes back to 0.
  send(w, Message::close());
  EXPECT_FALSE(isWindow(w));
  EXPECT_EQ(eventListWindow(), 0u);
}

TEST_F(EventListWindowTest, EachListClosesTheOtherAsItOpens) {
  const WindowHandle people = open();
  const WindowHandle events = openEvents();
  EXPECT_FALSE(isWindow(people));
  EXPECT_EQ(personListWindow(), 0u);
  // The person list is opened again to check the other direction. Both times the handle of the
  // closed list has to be 0 as well, not just its window gone.
  EXPECT_NE(open(), 0u);
  EXPECT_FALSE(isWindow(events));
  EXPECT_EQ(eventListWindow(), 0u);
  closeEventList();  // nothing open: nothing happens
  EXPECT_NE(personListWindow(), 0u);
}

// The print dialog's O&K with what the user typed, and what it printed.
TEST_F(EventListWindowTest, PrintDialogReadsTheRangeInFull) {
  RecordingPrinter printer;
  const WindowHandle w = openEvents();
  // The words "First" and "Last" count only in exactly this spelling, and "12a" is refused as a
  // whole instead of being read as 12. 0 is accepted and starts at event 1. Cut to 16 signed bits,
  // 40000 would be -25536 and pass as smaller than the last refno, so the message for that row
  // shows the full number is compared.
  const struct {
    const char* from;
    const char* to;
    int message;  // 0: accepted
    const char* firstPrinted;
    const char* lastPrinted;
  } cases[] = {
      {"First", "Last", 0, "0001)", "0006)"},
      {"first", "Last", MSG_BAD_FIRST_REFNO, "", ""},
      {"", "Last", MSG_BAD_FIRST_REFNO, "", ""},
      {"12a", "Last", MSG_BAD_FIRST_REFNO, "", ""},
      {"0", "Last", 0, "0001)", "0006)"},
      {"2", "3", 0, "0002)", "0003)"},
      {"40000", "Last", MSG_LAST_REFNO_GREATER, "", ""},  // not narrowed to 16 bits
      {"3", "40000", 0, "0003)", "0006)"},                // beyond the slots: to the end
      {"1", "", MSG_BAD_LAST_REFNO, "", ""},
      {"1", "last", MSG_BAD_LAST_REFNO, "", ""},
      {"4", "3", MSG_LAST_REFNO_GREATER, "", ""},
  };
  for (const auto& c : cases) {
    printer.documents.clear();
    ui.expectDialog("PrintEvLevDlgBox", [&](DialogDriver& d) {
      EXPECT_EQ(d.text(PRINTEVLEV_PRINTER), "Recording printer");
      // The range starts again at "First" and "Last" each time the dialog opens, even after a run
      // with other values. Only the print level is remembered.
      EXPECT_EQ(d.text(PRINTEVLEV_FROM), "First");
      EXPECT_EQ(d.text(PRINTEVLEV_TO), "Last");
      d.type(PRINTEVLEV_FROM, c.from);
      d.type(PRINTEVLEV_TO, c.to);
      d.press(PRINTEVLEV_OK);
      // An accepted range closes the dialog, so there is nothing left to press. A refused one
      // shows its message and keeps the dialog open, and the handler has to cancel it.
      if (c.message == 0) return;
      EXPECT_EQ(ui.lastMessage().id, c.message) << c.from << " to " << c.to;
      EXPECT_TRUE(d.isOpen());
      d.press(PRINTEVLEV_CANCEL);
    });
    ui.command(w, CMD_PRINT);
    if (c.message != 0) {
      EXPECT_TRUE(printer.documents.empty()) << c.from << " to " << c.to;
      continue;
    }
    ASSERT_EQ(printer.documents.size(), 1u) << c.from << " to " << c.to;
    std::vector<std::string> refnos;
    for (const std::string& t : printer.documents[0].pages.at(0).textStrings())
      if (t.size() == 5 && t.back() == ')') refnos.push_back(t);
    ASSERT_FALSE(refnos.empty());
    EXPECT_EQ(refnos.front(), c.firstPrinted) << c.from << " to " << c.to;
    EXPECT_EQ(refnos.back(), c.lastPrinted) << c.from << " to " << c.to;
    // Event 5 does not exist, so a print of the whole list goes from 0004) straight to 0006).
    EXPECT_EQ(std::count(refnos.begin(), refnos.end(), "0005)"), 0) << "the free slot";
  }
  // Checked after the accepted and the refused cases alike, since a window left disabled by any
  // job would still be disabled here.
  EXPECT_TRUE(isWindowEnabled(w)) << "the windows come back after each job";
}

TEST_F(EventListWindowTest, PrintLevelIsKeptForTheRunAndTheProgressBoxSaysWhatPrints) {
  RecordingPrinter printer;
  const WindowHandle w = openEvents();
  ui.expectDialog("PrintEvLevDlgBox", [&](DialogDriver& d) {
    EXPECT_TRUE(d.isChecked(PRINTEVLEV_SUMMARY)) << "summary at the start";
    EXPECT_FALSE(d.isChecked(PRINTEVLEV_FULL));
    // The choice counts from the moment it is clicked. The Cancel that follows stops the print but
    // does not take the level back.
    d.press(PRINTEVLEV_FULL);
    d.press(PRINTEVLEV_CANCEL);
  });
  ui.command(w, CMD_PRINT);
  EXPECT_TRUE(printer.documents.empty());
  // Closing the window and opening another shows that the level is not kept in the window.
  closeEventList();
  const WindowHandle again = openEvents();
  ui.expectDialog("PrintEvLevDlgBox", [&](DialogDriver& d) {
    EXPECT_TRUE(d.isChecked(PRINTEVLEV_FULL)) << "chosen before, even though cancelled";
    d.press(PRINTEVLEV_OK);
  });
  std::string progress;
  // The box is only read and not cancelled, so the job runs to its end. Both dialogs are announced
  // before the one command that brings them up in turn.
  ui.expectDialog("PrintingDlgBox", [&](DialogDriver& d) { progress = d.text(PRINTING_LINE1); });
  ui.command(again, CMD_PRINT);
  EXPECT_EQ(progress, "Printing events");
  ASSERT_EQ(printer.documents.size(), 1u);
  // "Date:" is a label of the full entry, so finding it shows that the remembered level reached
  // the print and not just the dialog.
  EXPECT_TRUE(printer.documents[0].pages.at(0).findText("Date:").has_value()) << "full print";
  EXPECT_EQ(printer.documents[0].name, "Kovabin 1 - Event List");
}

TEST_F(EventListWindowTest, KeysScrollAndF1OpensTheUsingTopic) {
  // The help folder has to be known before F1 is pressed at the end.
  setHelpFolder(TAV_HELP_DIR);
  const WindowHandle w = openEvents(20);
  // Each key starts from where the one before it left the list. Page down moves 18 slots, from 2
  // to 20, which is the 20 rows less the empty one and the hint bar. End stops at 400 - 20 + 1 =
  // 381, and F3 moves nothing.
  const struct {
    int key;
    int top;
  } steps[] = {{kKeyDown, 2}, {kKeyPageDown, 20}, {kKeyEnd, 381}, {kKeyHome, 1}, {kKeyF3, 1}};
  for (const auto& s : steps) {
    ui.key(w, s.key);
    EXPECT_EQ(topOf(w), s.top) << "key " << s.key;
  }
  EXPECT_TRUE(mainCommands().empty()) << "F3 is the person list's alone";
  ui.key(w, kKeyF1);
  EXPECT_EQ(helpTopicShown(), res::kHelpUsing);
  // Closes the help that F1 opened, so that it does not stay open after the test.
  closeHelp();
}

}  // namespace
}  // namespace tav::test
