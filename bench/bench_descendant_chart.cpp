// What the largest descendant chart costs: 499 nodes (the most the chart
// holds) collected, ordered, named and laid out in the real chart font, and
// a full repaint of its window through the window's own procedure.
#include <benchmark/benchmark.h>

#include <QImage>
#include <memory>
#include <string>

#include "charts/descendant_chart.h"
#include "charts/descendant_chart_window.h"
#include "charts/large_tree.h"
#include "check/error_list.h"
#include "editing/editing_state.h"
#include "platform/file.h"
#include "platform/qt/qt_painter_dc.h"
#include "platform/window.h"
#include "printing/print_job.h"
#include "resources/resource_set.h"
#include "settings/font_maker.h"
#include "support/family.h"
#include "ui/session.h"
#include "views/person_list.h"
#include "window_session.h"

namespace tav {
namespace {

// The largest tree the chart holds: 499 nodes in four generations.
test::Family& fullTree() {
  // Built on the first call and then shared by both benchmarks, so building the tree stays outside
  // their timed loops.
  static std::unique_ptr<test::Family> family = [] {
    auto f = std::make_unique<test::Family>(1000, 3000, "Largest tree");
    test::addLargeTree(*f, kMostDescendantNodes - 401);
    return f;
  }();
  return *family;
}

void BM_BuildAndLayOutLargestDescendantChart(benchmark::State& state) {
  test::Family& f = fullTree();
  // Layout takes its text measures from a device context, so a tiny image is enough: its pixels
  // are never looked at.
  QImage image(16, 16, QImage::Format_RGB32);
  qt::ImageDC dc(image);
  dc.selectFont(makeFontDescription(f.db.header.fonts, 'C', dc.pixelsPerInchY(), kZoomUnity));
  // One chart serves every round, so each build starts from the filled chart of the round before.
  DescendantChart chart;
  for (auto _ : state) {
    // Person 1 is the root and 4 the number of generations. Any count other than the full 499 ends
    // the run, so a smaller tree is never timed as the largest.
    if (buildDescendantNodes(f.db, chart, 1, 4) != kMostDescendantNodes) {
      state.SkipWithError("the tree is not the largest the chart holds");
      return;
    }
    // The order matters: the steps share the chart, and the layout comes last because it needs the
    // ordered entries and their texts.
    orderDescendantEntries(chart);
    descendantBoxTexts(f.db, chart);
    layoutDescendantChart(f.host, 0, chart, dc);
    benchmark::DoNotOptimize(chart.width);
  }
  state.counters["sweeps"] = chart.sweeps;
}
BENCHMARK(BM_BuildAndLayOutLargestDescendantChart)->Unit(benchmark::kMillisecond);

void BM_PaintDescendantChartWindow(benchmark::State& state) {
  test::Family& f = fullTree();
  registerDescendantChartClass();
  bench::WindowSession desk(f.host, f.db);
  Session& session = desk.session;
  const WindowHandle main = desk.main();
  if (openDescendantChart(session, main, 1) != 1) {
    state.SkipWithError("the chart did not open");
    return;
  }
  const WindowHandle w = descendantChartWindow();
  moveWindow(w, 0, 0, 1600, 1000);
  // Handles what the move has queued before the client size is read, since the image and the paint
  // rectangle are both made from it.
  pumpMessages();
  const Size client = clientSize(w);
  QImage image(client.cx, client.cy, QImage::Format_RGB32);
  const Message paint{.kind = MessageKind::kPaint, .rect = {0, 0, client.cx, client.cy}};
  for (auto _ : state) {
    image.fill(Qt::white);
    qt::ImageDC dc(image);
    // The template has no device context; each round's copy points to that round's own, which ends
    // with the round.
    Message m = paint;
    m.dc = &dc;
    send(w, m);
    benchmark::DoNotOptimize(image.constBits());
  }
  // Closed here, while the session the window was opened on still exists.
  closeDescendantChart();
}
BENCHMARK(BM_PaintDescendantChartWindow)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tav
