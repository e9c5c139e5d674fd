// The main() of the benchmarks that paint: the window system on Qt's
// offscreen platform, so that they run without a display.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "platform/window.h"

int main(int argc, char** argv) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  if (!tav::startWindowSystem(argc, argv)) return 1;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
