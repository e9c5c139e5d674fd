// The recording printer in place of the desktop's, driven the way every
// print-out drives a printer: a modeless progress box whose Cancel the
// abort callback hears of between pages.
#include "support/recording_printer.h"

#include <gtest/gtest-spi.h>

#include <array>

#include "platform/print.h"
#include "platform_qt/test_resources.h"

namespace tav::test {
namespace {

using End = PrintedDocument::End;

// Shared by the dialog procedure, which sets it, the abort callback, which reads it, and the
// tests. printOut clears it at the start of each job, so after a job it tells about that job
// alone.
bool cancelled = false;

// Any command from the box counts as a cancel. The box destroys itself here, while printOut is
// still inside a printer call that is pumping messages.
std::intptr_t PROGRESSDLGPROC(WindowHandle dialog, const Message& message) {
  if (message.kind == MessageKind::kInitDialog) return 1;
  if (message.kind != MessageKind::kCommand) return 0;
  cancelled = true;
  destroyWindow(dialog);
  return 1;
}

// Prints `pages` pages, each with its number and a frame, and stops as a
// print-out does when the printer refuses or the user cancels.
void printOut(int pages) {
  std::unique_ptr<Printer> printer = openDefaultPrinter();
  if (printer == nullptr) return;
  cancelled = false;
  const WindowHandle progress = createDialog(0, "CancelDlgBox", PROGRESSDLGPROC);
  printer->setAbortCallback([] {
    // The box is modeless and printOut has no message loop of its own. Without this pump a press
    // on Cancel would not reach PROGRESSDLGPROC while the job runs.
    pumpMessages();
    return !cancelled;
  });
  DC& dc = printer->dc();
  bool ok = printer->startDocument("Kovabin 1 - Test List");
  for (int page = 1; ok && page <= pages; ++page) {
    ok = printer->startPage();
    if (!ok) break;
    dc.selectFont({.height = -50, .face = ""});
    dc.textOut(100, 100, "Page " + std::to_string(page));
    // The shifted origin applies to the frame and is set back afterwards, so the text of the next
    // page is not moved by it.
    dc.setWindowOrigin({-200, -300});
    dc.rectangle({0, 0, 1000, 1000});
    dc.setWindowOrigin({});
    // Cancel may have been pressed during endPage, so the flag is checked as well as the answer.
    ok = printer->endPage() && !cancelled;
  }
  if (ok) {
    printer->endDocument();
  } else {
    // Reached after a refused startDocument too, where no document is under way. The record must
    // then keep kRefused as its end.
    printer->abortDocument();
  }
  // On the cancel path PROGRESSDLGPROC has destroyed the box before this call.
  destroyWindow(progress);
}

using RecordingPrinterTest = PlatformTest;

TEST_F(RecordingPrinterTest, EachPageIsRecordedInDrawingOrderWithTheDocumentsNameAndEnd) {
  RecordingPrinter printer;
  printOut(2);
  ASSERT_EQ(printer.documents.size(), 1u);
  const PrintedDocument& d = printer.documents[0];
  EXPECT_EQ(d.name, "Kovabin 1 - Test List");
  EXPECT_EQ(d.end, End::kEnded);
  ASSERT_EQ(d.pages.size(), 2u);
  for (int page = 0; page < 2; ++page) {
    const std::vector<Drawn> drawn = d.pages[page].drawing();
    ASSERT_EQ(drawn.size(), 2u) << "only what this page drew, text then frame";
    const auto* text = std::get_if<DrawnText>(&drawn[0]);
    const auto* frame = std::get_if<DrawnRect>(&drawn[1]);
    // get_if gives null for another kind of drawing, so both pointers are checked before they are
    // used. This also fixes the order, text first and then frame.
    ASSERT_TRUE(text && frame);
    EXPECT_EQ(text->text, "Page " + std::to_string(page + 1));
    EXPECT_EQ(text->font.height, -50) << "the font stays selected across pages";
    EXPECT_EQ(frame->origin, (Point{-200, -300}));
  }
  EXPECT_EQ(printer.printersOpened, 1);
  // Two pages with one call in startPage and one in endPage make 4.
  EXPECT_EQ(printer.abortCallbacks, 4) << "before and after each page";
}

TEST_F(RecordingPrinterTest, ItHasFixedMetricsFromItsInfo) {
  RecordingPrinter printer;
  printer.info.pageWidth = 2000;
  printer.info.pageHeight = 3000;
  printer.info.dotsPerInchX = 200;
  printer.info.dotsPerInchY = 300;
  // The metrics are set on the recorder before the printer is opened. Opening the default printer
  // yields the recorder for as long as that object exists.
  const auto p = openDefaultPrinter();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->info().name, "Recording printer");
  DC& dc = p->dc();
  // The device size is the printable page and not the paper.
  EXPECT_EQ(dc.deviceSize(), (Size{2000, 3000}));
  EXPECT_EQ(dc.pixelsPerInchX(), 200);
  EXPECT_EQ(dc.pixelsPerInchY(), 300) << "across and down differ, so a mix-up shows";
  dc.selectFont({.height = -40, .face = ""});
  // Five characters of 20 units each, half the font height, give the width of 100. The result is
  // the same on every machine, whatever fonts it has.
  EXPECT_EQ(dc.textExtent("Smith"), (Size{100, 40})) << "text is measured outside pages";
  EXPECT_TRUE(p->setup(0));
  printer.setupAnswer = false;
  EXPECT_FALSE(p->setup(0));
  EXPECT_EQ(printer.setups, 2);
}

TEST_F(RecordingPrinterTest, ASetUpTurnedToLandscapeHoldsForTheRun) {
  RecordingPrinter printer;
  printer.info.dotsPerInchY = 600;  // across and down differ, so a turn shows in both
  printer.info.paperHeight = 6600;
  printer.info.pageHeight = 6400;
  printer.setupTurnsLandscape = true;
  const auto p = openDefaultPrinter();
  // Turning is already switched on, so this refused set-up shows that the answer counts first: the
  // sheet stays 2550 wide.
  printer.setupAnswer = false;
  EXPECT_FALSE(p->setup(0));
  EXPECT_EQ(p->info().paperWidth, 2550) << "a cancelled set-up changes nothing";
  printer.setupAnswer = true;
  ASSERT_TRUE(p->setup(0));
  EXPECT_TRUE(p->setup(0)) << "a second turn leaves the sheet lying";
  const auto later = openDefaultPrinter();
  // Both the printer that was set up and one opened afterwards must report the turned sheet, so
  // the change belongs to the run and not to one printer object.
  for (Printer* q : {p.get(), later.get()}) {
    const PrinterInfo i = q->info();
    // Each pair has changed places: paper 2550 by 6600 became 6600 by 2550, the page 2450 by 6400
    // became 6400 by 2450, and the resolution 300 by 600 became 600 by 300.
    EXPECT_EQ((std::array{i.paperWidth, i.paperHeight, i.pageWidth, i.pageHeight, i.dotsPerInchX,
                          i.dotsPerInchY}),
              (std::array{6600, 2550, 6400, 2450, 600, 300}));
    EXPECT_EQ(q->dc().deviceSize(), (Size{6400, 2450}));
    EXPECT_EQ(q->dc().pixelsPerInchY(), 300);
  }
}

TEST_F(RecordingPrinterTest, RefusalsAndCancelsStopTheDocumentWhereAsked) {
  struct Case {
    const char* what;
    bool refuseDocument;
    // The page to refuse, counted from 1, with 0 for none.
    int refusePage;
    // The abort callback's call at which the job stops, with 0 for none. With two calls a page, 2
    // is the end of page 1, 3 the start of page 2 and 5 the start of page 3.
    int cancelAt;
    bool userPressesCancel;
    End end;
    // Pages expected in the record. A page counts if it was drawn and stopped at its end, as with
    // call 2, but not if it was stopped at its start.
    std::size_t pages;
  } cases[] = {
      {"the document refused", true, 0, 0, false, End::kRefused, 0},
      {"the first page refused", false, 1, 0, false, End::kAborted, 0},
      {"the third page refused", false, 3, 0, false, End::kAborted, 2},
      {"Cancel pressed while page 1 spools", false, 0, 2, true, End::kAborted, 1},
      {"Cancel pressed before page 2", false, 0, 3, true, End::kAborted, 1},
      {"the callback stops at page 3", false, 0, 5, false, End::kAborted, 2},
  };
  for (const Case& c : cases) {
    RecordingPrinter printer;
    printer.refuseDocument = c.refuseDocument;
    printer.refusePage = c.refusePage;
    if (c.cancelAt > 0) {
      if (c.userPressesCancel) {
        // Presses the real button of the open box, so the cancel takes the user's way through the
        // dialog procedure and sets the flag. The other form stops the job without touching the
        // box.
        printer.cancelAt(c.cancelAt,
                         [&] { DialogDriver(ui.openDialog("CancelDlgBox")).press(kCancel2); });
      } else {
        printer.cancelAt(c.cancelAt);
      }
    }
    // Four pages are more than any case lets through, so no job ends simply because its pages ran
    // out.
    printOut(4);
    ASSERT_EQ(printer.documents.size(), 1u) << c.what;
    EXPECT_EQ(printer.documents[0].end, c.end) << c.what;
    EXPECT_EQ(printer.documents[0].pages.size(), c.pages) << c.what;
    EXPECT_EQ(cancelled, c.userPressesCancel) << c.what;
    // Whichever way the job stopped, the progress box must be closed. A handle of 0 means that
    // none is open.
    EXPECT_EQ(ui.openDialog("CancelDlgBox"), 0u) << c.what;
  }
}

TEST_F(RecordingPrinterTest, NoPrinterDrawingOffThePageAndTheDesktopsPrinterAfterwards) {
  {
    RecordingPrinter printer;
    printer.available = false;
    EXPECT_EQ(openDefaultPrinter(), nullptr);
    printer.available = true;
    const auto p = openDefaultPrinter();
    ASSERT_TRUE(p->startDocument("Kovabin 2 - Off"));
    p->dc().textOut(0, 0, "before any page");
    // Drawing before the first page is reported as a test failure when startPage runs. The macro
    // expects that failure and fails itself if it does not come.
    EXPECT_NONFATAL_FAILURE(p->startPage(), "outside a page");
    p->dc().textOut(0, 0, "on the page");
    EXPECT_TRUE(p->endPage());
    EXPECT_TRUE(p->endDocument());
    // The text drawn too early must not turn up on the page that follows it.
    EXPECT_EQ(printer.documents[0].pages.at(0).textStrings(),
              (std::vector<std::string>{"on the page"}));
  }
  // The recorder went out of scope with the block above, which gives the desktop's printer back.
  const auto desktop = openDefaultPrinter();
  ASSERT_NE(desktop, nullptr);
  EXPECT_NE(desktop->info().name, "Recording printer");
}

TEST_F(RecordingPrinterTest, AScriptForTheModelessProgressBoxRunsWhenItIsShownAndLeavesItOpen) {
  RecordingPrinter printer;
  bool seen = false;
  // The script neither presses a button nor closes the box, so the job must run to its end with
  // the flag still clear.
  ui.expectDialog("CancelDlgBox", [&](DialogDriver& d) {
    seen = true;
    EXPECT_TRUE(d.isOpen());
    EXPECT_TRUE(d.isEnabled(kCancel2));
  });
  printOut(1);
  EXPECT_TRUE(seen);
  EXPECT_FALSE(cancelled);
  EXPECT_EQ(printer.documents.at(0).end, End::kEnded);
}

}  // namespace
}  // namespace tav::test
