// What a repaint of the person list costs on the desktop: the window's own
// procedure painting a full window over a full file (1000 people) from the
// display cache, through the real painter onto an image.
#include <benchmark/benchmark.h>

#include <QImage>

#include "check/error_list.h"
#include "editing/editing_state.h"
#include "full_file.h"
#include "platform/file.h"
#include "platform/qt/qt_painter_dc.h"
#include "platform/window.h"
#include "printing/print_job.h"
#include "resources/resource_set.h"
#include "store/database.h"
#include "ui/session.h"
#include "views/person_list.h"
#include "views/person_list_window.h"
#include "window_session.h"

namespace tav {
namespace {

void BM_PaintPersonListWindow(benchmark::State& state) {
  bench::QuietHost host;
  Database db(host);
  db.path = bench::fullFilePath();
  if (db.openFile(0) != 1) {
    state.SkipWithError("the full file did not open");
    return;
  }
  registerPersonListClass();
  bench::WindowSession desk(host, db);
  Session& session = desk.session;
  const WindowHandle w = openPersonList(session);
  // A window as tall as a large screen, in the middle of the file.
  moveWindow(w, 0, 0, 640, 1100);
  pumpMessages();
  send(w, Message::scroll(MessageKind::kVScroll, ScrollRequest::kThumbPosition, 500));
  desk.nav.CurrentPerson = 520;
  const Size client = clientSize(w);
  QImage image(client.cx, client.cy, QImage::Format_RGB32);
  const Message paint{.kind = MessageKind::kPaint, .rect = {0, 0, client.cx, client.cy}};
  {
    qt::ImageDC dc(image);  // the first paint fills the display cache
    Message first = paint;
    first.dc = &dc;
    send(w, first);
  }
  for (auto _ : state) {
    image.fill(Qt::white);
    qt::ImageDC dc(image);
    Message m = paint;
    m.dc = &dc;
    send(w, m);
    benchmark::DoNotOptimize(image.constBits());
  }
  state.counters["height"] = client.cy;
  closePersonList();
  db.closeDatabase();
}
BENCHMARK(BM_PaintPersonListWindow)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tav
