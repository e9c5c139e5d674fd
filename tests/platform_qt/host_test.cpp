// The Qt host: message boxes, cursors, the clipboard and the screen's font facts.
#include <QApplication>
#include <QClipboard>
#include <QPushButton>

#include "platform/qt/qt_host.h"
#include "platform/qt/qt_message_box.h"
#include "platform_qt/test_resources.h"
#include "resources/messages.h"
#include "resources/texts.h"

namespace tav::test {
namespace {

using Host = PlatformTest;

// Each case gives a request to buildMessageBox and reads the finished box back, so the box is
// checked without being shown or waiting for an answer.
TEST_F(Host, MessageBoxCarriesCaptionTextIconButtonsAndDefault) {
  using B = QMessageBox;
  struct Case {
    MessageButtons buttons;
    MessageIcon icon;
    int defaultButton;
    B::StandardButtons shown;
    B::Icon qtIcon;
    B::StandardButton isDefault;
    // The button that Escape stands for. It differs from the default in the last case alone: a
    // Yes/No/Cancel box whose default is Yes must still escape to Cancel.
    B::StandardButton escape;
  } cases[] = {
      {MessageButtons::kOk, MessageIcon::kWarning, kIdOk, B::Ok, B::Warning, B::Ok, B::Ok},
      {MessageButtons::kYesNo, MessageIcon::kQuestion, kIdNo, B::Yes | B::No, B::Question, B::No, B::No},
      {MessageButtons::kOkCancel, MessageIcon::kStop, kIdCancel, B::Ok | B::Cancel, B::Critical,
       B::Cancel, B::Cancel},
      {MessageButtons::kYesNoCancel, MessageIcon::kInformation, kIdYes, B::Yes | B::No | B::Cancel,
       B::Information, B::Yes, B::Cancel},
  };
  for (const Case& c : cases) {
    // The text ends in the single byte E9, which is no valid UTF-8, and hostText is not set. The
    // box must therefore convert it from the code page to U+00E9.
    MessageRequest request{.id = MSG_CONFIRM_EXIT,
                           .text = "Are you sure? \xE9",
                           .caption = "WARNING",
                           .icon = c.icon,
                           .buttons = c.buttons,
                           .defaultButton = c.defaultButton};
    auto box = qt::buildMessageBox(nullptr, request);
    EXPECT_EQ(box->windowTitle(), "WARNING");
    EXPECT_EQ(box->text(), QString::fromUtf8("Are you sure? \u00E9"));
    EXPECT_EQ(box->icon(), c.qtIcon);
    EXPECT_EQ(box->standardButtons(), c.shown);
    // standardButton turns the button pointer back into its enum value, so the comparison does not
    // depend on labels or translations.
    EXPECT_EQ(box->standardButton(box->defaultButton()), c.isDefault);
    EXPECT_EQ(box->standardButton(static_cast<QAbstractButton*>(box->escapeButton())), c.escape);
  }
}

TEST_F(Host, AMessageHoldingAHostPathIsShownAsUtf8) {
  MessageRequest request{.text = "File backed up to /home/ann/G\u00E9n\u00E9alogie.BAK",
                         .caption = "Taviolin 2.2"};
  // With hostText set the same kind of letter arrives as UTF-8. Converting it from the code page
  // would show two wrong characters in place of each accented one.
  request.hostText = true;
  EXPECT_EQ(qt::buildMessageBox(nullptr, request)->text(),
            QString::fromUtf8("File backed up to /home/ann/G\u00E9n\u00E9alogie.BAK"));
}

TEST_F(Host, ButtonsPressedBecomeOurResultsAndAClosedBoxMeansNo) {
  EXPECT_EQ(qt::resultOf(QMessageBox::Yes, MessageButtons::kYesNo), kIdYes);
  EXPECT_EQ(qt::resultOf(QMessageBox::Cancel, MessageButtons::kOkCancel), kIdCancel);
  // NoButton stands for a box closed without a choice. The answer then depends on the buttons: No
  // for Yes/No, Cancel where the set has a Cancel, and Ok when that is the one button.
  EXPECT_EQ(qt::resultOf(QMessageBox::NoButton, MessageButtons::kYesNo), kIdNo);
  EXPECT_EQ(qt::resultOf(QMessageBox::NoButton, MessageButtons::kYesNoCancel), kIdCancel);
  EXPECT_EQ(qt::resultOf(QMessageBox::NoButton, MessageButtons::kOk), kIdOk);
}

TEST_F(Host, ClipboardCrossesAsDesktopLinesAndCodePageText) {
  QtHost host;
  // "\r\r\n" has to count as one line break, like "\r\n", or an empty line would appear between
  // Ann and Smith.
  ASSERT_TRUE(host.setClipboardText("Ann\r\r\nSmith\r\nCaf\xE9"));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("Ann\nSmith\nCaf\u00E9"));
  // Reading back does not restore what was set: the lines end in "\n" and the text is UTF-8.
  EXPECT_EQ(host.clipboardText(), "Ann\nSmith\nCaf\u00E9");
  // Text put there by another program keeps its "\r\n" when read, since line ends are changed on
  // the way out and not on the way in.
  QGuiApplication::clipboard()->setText(QString::fromUtf8("\u03A9 and \u20AC\r\nok"));
  EXPECT_EQ(host.clipboardText(), "\u03A9 and \u20AC\r\nok") << "nothing becomes ? here";
  ASSERT_TRUE(host.setClipboardText(""));
  // An empty clipboard reads as no value, which callers must tell apart from a string.
  EXPECT_FALSE(host.clipboardText());
}

TEST_F(Host, ClockCursorShowsItsFrameAndTheArrowComesBack) {
  QtHost host;
  host.setCursor(CursorShape::kClock, 9);
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor()->pixmap().size(), QSize(32, 32))
      << "a drawn clock while the images are missing";
  host.setCursor(CursorShape::kWait);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
  // Qt stacks override cursors. One call for the arrow has to leave none, although a clock and a
  // wait cursor were set before it, so each change must not leave another entry on the stack.
  host.setCursor(CursorShape::kArrow);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

