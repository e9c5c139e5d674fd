/*
 * Checks how the list windows share their menu commands. sharedListCommand takes a window and a
 * command and changes nothing itself: it returns an action saying whether to forward the command
 * to the main window, close, ask about leaving, show help or show the main window. Commands that
 * belong to one window come back unhandled. The question asked before leaving is tested apart, on
 * a recording host that answers in the user's place.
 */
#include "views/list_commands.h"

#include <gtest/gtest.h>

#include "resources/dialogue.h"
#include "resources/help_index.h"
#include "support/recording_host.h"

namespace tav::test {
namespace {

TEST(ListCommands, ViewCommandsAreForwardedAndSomeWindowsThenClose) {
  // Per window, for each of `commands`: 0 not offered, 1 forwarded,
  // 2 forwarded and then closed.
  struct Row {
    ListWindow window;
    int treatment[6];
  };
  // The person and event lists and the two charts do not offer the command that would open
  // themselves, hence the zeros on a diagonal. The find and relations windows close after any of
  // the six.
  const Row rows[] = {
      {ListWindow::kPersonList, {0, 1, 1, 1, 1, 1}},
      {ListWindow::kEventList, {1, 0, 1, 1, 2, 2}},
      {ListWindow::kFind, {2, 2, 2, 2, 2, 2}},
      {ListWindow::kRelations, {2, 2, 2, 2, 2, 2}},
      {ListWindow::kIndex, {1, 1, 1, 1, 1, 1}},
      {ListWindow::kAncestorChart, {1, 1, 0, 1, 2, 2}},
      {ListWindow::kDescendantChart, {1, 1, 1, 0, 2, 2}},
      {ListWindow::kErrorWindow, {0, 0, 0, 0, 0, 0}},
  };
  // Must stay in the order of the treatment columns, since the loop pairs the two by position.
  const int commands[] = {CMD_PERSON_LIST,      CMD_EVENT_LIST, CMD_ANCESTOR_CHART,
                          CMD_DESCENDANT_CHART, CMD_INDEX,      CMD_RELATIVE_LIST};
  for (const auto& row : rows) {
    for (int i = 0; i < 6; ++i) {
      const ListCommandAction a = sharedListCommand(row.window, commands[i]);
      const int t = row.treatment[i];
      EXPECT_EQ(a.handled, t != 0) << commands[i];
      // For a command that is not offered the field must be 0, so nothing is forwarded by
      // accident.
      EXPECT_EQ(a.forwardToMain, t != 0 ? commands[i] : 0) << commands[i];
      EXPECT_EQ(a.closeSelf, t == 2) << commands[i];
    }
  }
}

TEST(ListCommands, CommonCommandsActTheSameInEveryWindow) {
  for (ListWindow w : {ListWindow::kPersonList, ListWindow::kFind, ListWindow::kIndex}) {
    EXPECT_TRUE(sharedListCommand(w, CMD_CLOSE).closeSelf);
    EXPECT_TRUE(sharedListCommand(w, CMD_EXIT).askExit);
    // The window stays open while the question is put; No must leave everything as it was.
    EXPECT_FALSE(sharedListCommand(w, CMD_EXIT).closeSelf);
    EXPECT_EQ(sharedListCommand(w, CMD_HELP_USING).helpTopic, res::kHelpUsing);
    EXPECT_EQ(sharedListCommand(w, CMD_HELP_INTRODUCTION).helpTopic, res::kHelpIntroduction);
    EXPECT_TRUE(sharedListCommand(w, CMD_ABOUT).about);
    const ListCommandAction main = sharedListCommand(w, CMD_MAIN_WINDOW);
    EXPECT_TRUE(main.showMain && main.closeSelf);
    // These depend on the window's own contents, so the shared code has to hand them back
    // untouched.
    for (int own : {CMD_PRINT, CMD_FIND, CMD_GOTO_REFNO, CMD_GOTO_NAME, CMD_GOTO_NAME_AGAIN})
      EXPECT_FALSE(sharedListCommand(w, own).handled) << own;
  }
}

// The check results hold the program: the error window has the common
// commands but no way to the main window.
TEST(ListCommands, TheErrorWindowOffersNoWayToTheMainWindow) {
  const ListWindow w = ListWindow::kErrorWindow;
  EXPECT_TRUE(sharedListCommand(w, CMD_CLOSE).closeSelf);
  EXPECT_TRUE(sharedListCommand(w, CMD_EXIT).askExit);
  EXPECT_EQ(sharedListCommand(w, CMD_HELP_USING).helpTopic, res::kHelpUsing);
  EXPECT_EQ(sharedListCommand(w, CMD_HELP_INTRODUCTION).helpTopic, res::kHelpIntroduction);
  EXPECT_TRUE(sharedListCommand(w, CMD_ABOUT).about);
  EXPECT_FALSE(sharedListCommand(w, CMD_MAIN_WINDOW).handled);
  EXPECT_FALSE(sharedListCommand(w, CMD_PRINT).handled) << "the error report is its own";
}

TEST(ListCommands, ExitAsksWithNoAsTheDefault) {
  RecordingHost host;
  EXPECT_FALSE(confirmExit(host, 0));  // Enter takes the default
  // Sets the reply to the next question; without one the host gives the default, as in the call
  // above.
  host.answer(kIdYes);
  EXPECT_TRUE(confirmExit(host, 0));
  const MessageRequest& r = host.lastMessage();
  EXPECT_EQ(r.text, "Are you sure you want to exit from Taviolin?");
  EXPECT_EQ(r.caption, "WARNING");
  EXPECT_EQ(r.buttons, MessageButtons::kYesNo);
  EXPECT_EQ(r.defaultButton, kIdNo);
}

}  // namespace
}  // namespace tav::test
