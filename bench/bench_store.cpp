// The data store on a full file: opening, the list lines, relative sets, sorts.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "full_file.h"
#include "store/database.h"
#include "store/relatives.h"
#include "write_count.h"

namespace tav::bench {
namespace {

struct OpenFull {
  QuietHost host;
  Database db{host};
  // Building the fixture opens the file and the destructor closes it, so a benchmark that makes
  // one outside its loop times neither.
  OpenFull() {
    db.path = fullFilePath();
    db.openFile(0);
  }
  ~OpenFull() { db.closeDatabase(); }
};

void BM_OpenFullFile(benchmark::State& state) {
  // The first call in the process builds the file; making it here keeps that work out of the timed
  // loop.
  fullFilePath();
  for (auto _ : state) {
    // Leaving scope closes the database at the end of each pass, so the figure covers an open and
    // a close.
    OpenFull open;
    benchmark::DoNotOptimize(open.db.PersonEventTable.data());
  }
}
BENCHMARK(BM_OpenFullFile)->Unit(benchmark::kMillisecond);

// A new file of the largest size, as the new-database dialog makes it.
void newFullFile(Database& db, const std::string& path) {
  prepareNewHeader(db, "Bench", kMaxPeople, kMaxEvents);
  db.path = path;
  if (db.createDatabase(0) == 0) std::abort();
  db.closeDatabase();
}

std::string scratchPath(const char* name) {
  return (std::filesystem::temp_directory_path() / name).string();
}

// The syncs are left out; BM_SyncFullFile measures what one costs.
void BM_NewFullFile(benchmark::State& state) {
  const std::string path = scratchPath("taviolin-bench-new.kvb");
  QuietHost host;
  {
    // The inner block ends this object's life before the counted run below.
    const SyncsSkipped skipped;
    for (auto _ : state) {
      Database db(host);
      newFullFile(db, path);
    }
  }
  // One more creation, outside the timed loop, goes through the counting file system so that the
  // counting adds nothing to the measured time.
  CountingFileSystem files;
  Database counted(host, files);
  newFullFile(counted, path);
  reportWrites(state, files);
  std::filesystem::remove(path);
}
BENCHMARK(BM_NewFullFile)->Unit(benchmark::kMillisecond);

// Putting a freshly written full file on the disk: the cost every command
// that changed a file pays once at its end.
void BM_SyncFullFile(benchmark::State& state) {
  const std::string path = scratchPath("taviolin-bench-sync.kvb");
  QuietHost host;
  for (auto _ : state) {
    state.PauseTiming();
    // Each pass starts without the file of the pass before, so the sync follows a complete new
    // creation.
    std::filesystem::remove(path);
    const SyncsSkipped skipped;
    Database db(host);
    newFullFile(db, path);
    auto file = hostFileSystem().openExclusive(path);
    char byte = 0;
    // One byte just past the header is read and written back unchanged, which gives this handle a
    // write of its own before the sync. The read moves the position on, hence the second seek.
    if (file->seek(kHeaderSize) != kHeaderSize || file->read(&byte, 1) != 1) std::abort();
    if (file->seek(kHeaderSize) != kHeaderSize || file->write(&byte, 1) != 1) std::abort();
    state.ResumeTiming();
    if (!file->sync()) std::abort();
  }
  std::filesystem::remove(path);
}
// The count is fixed because the library would otherwise choose it from the timed sync alone,
// however long the untimed creation of a file takes in each pass.
BENCHMARK(BM_SyncFullFile)->Iterations(50)->Unit(benchmark::kMillisecond);

void BM_PersonDisplayStrings(benchmark::State& state) {
  OpenFull open;
  char line[kDisplayStringSize];
  for (auto _ : state) {
    // Both bounds go back to 0 so that no pass starts with the range the previous one left behind.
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
    // Without this, later passes could find titles already made by the first.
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
  // Person 1 belongs to the first couple, from whom persons 3 to 1000 all descend.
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
    // The descending list is made anew in each pass, so the sort is not handed its own result;
    // filling it is part of the time.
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
