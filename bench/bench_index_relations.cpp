// The index and the direct relations window on a full file (1000 people,
// 3000 events), offscreen through the real painter: the everybody index
// with children, sorted, built and its first screen shown; a repaint of a
// tall index window; the direct relations window of the person with the
// most relatives, opened, painted and closed; and an index that runs to its
// 32,767-line limit in a file whose family loops.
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
#include "settings/font_maker.h"
#include "store/database.h"
#include "support/family.h"
#include "ui/session.h"
#include "views/direct_relations.h"
#include "views/direct_relations_window.h"
#include "views/person_index.h"
#include "views/person_list.h"
#include "window_session.h"

namespace tav {
namespace {

bool openFull(Database& db, benchmark::State& state) {
  db.path = bench::fullFilePath();
  if (db.openFile(0) == 1) return true;
  state.SkipWithError("the full file did not open");
  return false;
}

// The index's view of a window `height` pixels tall on `image`.
IndexView viewOn(Database& db, QImage& image, int height) {
  qt::ImageDC dc(image);
  IndexView v;
  v.font = makeFontDescription(db.header.fonts, 'S', dc.pixelsPerInchY(), kZoomUnity);
  v.heading = makeFontDescription(db.header.fonts, 'Z', dc.pixelsPerInchY(), kZoomUnity);
  dc.selectFont(v.font);
  const TextMetrics m = dc.textMetrics();
  v.cw = m.averageCharWidth;
  v.lh = m.lineHeight();
  dc.selectFont(v.heading);
  v.hh = dc.textMetrics().lineHeight();
  v.width = image.width();
  v.height = height;
  return v;
}

void BM_EverybodyIndexSortedBuiltAndShown(benchmark::State& state) {
  bench::QuietHost host;
  Database db(host);
  if (!openFull(db, state)) return;
  QImage image(720, 1000, QImage::Format_RGB32);
  const IndexView v = viewOn(db, image, 1000);
  int lines = 0;
  for (auto _ : state) {
    PersonIndex index;
    buildPersonIndex(db, host, 0, IndexScope::kEverybody, IndexShow::kChildren, true, -1, index);
    qt::ImageDC dc(image);
    benchmark::DoNotOptimize(paintIndex(dc, db, index, v));
    lines = index.totalLines();
  }
  state.counters["lines"] = lines;
  db.closeDatabase();
}
BENCHMARK(BM_EverybodyIndexSortedBuiltAndShown)->Unit(benchmark::kMillisecond);

void BM_TallIndexRepaint(benchmark::State& state) {
  bench::QuietHost host;
  Database db(host);
  if (!openFull(db, state)) return;
  PersonIndex index;
  buildPersonIndex(db, host, 0, IndexScope::kEverybody, IndexShow::kChildren, true, -1, index);
  QImage image(720, 1100, QImage::Format_RGB32);
  IndexView v = viewOn(db, image, 1100);
  v.top = index.totalLines() / 2;
  std::size_t regions = 0;
  for (auto _ : state) {
    image.fill(Qt::white);
    qt::ImageDC dc(image);
    regions = paintIndex(dc, db, index, v).size();
  }
  state.counters["regions"] = static_cast<double>(regions);
  db.closeDatabase();
}
BENCHMARK(BM_TallIndexRepaint)->Unit(benchmark::kMicrosecond);

// The person with the most spouses, children and siblings together.
int fullestPerson(Database& db) {
  int best = 1;
  std::size_t most = 0;
  for (int refno = 1; refno <= db.maxPeople; ++refno) {
    DirectRelatives r;
    if (db.personFree(refno) || !collectDirectRelatives(db, refno, r)) continue;
    const std::size_t n = r.spouses.size() + r.children.size() + r.siblings.size();
    if (n > most) most = n, best = refno;
  }
  return best;
}

void BM_FullestDirectRelationsWindow(benchmark::State& state) {
  bench::QuietHost host;
  Database db(host);
  if (!openFull(db, state)) return;
  registerDirectRelationsClasses();
  bench::WindowSession desk(host, db);
  Session& session = desk.session;
  const WindowHandle main = desk.main();
  const int person = fullestPerson(db);
  DirectRelatives r;
  collectDirectRelatives(db, person, r);
  for (auto _ : state) {
    const WindowHandle w = openDirectRelations(session, main, person, 1);
    const Size client = clientSize(w);
    QImage image(std::max(client.cx, 1), std::max(client.cy, 1), QImage::Format_RGB32);
    qt::ImageDC dc(image);
    send(w, {.kind = MessageKind::kPaint, .rect = {0, 0, client.cx, client.cy}, .dc = &dc});
    closeDirectRelations();
  }
  state.counters["relatives"] =
      static_cast<double>(r.spouses.size() + r.children.size() + r.siblings.size());
  db.closeDatabase();
}
BENCHMARK(BM_FullestDirectRelationsWindow)->Unit(benchmark::kMillisecond);

// Two people recorded as each other's parent: the descendants come round
// again and again until the index stops at its line limit.
void BM_IndexToTheLineLimit(benchmark::State& state) {
  test::Family f(1000, 3000);
  const int p = f.person("Loop", "P");
  const int q = f.person("Loop", "Q").parents(p, -1);
  test::PersonRef(f, p).parents(q, -1);
  for (auto _ : state) {
    PersonIndex index;
    benchmark::DoNotOptimize(buildPersonIndex(f.db, f.host, 0, IndexScope::kDescendants,
                                              IndexShow::kChildren, false, p, index));
  }
  state.counters["messages"] = static_cast<double>(f.host.messages.size());
}
BENCHMARK(BM_IndexToTheLineLimit)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tav