  // With the cursor images installed, frame n shows "Clock<n + 1>".
  QImage green(16, 16, QImage::Format_ARGB32);
  green.fill(Qt::green);
  const std::vector<std::uint8_t> bytes = pngBytes(green);
  const ImageResource images[] = {{"Clock2", bytes}};
  installResources({{}, {}, images});
  // Frame 9 must show Clock2, the image of frame 1, so frame numbers past the last image wrap
  // round.
  host.setCursor(CursorShape::kClock, 9);
  EXPECT_EQ(QGuiApplication::overrideCursor()->pixmap().toImage().pixelColor(8, 8), QColor(Qt::green));
  host.setCursor(CursorShape::kArrow);
}

TEST_F(Host, CursorChangesDeliverNoMessages) {
  const WindowHandle w = makeRecorder();
  ui.pump();
  // The messages from creating the window are pumped and dropped first, so whatever is recorded
  // later comes from the posted message or from the cursor calls.
  received().clear();
  post(w, Message::user(1));
  QtHost host;
  for (int frame = 0; frame < 8; ++frame) host.setCursor(CursorShape::kClock, frame);
  host.setCursor(CursorShape::kWait);
  EXPECT_TRUE(kindsOf(w).empty()) << "a long operation's cursor runs no window procedure";
  host.setCursor(CursorShape::kArrow);
  ui.pump();
  // The posted message was still waiting in the queue and arrives once, with nothing added by the
  // cursor changes.
  EXPECT_EQ(kindsOf(w), (std::vector<MessageKind>{MessageKind::kUser}));
}

TEST_F(Host, ScreenFontFactsComeFromTheScreen) {
  QtHost host;
  const ScreenFontFacts facts = host.screenFontFacts();
  // The installed fonts differ between machines, so the expected face is worked out by the same
  // choice from the same list and not written here as a name.
  EXPECT_EQ(facts.face, preferredFontFace(enumerateFonts()));
  EXPECT_FALSE(facts.face.empty());
  EXPECT_LE(facts.face.size(), 31u);
  EXPECT_GT(facts.systemFontHeight, 0);
  EXPECT_GT(facts.pixelsPerInch, 0);
}

}  // namespace
}  // namespace tav::test
