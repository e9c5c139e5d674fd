// Modal and modeless dialogs from templates: scripts, ending, keyboard,
// nesting and layout in dialog units.
#include <gtest/gtest-spi.h>

#include <QFontMetrics>

#include "platform/qt/qt_windows.h"
#include "platform_qt/test_resources.h"

namespace tav::test {
namespace {

using Dialogs = PlatformTest;

// expectDialog only registers the script; it runs later, while dialogBox is still waiting for the
// dialog to end. The script therefore has to be registered before the call, and the locals it
// captures by reference have to outlive it.
TEST_F(Dialogs, ModalDialogGetsItsParameterRunsTheScriptAndReturnsTheEndValue) {
  std::string typedAtOk;
  ui.expectDialog("NameDlgBox", [&](DialogDriver& d) {
    EXPECT_EQ(caption(d.handle()), "Taviolin - name");
    d.type(kNameEdit, "Ann");
    // The text is copied out while the dialog is open, because its controls no longer exist once
    // dialogBox has returned.
    typedAtOk = d.text(kNameEdit);
    d.press(kOk);
    EXPECT_FALSE(d.isOpen());
  });
  EXPECT_EQ(dialogBox(0, "NameDlgBox", TESTDLGPROC, 42), kOk);
  EXPECT_EQ(typedAtOk, "Ann");
  ASSERT_FALSE(received().empty());
  // The initialising message must be the very first one the procedure sees, and it carries the 42
  // given as the last argument of dialogBox.
  EXPECT_EQ(received().front().message.kind, MessageKind::kInitDialog);
  EXPECT_EQ(received().front().message.param, 42);
  EXPECT_FALSE(isWindow(received().front().window)) << "the dialog is gone when dialogBox returns";
}

// The test owns this object and the procedure writes into it, so a flag set in the dialog can be
// read after the call.
struct EndWith {
  int result = 0;
  bool initialised = false;
};

// Ends at once with the number its state holds, or -2 when it has none.
std::intptr_t STATEDLGPROC(WindowHandle dialog, const Message& message) {
  if (message.kind != MessageKind::kInitDialog) return 0;
  EndWith* state = dialogState<EndWith>(dialog);
  if (state != nullptr) state->initialised = true;
  // -2 keeps a missing state apart from the -1 that dialogBox gives for an unknown template.
  endDialog(dialog, state != nullptr ? state->result : -2);
  return 1;
}

TEST_F(Dialogs, ProcedureReachesItsStateFromTheFirstMessage) {
  EndWith end{.result = 9};
  EXPECT_EQ(dialogBox(0, "NameDlgBox", STATEDLGPROC, end), 9);
  EXPECT_EQ(dialogBox(0, "NameDlgBox", STATEDLGPROC), -2);
  // The template is unknown here, so the result is -1 although the state holds 9: the procedure
  // never gets to end anything.
  EXPECT_EQ(dialogBox(0, "NoSuchDlgBox", STATEDLGPROC, end), -1);
  EndWith modeless;
  // The flag is checked straight after createDialog with no pumping in between, so the
  // initialising message must arrive before the call returns.
  createDialog(0, "OnlyDlgBox", STATEDLGPROC, modeless);
  EXPECT_TRUE(modeless.initialised);
}

TEST_F(Dialogs, UnknownTemplateGivesMinusOneAndShowsNothing) {
  EXPECT_EQ(dialogBox(0, "NoSuchDlgBox", TESTDLGPROC), -1);
  EXPECT_EQ(createDialog(0, "NoSuchDlgBox", TESTDLGPROC), 0u);
  // Neither call may reach the procedure, so nothing has been recorded.
  EXPECT_TRUE(received().empty());
}

TEST_F(Dialogs, DriverFailsTheTestOnAnUnexpectedDialogOrOneLeftOpen) {
  int result = 0;
  // EXPECT_NONFATAL_FAILURE passes only when its statement produces exactly one non-fatal failure
  // containing the given text, so the driver's complaint is the expected outcome here.
  EXPECT_NONFATAL_FAILURE(result = dialogBox(0, "NameDlgBox", TESTDLGPROC), "unexpected dialog NameDlgBox");
  EXPECT_EQ(result, -1);
  // An empty script returns without pressing anything, which leaves the dialog open and makes the
  // driver complain.
  ui.expectDialog("NameDlgBox", [](DialogDriver&) {});
  EXPECT_NONFATAL_FAILURE(result = dialogBox(0, "NameDlgBox", TESTDLGPROC), "was left open");
  EXPECT_EQ(result, -1);
}

TEST_F(Dialogs, EnterPressesTheDefaultButtonAndEscapeTheCancellingOne) {
  struct Case {
    const char* dialog;
    int key;
    bool closeBox;
    // The button expected to end the dialog, or -1 when the key must press nothing.
    int pressed;
  } cases[] = {
      {"NameDlgBox", kKeyReturn, false, kOk},
      {"NameDlgBox", kKeyEscape, false, kCancel},      // the button numbered 2
      {"CancelDlgBox", kKeyEscape, false, kCancel2},   // the one labelled "&Cancel"
      {"CancelDlgBox", 0, true, kCancel2},             // the close box cancels too
      {"OnlyDlgBox", 0, true, kOnlyButton},            // and presses a lone button
      {"OnlyDlgBox", kKeyEscape, false, -1},           // which Escape leaves alone
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.dialog) + (c.closeBox ? " close box" : " key"));
    ui.expectDialog(c.dialog, [&](DialogDriver& d) {
      if (c.closeBox)
        d.closeBox();
      else
        d.key(c.key);
      // With nothing pressed the dialog is still open, and the script has to end it itself or the
      // driver would report it as left open. The result is then kOnlyButton.
      if (c.pressed == -1) {
        EXPECT_TRUE(d.isOpen());
        d.press(kOnlyButton);
      }
    });
    const int result = dialogBox(0, c.dialog, TESTDLGPROC);
    EXPECT_EQ(result, c.pressed == -1 ? kOnlyButton : c.pressed);
  }
}

