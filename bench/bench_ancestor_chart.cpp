// What the ancestor chart costs on the desktop: opening the deepest chart
// the setting allows (seven generations, every ancestor recorded) and a
// full repaint of its window through the real painter onto an image.
#include <benchmark/benchmark.h>

#include <QImage>
#include <string>
#include <vector>

#include "charts/ancestor_window.h"
#include "charts/large_tree.h"
#include "check/error_list.h"
#include "editing/editing_state.h"
#include "full_file.h"
#include "platform/file.h"
#include "platform/qt/qt_painter_dc.h"
#include "platform/window.h"
#include "printing/print_job.h"
#include "resources/resource_set.h"
#include "support/family.h"
#include "ui/session.h"
#include "views/person_list.h"
#include "window_session.h"

namespace tav {
namespace {

struct Chart {
  Chart() {
    kim = test::addSevenGenerations(f);
    registerAncestorChartClass();
  }
  ~Chart() { closeAncestorChart(); }
  test::Family f{200, 300, "Seven generations"};
  bench::QuietHost host;
  bench::WindowSession windows{host, f.db};
  Session& session = windows.session;
  WindowHandle main = windows.main();
  int kim = 0;
};

void BM_OpenAncestorChart(benchmark::State& state) {
  Chart chart;
  for (auto _ : state) {
    const WindowHandle w = openAncestorChart(chart.session, chart.main, chart.kim);
    if (w == 0) {
      state.SkipWithError("the chart did not open");
      return;
    }
    benchmark::DoNotOptimize(w);
  }
}
BENCHMARK(BM_OpenAncestorChart)->Unit(benchmark::kMillisecond);

// A window as large as a large screen, the middle of the pedigree in view.
void BM_PaintAncestorChart(benchmark::State& state) {
  Chart chart;
  const WindowHandle w = openAncestorChart(chart.session, chart.main, chart.kim);
  if (w == 0) {
    state.SkipWithError("the chart did not open");
    return;
  }
  moveWindow(w, 0, 0, 1900, 1100);
  pumpMessages();
  const Size client = clientSize(w);
  QImage image(client.cx, client.cy, QImage::Format_RGB32);
  const Message paint{.kind = MessageKind::kPaint, .rect = {0, 0, client.cx, client.cy}};
  for (auto _ : state) {
    image.fill(Qt::white);
    qt::ImageDC dc(image);
    Message m = paint;
    m.dc = &dc;
    send(w, m);
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_PaintAncestorChart)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tav
