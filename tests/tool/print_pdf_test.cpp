// The print-outs written to PDF by taviolin-tool, read back with poppler's
// tools: pages, paper, where the furniture stands and that the text keeps
// inside the frame.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/family.h"
#include "support/pdf_words.h"
#include "support/run_program.h"

namespace tav::test {
namespace {

class PrintPdf : public ::testing::Test {
 protected:
  ProgramRun tool(std::vector<std::string> args) {
    std::vector<std::string> all = {"ASAN_OPTIONS=detect_leaks=0",
                                    "XDG_CONFIG_HOME=" + dir.file("config"), TAVIOLIN_TOOL};
    all.insert(all.end(), args.begin(), args.end());
    return runProgram("/usr/bin/env", all);
  }
  void SetUp() override {
    ASSERT_EQ(tool({"new", kvb, "--title", "Sample family"}).status, 0);
    ASSERT_EQ(tool({"import", kvb, TAV_SAMPLE_FAMILY}).status, 0);
  }
  TempDir dir;
  std::string kvb = dir.file("FAMILY.KVB");
};

TEST_F(PrintPdf, PersonListPagesHaveTheirTitleAboveAndFooterBelowTheText) {
  for (const char* level : {"summary", "full"}) {
    SCOPED_TRACE(level);
    const std::string pdf = dir.file(std::string(level) + ".pdf");
    std::vector<std::string> args = {"print", kvb, pdf, "people"};
    if (std::string(level) == "full") args.push_back("--full");
    const ProgramRun run = tool(args);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<PdfPage> pages = pdfWords(pdf);
    ASSERT_FALSE(pages.empty());
    EXPECT_EQ(run.out, "Pages printed: " + std::to_string(pages.size()) + "\n");
    const ProgramRun info = runProgram("/usr/bin/pdfinfo", {pdf});
    EXPECT_NE(info.out.find("Pages:           " + std::to_string(pages.size()) + "\n"),
              std::string::npos);
    expectPageFurniture(pages);
  }
}

TEST_F(PrintPdf, ARefusedRangeOrAnEmptySelectionLeavesNoFile) {
  const std::string pdf = dir.file("none.pdf");
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"--from", "40000"}, "The last ref. number is greater than the first"},
      {{"--names", "ZZZZ"}, "There are no people on file"},
  };
  for (const auto& [extra, message] : cases) {
    std::vector<std::string> args = {"print", kvb, pdf, "people"};
    args.insert(args.end(), extra.begin(), extra.end());
    const ProgramRun run = tool(args);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(std::string("taviolin-tool: ") + message), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(pdf));
  }
}

TEST_F(PrintPdf, PersonAndEventPrintOutsOfTheSampleFamily) {
  struct Case {
    std::vector<std::string> subject, title, words;
  };
  const Case cases[] = {
      {{"person", "1"},
       {"Sample", "family"},
       {"Name:", "Ashgrove,", "Josiah", "Born:", "Married:", "Children:"}},
      {{"event", "1"}, {"Sample", "family"}, {"Birth", "Ashgrove,", "Refno:", "0001", "Date:"}},
      {{"events", "--full"}, {"Sample", "family", "-", "Event", "List"}, {"Date:"}},
  };
  for (const auto& [subject, title, words] : cases) {
    SCOPED_TRACE(subject[0]);
    const std::string pdf = dir.file(subject[0] + ".pdf");
    std::vector<std::string> args = {"print", kvb, pdf};
    args.insert(args.end(), subject.begin(), subject.end());
    const ProgramRun run = tool(args);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<PdfPage> pages = pdfWords(pdf);
    ASSERT_FALSE(pages.empty());
    EXPECT_EQ(run.out, "Pages printed: " + std::to_string(pages.size()) + "\n");
    expectPageFurniture(pages, title);
    for (const std::string& word : words)
      EXPECT_TRUE(std::any_of(pages[0].words.begin(), pages[0].words.end(), [&](const Word& w) {
        return w.text == word;
      })) << word;
  }
  EXPECT_EQ(pdfWords(dir.file("person.pdf")).size(), 1u) << "Josiah fits one page";
  EXPECT_EQ(pdfWords(dir.file("event.pdf")).size(), 1u);
}

// The index runs over pages with its headings on each; the direct
// relations take one page, his wives labelled by his sex.
TEST_F(PrintPdf, IndexAndDirectRelationsOfTheSampleFamily) {
  const std::string index = dir.file("index.pdf");
  ASSERT_EQ(tool({"print", kvb, index, "index", "--sort", "name"}).status, 0);
  const std::vector<PdfPage> pages = pdfWords(index);
  ASSERT_FALSE(pages.empty());
  expectPageFurniture(pages);
  for (const PdfPage& page : pages) {
    const auto name = std::find_if(page.words.begin(), page.words.end(),
                                   [](const Word& w) { return w.text == "Name"; });
    ASSERT_NE(name, page.words.end());
    const auto children = std::find_if(page.words.begin(), page.words.end(),
                                       [](const Word& w) { return w.text == "Children"; });
    ASSERT_NE(children, page.words.end());
    EXPECT_NEAR(name->yMin, children->yMin, 1.0) << "the headings stand on one line";
    for (const Word& w : page.words)
      if (w.text.size() == 5 && w.text.back() == ')' && w.text[0] == '0') {
        EXPECT_GT(w.yMin, name->yMax) << w.text << " below the headings";
      }
  }
  const auto has = [](const PdfPage& page, const std::string& text) {
    return std::any_of(page.words.begin(), page.words.end(),
                       [&](const Word& w) { return w.text == text; });
  };
  EXPECT_TRUE(has(pages[0], "Ashgrove,"));

  const std::string relatives = dir.file("relatives.pdf");
  const ProgramRun run = tool({"print", kvb, relatives, "relatives", "1"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "Pages printed: 1\n");
  const std::vector<PdfPage> one = pdfWords(relatives);
  ASSERT_EQ(one.size(), 1u);
  expectPageFurniture(one);
  for (const char* word : {"Ashgrove,", "Josiah", "Wives", "Penhallow,", "Children", "(unknown)"})
    EXPECT_TRUE(has(one[0], word)) << word;
}

TEST_F(PrintPdf, AFreeSlotOrAnOptionOfTheListsPrintsNothing) {
  const std::string pdf = dir.file("none.pdf");
  const ProgramRun person = tool({"print", kvb, pdf, "person", "399"});
  EXPECT_EQ(person.status, 1);
  EXPECT_NE(person.err.find("taviolin-tool: there is no person 399"), std::string::npos);
  const ProgramRun event = tool({"print", kvb, pdf, "event", "1499"});
  EXPECT_EQ(event.status, 1);
  EXPECT_NE(event.err.find("taviolin-tool: there is no event 1499"), std::string::npos);
  EXPECT_EQ(tool({"print", kvb, pdf, "person", "1", "--full"}).status, 2);
  EXPECT_EQ(tool({"print", kvb, pdf, "events", "--sort", "name"}).status, 2);
  EXPECT_FALSE(std::filesystem::exists(pdf));
}

}  // namespace
}  // namespace tav::test
