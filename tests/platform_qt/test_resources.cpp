/*
 * Supplies the dialogs, menu, icon and window classes that the platform tests run against,
 * together with the record of what their windows received. PlatformTest::SetUp installs the
 * tables, registers the two classes and empties the record. From then on the window and dialog
 * procedures append each message they get to the one list behind received(), before handling it.
 * Tests read that list directly or through commandsOf and kindsOf, which pick out the entries of
 * one window. Since the list is shared, a test clears it before the step whose messages it wants
 * to see.
 */
#include "platform_qt/test_resources.h"

#include <QBuffer>
#include <QImage>

namespace tav::test {
namespace {

// The labels and the group box have the id -1, because no test needs to address them. The group
// start and the tab stop are on the first radio button alone, so the two buttons form one group
// that Tab enters once.
constexpr ControlTemplate kNameControls[] = {
    {ControlKind::kStaticLeft, -1, "&Name :", 6, 8, 40, 9},
    {ControlKind::kEdit, kNameEdit, "", 50, 6, 90, 12, kTabStop | kBorder, {}, 10},
    {ControlKind::kCheckBox, kCheck, "&Living", 50, 22, 60, 10, kTabStop | kAutoCheck},
    {ControlKind::kGroupBox, -1, "Sex", 6, 34, 140, 24},
    {ControlKind::kRadioButton, kRadioA, "&Male", 12, 44, 50, 10, kGroupStart | kTabStop | kAutoRadio},
    {ControlKind::kRadioButton, kRadioB, "&Female", 70, 44, 60, 10, kAutoRadio},
    {ControlKind::kListBox, kList, "", 6, 62, 140, 40, kTabStop | kSorted | kNotify | kVerticalScroll},
    {ControlKind::kDefaultPushButton, kOk, "O&K", 156, 6, 44, 14, kTabStop},
    {ControlKind::kPushButton, kCancel, "&Cancel", 156, 24, 44, 14, kTabStop},
};
constexpr ControlTemplate kNotesControls[] = {
    {ControlKind::kMultiLineEdit, kNotes, "", 6, 6, 120, 60, kTabStop | kVerticalScroll, {}, 100},
    {ControlKind::kDefaultPushButton, kOk, "O&K", 136, 6, 44, 14, kTabStop},
};
constexpr ControlTemplate kCancelControls[] = {
    {ControlKind::kDefaultPushButton, kOk2, "O&K", 6, 6, 44, 14, kTabStop},
    {ControlKind::kPushButton, kCancel2, "&Cancel", 56, 6, 44, 14, kTabStop},
};
constexpr ControlTemplate kOnlyControls[] = {
    {ControlKind::kStaticCenter, -1, "Taviolin", 6, 6, 100, 9},
    {ControlKind::kIcon, -1, "Kovabin", 6, 18, 20, 20},
    {ControlKind::kDefaultPushButton, kOnlyButton, "O&K", 40, 24, 44, 14, kTabStop},
};
// The class name in the custom control must match the one SetUp registers, or the dialog would
// have no procedure for it.
constexpr ControlTemplate kCustomControls[] = {
    {ControlKind::kCustom, kSwatch, "", 6, 6, 80, 40, kTabStop | kBorder, "Swatch"},
    {ControlKind::kDefaultPushButton, kOk, "O&K", 96, 6, 44, 14, kTabStop},
};
// The check box lacks kAutoCheck, unlike the one in kNameControls, so a click on it is left to the
// dialog to act on.
constexpr ControlTemplate kManualControls[] = {
    {ControlKind::kCheckBox, kManualCheck, "&Sure", 6, 6, 60, 10, kTabStop},
    {ControlKind::kDefaultPushButton, kOk, "O&K", 76, 6, 44, 14, kTabStop},
};

// The entries refer to the control arrays above, which therefore have to be defined first and last
// as long as the table.
constexpr DialogTemplate kDialogs[] = {
    {"NameDlgBox", "Taviolin - name", 210, 108, "DejaVu Sans", 9, kNameControls},
    {"NotesDlgBox", "Taviolin - notes", 190, 72, "DejaVu Sans", 9, kNotesControls},
    {"CancelDlgBox", "Taviolin - cancel", 110, 26, "DejaVu Sans", 9, kCancelControls},
    {"OnlyDlgBox", "About", 120, 44, "DejaVu Sans", 9, kOnlyControls},
    {"CustomDlgBox", "Taviolin - swatch", 150, 52, "DejaVu Sans", 9, kCustomControls},
    {"ManualDlgBox", "Taviolin - manual", 130, 26, "DejaVu Sans", 9, kManualControls},
};

// The tests use these command numbers directly: 10 and 14 here and 40 below. Changing one, or the
// order of the items, breaks their expectations.
constexpr MenuItem kFileItems[] = {
    {"&Open ...\tF3", 10},
    {"", 0, kMenuSeparator},
    {"E&xit", 14, kMenuGrayed},
};
constexpr MenuItem kViewItems[] = {{"&Person list", 40, kMenuChecked}};
constexpr MenuItem kHelpItems[] = {{"&Using Taviolin\tF1", 30}};
constexpr MenuItem kBar[] = {
    {"&File", 0, kMenuNone, kFileItems},
    {"&View", 0, kMenuNone, kViewItems},
    {"\b&Help", 0, kMenuHelp, kHelpItems},
};
constexpr MenuTemplate kMenus[] = {{"TestMenu", kBar}};

// A red square in a PNG file, made once.
std::span<const std::uint8_t> iconBytes() {
  // Static, because the span returned refers to these bytes and would dangle if the vector ended
  // with the call.
  static const std::vector<std::uint8_t> bytes = [] {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::red);
    return pngBytes(image);
  }();
  return bytes;
}

// Records the message first and passes everything on to the default procedure, painting included,
// so the window behaves like an ordinary one while being watched.
std::intptr_t RECORDERWNDPROC(WindowHandle window, const Message& message) {
  received().push_back({window, message});
  if (message.kind == MessageKind::kPaint) {
    message.dc->setTextColor(kBlack);
    message.dc->textOut(4, 4, "Recorder");
  }
  return defaultWindowProc(window, message);
}

std::intptr_t SWATCHWNDPROC(WindowHandle window, const Message& message) {
  received().push_back({window, message});
  if (message.kind == MessageKind::kPaint) {
    message.dc->fillRect({0, 0, 10, 10}, {0, 0, 255});
    // The control's own id is drawn, which shows that the procedure was given the right window.
    message.dc->textOut(12, 0, "swatch " + std::to_string(controlId(window)));
  }
  return defaultWindowProc(window, message);
}

}  // namespace

