// The event list window as the user meets it: where command 41 puts it,
// what it paints, clicks, its menu, and how it and the person list close
// each other.
#include "views/event_list_window.h"

#include <gtest/gtest.h>

#include "platform/session.h"
#include "resources/dialogue.h"
#include "resources/help_index.h"
#include "views/event_list.h"
#include "views_ui/views_ui_fixture.h"

namespace tav::test {
namespace {

using EventListWindowTest = EventListFixture;

TEST_F(EventListWindowTest, OpensAtATwentiethOfTheScreenWithItsCaption) {
  nav.CurrentPerson = 3;
  editing.SummaryEvent = 2;
  const WindowHandle w = openEventList(session);
  const Rect r = windowRect(w);
  EXPECT_EQ(windowClassName(w), "Events");
  EXPECT_EQ(caption(w), "Taviolin 2.2  -   The Joneses");
  EXPECT_EQ(nav.CurrentPerson, -1);
  EXPECT_EQ(editing.SummaryEvent, 2) << "only a double-click changes it";
  EXPECT_EQ(scrollRange(w, ScrollBar::kVertical).min, 1);
  EXPECT_EQ(scrollRange(w, ScrollBar::kVertical).max, 400);
  fit(w, 20);
  const Rect screen = screenWorkArea();
  const ListRect at = eventListPlacement(screen.width(), screen.height(), cw);
  EXPECT_EQ(r.width(), at.width);
  EXPECT_EQ(r.height(), at.height);
  // The frame's top left corner is placed; the rectangle is inside the frame.
  EXPECT_NEAR(r.left, screen.left + at.x, 2);
  EXPECT_NEAR(r.top, screen.top + at.y, 2);
  EXPECT_EQ(eventListWindow(), w);
  EXPECT_EQ(openEventList(session), w) << "a second open focuses the same list";
  EXPECT_EQ(createWindow({.className = "Events"}), 0u) << "no window without a file";
}

TEST_F(EventListWindowTest, PaintsEverySlotWithFreeSlotsInGrey) {
  const WindowHandle w = openEvents(10);
  ui.click(w, rowPoint(5));
  const RecordingDC dc = ui.paint(w);
  ASSERT_EQ(dc.texts.size(), 9u);
  EXPECT_EQ(dc.texts[0].text, "0001    Birth of Mary Jones (1901)");
  EXPECT_EQ(dc.texts[3].text.substr(0, 20), "0004    Marriage of ");
  EXPECT_EQ(dc.texts.back().text, "Select an event and double-click to show details");
  const Color grey = systemColor(SystemColor::kGrayText);
  for (int i = 0; i < 8; ++i) {
    const bool free = i == 4 || i >= 6;
    EXPECT_EQ(dc.texts[i].text.substr(8) == ". . .  not in use  . . .", free) << i;
    EXPECT_EQ(dc.texts[i].color == grey, free) << i;
    EXPECT_EQ(dc.texts[i].y, (i + 1) * lh) << i;
  }
  EXPECT_EQ(dc.texts[4].background, systemColor(SystemColor::kHighlight))
      << "a highlighted free slot stays grey on the highlight";
}

TEST_F(EventListWindowTest, ClicksHighlightAndADoubleClickOnAnEventIsForItsSummary) {
  const WindowHandle w = openEvents(10);
  ui.click(w, rowPoint(2));
  ui.directDrawing().clear();
  ui.click(w, rowPoint(4));
  ASSERT_EQ(ui.directDrawing().texts.size(), 2u) << "the old line and the new one";
  EXPECT_EQ(ui.directDrawing().texts[0].background, systemColor(SystemColor::kWindow));
  EXPECT_EQ(ui.directDrawing().texts[1].background, systemColor(SystemColor::kHighlight));
  EXPECT_EQ(nav.CurrentPerson, -1) << "the event list leaves the person alone";

  const struct {
    int row;
    int summaryEvent;
  } clicks[] = {{5, -1}, {0, -1}, {3, 3}, {9, 3}, {6, 6}};
  editing.SummaryEvent = -1;
  for (const auto& c : clicks) {
    ui.doubleClick(w, rowPoint(c.row));
    EXPECT_EQ(editing.SummaryEvent, c.summaryEvent) << "row " << c.row;
  }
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
      {CMD_ABOUT, true},           {CMD_PRINT, false},
      {CMD_ANCESTOR_CHART, false}, {CMD_DESCENDANT_CHART, false},
      {CMD_INDEX, false},          {CMD_RELATIVE_LIST, false},
  };
  for (const auto& item : items) {
    const auto state = menuItem(w, item.command);
    ASSERT_TRUE(state.has_value()) << item.command;
    EXPECT_EQ(state->enabled, item.enabled) << item.command;
  }
  EXPECT_FALSE(menuItem(w, CMD_EVENT_LIST).has_value());
}

TEST_F(EventListWindowTest, ViewCommandsGoToTheMainWindowAndSomeCloseTheList) {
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
    const WindowHandle w = openEvents();
    ui.command(w, c.command);
    EXPECT_EQ(isWindow(w), !c.closes) << c.command;
    const bool forwarded = c.command != CMD_CLOSE && c.command != CMD_MAIN_WINDOW;
    EXPECT_EQ(mainCommands(), forwarded ? std::vector<int>{c.command} : std::vector<int>{})
        << c.command;
    closeEventList();
  }
  const WindowHandle w = openEvents();
  send(w, Message::close());
  EXPECT_FALSE(isWindow(w));
  EXPECT_EQ(eventListWindow(), 0u);
}

TEST_F(EventListWindowTest, EachListClosesTheOtherAsItOpens) {
  const WindowHandle people = open();
  const WindowHandle events = openEvents();
  EXPECT_FALSE(isWindow(people));
  EXPECT_EQ(personListWindow(), 0u);
  EXPECT_NE(open(), 0u);
  EXPECT_FALSE(isWindow(events));
  EXPECT_EQ(eventListWindow(), 0u);
  closeEventList();  // nothing open: nothing happens
  EXPECT_NE(personListWindow(), 0u);
}

TEST_F(EventListWindowTest, KeysScrollAndF1OpensTheUsingTopic) {
  setHelpFolder(TAV_HELP_DIR);
  const WindowHandle w = openEvents(20);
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
  closeHelp();
}

}  // namespace
}  // namespace tav::test
