// The data check at the full level and the integrity check over a full file:
// 1000 people, 3000 events, notes on a third of the people.
#include <benchmark/benchmark.h>

#include <memory>

#include "check/data_check.h"
#include "check/integrity_check.h"
#include "support/family.h"

namespace tav::test {
namespace {

// Pairs 2k-1 and 2k are married; everyone after the first ten is a child of
// an earlier pair; everyone is born and dies, every other person is baptised.
Family& fullFile() {
  static Family* family = [] {
    auto* f = new Family(1000, 3000, "Benchmark");
    for (int i = 1; i <= 1000; ++i) {
      const int year = 1600 + (i / 10) * 3;
      PersonRef p = f->person("Surname" + std::to_string(i % 97), "Forename", i % 2 ? 'M' : 'F');
      p.born(year, 2, 1, "Leeds", "Register").died(year + 70, 4, 3, "York");
      if (i > 10) {
        const int father = 2 * ((i - 11) / 6) + 1;
        p.parents(father, father + 1);
      }
      if (i % 2 == 1) p.baptised(year, 2, 5);
      if (i % 3 == 0) p.notes("A line of notes for this person\r\nand a second one\r\nand a third");
    }
    for (int k = 1; k <= 500; ++k) f->marriage(2 * k - 1, 2 * k, 1600 + (2 * k / 10) * 3 + 20);
    f->reopen();
    return f;
  }();
  return *family;
}

void BM_DataCheckFull(benchmark::State& state) {
  Family& f = fullFile();
  auto reports = std::make_unique<ErrorList>();
  for (auto _ : state) {
    reports->clear();
    benchmark::DoNotOptimize(dataCheck(f.db, CheckLevel::kFull, *reports));
  }
  state.counters["reports"] = reports->count();
}
BENCHMARK(BM_DataCheckFull)->Unit(benchmark::kMillisecond);

void BM_IntegrityCheck(benchmark::State& state) {
  Family& f = fullFile();
  auto reports = std::make_unique<ErrorList>();
  const bool correcting = state.range(0) != 0;
  for (auto _ : state) {
    reports->clear();
    benchmark::DoNotOptimize(integrityCheck(f.db, correcting, *reports));
  }
  state.counters["reports"] = reports->count();
}
BENCHMARK(BM_IntegrityCheck)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tav::test

BENCHMARK_MAIN();
