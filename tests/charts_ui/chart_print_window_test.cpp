// Printing the charts as the user does it: "&Print..." in a chart window,
// its print dialog filled in and pressed, the progress box and its Cancel,
// and the chart window as it was afterwards.
#include <string>
#include <vector>

#include "charts_ui/charts_fixture.h"
#include "resources/messages.h"
#include "resources/show_message.h"

namespace tav::test {
namespace {

using End = PrintedDocument::End;

// Adds nothing to the shared fixture but a suite name of its own; the printer, the database, the
// main window and the helpers that open and print charts are inherited.
class ChartPrintWindowTest : public ChartsFixture {};

TEST_F(ChartPrintWindowTest, TheDialogOffersThePrinterAndDefaultsAndOkPrintsWithThem) {
  const WindowHandle w = ancestors();
  ASSERT_NE(w, 0u);
  print(w, "PrintAncestDlgBox", [&](DialogDriver& d) {
    EXPECT_EQ(caption(d.handle()), "Taviolin - print ancestor chart");
    EXPECT_EQ(d.text(PRINTANCEST_PRINTER), "Recording printer");
    EXPECT_EQ(d.text(PRINTANCEST_WIDTH), "8.5\"");
    EXPECT_EQ(d.text(PRINTANCEST_HEIGHT), "11\"");
    EXPECT_EQ(d.text(PRINTANCEST_TOP), "0.5\"");
    for (int border : {PRINTANCEST_BOTTOM, PRINTANCEST_LEFT, PRINTANCEST_RIGHT})
      EXPECT_EQ(d.text(border), "0.3\"") << "250 thousandths, shown to a tenth";
    EXPECT_EQ(d.text(PRINTANCEST_SIZE), "75");
    EXPECT_TRUE(d.isChecked(PRINTANCEST_HEADERS));
    EXPECT_TRUE(d.isChecked(PRINTANCEST_FOOTERS));
    // The dialog's answers are given while it is open, so this sees the program's windows as the
    // user would. Both must be enabled again at the end of the test.
    EXPECT_FALSE(isWindowEnabled(main)) << "the program's windows wait for the dialog";
    EXPECT_FALSE(isWindowEnabled(w));
    d.press(PRINTANCEST_OK);
  });
  ASSERT_EQ(printer.documents.size(), 1u);
  const PrintedDocument& doc = printer.documents[0];
  EXPECT_EQ(doc.name, "Kovabin 1 - Ancestor Chart");
  EXPECT_EQ(doc.end, End::kEnded);
  ASSERT_EQ(doc.pages.size(), 1u);
  const Drawing& page = doc.pages[0];
  EXPECT_EQ(sheetOn(page), "Sheet 1A");
  ASSERT_TRUE(page.findText("Browns - Ancestor Chart"));
  // The borders as shown: half an inch above, 0.3 of an inch elsewhere.
  ASSERT_FALSE(page.rects.empty());
  const Rect frame = page.rects[0].rect;
  // The recording printer has 300 units to the inch. The border is read back from the field's
  // text, so it is 0.3 x 300 = 90 units and not the 75 that 250 thousandths would give.
  EXPECT_EQ(frame.left, 90);
  EXPECT_EQ(frame.right, printer.info.pageWidth - 90);
  // Half an inch is 150 units. The title takes that place, so the frame has to begin lower down.
  EXPECT_EQ(page.findText("Browns - Ancestor Chart")->y, 150);
  EXPECT_GT(frame.top, 150);
  const std::optional<DrawnText> al = page.findText("Brown, Al");
  ASSERT_TRUE(al);
  EXPECT_EQ(al->font.height, printChartFont(75).height) << "the print chart font at 75 percent";
  EXPECT_TRUE(isWindowEnabled(main));
  EXPECT_TRUE(isWindowEnabled(w));
}

// The set-up turns the paper; the dialog shows it and the sheets are cut
// from the turned page.
TEST_F(ChartPrintWindowTest, LandscapeChosenInTheSetUpReachesTheSheets) {
  // Tells the recording printer how its set-up will end, so it must be set before the button is
  // pressed in the dialog.
  printer.setupTurnsLandscape = true;
  const WindowHandle w = ancestors();
  ASSERT_NE(w, 0u);
  print(w, "PrintAncestDlgBox", [](DialogDriver& d) {
    d.press(PRINTANCEST_DEVICE_MODE);
    EXPECT_EQ(d.text(PRINTANCEST_WIDTH), "11\"");
    EXPECT_EQ(d.text(PRINTANCEST_HEIGHT), "8.5\"");
    d.press(PRINTANCEST_OK);
  });
  EXPECT_EQ(printer.setups, 1);
  ASSERT_EQ(printer.documents.size(), 1u);
  const Rect frame = printer.documents[0].pages.at(0).rects.at(0).rect;
  EXPECT_EQ(frame.right, 3200 - 90) << "the turned page's width, less the right border";
}

// In centimetres the borders show and read in centimetres; a trailing
// double quote still means inches.
TEST_F(ChartPrintWindowTest, BordersFollowTheFilesUnits) {
  // Set before the dialog opens, which is when its fields are filled in.
  f.db.unitsCentimetres = true;
  const WindowHandle w = ancestors();
  ASSERT_NE(w, 0u);
  print(w, "PrintAncestDlgBox", [](DialogDriver& d) {
    EXPECT_EQ(d.text(PRINTANCEST_WIDTH), "21.6cm");
    EXPECT_EQ(d.text(PRINTANCEST_TOP), "1.3cm");
    // 250 thousandths of an inch are 0.635 cm, shown as 0.6. Converting the rounded 0.3 of an inch
    // instead would give 0.8.
    EXPECT_EQ(d.text(PRINTANCEST_LEFT), "0.6cm");
    d.type(PRINTANCEST_LEFT, "2.54");
    d.type(PRINTANCEST_RIGHT, "1\"");
    d.press(PRINTANCEST_OK);
  });
  ASSERT_EQ(printer.documents.size(), 1u);
  const Rect frame = printer.documents[0].pages.at(0).rects.at(0).rect;
  EXPECT_EQ(frame.left, 300) << "2.54 centimetres, an inch";
  EXPECT_EQ(frame.right, printer.info.pageWidth - 300);
}

TEST_F(ChartPrintWindowTest, OkRefusesABadSizeOrBorderAndTheDialogStaysOpen) {
  // Each case changes the size and at most one border, the rest standing at their defaults. For
  // the right border, 7.8 x 300 = 2340, and with the 90 on the left 2430 of the 2450 units are
  // used, so a strip remains; 7.9 gives 2370 + 90 = 2460, which is more than the page.
  struct Case {
    const char* size;
    int field;  // a border typed into, 0 none
    const char* border;
    int message;  // 0: it prints
  } cases[] = {
      {"4", 0, "", MSG_BAD_PERCENTAGE},
      {"", 0, "", MSG_BAD_PERCENTAGE},
      {"5", 0, "", 0},
      {"75", PRINTANCEST_TOP, "half", MSG_BAD_BORDER},
      {"75", PRINTANCEST_RIGHT, "1 inch", MSG_BAD_BORDER},
      {"75", PRINTANCEST_LEFT, "1cm", 0},
      {"75", PRINTANCEST_LEFT, "8.5", MSG_BAD_BORDER},  // the whole paper's width
      // The page is 2450 units across, the left border 0.3 of an inch (90).
      {"75", PRINTANCEST_RIGHT, "7.8", 0},
      {"75", PRINTANCEST_RIGHT, "7.9", MSG_BAD_BORDER},
      {"75", PRINTANCEST_BOTTOM, "10", MSG_BAD_BORDER},    // title and footer left no room
      {"4", PRINTANCEST_TOP, "half", MSG_BAD_PERCENTAGE},  // the size is checked first
  };
  const WindowHandle w = ancestors();
  ASSERT_NE(w, 0u);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.size) + " " + c.border);
    printer.documents.clear();
    // The list of messages grows through the whole test, so its length is noted here and the
    // earlier entries are dropped before comparing.
    const std::size_t shown = ui.messages().size();
    bool stayedOpen = false;
    // Every round opens a new dialog with the default borders. The left border of 1cm printed
    // earlier must not linger: its 117 units with the 2340 of 7.8 inches would make 2457 and turn
    // that case into a refusal.
    print(w, "PrintAncestDlgBox", [&](DialogDriver& d) {
      d.type(PRINTANCEST_SIZE, c.size);
      if (c.field != 0) d.type(c.field, c.border);
      d.press(PRINTANCEST_OK);
      stayedOpen = d.isOpen();
      // A refused OK leaves the dialog waiting, so it has to be cancelled for print to return.
      if (stayedOpen) d.press(PRINTANCEST_CANCEL);
    });
    std::vector<int> messages = ui.messageIds();
    messages.erase(messages.begin(), messages.begin() + static_cast<std::ptrdiff_t>(shown));
    if (c.message != 0) {
      EXPECT_EQ(messages, std::vector<int>{c.message});
      EXPECT_TRUE(stayedOpen);
      EXPECT_TRUE(printer.documents.empty());
      continue;
    }
    EXPECT_TRUE(messages.empty());
    ASSERT_EQ(printer.documents.size(), 1u);
    EXPECT_EQ(printer.documents[0].end, End::kEnded);
  }
  // A border of one centimetre while the file counts in inches.
  printer.documents.clear();
  print(w, "PrintAncestDlgBox", [](DialogDriver& d) {
    d.type(PRINTANCEST_LEFT, "1cm");
    d.press(PRINTANCEST_OK);
  });
  ASSERT_EQ(printer.documents.size(), 1u);
  // One centimetre is 393 thousandths of an inch with the fraction dropped, and 393 x 300 / 1000
  // gives 117 units, again rounded down.
  EXPECT_EQ(printer.documents[0].pages.at(0).rects.at(0).rect.left, 393 * 300 / 1000);
  // At 5 percent the chart's font is a twentieth of its size.
  printer.documents.clear();
  print(w, "PrintAncestDlgBox", [](DialogDriver& d) {
    d.type(PRINTANCEST_SIZE, "5");
    d.press(PRINTANCEST_OK);
  });
  ASSERT_EQ(printer.documents.size(), 1u);
  EXPECT_EQ(printer.documents[0].pages.at(0).findText("Brown, Al")->font.height,
            printChartFont(5).height);
}

