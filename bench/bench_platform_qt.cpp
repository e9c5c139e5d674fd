// What painting costs through the platform layer: a screenful of list lines
// through the painter DC, and the whole repaint of a window by its procedure.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <string>

#include "platform/qt/qt_painter_dc.h"
#include "platform/window.h"

namespace {

constexpr int kLines = 50;

// Fifty list lines as the list windows draw them: refno, name, years, every
// fifth one highlighted.
void paintLines(tav::DC& dc) {
  dc.selectFont({.height = -13, .weight = 700, .face = "DejaVu Serif"});
  const int lh = dc.textMetrics().lineHeight();
  for (int i = 0; i < kLines; ++i) {
    const bool highlighted = i % 5 == 0;
    dc.setTextColor(highlighted ? tav::kWhite : tav::kBlack);
    dc.setBackgroundColor(highlighted ? tav::kBlack : tav::kWhite);
    const std::string text =
        std::to_string(1000 + i).substr(1) + "    Smith, Ann Elizabeth  (1900-1975)";
    dc.textOut(8, (i + 1) * lh, text);
  }
}

void BM_PaintLinesOnImage(benchmark::State& state) {
  QImage image(560, 900, QImage::Format_RGB32);
  for (auto _ : state) {
    image.fill(Qt::white);
    tav::qt::ImageDC dc(image);
    paintLines(dc);
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_PaintLinesOnImage)->Unit(benchmark::kMicrosecond);

std::intptr_t LINESWNDPROC(tav::WindowHandle window, const tav::Message& message) {
  if (message.kind == tav::MessageKind::kPaint) paintLines(*message.dc);
  return tav::defaultWindowProc(window, message);
}

void BM_RepaintWindow(benchmark::State& state) {
  tav::registerClass({"BenchLines", LINESWNDPROC});
  const tav::WindowHandle w = tav::createWindow(
      {.className = "BenchLines", .style = tav::kVisible | tav::kVScrollBar, .cx = 560, .cy = 900});
  tav::pumpMessages();
  for (auto _ : state) {
    tav::invalidate(w);
    tav::updateWindow(w);
  }
  tav::destroyWindow(w);
}
BENCHMARK(BM_RepaintWindow)->Unit(benchmark::kMicrosecond);

}  // namespace
