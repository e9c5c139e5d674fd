// The desktop's open, save and font dialogs, answered from inside their
// own loops as a user would.
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontDatabase>
#include <QFontDialog>
#include <QLineEdit>
#include <QTimer>

#include "platform/common_dialogs.h"
#include "platform/qt/qt_windows.h"
#include "platform_qt/test_resources.h"

namespace tav::test {
namespace {

// Answers each dialog from inside its own loop. The dialog functions do not return until the
// dialog ends, so whenShown() has to be called before them. The lambdas given to it may refer to
// the test's locals, which are still alive while the dialog runs.
class CommonDialogs : public PlatformTest {
 protected:
  void SetUp() override {
    // The base goes first, so that saved_ holds the hooks as it leaves them; TearDown() puts them
    // back before the base takes its own things down.
    PlatformTest::SetUp();
    // These tests use the real dialogs, not the session's answers.
    saved_ = *qt::uiHooks();
    qt::uiHooks()->fileDialog = nullptr;
    qt::uiHooks()->fontDialog = nullptr;
  }
  void TearDown() override {
    *qt::uiHooks() = saved_;
    PlatformTest::TearDown();
  }
  // Acts on the first visible dialog of type T once its loop runs.
  template <typename T>
  static void whenShown(std::function<void(T*)> act) {
    // The timer fires only when an event loop runs, here the dialog's. The lambda holds its own
    // copy of act, because whenShown() has returned by then.
    QTimer::singleShot(0, [act] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<T*>(w); d != nullptr && d->isVisible()) return act(d);
      ADD_FAILURE() << "the dialog did not show";
    });
  }
  qt::UiHooks saved_;
};

TEST_F(CommonDialogs, OpenDialogFiltersWithoutRegardToCaseAndGivesTheChosenPath) {
  const std::string path = ui.tempPath("SMITH.KVB");
  // Three data files whose extensions differ in case, and one file that the filter must hide.
  for (const char* name : {"SMITH.KVB", "jones.kvb", "Brown.Kvb", "notes.txt"})
    QFile(QString::fromStdString(ui.tempPath(name))).open(QIODevice::WriteOnly);
  QStringList filters, listed;
  QString shownIn;
  whenShown<QFileDialog>([&](QFileDialog* d) {
    filters = d->nameFilters();
    shownIn = d->directory().absolutePath();
    // The folder is read in the background: choose once its three data files
    // are listed, typed into the name field as a user would (selectFile
    // leaves a field that has the focus alone).
    auto* model = d->findChild<QFileSystemModel*>();
    auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(model, nullptr);
    ASSERT_NE(name, nullptr);
    // The timer is a child of the dialog and the connection is tied to it, so polling ends with
    // the dialog. The model, the name field and the timer are captured by value: these pointers
    // are locals of a function that returns before the first tick.
    auto* poll = new QTimer(d);
    QObject::connect(poll, &QTimer::timeout, d, [&, d, model, name, poll] {
      const QModelIndex root = model->index(shownIn);
      if (model->rowCount(root) < 3) return;
      poll->stop();
      for (int row = 0; row < model->rowCount(root); ++row) listed << model->index(row, 0, root).data().toString();
      listed.sort();
      name->setText(QStringLiteral("SMITH.KVB"));
      // Called through QDialog because QFileDialog declares its accept() protected; being virtual,
      // it still runs QFileDialog's.
      static_cast<QDialog*>(d)->accept();
    });
    poll->start(10);
    // After 30 seconds the dialog is cancelled, so that a folder that is never listed fails the
    // test instead of hanging it.
    QTimer::singleShot(30000, d, [d] { d->reject(); });
  });
  const auto chosen = openFileDialog(0, {.title = "Open a Taviolin file",
                                         .filterName = "Taviolin data file",
                                         .pattern = "*.kvb",
                                         .initialDirectory = ui.tempPath(""),
                                         .defaultExtension = "KVB",
                                         .mustExist = true});
  ASSERT_FALSE(filters.isEmpty());
  EXPECT_EQ(filters.front().toStdString(), "Taviolin data file (*.kvb)");
  // The sort goes by character code, which puts capitals before small letters and so "jones.kvb"
  // last.
  EXPECT_EQ(listed.join(u' ').toStdString(), "Brown.Kvb SMITH.KVB jones.kvb");
  // absolutePath() has no slash at its end, while tempPath("") has one.
  EXPECT_EQ(shownIn.toStdString() + "/", ui.tempPath("")) << "it starts in the folder given";
  EXPECT_EQ(chosen, path);
}