TEST_F(ChartPrintWindowTest, HeadersAndFootersCanBeLeftOutAndCancelPrintsNothing) {
  const WindowHandle w = ancestors();
  ASSERT_NE(w, 0u);
  print(w, "PrintAncestDlgBox", [](DialogDriver& d) {
    // Both boxes start out checked, so one press each clears them.
    d.press(PRINTANCEST_HEADERS);
    d.press(PRINTANCEST_FOOTERS);
    EXPECT_FALSE(d.isChecked(PRINTANCEST_HEADERS));
    d.press(PRINTANCEST_OK);
  });
  ASSERT_EQ(printer.documents.size(), 1u);
  const Drawing& page = printer.documents[0].pages.at(0);
  EXPECT_FALSE(page.findText("Ancestor Chart"));
  EXPECT_EQ(sheetOn(page), "");
  ASSERT_EQ(page.rects.size(), 1u) << "the frame stays";
  // Without the title the frame moves up to the border itself, half an inch or 150 units.
  EXPECT_EQ(page.rects[0].rect.top, 150);

  printer.documents.clear();
  print(w, "PrintAncestDlgBox", [](DialogDriver& d) { d.press(PRINTANCEST_CANCEL); });
  EXPECT_TRUE(printer.documents.empty());
  EXPECT_TRUE(isWindowEnabled(main));
}

