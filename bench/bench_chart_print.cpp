// What a chart's print-out costs: the deepest pedigree (seven generations)
// and the largest descendant tree (499 nodes), each at the size that cuts it
// into about twenty sheets, printed by the desktop's PDF printer to a file,
// offscreen: measuring and laying out in the printer's font, every sheet,
// and writing the PDF.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "charts/chart_print.h"
#include "charts/large_tree.h"
#include "platform/print.h"
#include "printing/print_job.h"
#include "support/family.h"

namespace tav {
namespace {

constexpr int kSheetsWanted = 20;

std::string pdfPath(const char* name) {
  return (std::filesystem::temp_directory_path() / name).string();
}

// The sheets a chart of `extent` needs with the standard settings.
std::int64_t sheetsFor(PrintDevice& device, const ChartPrintSettings& settings,
                       ChartExtent extent) {
  const ChartSheet s = measureChartSheet(device.dc(), device.fonts(), device.info(), settings);
  return ((extent.width + s.width - 1) / s.width) * ((extent.height + s.height - 1) / s.height);
}

// The smallest size from 5 percent on at which the chart takes at least
// kSheetsWanted sheets; `extentAt` measures the chart on a device.
int percentForSheets(test::Family& f, const std::function<ChartExtent(PrintDevice&)>& extentAt) {
  for (int percent = 5; percent <= 999; ++percent) {
    PrintDevice device(openPdfPrinter(pdfPath("taviolin-bench-probe.pdf")), f.db.header.fonts,
                       percent);
    ChartPrintSettings settings;
    settings.percent = percent;
    settings.borders = chartBorders({}, device.info());
    device.dc().selectFont(device.fonts().chart);
    if (sheetsFor(device, settings, extentAt(device)) >= kSheetsWanted) return percent;
  }
  return 999;
}

using PrintSheets = std::function<int(PrintDevice&, PrintJob&, const ChartPrintSettings&)>;

void printToPdf(benchmark::State& state, test::Family& f, int percent, const char* file,
                const PrintSheets& print) {
  const std::string path = pdfPath(file);
  PrintJob job;
  int sheets = 0;
  for (auto _ : state) {
    PrintDevice device(openPdfPrinter(path), f.db.header.fonts, percent);
    ChartPrintSettings settings;
    settings.percent = percent;
    settings.borders = chartBorders({}, device.info());
    sheets = print(device, job, settings);
    if (sheets == 0) {
      state.SkipWithError("nothing was printed");
      return;
    }
  }
  state.counters["sheets"] = sheets;
  state.counters["percent"] = percent;
  state.counters["pdf_bytes"] = static_cast<double>(std::filesystem::file_size(path));
  std::filesystem::remove(path);
}

void BM_PrintSevenGenerationAncestorChartToPdf(benchmark::State& state) {
  test::Family f(200, 400, "Deepest pedigree");
  const int kim = test::addSevenGenerations(f);
  AncestorList list;
  {
    PrintDevice device(openPdfPrinter(pdfPath("taviolin-bench-probe.pdf")), f.db.header.fonts, 100);
    device.dc().selectFont(device.fonts().chart);
    if (!makeAncestorChart(f.db, f.host, 0, device.dc(), kim, 7, list)) {
      state.SkipWithError("no chart");
      return;
    }
  }
  const int percent = percentForSheets(f, [&](PrintDevice& device) {
    AncestorList measured = list;
    measureAncestorList(measured, device.dc());
    return ancestorChartExtent(ancestorGeometry(device.dc(), measured.maxText, measured.deepest));
  });
  printToPdf(state, f, percent, "taviolin-bench-ancestor.pdf",
             [&](PrintDevice& device, PrintJob& job, const ChartPrintSettings& settings) {
               return printAncestorSheets(device, job, f.db, list, settings);
             });
}
BENCHMARK(BM_PrintSevenGenerationAncestorChartToPdf)->Unit(benchmark::kMillisecond);

void BM_PrintLargestDescendantChartToPdf(benchmark::State& state) {
  test::Family f(1000, 3000, "Largest tree");
  const int root = test::addLargeTree(f, kMostDescendantNodes - 401);
  DescendantChart chart;
  if (!collectDescendantChart(f.db, f.host, 0, root, 4, chart)) {
    state.SkipWithError("no chart");
    return;
  }
  const int percent = percentForSheets(f, [&](PrintDevice& device) {
    DescendantChart laidOut = chart;
    layoutDescendantChart(f.host, 0, laidOut, device.dc());
    return ChartExtent{laidOut.width, laidOut.height};
  });
  printToPdf(state, f, percent, "taviolin-bench-descendant.pdf",
             [&](PrintDevice& device, PrintJob& job, const ChartPrintSettings& settings) {
               return printDescendantSheets(device, job, f.db, chart, settings);
             });
}
BENCHMARK(BM_PrintLargestDescendantChartToPdf)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tav
