// The editing dialogs on the desktop over a full file (1000 people, 3000
// events), offscreen: a repaint of the person selection's list, the
// selection opened to its first paint, and the person dialog opened to its
// first paint on a person with 20 events and 40 lines of notes.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "check/error_list.h"
#include "editing/editing_state.h"
#include "editing/ui/person_dialog.h"
#include "editing/ui/person_select_dialog.h"
#include "full_file.h"
#include "platform/file.h"
#include "platform/qt/qt_painter_dc.h"
#include "platform/qt/qt_windows.h"
#include "platform/qt/ui_hooks.h"
#include "platform/window.h"
#include "printing/print_job.h"
#include "resources/dialogue.h"
#include "resources/messages.h"
#include "resources/resource_set.h"
#include "resources/strings.h"
#include "shell/memory_settings.h"
#include "store/database.h"
#include "store/families.h"
#include "ui/session.h"
#include "views/person_list.h"
#include "window_session.h"

namespace tav {
namespace {

// A session on a copy of the full file, with `shown` run on every dialog
// as it is shown; the hook ends the dialog.
class Desk {
 public:
  Desk() {
    std::filesystem::copy_file(bench::fullFilePath(), path_,
                               std::filesystem::copy_options::overwrite_existing);
    db.path = path_;
    if (db.openFile(0) != 1) std::abort();
    registerPersonSelectClass();
    hooks_.dialogShown = [this](WindowHandle dialog, bool) {
      shown(dialog);
      endDialog(dialog, 0);
    };
    qt::setUiHooks(&hooks_);
  }
  ~Desk() {
    qt::setUiHooks(nullptr);
    db.closeDatabase();
  }

  // The whole of a dialog as the screen would show it, its controls'
  // own painting included.
  static void paintDialog(WindowHandle dialog) {
    const QPixmap picture = qt::record(dialog)->widget->grab();
    benchmark::DoNotOptimize(picture.cacheKey());
  }

  bench::QuietHost host;
  Database db{host};
  MemorySettings settings;
  bench::WindowSession windows{host, db, settings};
  Session& session = windows.session;
  std::function<void(WindowHandle)> shown;

 private:
  std::string path_ = (std::filesystem::temp_directory_path() / "taviolin-bench-edit.kvb").string();
  qt::UiHooks hooks_;
};

// A parent's selection for a child in the middle of the file, as the birth
// dialog asks for it: the list starts at the other parent's spouse.
PersonSelectRequest parentRequest() {
  PersonSelectRequest r;
  r.subject = 500;
  r.slot = 1;
  r.scrollTo = 480;
  r.allowCreate = true;
  r.allowNoOne = true;
  r.titleFormat = res::stringText(MSG_SELECT_PARENT_OF);
  return r;
}

void BM_PaintSelectionList(benchmark::State& state) {
  Desk desk;
  desk.shown = [&](WindowHandle dialog) {
    const WindowHandle list = dialogItem(dialog, PERSSEL_LIST);
    const Size client = clientSize(list);
    QImage image(client.cx, client.cy, QImage::Format_RGB32);
    const Message paint{.kind = MessageKind::kPaint, .rect = {0, 0, client.cx, client.cy}};
    for (auto _ : state) {
      image.fill(Qt::white);
      qt::ImageDC dc(image);
      Message m = paint;
      m.dc = &dc;
      send(list, m);
      benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["height"] = client.cy;
  };
  PersonSelectRequest request = parentRequest();
  selectPerson(desk.session, desk.session.mainWindow, request);
  if (desk.host.messages != 0) state.SkipWithError("a message was shown");
}
BENCHMARK(BM_PaintSelectionList)->Unit(benchmark::kMicrosecond);

void BM_OpenSelectionToFirstPaint(benchmark::State& state) {
  Desk desk;
  desk.shown = Desk::paintDialog;
  for (auto _ : state) {
    PersonSelectRequest request = parentRequest();
    selectPerson(desk.session, desk.session.mainWindow, request);
  }
  if (desk.host.messages != 0) state.SkipWithError("a message was shown");
}
BENCHMARK(BM_OpenSelectionToFirstPaint)->Unit(benchmark::kMillisecond);

// Fills the row of `refno` to 20 dated events and gives them 40 full
// lines of notes. The full file has no free event: the baptisms of the
// first people make room.
void makeBusyPerson(Database& db, int refno) {
  const PersonEventRow& row = db.eventsOf(refno);
  for (int other = 1; std::any_of(row.begin(), row.end(), [](Refno e) { return e <= 0; });
       ++other) {
    const int freed = baptismEventOf(db, other);
    if (freed < 0 || db.readEvent(freed) == 0) std::abort();
    db.unlinkEvent(freed);
    db.eraseEvent(freed);
    const int event = db.createEvent(kEventBaptism, refno);
    if (event < 0) std::abort();
    db.EventBuffer.year = 1950;
    if (db.writeEvent(event, false) == 0) std::abort();
  }
  std::string notes;
  for (int line = 1; line <= 40; ++line) {
    std::string one = "Line " + std::to_string(line) + " ";
    one.resize(kNoteLineChars, '.');
    notes += one + (line < 40 ? "\r\n" : "");
  }
  if (db.readPerson(refno) == 0) std::abort();
  std::copy(notes.begin(), notes.end(), db.NotesText.begin());
  db.NotesText[notes.size()] = 0;
  if (db.writePerson(refno, true) == 0) std::abort();
}

void BM_OpenPersonDialogToFirstPaint(benchmark::State& state) {
  Desk desk;
  constexpr int kBusy = 500;
  makeBusyPerson(desk.db, kBusy);
  desk.shown = Desk::paintDialog;
  for (auto _ : state) {
    desk.windows.nav.CurrentPerson = kBusy;
    personDialog(desk.session, desk.session.mainWindow);
  }
  state.counters["events"] = static_cast<double>(std::count_if(desk.db.eventsOf(kBusy).begin(),
                                                               desk.db.eventsOf(kBusy).end(),
                                                               [](Refno e) { return e > 0; }));
  if (desk.host.messages != 0) state.SkipWithError("a message was shown");
}
BENCHMARK(BM_OpenPersonDialogToFirstPaint)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tav