TEST_F(ChartPrintWindowTest, CancelInTheProgressBoxStopsAfterTheSheetBeingPrinted) {
  const WindowHandle w = ancestors();
  ASSERT_NE(w, 0u);
  bool seen = false;
  // The second callback comes as sheet 1A ends.
  printer.cancelAt(2, [&] {
    const WindowHandle box = ui.openDialog("PrintingDlgBox");
    ASSERT_NE(box, 0u);
    // A failed ASSERT leaves only this callback, not the test. The flag is set after it, so the
    // check at the end proves that the box was really found.
    seen = true;
    DialogDriver d(box);
    EXPECT_EQ(d.text(PRINTING_LINE1), "Printing ancestor chart");
    EXPECT_EQ(d.text(PRINTING_LINE2), "(printing)");
    EXPECT_FALSE(isWindowEnabled(w));
    d.press(PRINTING_CANCEL);
    EXPECT_TRUE(isWindowEnabled(w)) << "the user has the program back at once";
  });
  print(w, "PrintAncestDlgBox", [](DialogDriver& d) {
    // At 400 percent the chart needs more than one sheet. On a single sheet there would be nothing
    // left to stop, and one page in an aborted document would prove little.
    d.type(PRINTANCEST_SIZE, "400");  // several sheets
    d.press(PRINTANCEST_OK);
  });
  EXPECT_TRUE(seen);
  ASSERT_EQ(printer.documents.size(), 1u);
  EXPECT_EQ(printer.documents[0].end, End::kAborted);
  EXPECT_EQ(printer.documents[0].pages.size(), 1u);
  EXPECT_EQ(ui.openDialog("PrintingDlgBox"), 0u);
  EXPECT_TRUE(isWindowEnabled(main));
}

