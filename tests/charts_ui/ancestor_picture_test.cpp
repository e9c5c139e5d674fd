// The ancestor chart of the sample family drawn by the real painter onto an
// image, with the metrics of a real font, at three zooms: the look a user
// gets. Set TAV_PICTURE_DIR to keep the pictures (Ancestor<zoom>.png).
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "charts/ancestor_chart.h"
#include "charts/ancestor_window.h"
#include "check/error_list.h"
#include "editing/editing_state.h"
#include "platform/qt/qt_painter_dc.h"
#include "platform/screen.h"
#include "platform/window.h"
#include "printing/print_job.h"
#include "resources/dialogue.h"
#include "resources/resource_set.h"
#include "settings/font_maker.h"
#include "shell/memory_settings.h"
#include "support/family.h"
#include "support/ui_session.h"
#include "ui/session.h"
#include "views/person_list.h"

namespace tav::test {
namespace {

std::intptr_t MAINWNDPROC(WindowHandle window, const Message& message) {
  return defaultWindowProc(window, message);
}

QColor qColour(Color c) {
  return {c.r, c.g, c.b};
}

// The person of the sample with the most recorded ancestors.
int deepestPedigree(Database& db) {
  int best = 0, most = 0;
  QImage scratch(10, 10, QImage::Format_RGB32);
  qt::ImageDC dc(scratch);
  for (int refno = 1; refno <= db.maxPeople; ++refno) {
    if (!db.validPerson(refno) || db.personFree(refno)) continue;
    AncestorList list;
    const int count = buildAncestorList(db, dc, refno, 7, list);
    if (count > most) {
      most = count;
      best = refno;
    }
  }
  return best;
}

TEST(AncestorPicture, LinesMeetTheBoxesAtEveryZoom) {
  UiSession ui;
  TempDir dir;
  const std::string path = dir.file("FAMILY.KVB");
  std::filesystem::copy_file(TAV_SAMPLE_KVB, path);
  RecordingHost host;
  Database db(host);
  db.path = path;
  ASSERT_EQ(db.openFile(0), 1);
  installResources(res::programResources());
  registerClass({.name = "PictureMain", .procedure = MAINWNDPROC});
  registerAncestorChartClass();
  const WindowHandle main = createWindow({.className = "PictureMain", .style = kVisible});
  PersonNavigation nav;
  MemorySettings settings;
  ErrorList errors;
  EditingState editing;
  PrintJob printing;
  Session session{ui.host(), hostFileSystem(), settings, db, nav, errors, editing, printing, main};
  const int chosen = deepestPedigree(db);
  ASSERT_GT(chosen, 0);
  AncestorList shown;
  {
    QImage scratch(10, 10, QImage::Format_RGB32);
    qt::ImageDC dc(scratch);
    buildAncestorList(db, dc, chosen, ancestorGenerations(db.header.ancestorGenerations), shown);
  }
  const int deepest = shown.deepest;
  const WindowHandle w = openAncestorChart(session, main, chosen);
  ASSERT_NE(w, 0u);
  moveWindow(w, 0, 0, 900, 700);
  pumpMessages();
  const Size client = clientSize(w);
  // From natural size out to 16 (a quarter), then in to 256 (four times).
  const struct { int zoom, outSteps, inSteps; } zooms[] = {{64, 0, 0}, {16, 2, 0}, {256, 0, 4}};
  for (const auto& z : zooms) {
    for (int i = 0; i < z.outSteps; ++i) send(w, Message::command(CMD_ZOOM_OUT));
    for (int i = 0; i < z.inSteps; ++i) send(w, Message::command(CMD_ZOOM_IN));
    QImage scratch(10, 10, QImage::Format_RGB32);
    qt::ImageDC measure(scratch);
    measure.selectFont(makeFontDescription(db.header.fonts, 'C', measure.pixelsPerInchY(), z.zoom));
    const AncestorGeometry g = ancestorGeometry(measure, 0, deepest);
    // The chosen person's line in the middle of the view.
    const int v = std::max(0, 4 * (ancestorSlot(g, 0, 0, 0, 0).baseLine - client.cy / 2) / g.T);
    const AncestorSlot at = ancestorSlot(g, 0, 0, 0, v);
    send(w, Message::scroll(MessageKind::kVScroll, ScrollRequest::kThumbPosition, v));
    QImage image(client.cx, client.cy, QImage::Format_RGB32);
    image.fill(qColour(systemColor(SystemColor::kWindow)));
    {
      qt::ImageDC dc(image);
      send(w, {.kind = MessageKind::kPaint, .rect = {0, 0, client.cx, client.cy}, .dc = &dc});
    }
    if (const char* out = std::getenv("TAV_PICTURE_DIR"))
      image.save(
          QString::fromStdString(std::string(out) + "/Ancestor" + std::to_string(z.zoom) + ".png"));
    // The chosen person's line runs from its box's left edge to the
    // bracket, and the bracket from the father's line to the mother's,
    // each of which runs on to the right.
    const auto dark = [&](int x, int y) {
      return x >= 0 && y >= 0 && x < client.cx && y < client.cy && qGray(image.pixel(x, y)) < 128;
    };
    int corner = at.x;
    while (dark(corner + 1, at.baseLine)) ++corner;
    EXPECT_GT(corner - at.x, 4 * g.cw) << "zoom " << z.zoom << ": the line under the box";
    const int top = at.baseLine - at.slotHeight / 4;
    const int bottom = at.baseLine + at.slotHeight / 4;
    for (int y = std::max(top, 0); y <= std::min(bottom, client.cy - 1); ++y)
      ASSERT_TRUE(dark(corner, y)) << "zoom " << z.zoom << ": the bracket at " << y;
    for (int y : {top, bottom}) {
      if (y < 0 || y >= client.cy) continue;
      EXPECT_TRUE(dark(corner + 2 * g.cw, y)) << "zoom " << z.zoom << " at " << y;
    }
  }
  destroyWindow(w);
  destroyWindow(main);
}

}  // namespace
}  // namespace tav::test
