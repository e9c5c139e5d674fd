// Printing to the PDF-file printer, which is there on every machine.
#include "platform/print.h"

#include <QFile>
#include <filesystem>
#include <fstream>
#include <set>

#include "platform_qt/test_resources.h"

namespace tav::test {
namespace {

// Fixture that sends the PDF printer's files to the test's temporary folder. Tests that use it are
// skipped when the default printer is a real one, so that nothing comes out on paper.
class Printing : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    // Set before the printer is opened and before any job starts, so no print-out lands in the
    // user's own folder.
    setPdfFolder(ui.tempPath(""));
    printer = openDefaultPrinter();
    ASSERT_NE(printer, nullptr);
    // Skipping here keeps the test body from running, but TearDown is still called and resets the
    // folder.
    if (printer->info().name != "PDF file") GTEST_SKIP() << "this machine has a desktop printer";
  }
  void TearDown() override {
    setPdfFolder("");
    PlatformTest::TearDown();
  }
  // Gives an empty array when the file cannot be opened, so a missing file and an empty one look
  // alike to the caller.
  QByteArray pdf(const std::string& name) {
    QFile file(QString::fromStdString(ui.tempPath(name)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  std::unique_ptr<Printer> printer;
};

TEST_F(Printing, PdfPrinterReportsAPageInDeviceUnits) {
  const PrinterInfo info = printer->info();
  EXPECT_EQ(info.dotsPerInchX, 300);
  EXPECT_EQ(info.dotsPerInchY, 300);
  // At 300 dots per inch A4 is about 2480 dots wide and Letter 2550, so both pass the bound of
  // 2100.
  EXPECT_GT(info.paperWidth, 7 * 300) << "A4 or Letter";
  EXPECT_GE(info.paperHeight, info.pageHeight);
  EXPECT_GT(info.pageWidth, 0);
  EXPECT_LE(info.paperHeight, 32767) << "sizes fit the 16-bit fields of PrinterInfo";
  // Ten points at 300 dots per inch: 3000 / 72 is cut to 41, giving a height of -41.
  printer->dc().selectFont({.height = -(10 * 300 / 72), .face = "DejaVu Serif"});
  EXPECT_GT(printer->dc().textExtent("Smith").cx, 0) << "text is measured before printing";
}

TEST_F(Printing, DocumentOfTwoPagesIsWrittenToAFileNamedAfterIt) {
  ASSERT_TRUE(printer->startDocument("Kovabin 1 - Person List"));
  for (int page = 1; page <= 2; ++page) {
    ASSERT_TRUE(printer->startPage());
    printer->dc().textOut(300, 300, "Page " + std::to_string(page));
    printer->dc().rectangle({150, 150, 2000, 3000});
    ASSERT_TRUE(printer->endPage());
  }
  ASSERT_TRUE(printer->endDocument());
  const QByteArray bytes = pdf("Kovabin 1 - Person List.pdf");
  EXPECT_TRUE(bytes.startsWith("%PDF"));
  // The page tree of a PDF states its number of pages as /Count, so the file can be checked
  // without a PDF reader.
  EXPECT_TRUE(bytes.contains("/Count 2"));
}

TEST_F(Printing, AbortCallbackStopsTheJobAndAbortingLeavesNoFile) {
  int calls = 0;
  // The callback is asked once in startPage, where it answers true, and again in endPage, where
  // the count reaches 2 and it answers false.
  printer->setAbortCallback([&] { return ++calls < 2; });
  ASSERT_TRUE(printer->startDocument("Kovabin 2 - Error List"));
  EXPECT_TRUE(printer->startPage());
  EXPECT_FALSE(printer->endPage()) << "the callback asked to stop after the first page";
  // The job stays stopped: no further page can start even before abortDocument is called.
  EXPECT_FALSE(printer->startPage());
  printer->abortDocument();
  EXPECT_TRUE(pdf("Kovabin 2 - Error List.pdf").isEmpty());
  EXPECT_FALSE(printer->endDocument()) << "nothing is left to end";
}

TEST_F(Printing, ANameThatIsNoFileNameIsMadeOne) {
  ASSERT_TRUE(printer->startDocument("Kovabin 3 - a/b:c"));
  ASSERT_TRUE(printer->startPage());
  // The page is left open on purpose. endDocument has to finish it and still write the file.
  ASSERT_TRUE(printer->endDocument());
  EXPECT_TRUE(pdf("Kovabin 3 - a_b_c.pdf").startsWith("%PDF"));
}

TEST_F(Printing, TheFolderOfThePdfFilesIsMadeWhenItIsMissing) {
  // Neither of the two folder levels has been made by the test, so the parent must be created as
  // well.
  setPdfFolder(ui.tempPath("Documents/Print-outs"));
  ASSERT_TRUE(printer->startDocument("Kovabin 4 - Person List"));
  ASSERT_TRUE(printer->startPage());
  ASSERT_TRUE(printer->endDocument()) << "a missing folder is no reason to lose the print-out";
  EXPECT_TRUE(pdf("Documents/Print-outs/Kovabin 4 - Person List.pdf").startsWith("%PDF"));
}

// The program ends while the pages are handed over (from the callback
// between them): the document is dropped at once, part file included.
TEST_F(Printing, AbortingWhileThePagesAreHandedOverLeavesNoFile) {
  int calls = 0;
  std::vector<std::string> filesAtAbort{"(the callback was not called)"};
  const auto files = [&] {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(ui.tempPath("")))
      names.push_back(e.path().filename().string());
    return names;
  };
  printer->setAbortCallback([&] {
    if (++calls != 5) return true;  // before and after each of two pages, then between them
    // The job is aborted from inside its own callback, while endDocument is still running. The
    // callback then answers true, so endDocument has to notice the abort by itself.
    printer->abortDocument();
    filesAtAbort = files();
    return true;
  });
  ASSERT_TRUE(printer->startDocument("Kovabin 1 - Person List"));
  for (int page = 1; page <= 2; ++page) {
    ASSERT_TRUE(printer->startPage());
    printer->dc().textOut(300, 300, "Page " + std::to_string(page));
    ASSERT_TRUE(printer->endPage());
  }
  EXPECT_FALSE(printer->endDocument());
  EXPECT_EQ(filesAtAbort, std::vector<std::string>{});
  EXPECT_EQ(files(), std::vector<std::string>{});
}

// What the folder holds after each job: an earlier run's file of the same
// name (the job count starts again every run) is never written over, and a
// job that did not end whole leaves nothing, not even its part file.
TEST_F(Printing, OnlyAWholeDocumentLeavesAFileAndNoneReplacesAnEarlierOne) {
  const std::string first = "Kovabin 1 - Person List.pdf";
  // The temporary stream is closed at the end of this statement, so the file is complete before
  // the first job looks for a free name.
  std::ofstream(ui.tempPath(first)) << "an earlier run";
  struct Case {
    const char* what;
    int pages;
    int stopAtCall;  // the abort callback's call that says stop, 0 for none
    bool ends;       // what endDocument answers
    const char* written;
  };
  // Two pages use calls 1 to 4. Call 3 therefore falls in startPage of page 2, and call 5 in
  // endDocument. A pageless document ends well and still writes no file.
  const Case cases[] = {
      {"a pageless document", 0, 0, true, nullptr},
      {"cancelled before page 2", 2, 3, false, nullptr},
      {"cancelled while its pages are handed over", 2, 5, false, nullptr},
      {"printed whole", 2, 0, true, "Kovabin 1 - Person List (2).pdf"},
      {"printed whole again", 1, 0, true, "Kovabin 1 - Person List (3).pdf"},
  };
  std::set<std::string> expected{first};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int calls = 0;
    printer = openDefaultPrinter();
    // The count is 1 at the first call, so a stopAtCall of 0 is never met and the job runs
    // through.
    printer->setAbortCallback([&] { return ++calls != c.stopAtCall; });
    ASSERT_TRUE(printer->startDocument("Kovabin 1 - Person List"));
    bool going = true;
    for (int page = 1; going && page <= c.pages; ++page) {
      going = printer->startPage();
      if (going) printer->dc().textOut(300, 300, "Page " + std::to_string(page));
      // endPage is not called for a page that was refused.
      going = going && printer->endPage();
    }
    if (going) {
      EXPECT_EQ(printer->endDocument(), c.ends);
    } else {
      EXPECT_FALSE(c.ends);
      printer->abortDocument();
    }
    if (c.written != nullptr) expected.insert(c.written);
    std::set<std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(ui.tempPath("")))
      files.insert(e.path().filename().string());
    // The whole folder is compared, so a forgotten part file fails the test just as a missing
    // print-out does. The expected set grows from case to case, because earlier print-outs must
    // stay.
    EXPECT_EQ(files, expected);
    EXPECT_EQ(pdf(first), "an earlier run");
    if (c.written != nullptr) {
      EXPECT_TRUE(pdf(c.written).startsWith("%PDF"));
    }
  }
}

}  // namespace
}  // namespace tav::test
