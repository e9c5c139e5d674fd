// The descendant chart of the sample family drawn by the real painter with
// the metrics of a real font, at natural size, zoomed out and zoomed in:
// every line must meet its boxes. Set TAV_PICTURE_DIR to keep the pictures
// (the chart alone, and the window as shown) for review.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "charts/chart_zoom.h"
#include "charts/descendant_chart.h"
#include "charts/descendant_chart_window.h"
#include "check/error_list.h"
#include "editing/editing_state.h"
#include "platform/file.h"
#include "platform/gallery.h"
#include "platform/qt/qt_painter_dc.h"
#include "platform/screen.h"
#include "platform/window.h"
#include "printing/print_job.h"
#include "resources/dialogue.h"
#include "resources/resource_set.h"
#include "settings/font_maker.h"
#include "shell/memory_settings.h"
#include "support/family.h"
#include "ui/session.h"
#include "views/person_list.h"

namespace tav::test {
namespace {

// Hands everything to the default procedure: the window of this class exists just to own the chart
// window.
std::intptr_t MAINWNDPROC(WindowHandle window, const Message& message) {
  return defaultWindowProc(window, message);
}

QColor qColour(Color c) {
  return {c.r, c.g, c.b};
}

const char* pictureDir() {
  return std::getenv("TAV_PICTURE_DIR");
}

class DescendantChartPicture : public ::testing::Test {
 protected:
  // The platform variable is set before startWindowSystem because Qt reads it when the application
  // starts. The last argument 0 keeps a value already in the environment, so the tests can still
  // be run on a real screen.
  DescendantChartPicture() {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    int argc = 1;
    char name[] = "charts_ui_tests";
    char* argv[] = {name, nullptr};
    EXPECT_TRUE(startWindowSystem(argc, argv));
    installResources(res::programResources());
    // The database opens a copy in the temporary directory, so nothing done to it reaches the
    // sample file.
    std::filesystem::copy_file(TAV_SAMPLE_KVB, dir.file("FAMILY.KVB"));
    db.path = dir.file("FAMILY.KVB");
    EXPECT_EQ(db.openFile(0), 1);
  }
  // This body runs before the members are destroyed, so the file is closed while its directory
  // still exists.
  ~DescendantChartPicture() override { db.closeDatabase(); }

  TempDir dir;
  RecordingHost host;
  Database db{host};
};

// Paints the part of the chart around its chosen person at `zoom` and looks
// at the pixels where the lines join the boxes.
TEST_F(DescendantChartPicture, LinesMeetTheBoxesAtEveryZoom) {
  // Nodes, their order and their texts do not depend on the zoom and are made once; only the
  // layout is made again for each zoom.
  DescendantChart chart;
  ASSERT_GT(buildDescendantNodes(db, chart, 1, 7), 1);
  orderDescendantEntries(chart);
  descendantBoxTexts(db, chart);
  for (int zoom : {64, 16, 256}) {
    SCOPED_TRACE(zoom);
    QImage image(1400, 900, QImage::Format_RGB32);
    const Color window = systemColor(SystemColor::kWindow);
    image.fill(qColour(window));
    qt::ImageDC dc(image);
    // The font has to be selected before the layout, which is given the same dc that the chart is
    // then painted on.
    dc.selectFont(makeFontDescription(db.header.fonts, 'C', dc.pixelsPerInchY(), zoom));
    ASSERT_TRUE(layoutDescendantChart(host, 0, chart, dc));
    ASSERT_EQ(chart.rows.size(), 7u) << "person 1 has seven generations";
    // Centres the 1400 pixel view on the root but never starts left of the chart: a rootMiddle of
    // 2000 gives 1300, one of 500 gives 0.
    const int left = std::max(0, chart.rootMiddle - 700);
    const Rect view{left, 0, left + 1400, 900};
    paintDescendantChart(chart, dc,
                         {view, -1, chartPenWidth(1, zoom), {window, kBlack, {128, 128, 128}}});
    if (const char* out = pictureDir())
      image.save(QString::fromStdString(std::string(out) + "/DescendantChart-" +
                                        std::to_string(zoom) + ".png"));
    // Takes chart coordinates and turns them into image ones. A point outside the image counts as
    // not black instead of being read.
    const auto black = [&](int x, int y) {
      x -= view.left;
      y -= view.top;
      return x >= 0 && y >= 0 && x < image.width() && y < image.height() &&
             image.pixelColor(x, y) == Qt::black;
    };
    // Joints outside the view, or within two pixels of its edges, are skipped because their lines
    // may be cut off there.
    const auto inside = [&](int x, int y) {
      return x > view.left + 2 && x < view.right - 2 && y < view.bottom - 2;
    };
    int joints = 0;
    for (std::size_t k = 0; k < chart.entries.size(); ++k) {
      const BoxLayout& b = chart.boxes[k];
      const int up = b.x + b.upLink;
      // upLink is measured from the left edge of the box, and an entry without a positive one is
      // not tested for an up line.
      if (b.upLink > 0 && inside(up, b.y)) {
        // One pixel above the box proves the line touches it; one line height above proves it
        // reaches the bar.
        EXPECT_TRUE(black(up, b.y - 1)) << "up line of entry " << k << " reaches its box";
        EXPECT_TRUE(black(up, b.y - chart.lh)) << "up line of entry " << k << " meets the bar";
        ++joints;
      }
      const int hang = b.x + b.downLink;
      // Only entries with a child have a down line. Its bar is looked for four line heights below
      // the top of the box, not below its bottom.
      if (chart.entries[k].firstChild >= 0 && inside(hang, b.y + 4 * chart.lh)) {
        EXPECT_TRUE(black(hang, b.y + b.height)) << "down line of entry " << k << " leaves its box";
        EXPECT_TRUE(black(hang, b.y + 4 * chart.lh))
            << "down line of entry " << k << " meets the bar";
      }
    }
    // Without this the test would pass when no up line fell inside the view.
    EXPECT_GT(joints, 0);
  }
}

// The window as the user sees it at the three zooms, for review.
TEST_F(DescendantChartPicture, TheWindowAtThreeZooms) {
  registerClass({.name = "PictureOwner", .procedure = MAINWNDPROC});
  registerDescendantChartClass();
  const WindowHandle main = createWindow({.className = "PictureOwner", .style = kVisible});
  PersonNavigation nav;
  MemorySettings settings;
  ErrorList errors;
  EditingState editing;
  PrintJob printing;
  Session session{host, hostFileSystem(), settings, db, nav, errors, editing, printing, main};
  ASSERT_EQ(openDescendantChart(session, main, 1), 1);
  const WindowHandle w = descendantChartWindow();
  moveWindow(w, 0, 0, 1200, 800);
  pumpMessages();
  // The same window is taken through all three zooms, so the commands are relative: two halvings
  // lead from 64 to 16, then four doublings from 16 to 256. The first round sends none.
  for (int zoom : {64, 16, 256}) {
    if (zoom == 16)
      for (int i = 0; i < 2; ++i) send(w, Message::command(CMD_ZOOM_OUT));
    if (zoom == 256)
      for (int i = 0; i < 4; ++i) send(w, Message::command(CMD_ZOOM_IN));
    // Handles the messages still waiting, so that the picture is rendered from a window that is up
    // to date.
    pumpMessages();
    if (const char* out = pictureDir()) {
      EXPECT_TRUE(renderWindow(out, "Familytree-" + std::to_string(zoom), w));
    }
  }
  EXPECT_TRUE(host.messages.empty());
  destroyWindow(w);
  destroyWindow(main);
}

}  // namespace
}  // namespace tav::test