TEST_F(ChartPrintWindowTest, WithoutAPrinterTheDialogEndsAtOnce) {
  const WindowHandle w = ancestors();
  ASSERT_NE(w, 0u);
  // The printer goes away after the chart is open, so the window itself is unaffected and the
  // print command is the first to notice.
  printer.available = false;
  ui.expectMessage(MSG_NO_PRINTER);
  // The command is sent directly, without the print helper, since no dialog comes up to be filled
  // in.
  ui.command(w, CMD_PRINT);
  EXPECT_TRUE(printer.documents.empty());
  EXPECT_TRUE(isWindowEnabled(main));
}

// The print chart font at the chosen size is made for the printer after
// the dialog: a one-point font at a quarter of its size has no width there.
TEST_F(ChartPrintWindowTest, APrintChartFontThePrinterCannotMakeGivesMessage50) {
  // Changed in the file's header before the chart opens. At 25 percent a quarter of a point
  // remains, which is where the printer fails.
  f.db.header.fonts[kPrintChartFont].size = 1;
  const WindowHandle w = ancestors();
  ASSERT_NE(w, 0u);
  ui.expectMessage(MSG_NO_PRINTER_FONT);
  print(w, "PrintAncestDlgBox", [](DialogDriver& d) {
    d.type(PRINTANCEST_SIZE, "25");
    d.press(PRINTANCEST_OK);
  });
  // The font is tried before a document is begun, so the failure leaves neither an empty document
  // nor a progress box behind.
  EXPECT_TRUE(printer.documents.empty());
  EXPECT_EQ(ui.openDialog("PrintingDlgBox"), 0u);
  EXPECT_TRUE(isWindowEnabled(main));
}

TEST_F(ChartPrintWindowTest, TheDescendantChartPrintsInSheetsAndIsShownAsBefore) {
  const WindowHandle w = descendants();
  ASSERT_NE(w, 0u);
  // Painted before printing, to be compared with a second paint at the end. Printing lays the same
  // chart out for the printer at 300 percent, and none of that may show in the window.
  const RecordingDC before = ui.paint(w);
  print(w, "PrintDescDlgBox", [](DialogDriver& d) {
    EXPECT_EQ(caption(d.handle()), "Taviolin - print descendant chart");
    EXPECT_EQ(d.text(PRINTDESC_PRINTER), "Recording printer");
    EXPECT_EQ(d.text(PRINTDESC_TOP), "0.5\"");
    EXPECT_EQ(d.text(PRINTDESC_SIZE), "75");
    // A size below the smallest allowed, 5, brings the message and keeps the dialog open; the
    // correction is then typed into that same dialog, so one message and one document are
    // expected.
    d.type(PRINTDESC_SIZE, "3");
    d.press(PRINTDESC_OK);
    EXPECT_TRUE(d.isOpen());
    d.type(PRINTDESC_SIZE, "300");
    d.press(PRINTDESC_OK);
  });
  EXPECT_EQ(ui.messageIds(), std::vector<int>{MSG_BAD_PERCENTAGE});
  ASSERT_EQ(printer.documents.size(), 1u);
  const PrintedDocument& doc = printer.documents[0];
  EXPECT_EQ(doc.name, "Kovabin 1 - Descendant Chart");
  EXPECT_EQ(doc.end, End::kEnded);
  ASSERT_FALSE(doc.pages.empty());
  EXPECT_EQ(sheetOn(doc.pages[0]), "Sheet 1A");
  EXPECT_TRUE(doc.pages[0].findText("Browns - Descendant Chart"));
  // At this size the chart may spread over several sheets, so each page is searched. The flag
  // makes sure that the font was checked at least once and the loop did not pass for want of a
  // match.
  bool tomPrinted = false;
  for (const Drawing& page : doc.pages)
    if (const auto t = page.findText("Brown, Tom")) {
      tomPrinted = true;
      EXPECT_EQ(t->font.height, printChartFont(300).height);
    }
  EXPECT_TRUE(tomPrinted);
  const RecordingDC after = ui.paint(w);
  // Compares whole entries, so a changed position or font would fail as much as a changed name.
  EXPECT_EQ(after.texts, before.texts) << "the window keeps its own layout";
}

}  // namespace
}  // namespace tav::test
