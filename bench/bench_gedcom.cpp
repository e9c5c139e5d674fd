// GEDCOM import of a generated file into an empty full-size data file, and
// export of a full file.
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "interchange/gedcom_export.h"
#include "interchange/gedcom_import.h"
#include "store/person_text.h"
#include "support/family.h"
#include "write_count.h"

namespace tav {
namespace {

// As many individuals as an import can place in a 1000-slot file (the last
// slot is never used), a third of them married couples with three children
// each, births, deaths, baptisms and notes. The realistic kind is UTF-8, with
// names as families have them (accents and all) and notes on half of them.
std::string generatedGedcom(bool realistic = false) {
  constexpr int kIndividuals = kMaxPeople - 1;
  static constexpr const char* kForenames[] = {"Jos\xC3\xA9",
                                               "Zo\xC3\xAB",
                                               "Ren\xC3\xA9"
                                               "e",
                                               "Bj\xC3\xB6rn",
                                               "Fran\xC3\xA7oise",
                                               "Anna",
                                               "\xC3\x89lodie",
                                               "J\xC3\xBCrgen"};
  static constexpr const char* kSurnames[] = {"M\xC3\xBCller",
                                              "\xC3\x98rsted",
                                              "Garc\xC3\xAD"
                                              "a",
                                              "Smith",
                                              "Lef\xC3\xA8vre",
                                              "N\xC3\xBA\xC3\xB1"
                                              "ez",
                                              "\xC3\x85"
                                              "berg",
                                              "O'Brien"};
  std::string g = realistic ? "0 HEAD\r\n1 SOUR Bench\r\n1 CHAR UTF-8\r\n"
                            : "0 HEAD\r\n1 SOUR Bench\r\n1 CHAR ANSI\r\n";
  for (int i = 0; i < kIndividuals; ++i) {
    if (realistic) {
      g += formatText("0 @I%d@ INDI\r\n1 NAME %s /%s/\r\n1 SEX %c\r\n", i, kForenames[i % 8],
                      kSurnames[(i / 8) % 8], i % 2 == 0 ? 'M' : 'F');
      if (i % 2 == 1) {
        g += "1 NOTE Emigr\xC3\xB3 a Buenos Aires con su familia; the letters home are kept\r\n"
             "2 CONT by the caf\xC3\xA9 owner's daughter in S\xC3\xA3o Paulo.\r\n"
             "2 CONT Baptised in the parish church, na\xC3\xAFve painting of it survives.\r\n";
      }
    } else {
      g += formatText("0 @I%d@ INDI\r\n1 NAME Forename%d /Surname%d/\r\n1 SEX %c\r\n", i, i, i % 50,
                      i % 2 == 0 ? 'M' : 'F');
    }
    g += formatText("1 BIRT\r\n2 DATE %d MAR %d\r\n2 PLAC Parish of St Bench %d\r\n", 1 + i % 28,
                    1700 + i / 5, i % 40);
    if (i % 2 == 0) g += formatText("1 CHR\r\n2 DATE APR %d\r\n", 1700 + i / 5);
    g += formatText("1 DEAT\r\n2 DATE %d\r\n2 PLAC Somewhere\r\n", 1760 + i / 5);
    if (i % 3 == 0) {
      g += "1 NOTE A note long enough to be rewrapped into the stored notes of\r\n"
           "2 CONT the person, with a second line and\r\n2 CONC a joined piece.\r\n";
    }
  }
  for (int f = 0; f < kIndividuals / 3 - 1; ++f) {
    g += formatText("0 @F%d@ FAM\r\n1 HUSB @I%d@\r\n1 WIFE @I%d@\r\n1 MARR\r\n2 DATE %d\r\n", f,
                    2 * f, 2 * f + 1, 1725 + f / 3);
    for (int c = 3 * (f + 1); c < 3 * (f + 2) && c < kIndividuals; ++c) {
      g += formatText("1 CHIL @I%d@\r\n", c);
    }
  }
  return g + "0 TRLR\r\n";
}

// An empty data file of the largest size, as bytes to copy.
std::string emptyFullFile(test::TempDir& dir) {
  test::RecordingHost host;
  Database db(host);
  prepareNewHeader(db, "Bench", kMaxPeople, kMaxEvents);
  db.path = dir.file("EMPTY.KVB");
  if (db.createDatabase(0) == 0) std::abort();
  db.closeDatabase();
  return test::fileBytes(dir.file("EMPTY.KVB"));
}

void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The writes of one import, counted.
void countImportWrites(benchmark::State& state, const std::string& empty, const std::string& data,
                       const std::string& gedcom) {
  writeFile(data, empty);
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
  const std::string empty = emptyFullFile(dir);
  const std::string gedcom = dir.file("IN.GED");
  writeFile(gedcom, generatedGedcom(state.range(0) != 0));
  const std::string data = dir.file("FAMILY.KVB");
  int imported = 0;
  const bench::SyncsSkipped skipped;
  for (auto _ : state) {
    state.PauseTiming();
    writeFile(data, empty);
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
  writeFile(dir.file("FAMILY.KVB"), emptyFullFile(dir));
  writeFile(dir.file("IN.GED"), generatedGedcom());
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