// Encodes the picture in memory: the buffer writes into the byte array, whose contents are then
// copied out. If the image cannot be saved, the result is empty.
std::vector<std::uint8_t> pngBytes(const QImage& image) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return std::vector<std::uint8_t>(png.begin(), png.end());
}

// One list for the whole process, created at the first call. The reference stays valid, but
// references to its entries do not survive a further message, since the vector may grow.
std::vector<Received>& received() {
  static std::vector<Received> all;
  return all;
}

std::intptr_t TESTDLGPROC(WindowHandle dialog, const Message& message) {
  received().push_back({dialog, message});
  if (message.kind == MessageKind::kInitDialog) return 1;
  // Notices from edits and lists are commands too. They stay in the record, but only a button
  // click can go on to close the dialog.
  if (message.kind != MessageKind::kCommand || message.code != kButtonClicked) return 0;
  switch (message.id) {
    case kOk:
    case kCancel:
    case kOk2:
    case kCancel2:
    // Each closing button ends the dialog with its own id as the result, so the caller can tell
    // which one was pressed. Check boxes and radio buttons fall to the default and leave it open.
    case kOnlyButton: endDialog(dialog, message.id); return 1;
    default: return 0;
  }
}

// Pairs of control id and notification code, in the order they arrived. A window that received no
// command gives an empty list.
std::vector<std::pair<int, int>> commandsOf(WindowHandle dialog) {
  std::vector<std::pair<int, int>> out;
  for (const Received& r : received())
    if (r.window == dialog && r.message.kind == MessageKind::kCommand)
      out.emplace_back(r.message.id, r.message.code);
  return out;
}

std::vector<MessageKind> kindsOf(WindowHandle window) {
  std::vector<MessageKind> out;
  for (const Received& r : received())
    if (r.window == window) out.push_back(r.message.kind);
  return out;
}

void PlatformTest::SetUp() {
  // Static, so that the table outlasts SetUp and stays there for the test body.
  static const ImageResource images[] = {{"Kovabin", iconBytes()}};
  // Done before every test, which also puts the tables back after a test that installed its own.
  installResources({kDialogs, kMenus, images});
  registerClass({"Recorder", RECORDERWNDPROC, "TestMenu", "Kovabin", Background::kWindowColor});
  registerClass({"Swatch", SWATCHWNDPROC, "", "", Background::kWhite});
  // Comes last, so that the test starts with an empty record.
  received().clear();
}

void PlatformTest::TearDown() { received().clear(); }

WindowHandle PlatformTest::makeRecorder(std::uint32_t style, int cx, int cy) {
  return createWindow({.className = "Recorder", .caption = "Recorder", .style = style, .x = 20,
                       .y = 20, .cx = cx, .cy = cy});
}

}  // namespace tav::test
