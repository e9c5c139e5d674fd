// The error window as the user meets it after a check: where it opens, what
// it paints, its scrolling, clicks and double-clicks, its menu, and how it
// holds the program until it closes, whatever ran meanwhile.
#include "check/ui/error_window.h"

#include <cstddef>

#include "check/file_poke.h"
#include "check_ui/check_ui_fixture.h"
#include "platform/screen.h"
#include "platform/session.h"
#include "resources/help_index.h"
#include "resources/messages.h"
#include "resources/strings.h"
#include "support/recording_printer.h"
#include "views/direct_relations_window.h"
#include "views/person_list_window.h"

namespace tav::test {
namespace {

using End = PrintedDocument::End;

// Shared ground for the tests below: the family f plus a helper that turns a wanted number of
// reports into an open error window. The helper returns the handle unchecked, so a test has to
// assert it is not 0 before using it.
class ErrorWindowTest : public CheckUiTest {
 protected:
  // `n` people of unknown sex in `g`, then the check at the minimum level:
  // one report about each, in a window `rows` lines high (0: as it opened).
  WindowHandle openWithReports(Family& g, int n, int rows = 10) {
    // Nobody here is given a sex, which is what draws the report. In a new family the numbers run
    // from 1 in the order of adding, so report i names person i; the tests on line texts rely on
    // that.
    for (int i = 1; i <= n; ++i) g.person("Smith", "P" + std::to_string(i));
    // Sam has a sex and so adds no report: n stays the exact count, and with n = 0 the check still
    // has a person to look at.
    g.person("Sexed", "Sam", 'M');
    start(g);
    const WindowHandle w = dataCheck(CHECK_MINIMUM);
    // A failed opening is passed on as 0 without being resized, so the caller's ASSERT_NE is where
    // it shows.
    if (w != 0 && rows > 0) fit(w, rows);
    return w;
  }
  // Uses the fixture's own family. Call it once per test, since a second call would add to the
  // people already there and the numbers would no longer start at 1.
  WindowHandle openWithReports(int n, int rows = 10) { return openWithReports(f, n, rows); }
  Family f{200, 100, "The Smiths"};
};

TEST_F(ErrorWindowTest, OpensAtItsPlaceOnTheMainWindowsScreenAndHoldsTheProgram) {
  // 0 rows leaves the size alone; fitting the window would spoil the height measured below.
  const WindowHandle w = openWithReports(1, 0);
  ASSERT_NE(w, 0u);
  EXPECT_EQ(windowClassName(w), "ErrorWindow");
  EXPECT_EQ(registeredClasses().back(), "ErrorWindow") << "registered last";
  EXPECT_EQ(ownerOf(w), main);
  // Cells of the main window's own font: 8 x 16 on the recording DC.
  const Rect screen = screenWorkArea();
  const Rect r = windowRect(w);
  // The offset is 4 cells each way, 32 pixels across and 64 down from the work area's corner, with
  // 2 pixels of tolerance. The size is checked exactly: 70 x 8 = 560 by 18 x 16 = 288.
  EXPECT_NEAR(r.left, screen.left + 4 * 8, 2);
  EXPECT_NEAR(r.top, screen.top + 4 * 16, 2);
  EXPECT_EQ(r.width(), 70 * 8);
  EXPECT_EQ(r.height(), 18 * 16);
  EXPECT_FALSE(isWindowEnabled(main));
  // The person list is held as well as the owner, so disabling the main window alone would not be
  // enough.
  EXPECT_FALSE(isWindowEnabled(personListWindow()));
  EXPECT_TRUE(isWindowEnabled(w));
  for (int id : {CMD_CLOSE, CMD_EXIT, CMD_PRINT, CMD_HELP_USING, CMD_HELP_INTRODUCTION, CMD_ABOUT})
    EXPECT_TRUE(menuItem(w, id).has_value()) << id;
  for (int id : {CMD_PERSON_LIST, CMD_EVENT_LIST, CMD_INDEX, CMD_MAIN_WINDOW})
    EXPECT_FALSE(menuItem(w, id).has_value()) << id << " is not offered";
  // The command is sent although the menu lacks it, as a missing menu item alone does not prove
  // that the window ignores the command.
  ui.command(w, CMD_MAIN_WINDOW);
  EXPECT_EQ(errorWindow(), w) << "nor does it act";
}

TEST_F(ErrorWindowTest, PaintsItsLinesAndAStatusBarOnlyWhenThereAreReports) {
  // The text is a blank line and a summary line after the reports, so 30 reports make 32 lines,
  // the maximum of the range. With 0 or 1 report all lines fit in 10 rows and the range is 0 to 0.
  // The 30 case leaves its lines empty because the loop below builds the expected texts.
  const struct {
    int reports;
    std::vector<std::string> lines;  // above the status bar
    ScrollRange range;
  } cases[] = {
      {0, {"", "The check reported 0 errors and warnings"}, {0, 0}},
      {1, {"Person 1 is of unknown sex", "", "The check reported 1 error or warning"}, {0, 0}},
      {30, {}, {0, 32}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reports);
    // A new family for each pass restarts the numbering at 1 and keeps the people of one case out
    // of the next.
    Family g(50, 100, "Sizes");
    const WindowHandle w = openWithReports(g, c.reports);
    ASSERT_NE(w, 0u);
    const RecordingDC dc = ui.paint(w);
    const Size client = clientSize(w);
    const std::string hint(res::stringText(MSG_ERROR_LIST_HINT));
    // With 30 reports the 10 rows of the window limit what is drawn; the shorter cases draw all
    // their lines.
    const std::size_t drawn = c.reports == 30 ? 10u : c.lines.size();
    // The extra text is the hint in the status bar, absent when there are no reports.
    ASSERT_EQ(dc.texts.size(), drawn + (c.reports > 0 ? 1 : 0));
    for (std::size_t i = 0; i < drawn; ++i) {
      const DrawnText& t = dc.texts[i];
      if (c.reports == 30) {
        EXPECT_EQ(t.text, "Person " + std::to_string(i + 1) + " is of unknown sex");
      } else {
        EXPECT_EQ(t.text, c.lines[i]);
      }
      EXPECT_EQ(t.x, cw);
      EXPECT_EQ(t.y, static_cast<int>(i) * lh);
      EXPECT_EQ(t.color, systemColor(SystemColor::kWindowText));
    }
    EXPECT_EQ(scrollRange(w, ScrollBar::kVertical).min, c.range.min);
    EXPECT_EQ(scrollRange(w, ScrollBar::kVertical).max, c.range.max);
    // Filled rectangles are allowed here, but an outlined one would be the frame of a status bar.
    if (c.reports == 0) {
      for (const DrawnRect& rect : dc.rects) EXPECT_TRUE(rect.fill) << "no status bar";
      EXPECT_FALSE(dc.findText(hint).has_value());
    } else {
      // The bar is expected to be painted after the lines, so its text, frame and rule are each
      // the last of their kind.
      const DrawnText& bar = dc.texts.back();
      const int y = client.cy - lh;
      EXPECT_EQ(bar.text, hint);
      EXPECT_EQ(bar.x, cw);
      EXPECT_EQ(bar.y, y);
      EXPECT_EQ(bar.color, systemColor(SystemColor::kButtonText));
      EXPECT_EQ(bar.background, systemColor(SystemColor::kButtonFace));
      ASSERT_FALSE(dc.rects.back().fill);
      // The frame reaches 2 pixels past the right and bottom of the client area, which keeps those
      // two edges out of sight. Its top edge lies at y - 2, and the rule checked next runs
      // directly beneath it at y - 1.
      EXPECT_EQ(dc.rects.back().rect, (Rect{0, y - 2, client.cx + 2, client.cy + 2}));
      ASSERT_FALSE(dc.lines.empty());
      EXPECT_EQ(dc.lines.back().from, (Point{1, y - 1}));
      EXPECT_EQ(dc.lines.back().to, (Point{client.cx + 1, y - 1}));
    }
    // The error window goes first, then the main window, so that the next pass can start over with
    // its own family. Both are gone before g is destroyed at the end of the pass.
    ui.command(w, CMD_CLOSE);
    destroyWindow(main);
  }
}

TEST_F(ErrorWindowTest, KeysAndTheScrollBarMoveTheTopLine) {
  const WindowHandle w = openWithReports(30, 10);
  ASSERT_NE(w, 0u);
  // The steps build on each other, so their order matters: a page moves 10 lines (1 to 11), and
  // thumb position 7 followed by one line down gives 8. The lowest top is 23, which is 32 - 10 + 1
  // for a range up to 32 and 10 rows. Page Up at 0 stays at 0.
  const struct {
    int key;
    ScrollRequest request;
    int position;
    int top;
  } steps[] = {
      {kKeyDown, {}, 0, 1},
      {kKeyPageDown, {}, 0, 11},
      {kKeyEnd, {}, 0, 23},
      {kKeyUp, {}, 0, 22},
      {kKeyHome, {}, 0, 0},
      {kKeyPageUp, {}, 0, 0},
      {0, ScrollRequest::kThumbPosition, 7, 7},
      {0, ScrollRequest::kLineDown, 0, 8},
      {0, ScrollRequest::kBottom, 0, 23},
  };
  for (const auto& s : steps) {
    // Key 0 marks a step made with the scroll bar; position matters just for the thumb.
    if (s.key != 0) {
      ui.key(w, s.key);
    } else {
      ui.useScrollBar(w, s.request, s.position);
    }
    EXPECT_EQ(topOf(w), s.top) << "key " << s.key << " request " << static_cast<int>(s.request);
  }
  // Tops count from 0 and people from 1, so top 23 shows person 24.
  EXPECT_EQ(lines(w).front(), "Person 24 is of unknown sex");
}

TEST_F(ErrorWindowTest, F1AndTheHelpCommandsOpenTheirTopics) {
  setHelpFolder(TAV_HELP_DIR);
  const WindowHandle w = openWithReports(1);
  ASSERT_NE(w, 0u);
  ui.key(w, kKeyF1);
  EXPECT_EQ(helpTopicShown(), res::kHelpUsing);
  ui.command(w, CMD_HELP_INTRODUCTION);
  EXPECT_EQ(helpTopicShown(), res::kHelpIntroduction);
  closeHelp();
}

// Person 3 has no sex; Ann and Tom's lives do not overlap, so their
// marriage (event 3) has incompatible dates.
TEST_F(ErrorWindowTest, ClicksSelectReportLinesAndDoubleClicksOpenTheirSummaries) {
  const int ann = f.person("Hill", "Ann", 'F').born(1800).died(1850);  // 1, events 1, 2
  const int tom = f.person("Hill", "Tom", 'M').born(1900);             // 2, event 3
  // Ann died in 1850 and Tom was born in 1900, so no year of marriage could suit both; that gives
  // the second report.
  f.marriage(ann, tom, 1849);                                          // event 4
  f.person("Hill", "Kid");                                             // 3
  start(f);
  const WindowHandle w = dataCheck(CHECK_MINIMUM);
  ASSERT_NE(w, 0u);
  fit(w, 10);
  ASSERT_EQ(lines(w), (std::vector<std::string>{"Person 3 is of unknown sex",
                                                "Event 4 refers to people with incompatible dates",
                                                "", "The check reported 2 errors and warnings"}));
  const Color highlight = systemColor(SystemColor::kHighlight);
  const Color window = systemColor(SystemColor::kWindow);
  // The rows run in order on one window, and the selection carries over. The first click has
  // nothing to unselect and draws one highlighted line; the second redraws row 0 in the window
  // color before highlighting row 1. The blank and summary lines cannot be selected, so clicking
  // them draws nothing.
  const struct {
    const char* what;
    int row;
    std::vector<Color> drawn;  // the backgrounds drawn at once, in order
    const char* summary;       // the dialog a double-click opens; null for none
    int refnoControl;
    const char* refno;
  } rows[] = {
      {"a person line", 0, {highlight}, "ShowPersonDlgBox", SHOWPERS_REFNO, "0003"},
      {"an event line", 1, {window, highlight}, "ShowEventDlgBox", SHOWEVENT_REFNO, "0004"},
      {"the blank line", 2, {}, nullptr, 0, ""},
      {"the summary line", 3, {}, nullptr, 0, ""},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    // Drops what the previous row's click and double-click drew, leaving just this click to be
    // compared.
    ui.directDrawing().clear();
    ui.click(w, rowPoint(r.row));
    std::vector<Color> backgrounds;
    for (const DrawnText& t : ui.directDrawing().texts) backgrounds.push_back(t.background);
    EXPECT_EQ(backgrounds, r.drawn);
    bool opened = false;
    // The dialog's answer must be in place before the double-click, because the summary opens and
    // closes within that call.
    if (r.summary != nullptr) {
      ui.expectDialog(r.summary, [&](DialogDriver& d) {
        opened = true;
        EXPECT_EQ(d.text(r.refnoControl), r.refno);
        d.press(r.row == 0 ? SHOWPERS_CANCEL : SHOWEVENT_CANCEL);
      });
    }
    ui.doubleClick(w, rowPoint(r.row));
    EXPECT_EQ(opened, r.summary != nullptr);
    EXPECT_FALSE(isWindowEnabled(main)) << "the summary gives nothing back";
  }
}

TEST_F(ErrorWindowTest, AWholeFileReportOpensNothing) {
  f.person("Hill", "Ann", 'F');
  // The file is closed before its header is altered, so the wrong count of 9 is what start() finds
  // on reading it again.
  f.db.closeDatabase();
  poke<std::int16_t>(f.path(), headerField(offsetof(FileHeader, usedPeople)), 9);
  start(f);
  const WindowHandle w = integrityCheck(kIdNo);
  ASSERT_NE(w, 0u);
  fit(w, 10);
  // This report names neither a person nor an event, so there is no summary for a double-click to
  // open.
  ASSERT_EQ(lines(w).front(), "The count of used people slots was wrong");
  ui.doubleClick(w, rowPoint(0));  // no summary is expected
  EXPECT_EQ(errorWindow(), w);
}

// Every line that fits is drawn, and what is drawn can be opened.
TEST_F(ErrorWindowTest, AnEightyLineWindowShowsAndOpensItsSeventiethRow) {
  // 100 reports make 102 lines, more than the 80 rows, so the window is full and row 70 lies well
  // inside it.
  const WindowHandle w = openWithReports(100, 80);
  ASSERT_NE(w, 0u);
  const std::vector<std::string> shown = lines(w);
  ASSERT_EQ(shown.size(), 80u);
  // Row 70 counts from 0 and is therefore person 71, the same number the summary must show.
  EXPECT_EQ(shown[70], "Person 71 is of unknown sex");
  bool opened = false;
  ui.expectDialog("ShowPersonDlgBox", [&](DialogDriver& d) {
    opened = true;
    EXPECT_EQ(d.text(SHOWPERS_REFNO), "0071");
    d.press(SHOWPERS_CANCEL);
  });
  ui.doubleClick(w, rowPoint(70));
  EXPECT_TRUE(opened);
}

TEST_F(ErrorWindowTest, ClosingFreesTheListAndGivesTheProgramBack) {
  const struct {
    const char* how;
    bool closeBox;
  } ways[] = {{"command 12", false}, {"the close box", true}};
  // The file is started once, before the loop, and both checks run on it. The handle is taken here
  // so that the same person list can be tested after each closing.
  const WindowHandle people = [&] {
    f.person("Nosex");
    start(f);
    return personListWindow();
  }();
  for (const auto& way : ways) {
    SCOPED_TRACE(way.how);
    const WindowHandle w = dataCheck(CHECK_MINIMUM);
    ASSERT_NE(w, 0u);
    fit(w, 10);
    // One report, the blank line and the summary make 3. Reports kept from the first pass would
    // show up as extra lines in the second.
    EXPECT_EQ(lines(w).size(), 3u) << "the list of this check alone";
    if (way.closeBox) {
      ui.closeBox(w);
    } else {
      ui.command(w, CMD_CLOSE);
    }
    EXPECT_EQ(errorWindow(), 0u);
    EXPECT_TRUE(isWindowEnabled(main));
    EXPECT_TRUE(isWindowEnabled(people));
  }
}

// The error window holds the program until it closes: a print-out started
// from it, finished or cancelled, gives back only what it took.
TEST_F(ErrorWindowTest, PrintOutsLeaveTheProgramHeldUntilTheWindowCloses) {
  RecordingPrinter printer;
  const WindowHandle w = openWithReports(150);
  ASSERT_NE(w, 0u);
  const WindowHandle people = personListWindow();
  const struct {
    const char* what;
    bool confirm;
    bool cancelInProgress;
    std::size_t documents;
    End end;
  } cases[] = {
      {"printed whole", true, false, 1, End::kEnded},
      {"cancelled in the progress box", true, true, 1, End::kAborted},
      {"Cancel in the print dialog", false, false, 0, End::kOpen},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // One printer serves all three cases, so its records are emptied to make the document count
    // that of this case alone.
    printer.documents.clear();
    printer.abortCallbacks = 0;
    // Set for each case, but the progress box is cancelled in the second one only. The first case
    // uses it just to see that the error window is disabled while printing.
    printer.cancelAt(2, [&] {
      EXPECT_FALSE(isWindowEnabled(w)) << "the progress box alone takes input";
      if (c.cancelInProgress) DialogDriver(ui.openDialog("PrintingDlgBox")).press(PRINTING_CANCEL);
    });
    ui.expectDialog("PrintErrDlgBox", [&](DialogDriver& d) {
      EXPECT_EQ(caption(d.handle()), "Taviolin - print error list");
      EXPECT_EQ(d.text(PRINTERR_PRINTER), "Recording printer");
      d.press(c.confirm ? PRINTERR_OK : PRINTERR_CANCEL);
    });
    ui.command(w, CMD_PRINT);
    ASSERT_EQ(printer.documents.size(), c.documents);
    if (c.documents > 0) {
      EXPECT_EQ(printer.documents[0].end, c.end);
    }
    // Enabling every window after printing would pass the first check and fail the next two: the
    // error window had been taken by the print-out, the others by the error window.
    EXPECT_TRUE(isWindowEnabled(w));
    EXPECT_FALSE(isWindowEnabled(main)) << "the main window takes no command 12";
    EXPECT_FALSE(isWindowEnabled(people));
  }
  ui.command(w, CMD_CLOSE);
  EXPECT_TRUE(isWindowEnabled(main));
}

// A print-out of a summary opened from the error window.
TEST_F(ErrorWindowTest, ASummarysPrintOutLeavesTheProgramHeld) {
  RecordingPrinter printer;
  const WindowHandle w = openWithReports(1);
  ASSERT_NE(w, 0u);
  ui.expectDialog("ShowPersonDlgBox", [&](DialogDriver& d) {
    // Set up from inside the summary, before Print is pressed, because the print dialog opens
    // while that press is still being handled.
    ui.expectDialog("PrintPersonDlgBox", [](DialogDriver& p) { p.press(PRINTPERSON_OK); });
    d.press(SHOWPERS_PRINT);
    d.press(SHOWPERS_CANCEL);
  });
  ui.doubleClick(w, rowPoint(0));
  ASSERT_EQ(printer.documents.size(), 1u);
  EXPECT_EQ(printer.documents[0].end, End::kEnded);
  EXPECT_FALSE(isWindowEnabled(main));
  EXPECT_TRUE(isWindowEnabled(w));
}

// The direct relations of a summary opened from the error window, printed
// and closed: the print-out gives back only what it took, so the program
// stays held by the error window.
TEST_F(ErrorWindowTest, ASummarysDirectRelationsPrintLeavesTheProgramHeld) {
  RecordingPrinter printer;
  const WindowHandle w = openWithReports(1);
  ASSERT_NE(w, 0u);
  ui.expectDialog("ShowPersonDlgBox", [&](DialogDriver& d) {
    d.press(SHOWPERS_RELATIONS);
    const WindowHandle relations = directRelationsWindow();
    // A failed ASSERT inside the lambda leaves the lambda alone, not the test, so the checks after
    // the double-click would still run.
    ASSERT_NE(relations, 0u);
    ui.expectDialog("PrintPersRelsDlgBox", [](DialogDriver& p) { p.press(PRINTPERSRELS_OK); });
    ui.press(relations, DIRRELS_PRINT);
    // The print-out is over by now but the relations window is still open, so the summary must
    // remain disabled; it was not the print-out that disabled it.
    EXPECT_FALSE(isWindowEnabled(d.handle())) << "the summary waits for its window";
    EXPECT_FALSE(isWindowEnabled(main));
    // The relations window closes first, as the summary takes no input until then.
    ui.press(relations, DIRRELS_OK);
    d.press(SHOWPERS_CANCEL);
  });
  ui.doubleClick(w, rowPoint(0));
  ASSERT_EQ(printer.documents.size(), 1u);
  EXPECT_EQ(printer.documents[0].end, End::kEnded);
  EXPECT_FALSE(isWindowEnabled(main)) << "the main window takes no command 12";
  EXPECT_TRUE(isWindowEnabled(w));
}

// The header says person 3 is the highest in use; the check brings it
// down to 1, and that reaches the file only when the header is flushed.
TEST_F(ErrorWindowTest, ExitFromTheErrorWindowClosesItThenFlushesTheFile) {
  f.person("Hill", "Ann");
  f.db.closeDatabase();
  const std::int64_t highest = headerField(offsetof(FileHeader, highestPerson));
  poke<std::int16_t>(f.path(), highest, 3);
  start(f);
  const WindowHandle w = dataCheck(CHECK_MINIMUM);
  ASSERT_NE(w, 0u);
  // The check has already corrected the number in memory; finding 3 in the file here proves that
  // the 1 found at the end was written by the exit.
  EXPECT_EQ(peek<std::int16_t>(f.path(), highest), 3) << "not flushed yet";
  ui.expectMessage(MSG_CONFIRM_EXIT, kIdYes);
  ui.command(w, CMD_EXIT);
  // Lets the messages still waiting be handled before the result is looked at.
  ui.pump();
  EXPECT_EQ(errorWindow(), 0u);
  EXPECT_EQ(ui.mainWindow(), 0u) << "the program ended";
  EXPECT_EQ(peek<std::int16_t>(f.path(), highest), 1);
}

// Command 12 and a close request of the main window (the desktop's, or a
// signal's) close the error window before the file.
TEST_F(ErrorWindowTest, TheFilesCloseSequenceClosesTheErrorWindowFirst) {
  // The way that ends the program comes last. After command 12 the main window survives without a
  // file, and the test destroys it itself so that the next start() can make a new one.
  const struct {
    const char* how;
    Message message;
    bool programEnds;
  } ways[] = {
      {"command 12", Message::command(CMD_CLOSE), false},
      {"a close request", Message::close(), true},
  };
  f.person("Nosex");
  for (const auto& way : ways) {
    SCOPED_TRACE(way.how);
    start(f);
    const WindowHandle w = dataCheck(CHECK_MINIMUM);
    ASSERT_NE(w, 0u);
    // The message goes straight to the main window, which is disabled at this moment; being
    // disabled keeps out the user's input, not a message sent to it.
    send(main, way.message);
    EXPECT_EQ(errorWindow(), 0u);
    EXPECT_EQ(ui.mainWindow() == 0, way.programEnds);
    if (!way.programEnds) {
      EXPECT_TRUE(isWindowEnabled(main));
      EXPECT_EQ(caption(main), "Taviolin 2.2") << "the file is closed";
      destroyWindow(main);
    }
  }
}

}  // namespace
}  // namespace tav::test
