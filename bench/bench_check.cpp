// The data check at the full level and the integrity check over the full
// file of bench/full_file.h: 1000 people, 3000 events, notes on a third.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

#include "check/data_check.h"
#include "check/integrity_check.h"
#include "full_file.h"
#include "store/database.h"
#include "store/person_text.h"
#include "write_count.h"

namespace tav::bench {
namespace {

// The full file that every benchmark of the store and the engines uses,
// opened once.
Database& fullFile() {
  static QuietHost host;
  static Database* db = [] {
    auto* d = new Database(host);
    d->path = fullFilePath();
    if (d->openFile(0) != 1) std::abort();
    return d;
  }();
  return *db;
}

void BM_DataCheckFull(benchmark::State& state) {
  Database& db = fullFile();
  auto reports = std::make_unique<ErrorList>();
  for (auto _ : state) {
    reports->clear();
    benchmark::DoNotOptimize(dataCheck(db, CheckLevel::kFull, *reports));
  }
  state.counters["reports"] = reports->count();
}
BENCHMARK(BM_DataCheckFull)->Unit(benchmark::kMillisecond);

void BM_IntegrityCheck(benchmark::State& state) {
  Database& db = fullFile();
  auto reports = std::make_unique<ErrorList>();
  const bool correcting = state.range(0) != 0;
  for (auto _ : state) {
    reports->clear();
    benchmark::DoNotOptimize(integrityCheck(db, correcting, *reports));
  }
  state.counters["reports"] = reports->count();
}
BENCHMARK(BM_IntegrityCheck)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A file of the largest size with ten people in it, each with a birth: the
// data check reads every slot, and the free ones are left as they are.
std::string sparseFile() {
  const std::string path =
      (std::filesystem::temp_directory_path() / "taviolin-bench-sparse.kvb").string();
  QuietHost host;
  Database db(host);
  prepareNewHeader(db, "Sparse", kMaxPeople, kMaxEvents);
  db.path = path;
  if (db.createDatabase(0) == 0 || db.allocateTables(0) == false || db.buildTables() == 0) {
    std::abort();
  }
  for (int r = 1; r <= kMaxPeople; r += kMaxPeople / 10) {
    std::memset(&db.PersonBuffer, 0, sizeof db.PersonBuffer);
    db.PersonBuffer.refno = static_cast<Refno>(r);
    setField(db.PersonBuffer.surname, "Sparse");
    db.PersonBuffer.sex = 'F';
    db.PersonBuffer.notes = -1;
    db.adjustUsedPeople(1);
    if (db.writePerson(r, false) == 0 || db.createEvent(kEventBirth, r) < 0) std::abort();
  }
  db.closeDatabase();
  return path;
}

void BM_DataCheckSparse(benchmark::State& state) {
  const std::string path = sparseFile();
  QuietHost host;
  auto reports = std::make_unique<ErrorList>();
  {
    const SyncsSkipped skipped;
    Database db(host);
    db.path = path;
    if (db.openFile(0) != 1) std::abort();
    for (auto _ : state) {
      reports->clear();
      benchmark::DoNotOptimize(dataCheck(db, CheckLevel::kFull, *reports));
    }
    db.closeDatabase();
  }
  CountingFileSystem files;
  Database counted(host, files);
  counted.path = path;
  if (counted.openFile(0) != 1) std::abort();
  reports->clear();
  dataCheck(counted, CheckLevel::kFull, *reports);
  counted.closeDatabase();
  reportWrites(state, files);
  state.counters["reports"] = reports->count();
  std::filesystem::remove(path);
}
BENCHMARK(BM_DataCheckSparse)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tav::bench

BENCHMARK_MAIN();
