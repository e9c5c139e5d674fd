#pragma once
// Both charts of a small family, over a session of their own beside a bare
// main window, with the recording printer in place of the desktop's.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "charts/ancestor_window.h"
#include "charts/descendant_chart_window.h"
#include "check/error_list.h"
#include "editing/editing_state.h"
#include "platform/session.h"
#include "printing/print_job.h"
#include "printing/printer.h"
#include "resources/dialogue.h"
#include "resources/resource_set.h"
#include "shell/memory_settings.h"
#include "support/family.h"
#include "support/recording_printer.h"
#include "support/ui_session.h"
#include "ui/session.h"
#include "views/person_list.h"

namespace tav::test {

inline std::intptr_t chartsMainProc(WindowHandle window, const Message& message) {
  return defaultWindowProc(window, message);
}

// The footer's sheet name on a page, or "" without one.
inline std::string sheetOn(const Drawing& page) {
  for (const DrawnText& t : page.texts)
    if (t.text.rfind("Sheet ", 0) == 0) return t.text;
  return "";
}

// Tom Brown and Sue White with two children, Al and Bo; Tom's parents Ned
// Brown and Ida Grey. The recording printer has 300 dots per inch.
class ChartsFixture : public ::testing::Test {
 protected:
  ChartsFixture() {
    installResources(res::programResources());
    registerClass({.name = "TestMain", .procedure = chartsMainProc});
    registerAncestorChartClass();
    registerDescendantChartClass();
    main = createWindow({.className = "TestMain", .caption = "Taviolin 2.2", .style = kVisible});
    session.mainWindow = main;
    tom = f.person("Brown", "Tom", 'M').born(1900);
    const int sue = f.person("White", "Sue", 'F').born(1902);
    f.marriage(tom, sue, 1925);
    kid = f.person("Brown", "Al", 'M').born(1926).parents(tom, sue);
    f.person("Brown", "Bo", 'F').born(1928).parents(tom, sue);
    PersonRef(f, tom).parents(f.person("Brown", "Ned", 'M'), f.person("Grey", "Ida", 'F'));
  }
  ~ChartsFixture() override {
    closeAncestorChart();
    closeDescendantChart();
    destroyWindow(main);
  }
  WindowHandle ancestors() {
    const WindowHandle w = openAncestorChart(session, main, kid);
    if (w != 0) ui.resizeClient(w, 600, 400);
    return w;
  }
  WindowHandle descendants() {
    EXPECT_EQ(openDescendantChart(session, main, tom), 1);
    const WindowHandle w = descendantChartWindow();
    if (w != 0) ui.resizeClient(w, 600, 400);
    return w;
  }
  // Print in `window` with `script` as the user in its dialog `name`.
  void print(WindowHandle window, const std::string& name,
             std::function<void(DialogDriver&)> script) {
    ui.expectDialog(name, std::move(script));
    ui.command(window, CMD_PRINT);
  }
  const FontDescription& printChartFont(int percent) {
    fonts = makePrintFonts(f.db.header.fonts, printer.info.dotsPerInchY, percent);
    return fonts.chart;
  }

  Family f{60, 100, "Browns"};
  UiSession ui;
  RecordingPrinter printer;
  PersonNavigation nav;
  MemorySettings settings;
  ErrorList errors;
  EditingState editing;
  PrintJob printing;
  WindowHandle main = 0;
  Session session{ui.host(), hostFileSystem(), settings, f.db, nav, errors, editing, printing};
  PrintFonts fonts;
  int tom = 0, kid = 0;
};

}  // namespace tav::test
