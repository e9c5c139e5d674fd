// The find and relations windows and their four dialogs on the sample
// family, drawn by the real painter with the metrics of a real font: the
// look a user gets. Set TAV_PICTURE_DIR to keep the pictures for review.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "check/error_list.h"
#include "editing/editing_state.h"
#include "platform/gallery.h"
#include "platform/qt/qt_painter_dc.h"
#include "platform/window.h"
#include "printing/plain_print_dialog.h"
#include "printing/print_job.h"
#include "resources/dialogue.h"
#include "resources/resource_set.h"
#include "shell/memory_settings.h"
#include "support/family.h"
#include "support/recording_printer.h"
#include "support/ui_session.h"
#include "ui/session.h"
#include "views/find_dialog.h"
#include "views/find_window.h"
#include "views/person_list.h"
#include "views/person_list_window.h"
#include "views/print_relations_dialog.h"
#include "views/relations_dialog.h"
#include "views/relations_window.h"
#include "views/slot_select_list.h"

namespace tav::test {
namespace {

// The main window needs no behaviour of its own here: it is the owner that the session and the
// dialogs are given.
std::intptr_t MAINWNDPROC(WindowHandle window, const Message& message) {
  return defaultWindowProc(window, message);
}

QColor qColour(Color c) {
  return {c.r, c.g, c.b};
}

// Paints `w` at 560 x 420 onto an image, kept as NAME.png when asked.
QImage picture(WindowHandle w, const std::string& name) {
  // The move and its messages come before the size is read, so the image matches the client area
  // after the resize.
  moveWindow(w, 0, 0, 560, 420);
  pumpMessages();
  const Size client = clientSize(w);
  QImage image(client.cx, client.cy, QImage::Format_RGB32);
  image.fill(qColour(systemColor(SystemColor::kWindow)));
  {
    // The inner block ends the drawing context before the image is saved or read.
    qt::ImageDC dc(image);
    send(w, {.kind = MessageKind::kPaint, .rect = {0, 0, client.cx, client.cy}, .dc = &dc});
  }
  if (const char* dir = std::getenv("TAV_PICTURE_DIR"))
    image.save(QString::fromStdString(std::string(dir) + "/" + name + ".png"));
  return image;
}

// Rows of the picture's upper part holding the highlight colour.
int highlightedRows(const QImage& image) {
  // Looks at one pixel in each row, in the middle column, and leaves out the bottom 40 rows. A row
  // where text crosses that column is not counted, so the result can be less than the height of
  // the highlighted line. An image of 40 rows or fewer gives 0.
  const QColor highlight = qColour(systemColor(SystemColor::kHighlight));
  int rows = 0;
  for (int y = 0; y < image.height() - 40; ++y)
    if (image.pixelColor(image.width() / 2, y) == highlight) ++rows;
  return rows;
}

TEST(FindRelationsPicture, WindowsAndDialogsOfTheSampleFamily) {
  UiSession ui;
  RecordingPrinter printer;
  TempDir dir;
  const std::string path = dir.file("FAMILY.KVB");
  std::filesystem::copy_file(TAV_SAMPLE_KVB, path);
  RecordingHost host;
  Database db(host);
  db.path = path;
  ASSERT_EQ(db.openFile(0), 1);
  // Resources and window classes have to be in place before the first window or dialog that uses
  // them is created.
  installResources(res::programResources());
  registerClass({.name = "PictureMain", .procedure = MAINWNDPROC});
  registerPersonListClass();
  registerFindClass();
  registerRelationsClass();
  registerSlotSelectClasses();
  const WindowHandle main = createWindow({.className = "PictureMain", .style = kVisible});
  PersonNavigation nav;
  MemorySettings settings;
  ErrorList errors;
  EditingState editing;
  PrintJob printing;
  // The session is built from the objects above, `main` included, so it comes after them all. They
  // are locals of the test and outlive the windows destroyed at its end.
  Session session{ui.host(), hostFileSystem(), settings, db, nav, errors, editing, printing, main};

  // The dialogs as they are shown, each ended as Cancel would end it.
  std::vector<std::string> shown;
  {
    const std::string out =
        std::getenv("TAV_PICTURE_DIR") ? std::getenv("TAV_PICTURE_DIR") : dir.file("dialogs");
    // While `pictures` lives, the dialogs below need no `expectDialog`. The list of pictures is
    // copied into `shown` before the block ends, and the later dialogs are driven by the test
    // again.
    DialogPictures pictures(out);
    nav.findText = "Ashgrove";
    findDialog(nav, main);
    nav.CurrentPerson = 20;
    relationsDialog(session, main);
    PageBorders borders;
    plainPrintDialog(session, main, nullptr,
                     {"PrintFindDlgBox",
                      {PRINTFIND_PRINTER, PRINTFIND_WIDTH, PRINTFIND_HEIGHT, PRINTFIND_DEVICE_MODE},
                      PRINTFIND_OK,
                      PRINTFIND_CANCEL},
                     borders);
    PrintDevice device(openDefaultPrinter(), db.header.fonts, 100);
    bool full = false;
    printRelationsDialog(session, main, device, {1, RelationKind::kDescendants}, full, borders);
    shown = pictures.written();
  }
  // One picture for each call above: find, relations, plain print and print relations.
  EXPECT_EQ(shown.size(), 4u);

  const WindowHandle list = openPersonList(session);
  // The dialog runs inside the `send` below, so its script has to be lined up first.
  ui.expectDialog("FindDlgBox", [](DialogDriver& d) {
    d.type(FIND_TEXT, "ash");
    d.press(FIND_OK);
  });
  send(list, Message::command(CMD_FIND));
  const WindowHandle found = findWindow();
  ASSERT_NE(found, 0u);
  // Set before the painting, since the highlight follows CurrentPerson. Person 5 has to be among
  // the matches for "ash", or no row would be inverted.
  nav.CurrentPerson = 5;
  const QImage find = picture(found, "Find");
  EXPECT_GT(highlightedRows(find), 4) << "CurrentPerson inverted";

  // The Yes is lined up before O&K is pressed, so that it is ready for a question raised during
  // the press.
  ui.expectDialog("ShowRelDlgBox", [&](DialogDriver& d) {
    d.press(SHOWREL_RELATIONS);
    d.press(SHOWREL_BY_NAME);
    d.type(SHOWREL_REFNO, "1");
    ui.answer(kIdYes);
    d.press(SHOWREL_OK);
  });
  const WindowHandle relations = openRelationsList(session);
  ASSERT_NE(relations, 0u);
  // y is 48, which at 16 pixels a line is the top of the line with index 3. The click comes before
  // the picture, so the picture shows its effect.
  send(relations, {.kind = MessageKind::kButtonDown, .point = {30, 3 * 16}});
  const QImage rels = picture(relations, "Relations");
  // Samples the middle of the second row of pixels from the bottom.
  EXPECT_EQ(rels.pixelColor(rels.width() / 2, rels.height() - 2),
            qColour(systemColor(SystemColor::kButtonFace)))
      << "the hint bar along the bottom";
  // The windows go while the database, the navigation and the session they were opened with are
  // still alive.
  destroyWindow(relations);
  destroyWindow(found);
  destroyWindow(list);
  destroyWindow(main);
}

}  // namespace
}  // namespace tav::test
