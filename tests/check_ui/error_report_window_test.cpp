// The error report from the error window's command 55: its dialog, a
// set-up turned to landscape, and the report written to a PDF file and read
// back with poppler's tools.
#include <filesystem>
#include <regex>

#include "check_ui/check_ui_fixture.h"
#include "platform/print.h"
#include "printing/printer.h"
#include "resources/messages.h"
#include "support/recording_printer.h"
#include "support/run_program.h"

namespace tav::test {
namespace {

// Tests build the people first, run one data check, then send CMD_PRINT to the error window rather
// than to main.
class ErrorReportWindowTest : public CheckUiTest {
 protected:
  WindowHandle openWithReports(int n) {
    // No sex is given, so each person yields one finding at the minimum level: 3 people make three
    // reports and the closing summary. They are added before start, which closes the family's
    // database.
    for (int i = 1; i <= n; ++i) f.person("Smith", "P" + std::to_string(i));
    start(f);
    return dataCheck(CHECK_MINIMUM);
  }
  Family f{200, 100, "The Smiths"};
};

TEST_F(ErrorReportWindowTest, LandscapeChosenInTheDialogReachesThePages) {
  RecordingPrinter printer;
  // The resolutions differ on purpose: 2550 dots at 300 to the inch are 8.5", and 6600 at 600 are
  // 11". A turn has to swap the resolutions along with the sizes, or 6600 at 300 would show as
  // 22".
  printer.info = {"Recording printer", 2550, 6600, 2450, 6400, 300, 600};
  printer.setupTurnsLandscape = true;
  const WindowHandle w = openWithReports(3);
  ASSERT_NE(w, 0u);
  ui.expectDialog("PrintErrDlgBox", [](DialogDriver& d) {
    EXPECT_EQ(d.text(PRINTERR_WIDTH), "8.5\"");
    d.press(PRINTERR_DEVICE_MODE);
    EXPECT_EQ(d.text(PRINTERR_WIDTH), "11\"");
    EXPECT_EQ(d.text(PRINTERR_HEIGHT), "8.5\"");
    d.press(PRINTERR_OK);
  });
  ui.command(w, CMD_PRINT);
  EXPECT_EQ(printer.setups, 1);
  ASSERT_EQ(printer.documents.size(), 1u);
  EXPECT_EQ(printer.documents[0].name, "Kovabin 1 - Error List");
  const Drawing& page = printer.documents[0].pages.at(0);
  // Taken after printing, because the set-up changes the printer's own record: the width is now
  // the 6400 that was the height above.
  const PrinterInfo turned = printer.info;
  ASSERT_EQ(turned.pageWidth, 6400);
  const PageBorders b = standardBorders(turned);
  ASSERT_EQ(page.rects.size(), 1u);
  EXPECT_EQ(page.rects[0].rect,
            (Rect{b.left, b.top, turned.pageWidth - b.right, turned.pageHeight - b.bottom}));
  // The frame ends at pageHeight - b.bottom, so the page number starts one dot below it.
  EXPECT_EQ(page.findText("Page 1")->y, turned.pageHeight - b.bottom + 1);
  EXPECT_TRUE(page.findText("Person 3 is of unknown sex").has_value());
  // The summary line closes the list in the window but stays out of the report.
  EXPECT_FALSE(page.findText("The check reported").has_value());
}

// With nothing to fill in, Enter in the dialog prints: the printer set-up
// is there for those who press it, not under the key.
TEST_F(ErrorReportWindowTest, EnterInTheDialogPrintsWithoutTheSetUp) {
  RecordingPrinter printer;
  const WindowHandle w = openWithReports(2);
  ASSERT_NE(w, 0u);
  ui.expectDialog("PrintErrDlgBox", [](DialogDriver& d) {
    EXPECT_EQ(d.focusedControl(), PRINTERR_OK);
    d.key(kKeyReturn);
    // If Enter left the dialog open, this closes it, and the document count below then fails.
    if (d.isOpen()) d.press(PRINTERR_CANCEL);
  });
  ui.command(w, CMD_PRINT);
  EXPECT_EQ(printer.setups, 0);
  EXPECT_EQ(printer.documents.size(), 1u);
}

// Without a printer the dialog never shows: message 49, nothing printed.
TEST_F(ErrorReportWindowTest, NoPrinterSaysSoAndPrintsNothing) {
  RecordingPrinter printer;
  printer.available = false;
  const WindowHandle w = openWithReports(2);
  ASSERT_NE(w, 0u);
  // No dialog is scripted, so one that opened here would fail the session.
  ui.command(w, CMD_PRINT);
  EXPECT_EQ(ui.messageIds(), (std::vector<int>{MSG_NO_PRINTER}));
  EXPECT_TRUE(printer.documents.empty());
  EXPECT_TRUE(isWindowEnabled(w));
}

TEST_F(ErrorReportWindowTest, ThePdfHoldsTheTitleThePageNumbersAndTheReports) {
  const std::string pdf = dir.file("report.pdf");
  setPrinterFactory([&] { return openPdfPrinter(pdf); });
  // Enough reports to run past one page; the first and the last are both looked for below, which
  // shows a loss at either end.
  const WindowHandle w = openWithReports(150);
  ASSERT_NE(w, 0u);
  ui.expectDialog("PrintErrDlgBox", [](DialogDriver& d) { d.press(PRINTERR_OK); });
  ui.command(w, CMD_PRINT);
  setPrinterFactory({});
  ASSERT_TRUE(std::filesystem::exists(pdf));
  const ProgramRun text = runProgram("/usr/bin/pdftotext", {"-layout", pdf, "-"});
  ASSERT_EQ(text.status, 0) << text.err;
  EXPECT_NE(text.out.find("The Smiths - Error Report"), std::string::npos);
  EXPECT_NE(text.out.find("Page 1"), std::string::npos);
  EXPECT_NE(text.out.find("Page 2"), std::string::npos);
  EXPECT_NE(text.out.find("Person 1 is of unknown sex"), std::string::npos);
  EXPECT_NE(text.out.find("Person 150 is of unknown sex"), std::string::npos);
  EXPECT_EQ(text.out.find("The check reported"), std::string::npos);
  // The pages as pictures, for a person to look at.
  const char* keep = std::getenv("TAV_KEEP_PICTURES");
  // With the variable set the pictures go to the directory it names, otherwise beside the PDF in
  // the test's temporary one.
  const std::string prefix =
      keep != nullptr ? std::string(keep) + "/error-report" : dir.file("page");
  const ProgramRun pictures = runProgram("/usr/bin/pdftoppm", {"-png", "-r", "50", pdf, prefix});
  EXPECT_EQ(pictures.status, 0) << pictures.err;
}

}  // namespace
}  // namespace tav::test
