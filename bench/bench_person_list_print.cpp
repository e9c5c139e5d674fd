// The person list's full print over a full file (1000 people, notes on a
// third of them): into the tests' recording printer, which measures every
// text as the print-out asks and keeps each page, and to a PDF file through
// Qt's printing, fonts measured and pages written as on the desktop.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "full_file.h"
#include "platform/print.h"
#include "printing/print_job.h"
#include "printing/printer.h"
#include "store/database.h"
#include "support/recording_printer.h"
#include "views/person_list_print.h"

namespace tav {
namespace {

PersonListPrintOptions fullPrint(const Database& db) {
  PersonListPrintOptions o;
  o.full = true;
  o.last = db.maxPeople;
  return o;
}

// Opens the full file; false (and the benchmark skipped) when it does not.
bool openFull(benchmark::State& state, Database& db) {
  db.path = bench::fullFilePath();
  if (db.openFile(0) == 1) return true;
  state.SkipWithError("the full file did not open");
  return false;
}

void printInto(benchmark::State& state, Database& db,
               const std::function<std::unique_ptr<Printer>()>& open) {
  int pages = 0;
  for (auto _ : state) {
    PrintDevice device(open(), db.header.fonts, 100);
    PrintJob job;
    pages = printPersonList(device, job, db, fullPrint(db), standardBorders(device.info(), true));
    if (pages == 0) return state.SkipWithError("nothing was printed");
  }
  state.counters["pages"] = pages;
}

void BM_PersonListFullPrintIntoRecordingPrinter(benchmark::State& state) {
  bench::QuietHost host;
  Database db(host);
  if (!openFull(state, db)) return;
  test::RecordingPrinter printer;
  printInto(state, db, [&printer] {
    printer.documents.clear();
    return openDefaultPrinter();
  });
}
BENCHMARK(BM_PersonListFullPrintIntoRecordingPrinter)->Unit(benchmark::kMillisecond);

void BM_PersonListFullPrintToPdf(benchmark::State& state) {
  bench::QuietHost host;
  Database db(host);
  if (!openFull(state, db)) return;
  const std::filesystem::path pdf =
      std::filesystem::temp_directory_path() / "bench_person_list.pdf";
  printInto(state, db, [&pdf] { return openPdfPrinter(pdf.string()); });
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(pdf));
  std::filesystem::remove(pdf);
}
BENCHMARK(BM_PersonListFullPrintToPdf)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tav