TEST_F(CommonDialogs, SaveDialogAddsTheDefaultExtensionAndCancelGivesNothing) {
  whenShown<QFileDialog>([&](QFileDialog* d) {
    // No extension is given: "family" must come back as "family.KVB", in the case of
    // defaultExtension and not that of the pattern.
    d->selectFile(QString::fromStdString(ui.tempPath("family")));
    static_cast<QDialog*>(d)->accept();
  });
  const FileDialogRequest request{.title = "Create new Taviolin file",
                                  .filterName = "Taviolin data file",
                                  .pattern = "*.kvb",
                                  .initialDirectory = ui.tempPath(""),
                                  .proposedName = "DATA.KVB",
                                  .defaultExtension = "KVB",
                                  .confirmOverwrite = true};
  EXPECT_EQ(saveFileDialog(0, request), ui.tempPath("family.KVB"));
  whenShown<QFileDialog>([](QFileDialog* d) { d->reject(); });
  // A cancelled dialog gives no value, even though the request proposes a name.
  EXPECT_FALSE(saveFileDialog(0, request));
}

// Faces name their styles differently: the slanted one is "Oblique" in DejaVu Sans and "Italic" in
// DejaVu Serif, and the plain one is "Book" in both. The dialog has to open on the face's own
// style, and accepting it unchanged must give the same weight and slant back. The test needs both
// faces installed.
TEST_F(CommonDialogs, FontDialogOpensOnTheStyleOfTheWeightAndSlantGiven) {
  struct Case {
    const char* face;
    int weight;
    bool italic;
    const char* style;  // as the face names it
  } cases[] = {
      {"DejaVu Sans", 400, false, "Book"},       {"DejaVu Sans", 700, false, "Bold"},
      {"DejaVu Sans", 400, true, "Oblique"},     {"DejaVu Sans", 700, true, "Bold Oblique"},
      {"DejaVu Serif", 400, false, "Book"},      {"DejaVu Serif", 400, true, "Italic"},
      {"DejaVu Serif", 700, true, "Bold Italic"}};
  for (const Case& c : cases) {
    // Read while the dialog is open, then checked after it has closed.
    QString style, caption;
    whenShown<QFontDialog>([&](QFontDialog* d) {
      style = QFontDatabase::styleString(d->currentFont());
      caption = d->windowTitle();
      static_cast<QDialog*>(d)->accept();
    });
    const auto chosen = fontDialog(0, {.title = "Chart font",
                                       .face = c.face,
                                       .pointSize = 13,
                                       .weight = c.weight,
                                       .italic = c.italic});
    ASSERT_TRUE(chosen);
    EXPECT_EQ(style.toStdString(), c.style) << c.face;
    EXPECT_EQ(caption.toStdString(), "Chart font");
    EXPECT_EQ(chosen->face, c.face);
    EXPECT_EQ(chosen->pointSize, 13);
    EXPECT_EQ(chosen->weight, c.weight) << c.style;
    EXPECT_EQ(chosen->italic, c.italic) << c.style;
  }
}

TEST_F(CommonDialogs, FontDialogGivesFaceSizeAndHeightAtTheScreensResolution) {
  whenShown<QFontDialog>([](QFontDialog* d) {
    // Face, size and weight all differ from the request, so the result can only have come from the
    // dialog.
    QFont font("DejaVu Serif");
    font.setPointSize(12);
    font.setBold(true);
    d->setCurrentFont(font);
    static_cast<QDialog*>(d)->accept();
  });
  const auto chosen = fontDialog(0, {.face = "DejaVu Sans", .pointSize = 10});
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->face, "DejaVu Serif");
  EXPECT_EQ(chosen->pointSize, 12);
  // Points are 72 to the inch, and adding 36, half of that, rounds to the nearest pixel. At 100
  // pixels per inch, 12 points are 16.67 pixels: (1200 + 36) / 72 gives 17, where plain division
  // would give 16.
  EXPECT_EQ(chosen->pixelHeight, (12 * qt::screenPixelsPerInch() + 36) / 72);
  EXPECT_EQ(chosen->weight, 700);
  whenShown<QFontDialog>([](QFontDialog* d) { d->reject(); });
  EXPECT_FALSE(fontDialog(0, {.face = "DejaVu Sans", .pointSize = 10}));
}

}  // namespace
}  // namespace tav::test
