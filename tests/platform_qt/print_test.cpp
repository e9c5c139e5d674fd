// Printing to the PDF-file printer, which is there on every machine.
#include <QFile>

#include "platform/print.h"
#include "platform_qt/test_resources.h"

namespace tav::test {
namespace {

class Printing : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    setPdfFolder(ui.tempPath(""));
    printer = openDefaultPrinter();
    ASSERT_NE(printer, nullptr);
    if (printer->info().name != "PDF file") GTEST_SKIP() << "this machine has a desktop printer";
  }
  void TearDown() override {
    setPdfFolder("");
    PlatformTest::TearDown();
  }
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
  EXPECT_GT(info.paperWidth, 7 * 300) << "A4 or Letter";
  EXPECT_GE(info.paperHeight, info.pageHeight);
  EXPECT_GT(info.pageWidth, 0);
  EXPECT_LE(info.paperHeight, 32767) << "sizes fit the 16-bit fields of PrinterInfo";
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
  EXPECT_TRUE(bytes.contains("/Count 2"));
}

TEST_F(Printing, AbortCallbackStopsTheJobAndAbortingLeavesNoFile) {
  int calls = 0;
  printer->setAbortCallback([&] { return ++calls < 2; });
  ASSERT_TRUE(printer->startDocument("Kovabin 2 - Error List"));
  EXPECT_TRUE(printer->startPage());
  EXPECT_FALSE(printer->endPage()) << "the callback asked to stop after the first page";
  EXPECT_FALSE(printer->startPage());
  printer->abortDocument();
  EXPECT_TRUE(pdf("Kovabin 2 - Error List.pdf").isEmpty());
  EXPECT_FALSE(printer->endDocument()) << "nothing is left to end";
}

TEST_F(Printing, ANameThatIsNoFileNameIsMadeOne) {
  ASSERT_TRUE(printer->startDocument("Kovabin 3 - a/b:c"));
  ASSERT_TRUE(printer->startPage());
  ASSERT_TRUE(printer->endDocument());
  EXPECT_TRUE(pdf("Kovabin 3 - a_b_c.pdf").startsWith("%PDF"));
}

}  // namespace
}  // namespace tav::test
