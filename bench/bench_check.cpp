// The data check at the full level and the integrity check over the full
// file of bench/full_file.h: 1000 people, 3000 events, notes on a third.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "check/data_check.h"
#include "check/integrity_check.h"
#include "full_file.h"
#include "store/database.h"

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

}  // namespace
}  // namespace tav::bench

BENCHMARK_MAIN();
