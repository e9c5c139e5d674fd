// Composing the paint of a full person-list window over a full file: what
// every repaint of the list costs once the display cache holds the slots.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "store/database.h"
#include "store/person_text.h"
#include "views/person_list.h"

namespace tav {
namespace {

class QuietHost : public Host {
 public:
  int messageBox(WindowHandle, const MessageRequest& r) override {
    std::fprintf(stderr, "message %d: %s\n", r.id, r.text.c_str());
    return kIdOk;
  }
  void setCursor(CursorShape, int) override {}
  LocalTime now() override { return {2026, 1, 1, 12, 0, 0}; }
  bool setClipboardText(std::string_view) override { return true; }
  std::optional<std::string> clipboardText() override { return std::nullopt; }
  void showOlderFormatDialog(WindowHandle) override {}
  ScreenFontFacts screenFontFacts() override { return {"DejaVu Serif", 16, 96}; }
};

// A file of 1000 people, every slot in use, with life years.
class FullFile {
 public:
  FullFile() : db(host) {
    path = (std::filesystem::temp_directory_path() / ("bench_person_list_" + std::to_string(getpid()) + ".kvb")).string();
    prepareNewHeader(db, "Benchmark family", kMaxPeople, kMaxEvents);
    db.path = path;
    if (db.createDatabase(0) == 0 || !db.allocateTables(0) || db.buildTables() == 0) return;
    for (int r = 1; r <= kMaxPeople; ++r) {
      std::memset(&db.PersonBuffer, 0, sizeof db.PersonBuffer);
      db.PersonBuffer.refno = static_cast<Refno>(r);
      db.PersonBuffer.sex = r % 2 ? 'M' : 'F';
      setField(db.PersonBuffer.surname, "Surname" + std::to_string(r % 97));
      setField(db.PersonBuffer.forenames, "Forename Middlename " + std::to_string(r));
      db.PersonBuffer.birthYear = static_cast<std::int16_t>(1800 + r % 200);
      db.PersonBuffer.deathYear = static_cast<std::int16_t>(1870 + r % 200);
      db.PersonBuffer.notes = -1;
      db.writePerson(r, false);
    }
    db.adjustUsedPeople(kMaxPeople);
  }
  ~FullFile() {
    db.closeDatabase();
    std::filesystem::remove(path);
  }

  QuietHost host;
  Database db;
  std::string path;
};

void BM_PaintFullPersonList(benchmark::State& state) {
  FullFile file;
  PersonNavigation nav;
  constexpr int kLineHeight = 16;
  PersonList list(file.db, nav, 7, kLineHeight);
  // 60 lines of people above the hint bar.
  list.resize(600, 62 * kLineHeight);
  list.scroll(ScrollRequest::kThumbPosition, 500);
  nav.CurrentPerson = 520;
  std::size_t lines = list.paint(14).lines.size();  // fills the cache
  for (auto _ : state) {
    ListPaint paint = list.paint(14);
    lines = paint.lines.size();
    benchmark::DoNotOptimize(paint);
  }
  state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_PaintFullPersonList)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tav

BENCHMARK_MAIN();
