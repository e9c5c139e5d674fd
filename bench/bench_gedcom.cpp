// GEDCOM import of a generated file into an empty full-size data file, and
// export of a full file.
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "generated_gedcom.h"
#include "interchange/gedcom_export.h"
#include "interchange/gedcom_import.h"
#include "store/person_text.h"
#include "support/family.h"
#include "write_count.h"

namespace tav {
namespace {

// The writes of one import, counted.
void countImportWrites(benchmark::State& state, const std::string& empty, const std::string& data,
                       const std::string& gedcom) {
  bench::writeFile(data, empty);
  test::RecordingHost host;
  bench::CountingFileSystem files;
  Database db(host, files);
  db.path = data;
  if (db.openFile(0) != 1) std::abort();
  GedcomImportRequest request;
  request.path = gedcom;
  if (!importGedcom(db, request).finished) std::abort();
  db.closeDatabase();
  bench::reportWrites(state, files);
}

// Into an empty full-size file, the syncs left out (BM_SyncFullFile of
// bench_store measures one).
void BM_ImportIntoEmptyFullFile(benchmark::State& state) {
  test::TempDir dir;
  const std::string empty = bench::emptyFullFile(dir);
  const std::string gedcom = dir.file("IN.GED");
  bench::writeFile(gedcom, bench::generatedGedcom(state.range(0) != 0));
  const std::string data = dir.file("FAMILY.KVB");
  int imported = 0;
  const bench::SyncsSkipped skipped;
  for (auto _ : state) {
    state.PauseTiming();
    bench::writeFile(data, empty);
    test::RecordingHost host;
    Database db(host);
    db.path = data;
    if (db.openFile(0) != 1) std::abort();
    GedcomImportRequest request;
    request.path = gedcom;
    state.ResumeTiming();
    const GedcomImportResult r = importGedcom(db, request);
    state.PauseTiming();
    if (!r.finished || !host.messages.empty()) std::abort();
    imported = r.individuals;
    db.closeDatabase();
    state.ResumeTiming();
  }
  state.counters["individuals"] = imported;
  countImportWrites(state, empty, data, gedcom);
}
// 0: the ASCII file; 1: the realistic UTF-8 one.
BENCHMARK(BM_ImportIntoEmptyFullFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ExportFullFile(benchmark::State& state) {
  test::TempDir dir;
  bench::writeFile(dir.file("FAMILY.KVB"), bench::emptyFullFile(dir));
  bench::writeFile(dir.file("IN.GED"), bench::generatedGedcom());
  test::RecordingHost host;
  Database db(host);
  db.path = dir.file("FAMILY.KVB");
  if (db.openFile(0) != 1) std::abort();
  GedcomImportRequest in;
  in.path = dir.file("IN.GED");
  if (!importGedcom(db, in).finished) std::abort();
  // The import leaves the last slot free: fill it so that all 1000 go out.
  std::memset(&db.PersonBuffer, 0, sizeof db.PersonBuffer);
  db.PersonBuffer.refno = kMaxPeople;
  setField(db.PersonBuffer.surname, "Last");
  db.PersonBuffer.notes = -1;
  ++db.usedPeople;
  if (db.writePerson(kMaxPeople, false) == 0) std::abort();
  GedcomExportRequest out;
  out.path = dir.file("OUT.GED");
  int written = 0;
  for (auto _ : state) {
    const GedcomExportResult r = exportGedcom(db, out);
    if (!r.finished) std::abort();
    written = r.individuals;
  }
  state.counters["individuals"] = written;
  db.closeDatabase();
}
BENCHMARK(BM_ExportFullFile)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tav

BENCHMARK_MAIN();