TEST_F(Dialogs, TabFollowsTheTemplateOrderAndMnemonicsReachTheirControls) {
  ui.expectDialog("NameDlgBox", [&](DialogDriver& d) {
    EXPECT_EQ(d.focusedControl(), kNameEdit) << "the first control that takes the focus";
    std::vector<int> order;
    // Five steps from the edit visit each later stop once and end on kCancel, so the focus has not
    // yet come round to the start.
    for (int i = 0; i < 5; ++i) {
      d.key(kKeyTab);
      order.push_back(d.focusedControl());
    }
    EXPECT_EQ(order, (std::vector<int>{kCheck, kRadioA, kList, kOk, kCancel}));
    d.key('N', true);  // "&Name :" is a label: its control is the edit after it
    EXPECT_EQ(d.focusedControl(), kNameEdit);
    // This mnemonic ticks the check box and leaves the dialog open, while the next one presses
    // Cancel and ends it.
    d.key('L', true);
    EXPECT_TRUE(d.isChecked(kCheck));
    d.key('C', true);
    EXPECT_FALSE(d.isOpen());
  });
  EXPECT_EQ(dialogBox(0, "NameDlgBox", TESTDLGPROC), kCancel);
}

std::intptr_t OPENSNESTEDDLGPROC(WindowHandle dialog, const Message& message) {
  // Only the OK command is handled here; everything else goes on to TESTDLGPROC. The inner dialog
  // runs to its end inside this handler, so its result is known before the outer one ends.
  if (message.kind == MessageKind::kCommand && message.id == kOk) {
    const int inner = dialogBox(dialog, "OnlyDlgBox", TESTDLGPROC);
    // The added 100 shows that the outer result was built from the inner one.
    endDialog(dialog, 100 + inner);
    return 1;
  }
  return TESTDLGPROC(dialog, message);
}

TEST_F(Dialogs, DialogsNestAndEachScriptRunsInItsOwn) {
  std::vector<std::string> seen;
  ui.expectDialog("ManualDlgBox", [&](DialogDriver& d) {
    seen.push_back(d.name());
    d.press(kOk);
  });
  ui.expectDialog("OnlyDlgBox", [&](DialogDriver& d) {
    seen.push_back(d.name());
    // The outer dialog was opened with owner 0, whereas the inner one was given the outer dialog
    // as its owner.
    EXPECT_NE(ownerOf(d.handle()), 0u);
    d.press(kOnlyButton);
  });
  EXPECT_EQ(dialogBox(0, "ManualDlgBox", OPENSNESTEDDLGPROC), 100 + kOnlyButton);
  EXPECT_EQ(seen, (std::vector<std::string>{"ManualDlgBox", "OnlyDlgBox"}));
}

TEST_F(Dialogs, ModelessDialogStaysUntilEndedAndNeedsNoScript) {
  const WindowHandle owner = makeRecorder();
  const WindowHandle d = createDialog(owner, "OnlyDlgBox", TESTDLGPROC, 5);
  ASSERT_NE(d, 0u);
  EXPECT_TRUE(isWindowVisible(d));
  EXPECT_EQ(ui.openDialog("OnlyDlgBox"), d);
  EXPECT_EQ(dialogName(d), "OnlyDlgBox");
  const Rect o = windowRect(owner), r = windowRect(d);
  // Halving whole pixels can shift either midpoint, hence the tolerance of 2.
  EXPECT_NEAR((r.left + r.right) / 2, (o.left + o.right) / 2, 2) << "centred over its owner";
  // Handling the pending events must not close the dialog; only its procedure does that, on the
  // command sent below.
  ui.pump();
  EXPECT_TRUE(isWindow(d));
  send(d, Message::command(kOnlyButton));  // its procedure ends it
  EXPECT_FALSE(isWindow(d));
  EXPECT_EQ(ui.openDialog("OnlyDlgBox"), 0u);
}

TEST_F(Dialogs, ControlsAreLaidOutInDialogUnitsOfTheTemplateFont) {
  ui.expectDialog("NameDlgBox", [&](DialogDriver& d) {
    QFont font("DejaVu Sans");
    font.setPointSize(9);
    const QFontMetrics fm(font);
    // The average width of the 52 letters, rounded to the nearest pixel: an advance of 390 gives
    // 15, then 16 / 2 = 8 for an average of 7.5.
    const int x = (fm.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") / 26 + 1) / 2;
    // Horizontal units are quarters of x and vertical ones eighths of y. Position and size are
    // truncated separately and then added: with x = 7 the edit's right edge is 87 + 157 = 244, not
    // 140 * 7 / 4 = 245.
    const int y = fm.height();
    // The edit: 50, 6, 90 x 12 units.
    EXPECT_EQ(windowRect(dialogItem(d.handle(), kNameEdit)),
              (Rect{50 * x / 4, 6 * y / 8, 50 * x / 4 + 90 * x / 4, 6 * y / 8 + 12 * y / 8}));
    EXPECT_EQ(clientSize(d.handle()), (Size{210 * x / 4, 108 * y / 8}));
    d.press(kOk);
  });
  dialogBox(0, "NameDlgBox", TESTDLGPROC);
}

}  // namespace
}  // namespace tav::test
