// Composing the paint of a full person-list window over a full file: what
// every repaint of the list costs once the display cache holds the slots.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "full_file.h"
#include "store/database.h"
#include "views/person_list.h"

namespace tav {
namespace {

// The full benchmark file, every person slot in use, opened.
struct FullFile {
  FullFile() : db(host) {
    db.path = bench::fullFilePath();
    if (db.openFile(0) != 1) std::abort();
  }
  ~FullFile() { db.closeDatabase(); }
  bench::QuietHost host;
  Database db;
};

void BM_PaintFullPersonList(benchmark::State& state) {
  FullFile file;
  PersonNavigation nav;
  constexpr int kLineHeight = 16;
  PersonList list(file.db, nav, 7, kLineHeight);
  // 60 lines of people above the hint bar.
  list.resize(600, 62 * kLineHeight);
  list.scroll(ScrollRequest::kThumbPosition, 500);
  nav.CurrentPerson = 520;
  std::size_t lines = list.paint(14).lines.size();  // fills the cache
  for (auto _ : state) {
    ListPaint paint = list.paint(14);
    lines = paint.lines.size();
    benchmark::DoNotOptimize(paint);
  }
  state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_PaintFullPersonList)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tav

BENCHMARK_MAIN();
