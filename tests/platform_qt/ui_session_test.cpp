// The UI driver in the style UI tests use: a main window whose command asks
// for a file name and then runs a dialog that checks what was typed.
#include <gtest/gtest-spi.h>

#include "platform/common_dialogs.h"
#include "platform_qt/test_resources.h"
#include "resources/messages.h"

namespace tav::test {
namespace {

// Plays a small program against the session: a command sent to the main window opens the save
// dialog and then a modal dialog that refuses an empty name, and the path lands in chosenPath only
// when both succeed. Dialog answers and scripts are queued before the command, since the command
// comes back only once the dialogs have ended. The last test calls the host directly to show how
// unanswered questions and wrong messages become test failures.
constexpr int kCmdNew = 11;
Host* theHost = nullptr;
std::string chosenPath;

// Takes only the OK press itself and leaves the rest to TESTDLGPROC, which ends the dialog with
// the button's number. Cancel therefore yields 2, not the 1 that the main window compares with.
std::intptr_t NAMECHECKDLGPROC(WindowHandle dialog, const Message& message) {
  if (message.kind == MessageKind::kCommand && message.id == kOk) {
    if (itemText(dialog, kNameEdit).empty()) {
      MessageRequest request{
          .id = MSG_TITLE_REQUIRED, .text = "A title must be supplied", .caption = "Taviolin 2.2"};
      theHost->messageBox(dialog, request);
      return 1;
    }
    endDialog(dialog, 1);
    return 1;
  }
  return TESTDLGPROC(dialog, message);
}

std::intptr_t MAINWNDPROC(WindowHandle window, const Message& message) {
  if (message.kind == MessageKind::kCommand && message.id == kCmdNew) {
    const auto path = saveFileDialog(window, {.title = "Create new Taviolin file",
                                              .pattern = "*.kvb",
                                              .proposedName = "DATA.KVB",
                                              .defaultExtension = "KVB"});
    // The path is tested first, so cancelling the save dialog skips the name dialog altogether.
    if (path && dialogBox(window, "NameDlgBox", NAMECHECKDLGPROC) == 1) chosenPath = *path;
    return 0;
  }
  return defaultWindowProc(window, message);
}

class UiDriver : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    registerClass({"Kovabin", MAINWNDPROC});
    // The host belongs to this test's own session, so the global pointer has to be set anew for
    // each test.
    theHost = &ui.host();
    chosenPath.clear();
    createWindow({.className = "Kovabin", .caption = "Taviolin 2.2", .style = kVisible});
  }
};

TEST_F(UiDriver, ScriptsAnswerTheSaveDialogAndTheDialogThatFollows) {
  ui.answerSaveDialog(ui.tempPath("DATA.KVB"));
  ui.expectDialog("NameDlgBox", [&](DialogDriver& d) {
    d.press(kOk);
    EXPECT_EQ(ui.lastMessage().text, "A title must be supplied");
    EXPECT_EQ(ui.lastMessage().owner, d.handle()) << "kept as the recording host keeps it";
    EXPECT_TRUE(d.isOpen()) << "a refused title keeps the dialog open";
    d.type(kNameEdit, "Smiths");
    d.press(kOk);
  });
  ui.command(ui.mainWindow(), kCmdNew);
  EXPECT_EQ(chosenPath, ui.tempPath("DATA.KVB"));
  ASSERT_EQ(ui.fileDialogsShown().size(), 1u);
  EXPECT_EQ(ui.fileDialogsShown()[0].proposedName, "DATA.KVB");
  EXPECT_EQ(ui.messageIds(), (std::vector<int>{MSG_TITLE_REQUIRED}));
}

TEST_F(UiDriver, CancellingTheSaveDialogShowsNoDialog) {
  ui.cancelFileDialog();
  ui.command(ui.mainWindow(), kCmdNew);
  EXPECT_EQ(chosenPath, "");
}

TEST_F(UiDriver, QuestionsNeedAnAnswerAndExpectedMessagesAreChecked) {
  const MessageRequest question{.id = MSG_CONFIRM_EXIT,
                                .text = "Are you sure?",
                                .caption = "WARNING",
                                .buttons = MessageButtons::kYesNo,
                                .defaultButton = kIdNo};
  int answer = 0;
  EXPECT_NONFATAL_FAILURE(answer = ui.host().messageBox(0, question), "unanswered question 207");
  EXPECT_EQ(answer, kIdNo) << "an unanswered question takes its default";
  ui.answer(kIdYes);
  EXPECT_EQ(ui.host().messageBox(0, question), kIdYes);
  // The expectation stays pending until the next message, which is compared by number: 123 was
  // announced and 207 comes, so the host reports a failure.
  ui.expectMessage(MSG_FONTS_RESET);
  EXPECT_NONFATAL_FAILURE(ui.host().messageBox(0, question), "expected message 123, shown 207");
}

}  // namespace
}  // namespace tav::test
