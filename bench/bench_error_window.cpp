// What the checks cost on the desktop, over a full file (1000 people, 3000
// events): the data check at the full level from the level dialog's O&K to
// the error window's first paint; a repaint of an error window showing a
// full list of 1000 reports; and the 1000-report error report printed to a
// PDF file. Offscreen, through the real painter.
#include <benchmark/benchmark.h>

#include <QImage>
#include <filesystem>

#include "check/error_list.h"
#include "check/error_report.h"
#include "check/ui/check_commands.h"
#include "check/ui/error_window.h"
#include "editing/editing_state.h"
#include "full_file.h"
#include "platform/file.h"
#include "platform/print.h"
#include "platform/qt/qt_painter_dc.h"
#include "platform/window.h"
#include "printing/print_job.h"
#include "resources/messages.h"
#include "resources/resource_set.h"
#include "shell/memory_settings.h"
#include "store/database.h"
#include "ui/session.h"
#include "views/person_list.h"
#include "window_session.h"

namespace tav {
namespace {

// The full file open in a session beside a plain main window.
struct Bench {
  Bench() {
    db.path = bench::fullFilePath();
    opened = db.openFile(0) == 1;
    registerErrorWindowClass();
  }
  ~Bench() {
    closeErrorWindow();
    db.closeDatabase();
  }
  // One paint of the error window into `image`, as the desktop asks for it.
  void paint(WindowHandle w, QImage& image) {
    image.fill(Qt::white);
    qt::ImageDC dc(image);
    const Size client = clientSize(w);
    Message m{.kind = MessageKind::kPaint, .rect = {0, 0, client.cx, client.cy}};
    m.dc = &dc;
    send(w, m);
  }

  bench::QuietHost host;
  Database db{host};
  bool opened = false;
  MemorySettings settings;
  bench::WindowSession windows{host, db, settings};
  Session& session = windows.session;
  WindowHandle main = windows.main();
};

void BM_DataCheckFullToFirstPaint(benchmark::State& state) {
  Bench b;
  if (!b.opened) {
    state.SkipWithError("the full file did not open");
    return;
  }
  QImage image(1024, 1024, QImage::Format_RGB32);
  int reports = 0;
  for (auto _ : state) {
    checkData(b.session, CheckLevel::kFull);
    const WindowHandle w = errorWindow();
    if (w == 0) {
      state.SkipWithError("no error window");
      return;
    }
    b.paint(w, image);
    benchmark::DoNotOptimize(image.constBits());
    state.PauseTiming();
    reports = b.windows.errors.count();
    closeErrorWindow();
    state.ResumeTiming();
  }
  state.counters["reports"] = reports;
}
BENCHMARK(BM_DataCheckFullToFirstPaint)->Unit(benchmark::kMillisecond);

// 999 reports and the last "too many": the list as full as it gets.
void fillReports(ErrorList& errors) {
  for (int i = 1; errors.addReport(i, MSG_UNKNOWN_SEX, 'P'); ++i) {
  }
}

void BM_RepaintFullErrorWindow(benchmark::State& state) {
  Bench b;
  if (!b.opened) {
    state.SkipWithError("the full file did not open");
    return;
  }
  fillReports(b.windows.errors);
  const WindowHandle w = openErrorWindow(b.session, MSG_DATA_CHECK_RESULTS);
  // As tall as a large screen, in the middle of the list.
  moveWindow(w, 0, 0, 640, 1100);
  pumpMessages();
  send(w, Message::scroll(MessageKind::kVScroll, ScrollRequest::kThumbPosition, 500));
  const Size client = clientSize(w);
  QImage image(client.cx, client.cy, QImage::Format_RGB32);
  for (auto _ : state) {
    b.paint(w, image);
    benchmark::DoNotOptimize(image.constBits());
  }
  state.counters["height"] = client.cy;
}
BENCHMARK(BM_RepaintFullErrorWindow)->Unit(benchmark::kMicrosecond);

void BM_ErrorReportToPdf(benchmark::State& state) {
  Bench b;
  if (!b.opened) {
    state.SkipWithError("the full file did not open");
    return;
  }
  fillReports(b.windows.errors);
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / "taviolin-bench-error-report";
  std::filesystem::create_directories(folder);
  const std::string pdf = (folder / "report.pdf").string();
  PrintJob job;
  int pages = 0;
  for (auto _ : state) {
    PrintDevice device(openPdfPrinter(pdf), b.db.header.fonts, 100);
    pages = printErrorReport(device, job, b.db, b.windows.errors, standardBorders(device.info()));
  }
  state.counters["pages"] = pages;
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ErrorReportToPdf)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tav
