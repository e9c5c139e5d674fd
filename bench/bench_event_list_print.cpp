// What the event list's full print costs: every event of a full file (3000
// events, notes on many of them) printed in full to a PDF file by the
// desktop's PDF printer, offscreen.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "full_file.h"
#include "platform/print.h"
#include "printing/print_job.h"
#include "store/database.h"
#include "views/event_list_print.h"

namespace tav {
namespace {

void BM_PrintEventListFullToPdf(benchmark::State& state) {
  bench::QuietHost host;
  Database db(host);
  db.path = bench::fullFilePath();
  if (db.openFile(0) != 1) {
    state.SkipWithError("the full file did not open");
    return;
  }
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / "taviolin-bench-event-list";
  std::filesystem::create_directories(folder);
  setPdfFolder(folder.string());
  PrintJob job;
  std::uintmax_t bytes = 0;
  for (auto _ : state) {
    PrintDevice device(openDefaultPrinter(), db.header.fonts, 100);
    printEventList(device, job, db, standardBorders(device.info()), {true, 1, db.maxEvents + 1});
    state.PauseTiming();
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
      bytes = file.file_size();
      std::filesystem::remove(file.path());
    }
    state.ResumeTiming();
  }
  state.counters["pdf_bytes"] = static_cast<double>(bytes);
  std::filesystem::remove_all(folder);
  db.closeDatabase();
}
BENCHMARK(BM_PrintEventListFullToPdf)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tav
