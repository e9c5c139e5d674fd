// The data store on a full file: opening, the list lines, relative sets, sorts.
#include <benchmark/benchmark.h>

#include "full_file.h"
#include "store/database.h"
#include "store/relatives.h"

namespace tav::bench {
namespace {

struct OpenFull {
  QuietHost host;
  Database db{host};
  OpenFull() {
    db.path = fullFilePath();
    db.openFile(0);
  }
  ~OpenFull() { db.closeDatabase(); }
};

void BM_OpenFullFile(benchmark::State& state) {
  fullFilePath();
  for (auto _ : state) {
    OpenFull open;
    benchmark::DoNotOptimize(open.db.PersonEventTable.data());
  }
}
BENCHMARK(BM_OpenFullFile)->Unit(benchmark::kMillisecond);

void BM_PersonDisplayStrings(benchmark::State& state) {
  OpenFull open;
  char line[kDisplayStringSize];
  for (auto _ : state) {
    open.db.PersonNameCache->first = open.db.PersonNameCache->last = 0;
    for (int r = 1; r <= open.db.maxPeople; ++r) open.db.personDisplayString(r, line);
    benchmark::DoNotOptimize(line);
  }
}
BENCHMARK(BM_PersonDisplayStrings)->Unit(benchmark::kMillisecond);

void BM_EventDisplayStrings(benchmark::State& state) {
  OpenFull open;
  char line[kDisplayStringSize];
  for (auto _ : state) {
    open.db.invalidateEventTitles();
    for (int r = 1; r <= open.db.maxEvents; ++r) open.db.eventDisplayString(r, line);
    benchmark::DoNotOptimize(line);
  }
}
BENCHMARK(BM_EventDisplayStrings)->Unit(benchmark::kMillisecond);

void BM_CollectRelations(benchmark::State& state) {
  OpenFull open;
  std::vector<int> set;
  for (auto _ : state) benchmark::DoNotOptimize(collectRelations(open.db, 500, set));
  state.counters["people"] = static_cast<double>(set.size());
}
BENCHMARK(BM_CollectRelations)->Unit(benchmark::kMillisecond);

void BM_CollectDescendants(benchmark::State& state) {
  OpenFull open;
  std::vector<int> set;
  for (auto _ : state) benchmark::DoNotOptimize(collectDescendants(open.db, 1, set, true));
  state.counters["people"] = static_cast<double>(set.size());
}
BENCHMARK(BM_CollectDescendants)->Unit(benchmark::kMillisecond);

std::vector<int> everybody() {
  std::vector<int> all;
  for (int r = 1000; r >= 1; --r) all.push_back(r);
  return all;
}

void BM_SortByName(benchmark::State& state) {
  OpenFull open;
  for (auto _ : state) {
    std::vector<int> all = everybody();
    benchmark::DoNotOptimize(sortByName(open.db, all));
  }
}
BENCHMARK(BM_SortByName)->Unit(benchmark::kMillisecond);

void BM_SortByAge(benchmark::State& state) {
  OpenFull open;
  for (auto _ : state) {
    std::vector<int> all = everybody();
    benchmark::DoNotOptimize(sortByAge(open.db, all, true));
  }
}
BENCHMARK(BM_SortByAge)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tav::bench

BENCHMARK_MAIN();
