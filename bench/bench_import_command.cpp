// "Import G&EDCOM..." in the program, offscreen: from the command to the
// first paint of the person list it opens, for a generated file of 999
// individuals (as many as a 1000-slot file takes) into an empty full-size
// file. The open and header dialogs are answered at once; the syncs are
// left out (bench_store measures one).
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "generated_gedcom.h"
#include "platform/file.h"
#include "platform/window.h"
#include "resources/dialogue.h"
#include "resources/resource_set.h"
#include "shell/memory_settings.h"
#include "shell/ui/main_window.h"
#include "store/database.h"
#include "support/ui_session.h"
#include "views/person_list_window.h"
#include "write_count.h"

namespace tav {
namespace {

void BM_ImportCommandToFirstPaint(benchmark::State& state) {
  test::UiSession ui;
  installResources(res::programResources());
  registerWindowClasses();
  test::TempDir dir;
  const std::string empty = bench::emptyFullFile(dir);
  const std::string gedcom = dir.file("IN.GED");
  bench::writeFile(gedcom, bench::generatedGedcom());
  const std::string data = dir.file("FAMILY.KVB");
  MemorySettings settings;
  const bench::SyncsSkipped skipped;
  int imported = 0;
  for (auto _ : state) {
    state.PauseTiming();
    bench::writeFile(data, empty);
    const WindowHandle main = createMainWindow({.host = &ui.host(),
                                                .files = &hostFileSystem(),
                                                .settings = &settings,
                                                .startDirectory = dir.path(),
                                                .commandLineFile = data});
    ui.pump();
    ui.answerOpenDialog(gedcom);
    ui.expectDialog("GCHeaderDlgBox", [&](test::DialogDriver& d) {
      ui.expectDialog("LoadGCDoneDlgBox",
                      [](test::DialogDriver& done) { done.press(IMPORTGCDONE_OK); });
      d.press(IMPORTGC_OK);
    });
    state.ResumeTiming();
    send(main, Message::command(CMD_IMPORT_GEDCOM));
    updateWindow(personListWindow());
    state.PauseTiming();
    imported = mainDatabase()->usedPeople;
    if (imported != kMaxPeople - 1 || personListWindow() == 0) std::abort();
    destroyWindow(main);
    ui.pump();
    state.ResumeTiming();
  }
  state.counters["individuals"] = imported;
}
BENCHMARK(BM_ImportCommandToFirstPaint)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tav
