// The direct relations window and the index window on the sample family,
// drawn by the real painter with the file's own fonts, and the dialogs that
// come with them as they are shown: the look a user gets. Set
// TAV_PICTURE_DIR to keep the pictures for review.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <filesystem>

#include "platform/gallery.h"
#include "platform/qt/ui_hooks.h"
#include "platform/screen.h"
#include "resources/dialogue.h"
#include "support/recording_printer.h"
#include "views/direct_relations_window.h"
#include "views/index_dialog.h"
#include "views/index_window.h"
#include "views/slot_select_list.h"
#include "views_ui/views_ui_fixture.h"

namespace tav::test {
namespace {

class RelationsPicture : public PersonListFixture {
 protected:
  RelationsPicture() {
    f.db.closeDatabase();
    std::filesystem::copy_file(TAV_SAMPLE_KVB, sample);
    f.db.path = sample;
    EXPECT_EQ(f.db.openFile(0), 1);
    registerDirectRelationsClasses();
    registerIndexClass();
    registerSlotSelectClasses();
    if (const char* keep = std::getenv("TAV_PICTURE_DIR")) dir = keep;
    // The windows measure their fonts on the screen, as for a user.
    qt::uiHooks()->windowDC = nullptr;
  }
  ~RelationsPicture() override { f.db.closeDatabase(); }
  // The picture of `window` as saved, read back.
  QImage picture(WindowHandle window, const std::string& name) {
    pumpMessages();
    EXPECT_TRUE(renderWindow(dir, name, window));
    return QImage(QString::fromStdString(dir + "/" + name + ".png"));
  }
  TempDir temp;
  std::string sample = temp.file("FAMILY.KVB");
  std::string dir = temp.path().string();
};

TEST_F(RelationsPicture, TheDirectRelationsOfJosiahShowBoxesListsAndButtonsInsideTheWindow) {
  const WindowHandle w = openDirectRelations(session, main, 1, 1);
  ASSERT_NE(w, 0u);
  const QImage image = picture(w, "DirRels");
  ASSERT_FALSE(image.isNull());
  // Every child window and button lies inside the window and clear of the boxes.
  const Rect whole = windowRect(w);
  for (int id : {DIRRELS_SPOUSES, DIRRELS_CHILDREN, DIRRELS_OK, DIRRELS_PRINT}) {
    const WindowHandle part = dialogItem(w, id);
    ASSERT_NE(part, 0u) << id;
    const Rect r = windowRect(part);
    EXPECT_GE(r.left, 0) << id;
    EXPECT_LE(r.right, whole.width()) << id;
    EXPECT_LE(r.bottom, whole.height()) << id;
  }
  EXPECT_LT(windowRect(dialogItem(w, DIRRELS_PRINT)).right,
            windowRect(dialogItem(w, DIRRELS_OK)).left)
      << "Print stands left of OK";
  EXPECT_GT(windowRect(dialogItem(w, DIRRELS_PRINT)).left,
            windowRect(dialogItem(w, DIRRELS_CHILDREN)).right)
      << "the buttons stand clear of the children's list";
  // The caption band across the top in the caption colour.
  const Color band = systemColor(SystemColor::kHighlight);
  EXPECT_EQ(image.pixelColor(whole.width() / 4, 4), QColor(band.r, band.g, band.b));
  closeDirectRelations();
}

TEST_F(RelationsPicture, TheIndexWindowAndTheDialogsAsShown) {
  RecordingPrinter printer;
  {
    DialogPictures pictures(dir);
    runIndexDialog(session);
  }
  EXPECT_TRUE(std::filesystem::exists(dir + "/IndexDlgBox.png"));
  PersonIndex index;
  ASSERT_TRUE(buildPersonIndex(f.db, ui.host(), 0, IndexScope::kEverybody, IndexShow::kChildren,
                               true, -1, index));
  const WindowHandle w = openIndexWindow(session, std::move(index), IndexScope::kEverybody, -1);
  ASSERT_NE(w, 0u);
  moveWindow(w, 0, 0, 720, 520);
  editing.SummaryPerson = 1;
  EXPECT_FALSE(picture(w, "Index").isNull());
  {
    DialogPictures pictures(dir);
    send(w, Message::command(CMD_PRINT));
    const WindowHandle relations = openDirectRelations(session, main, 1, 1);
    send(relations, Message::command(DIRRELS_PRINT));
    closeDirectRelations();
  }
  EXPECT_TRUE(std::filesystem::exists(dir + "/PrintIndexDlgBox.png"));
  EXPECT_TRUE(std::filesystem::exists(dir + "/PrintPersRelsDlgBox.png"));
  EXPECT_TRUE(printer.documents.empty()) << "the pictured dialogs were cancelled";
  closeIndex();
}

}  // namespace
}  // namespace tav::test
