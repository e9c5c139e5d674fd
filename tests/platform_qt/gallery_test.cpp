// Pictures of dialogs and windows, and the tidiness check of templates.
#include "platform/gallery.h"

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <algorithm>

#include "platform/qt/qt_windows.h"
#include "platform_qt/test_resources.h"

namespace tav::test {
namespace {

using Gallery = PlatformTest;

TEST_F(Gallery, RendersEveryDialogAndWindowToAPicture) {
  const DialogTemplate* name = findDialog("NameDlgBox");
  const DialogTemplate* notes = findDialog("NotesDlgBox");
  ASSERT_TRUE(name && notes);
  const DialogTemplate dialogs[] = {*name, *notes};
  // The second class does not exist, to show that a failure is reported on stderr without stopping
  // the rest. Two dialogs and one window leave three pictures.
  const std::string_view classes[] = {"Recorder", "NoSuchClass"};
  ::testing::internal::CaptureStderr();
  const std::vector<std::string> written =
      renderGallery(ui.tempPath("gallery"), dialogs, classes, 320, 200);
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("could not render NoSuchClass"),
            std::string::npos);
  ASSERT_EQ(written.size(), 3u);
  const QImage picture(QString::fromStdString(ui.tempPath("gallery/NameDlgBox.png")));
  const qt::DialogUnits units = qt::dialogUnits(*name);
  // The expected size is worked out from the template's 210 x 108 units, horizontal quarters and
  // vertical eighths, with the title bar added to the height.
  EXPECT_EQ(picture.size(), QSize(210 * units.x / 4, 108 * units.y / 8 + galleryTitleBarHeight()))
      << "the dialog under its title bar";
  // The point (2, 2) lies in the drawn title bar, which uses the palette's highlight colour.
  EXPECT_EQ(picture.pixelColor(2, 2), QApplication::palette().color(QPalette::Highlight));
  EXPECT_EQ(QImage(QString::fromStdString(ui.tempPath("gallery/Recorder.png"))).size(),
            QSize(320, 200 + galleryTitleBarHeight()));
  EXPECT_TRUE(topLevelWindows().empty()) << "the gallery leaves no window behind";
  const std::vector<std::string> all = registeredClasses();
  EXPECT_NE(std::find(all.begin(), all.end(), "Recorder"), all.end());
  EXPECT_NE(std::find(all.begin(), all.end(), "Swatch"), all.end());
}

// A dialog whose procedure fills its edit, as dialogs fill theirs.
std::intptr_t FILLINGDLGPROC(WindowHandle dialog, const Message& message) {
  // The procedure fills the edit but never ends the dialog, so whatever shows it has to end it.
  if (message.kind == MessageKind::kInitDialog) setItemText(dialog, kNameEdit, "Smith");
  return message.kind == MessageKind::kInitDialog ? 1 : 0;
}

TEST_F(Gallery, DialogPicturesShowWhatTheProcedureFilledInAndEndTheDialog) {
  const DialogTemplate* name = findDialog("NameDlgBox");
  ASSERT_TRUE(name);
  const DialogTemplate dialogs[] = {*name};
  // These pictures are made from the template alone, without a procedure, and serve as the empty
  // version to compare with.
  ASSERT_EQ(renderGallery(ui.tempPath("templates"), dialogs).size(), 1u);
  // Declared outside the block because the list has to outlive the DialogPictures object.
  std::vector<std::string> written;
  {
    // While this object lives, dialogs are pictured and ended without a script. Leaving the block
    // gives control back to the session, which the scripted dialog at the end of the test proves.
    DialogPictures pictures(ui.tempPath("shown"));
    EXPECT_EQ(dialogBox(0, "NameDlgBox", FILLINGDLGPROC), 0) << "ended as Cancel would";
    written = pictures.written();
  }
  ASSERT_EQ(written, std::vector<std::string>{ui.tempPath("shown/NameDlgBox.png")});
  const QImage shown(QString::fromStdString(written[0]));
  const QImage bare(QString::fromStdString(ui.tempPath("templates/NameDlgBox.png")));
  // The sizes must match first: images of different sizes also compare unequal, and the next check
  // would then say nothing about the text.
  ASSERT_EQ(shown.size(), bare.size());
  EXPECT_NE(shown, bare) << "the text the procedure set is in the picture";
  EXPECT_TRUE(topLevelWindows().empty());
  ui.expectDialog("NameDlgBox", [](DialogDriver& d) { d.press(kCancel); });
  dialogBox(0, "NameDlgBox", TESTDLGPROC);  // the session's own hooks are back
}

TEST_F(Gallery, TheTestTemplatesAreTidy) {
  for (const DialogTemplate& t : installedResources().dialogs)
    EXPECT_EQ(checkTemplate(t), std::vector<std::string>{}) << t.name;
}

TEST_F(Gallery, CheckFindsControlsOutsideOverlappingOrTooSmallForTheirText) {
  using K = ControlKind;
  // Each case is placed in a dialog of 100 x 40 units. The first button reaches 80 + 44 = 124 and
  // so lies outside. A radio button ending at 50 fits in a group box ending at 84, but one ending
  // at 80 crosses the edge of a group box ending at 54.
  struct Case {
    std::vector<ControlTemplate> controls;
    std::string fault;  // "" for a tidy template
  } cases[] = {
      {{{K::kPushButton, 1, "O&K", 80, 6, 44, 14}}, "lies outside the dialog"},
      {{{K::kEdit, 1, "", 6, 6, 40, 12}, {K::kEdit, 2, "", 30, 10, 40, 12}}, "control 1 overlaps control 2"},
      {{{K::kGroupBox, 1, "Sex", 4, 4, 80, 30}, {K::kRadioButton, 2, "&Male", 10, 14, 40, 10}}, ""},
      {{{K::kGroupBox, 1, "Sex", 4, 4, 50, 30}, {K::kRadioButton, 2, "&Male", 40, 14, 40, 10}},
       "overlaps"},
      {{{K::kStaticLeft, 1, "Ancestor chart generations :", 6, 6, 30, 9}}, "does not fit"},
      {{{K::kStaticLeft, 1, "Two words", 6, 6, 30, 20}}, ""},  // wraps onto a second line
      {{{K::kCheckBox, 1, "&Living", 6, 6, 26, 10}}, "does not fit"},
      {{{K::kPushButton, 1, "O&K", 6, 6, 44, 5}}, "does not fit"},
  };
  for (const Case& c : cases) {
    const DialogTemplate t{"TestDlgBox", "test", 100, 40, "DejaVu Sans", 9, c.controls};
    const std::vector<std::string> faults = checkTemplate(t);
    if (c.fault.empty()) {
      // The message after << is evaluated only when the check fails, so front() is never called on
      // an empty list.
      EXPECT_TRUE(faults.empty()) << faults.front();
    } else {
      // Each faulty template must give exactly one complaint, so a second, unrelated one also
      // fails the test.
      ASSERT_EQ(faults.size(), 1u) << c.fault;
      EXPECT_NE(faults[0].find(c.fault), std::string::npos) << faults[0];
      // rfind with position 0 can match only at the start, so this checks that the message begins
      // with the template's name.
      EXPECT_EQ(faults[0].rfind("TestDlgBox: control", 0), 0u) << faults[0];
    }
  }
}

}  // namespace
}  // namespace tav::test
