// The find window's search and the relations list opened on a full file
// (1000 people in one family, 3000 events): the search alone, and a
// person's relations collected, sorted by name and the window made and
// painted for the first time, offscreen.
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
#include "views/find_list.h"
#include "views/person_list.h"
#include "views/relations_window.h"
#include "window_session.h"

namespace tav {
namespace {

// Every slot read and matched; "mary" is in half of the forenames.
void BM_FindPeople(benchmark::State& state) {
  bench::QuietHost host;
  Database db(host);
  db.path = bench::fullFilePath();
  if (db.openFile(0) != 1) {
    state.SkipWithError("the full file did not open");
    return;
  }
  std::size_t found = 0;
  for (auto _ : state) found = findPeople(db, host, "mary").size();
  state.counters["found"] = static_cast<double>(found);
  db.closeDatabase();
}
BENCHMARK(BM_FindPeople)->Unit(benchmark::kMillisecond);

// Everybody is a relation of person 500: a thousand people collected,
// sorted by name, and the first screenful painted.
void BM_RelationsByNameToFirstPaint(benchmark::State& state) {
  bench::QuietHost host;
  Database db(host);
  db.path = bench::fullFilePath();
  if (db.openFile(0) != 1) {
    state.SkipWithError("the full file did not open");
    return;
  }
  registerRelationsClass();
  bench::WindowSession desk(host, db);
  Session& session = desk.session;
  const RelationsChoice choice{500, RelationKind::kRelations, false, RelationOrder::kName};
  QImage image(640, 1000, QImage::Format_RGB32);
  int lines = 0;
  for (auto _ : state) {
    const WindowHandle w = openRelationsWindow(session, choice);
    if (w == 0) {
      state.SkipWithError("the window did not open");
      break;
    }
    const Size client = clientSize(w);
    qt::ImageDC dc(image);
    send(w, {.kind = MessageKind::kPaint, .rect = {0, 0, client.cx, client.cy}, .dc = &dc});
    benchmark::DoNotOptimize(image.constBits());
    state.PauseTiming();
    lines = scrollRange(w, ScrollBar::kVertical).max;
    closeRelationsList();
    state.ResumeTiming();
  }
  state.counters["people"] = lines;
  db.closeDatabase();
}
BENCHMARK(BM_RelationsByNameToFirstPaint)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tav
