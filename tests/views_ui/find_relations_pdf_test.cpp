// The names found and the relations list of the sample family printed to
// PDF and read back with pdftotext: their titles, furniture and people.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>

#include "platform/print.h"
#include "printing/print_job.h"
#include "support/family.h"
#include "support/pdf_words.h"
#include "support/ui_session.h"
#include "views/find_list.h"
#include "views/find_print.h"
#include "views/relations_list.h"

namespace tav::test {
namespace {

// Splits at whitespace, so runs of blanks give no empty words and a blank text gives an empty
// list.
std::vector<std::string> wordsOf(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// Each test works on its own copy of the sample in a temporary folder. A constructor can't use
// ASSERT, so a failed open goes unnoticed here and each test checks `isOpen` first. `host` has to
// stay above `db`, which is built from it.
class FindRelationsPdf : public ::testing::Test {
 protected:
  FindRelationsPdf() {
    std::filesystem::copy_file(TAV_SAMPLE_KVB, dir.file("FAMILY.KVB"));
    db.path = dir.file("FAMILY.KVB");
    db.openFile(0);
  }
  // The refnos that begin the lines: four digits ("0001" or "0001)") at
  // the left of the text.
  static std::multiset<int> refnosOn(const std::vector<PdfPage>& pages) {
    // Two passes are needed: the left edge is known only after the words of all pages have been
    // seen.
    std::vector<std::pair<double, int>> numbers;
    for (const PdfPage& p : pages)
      for (const Word& w : p.words) {
        std::string t = w.text;
        if (!t.empty() && t.back() == ')') t.pop_back();
        if (t.size() == 4 && t.find_first_not_of("0123456789") == std::string::npos)
          numbers.push_back({w.xMin, std::stoi(t)});
      }
    // The start value lies beyond the x of real words. With no candidates both loops are skipped
    // and the result is empty.
    double left = 1e9;
    for (const auto& n : numbers) left = std::min(left, n.first);
    std::multiset<int> refnos;
    // Years such as 1901 are four digits too, but stand further right than one unit from the edge
    // and drop out. A multiset keeps repeats, so a person printed twice makes the comparison fail.
    for (const auto& [x, n] : numbers)
      if (x < left + 1) refnos.insert(n);
    return refnos;
  }
  // The words of a title as pdftotext writes them.
  static std::vector<std::string> titleWords(const std::string& title) {
    std::vector<std::string> words = wordsOf(title);
    // The replacement holds no quote character itself, so the inner loop ends. A word "ash" with
    // its quotes becomes &quot;ash&quot;.
    for (std::string& w : words)
      for (std::size_t at; (at = w.find('"')) != std::string::npos;) w.replace(at, 1, "&quot;");
    return words;
  }

  // Set TAV_PICTURE_DIR to keep the PDF for review.
  static void keep(const std::string& pdf) {
    if (const char* out = std::getenv("TAV_PICTURE_DIR"))
      std::filesystem::copy_file(pdf,
                                 std::filesystem::path(out) / std::filesystem::path(pdf).filename(),
                                 std::filesystem::copy_options::overwrite_existing);
  }

  UiSession ui;
  TempDir dir;
  RecordingHost host;
  Database db{host};
  PrintJob job;
};

TEST_F(FindRelationsPdf, NamesFoundPrintOnceEachUnderTheSearchTitle) {
  ASSERT_TRUE(db.isOpen());
  const std::vector<int> found = findPeople(db, host, "ash");
  ASSERT_GT(found.size(), 30u);
  const std::string pdf = dir.file("found.pdf");
  PrintDevice device(openPdfPrinter(pdf), db.header.fonts, 100);
  ASSERT_GT(printFoundNames(device, job, db, standardBorders(device.info()), found, "ash"), 0);
  keep(pdf);
  // `device` is still alive here, so the PDF has to be complete as soon as the print call returns.
  const std::vector<PdfPage> pages = pdfWords(pdf);
  ASSERT_FALSE(pages.empty());
  expectPageFurniture(pages, titleWords(findTitle(db, "ash")));
  // Order is not compared, only who is printed and how often: one line for each refno found.
  EXPECT_EQ(refnosOn(pages), std::multiset<int>(found.begin(), found.end()));
}

TEST_F(FindRelationsPdf, RelationsListPrintsEveryRelativeInFull) {
  ASSERT_TRUE(db.isOpen());
  const RelationsChoice choice{1, RelationKind::kDescendants, true, RelationOrder::kName};
  const std::vector<int> refnos = collectRelationsList(db, choice);
  ASSERT_GT(refnos.size(), 10u);
  const std::string pdf = dir.file("relations.pdf");
  PrintDevice device(openPdfPrinter(pdf), db.header.fonts, 100);
  ASSERT_GT(
      printRelationsList(device, job, db, choice, refnos, true, standardBorders(device.info())), 1);
  keep(pdf);
  const std::vector<PdfPage> pages = pdfWords(pdf);
  // More than one page is required, so that the furniture is also checked on a page after the
  // first.
  ASSERT_GT(pages.size(), 1u);
  expectPageFurniture(pages, titleWords(relationsPrintTitle(db, choice)));
  EXPECT_EQ(refnosOn(pages), std::multiset<int>(refnos.begin(), refnos.end()));
  int born = 0;
  // The comparison adds 1 for each word that is exactly "Born:", and 0 otherwise.
  for (const PdfPage& p : pages)
    for (const Word& w : p.words) born += w.text == "Born:";
  EXPECT_GT(born, 10);
}

}  // namespace
}  // namespace tav::test
