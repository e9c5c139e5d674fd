#include "views/list_commands.h"

#include <gtest/gtest.h>

#include "support/recording_host.h"

namespace tav::test {
namespace {

TEST(ListCommands, ViewCommandsAreForwardedAndSomeWindowsThenClose) {
  // Per window, for 40, 41, 42, 43, 58, 63: 0 not offered, 1 forwarded,
  // 2 forwarded and then closed.
  struct Row {
    ListWindow window;
    int treatment[6];
  };
  const Row rows[] = {
      {ListWindow::kPersonList, {0, 1, 1, 1, 1, 1}},
      {ListWindow::kEventList, {1, 0, 1, 1, 2, 2}},
      {ListWindow::kFind, {2, 2, 2, 2, 2, 2}},
      {ListWindow::kRelations, {2, 2, 2, 2, 2, 2}},
      {ListWindow::kIndex, {1, 1, 1, 1, 1, 1}},
  };
  const int commands[] = {40, 41, 42, 43, 58, 63};
  for (const auto& row : rows) {
    for (int i = 0; i < 6; ++i) {
      const ListCommandAction a = sharedListCommand(row.window, commands[i]);
      const int t = row.treatment[i];
      EXPECT_EQ(a.handled, t != 0) << commands[i];
      EXPECT_EQ(a.forwardToMain, t != 0 ? commands[i] : 0) << commands[i];
      EXPECT_EQ(a.closeSelf, t == 2) << commands[i];
    }
  }
}

TEST(ListCommands, CommonCommandsActTheSameInEveryWindow) {
  for (ListWindow w : {ListWindow::kPersonList, ListWindow::kFind, ListWindow::kIndex}) {
    EXPECT_TRUE(sharedListCommand(w, 12).closeSelf);
    EXPECT_TRUE(sharedListCommand(w, 14).askExit);
    EXPECT_FALSE(sharedListCommand(w, 14).closeSelf);
    EXPECT_EQ(sharedListCommand(w, 30).helpTopic, "Using Taviolin");
    EXPECT_EQ(sharedListCommand(w, 31).helpTopic, "Introduction");
    EXPECT_TRUE(sharedListCommand(w, 35).about);
    const ListCommandAction main = sharedListCommand(w, 60);
    EXPECT_TRUE(main.showMain && main.closeSelf);
    for (int own : {55, 59, 61, 62, 64}) EXPECT_FALSE(sharedListCommand(w, own).handled) << own;
  }
}

TEST(ListCommands, ExitAsksWithNoAsTheDefault) {
  RecordingHost host;
  EXPECT_FALSE(confirmExit(host, 0));  // Enter takes the default
  host.answer(kIdYes);
  EXPECT_TRUE(confirmExit(host, 0));
  const MessageRequest& r = host.lastMessage().request;
  EXPECT_EQ(r.text, "Are you sure you want to exit from Taviolin?");
  EXPECT_EQ(r.caption, "WARNING");
  EXPECT_EQ(r.buttons, MessageButtons::kYesNo);
  EXPECT_EQ(r.defaultButton, kIdNo);
}

}  // namespace
}  // namespace tav::test
