// O&K of a birth dialog on a full file: 40 lines of notes rewritten and two
// new parents linked, as one command put on the disk.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "editing/end_command.h"
#include "editing/event_edit.h"
#include "full_file.h"
#include "store/database.h"
#include "store/families.h"
#include "write_count.h"

namespace tav::bench {
namespace {

// Forty full stored lines.
std::string notesOf40Lines(int round) {
  std::string text;
  for (int line = 1; line <= 40; ++line) {
    std::string one = "Round " + std::to_string(round) + ", line " + std::to_string(line) + " ";
    one.resize(kNoteLineChars, '.');
    text += one;
    if (line < 40) text += "\r\n";
  }
  return text;
}

// People whose rows have room for one more event, away from the child.
bool roomy(Database& db, int refno) {
  const PersonEventRow& row = db.eventsOf(refno);
  return !db.personFree(refno) &&
         std::count_if(row.begin(), row.end(), [](Refno e) { return e <= 0; }) >= 2;
}

struct Cast {
  int child = -1;
  int parents[4] = {};
};

Cast cast(Database& db) {
  Cast c;
  int found = 0;
  for (int refno = 400; refno <= db.maxPeople && found < 4; ++refno) {
    if (!roomy(db, refno)) continue;
    if (c.child < 0 && birthEventOf(db, refno) > 0) {
      c.child = refno;
    } else if (c.child > 0 && refno > c.child + 10) {
      c.parents[found++] = refno;
    }
  }
  if (found < 4) std::abort();
  return c;
}

// The child's birth, with parents that alternate between two pairs so that
// every round moves both.
bool pressOk(Database& db, QuietHost& host, const Cast& c, int round) {
  EventEdit edit;
  if (!openPersonEvent(db, host, 0, kEventBirth, c.child, edit)) return false;
  db.gatherWrites();
  const int* pair = c.parents + (round % 2) * 2;
  if (!takeParent(db, host, 0, edit, 1, pair[0]) || !takeParent(db, host, 0, edit, 2, pair[1]))
    return false;
  const EventInput input{"1 May 1950", "Leeds", "Parish book", notesOf40Lines(round)};
  return saveEvent(db, host, 0, edit, input, SaveMode::kClose) && endCommand(db);
}

void BM_BirthDialogOk(benchmark::State& state) {
  const std::string path =
      (std::filesystem::temp_directory_path() / "taviolin-bench-birth.kvb").string();
  std::filesystem::copy_file(fullFilePath(), path,
                             std::filesystem::copy_options::overwrite_existing);
  QuietHost host;
  {
    const SyncsSkipped skipped;
    Database db(host);
    db.path = path;
    if (db.openFile(0) != 1) std::abort();
    const Cast c = cast(db);
    int round = 0;
    for (auto _ : state) {
      if (!pressOk(db, host, c, round++)) std::abort();
    }
    db.closeDatabase();
  }
  CountingFileSystem files;
  Database counted(host, files);
  counted.path = path;
  if (counted.openFile(0) != 1 || !pressOk(counted, host, cast(counted), 1)) std::abort();
  reportWrites(state, files);
  counted.closeDatabase();
  if (host.messages != 0) state.SkipWithError("a message was shown");
}
BENCHMARK(BM_BirthDialogOk)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tav::bench

BENCHMARK_MAIN();
