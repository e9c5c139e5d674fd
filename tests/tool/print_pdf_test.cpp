// The print-outs and charts written to PDF by taviolin-tool, read back with
// poppler's tools: pages, paper, where the furniture stands, that the text
// keeps inside the frame, and the charts' sheets by their names.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>

#include "support/family.h"
#include "support/pdf_words.h"
#include "support/run_program.h"

namespace tav::test {
namespace {

class PrintPdf : public ::testing::Test {
 protected:
  ProgramRun tool(std::vector<std::string> args) {
    // The variables go through env so that they hold for the tool alone and not for the test
    // process. A configuration directory inside `dir` keeps the user's own settings out of the
    // results.
    std::vector<std::string> all = {"ASAN_OPTIONS=detect_leaks=0",
                                    "XDG_CONFIG_HOME=" + dir.file("config"), TAVIOLIN_TOOL};
    all.insert(all.end(), args.begin(), args.end());
    return runProgram("/usr/bin/env", all);
  }
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so each test can rely on a file
    // with the sample family in it.
    ASSERT_EQ(tool({"new", kvb, "--title", "Sample family"}).status, 0);
    ASSERT_EQ(tool({"import", kvb, TAV_SAMPLE_FAMILY}).status, 0);
  }
  // Must stay ahead of kvb, whose initializer calls it: members are initialized in the order they
  // are declared.
  TempDir dir;
  std::string kvb = dir.file("FAMILY.KVB");
};

TEST_F(PrintPdf, PersonListPagesHaveTheirTitleAboveAndFooterBelowTheText) {
  for (const char* level : {"summary", "full"}) {
    SCOPED_TRACE(level);
    const std::string pdf = dir.file(std::string(level) + ".pdf");
    std::vector<std::string> args = {"print", kvb, pdf, "people"};
    // Summary is the tool's default and has no option of its own.
    if (std::string(level) == "full") args.push_back("--full");
    const ProgramRun run = tool(args);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<PdfPage> pages = pdfWords(pdf);
    ASSERT_FALSE(pages.empty());
    // The page count is checked from three sides: the tool's own report, the pages read back, and
    // pdfinfo below.
    EXPECT_EQ(run.out, "Pages printed: " + std::to_string(pages.size()) + "\n");
    const ProgramRun info = runProgram("/usr/bin/pdfinfo", {pdf});
    // The line break in the search text keeps a count of 1 from matching 12.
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
    // Status 1 is a request the tool understood but could not carry out; the tests of wrong usage
    // expect 2.
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(std::string("taviolin-tool: ") + message), std::string::npos) << run.err;
    // Both cases name the same path, so a file left by either of them is noticed.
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
    // Named after the print-out, so that the files can be opened again after the loop.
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
        // Words are compared whole, with their punctuation: "Ashgrove," needs its comma.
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
    // Takes the first word that matches on the page, so the headings must come ahead of any other
    // "Name" or "Children" in the word order.
    const auto name = std::find_if(page.words.begin(), page.words.end(),
                                   [](const Word& w) { return w.text == "Name"; });
    ASSERT_NE(name, page.words.end());
    const auto children = std::find_if(page.words.begin(), page.words.end(),
                                       [](const Word& w) { return w.text == "Children"; });
    ASSERT_NE(children, page.words.end());
    EXPECT_NEAR(name->yMin, children->yMin, 1.0) << "the headings stand on one line";
    // Picks out reference numbers by their shape: five characters that begin with 0 and end with a
    // bracket, such as "0001)". Positions grow down the page, so a larger yMin is lower.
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
  // People and event lists take these options, a single person or the event list with --sort does
  // not: that is wrong usage and gives 2, not 1.
  EXPECT_EQ(tool({"print", kvb, pdf, "person", "1", "--full"}).status, 2);
  EXPECT_EQ(tool({"print", kvb, pdf, "events", "--sort", "name"}).status, 2);
  // One check serves all four runs, since they were given the same path.
  EXPECT_FALSE(std::filesystem::exists(pdf));
}

// The sheets' names, the last word of each page's footer ("1A"), are those
// of a grid filled row by row: 1A, 1B, ... then 2A, 2B, ... as many a row.
void expectSheetGrid(const std::vector<PdfPage>& pages) {
  std::vector<std::string> names;
  for (const PdfPage& p : pages) {
    // Makes sure that the two words read from the end exist. A failed ASSERT leaves only this
    // function, and the calling test goes on.
    ASSERT_GE(p.words.size(), 2u);
    EXPECT_EQ(p.words[p.words.size() - 2].text, "Sheet");
    names.push_back(p.words.back().text);
  }
  // Counts the sheets of the first row by their leading 1. That holds for up to nine rows, as 10A
  // begins with 1 too.
  const auto columns = static_cast<std::size_t>(
      std::count_if(names.begin(), names.end(), [](const std::string& n) { return n[0] == '1'; }));
  // Must come before the divisions by `columns` below.
  ASSERT_GT(columns, 0u);
  EXPECT_EQ(names.size() % columns, 0u);
  // With 3 columns, index 4 is in row 4 / 3 + 1 = 2 and column 4 % 3 = 1, so the name has to be
  // 2B.
  for (std::size_t i = 0; i < names.size(); ++i)
    EXPECT_EQ(names[i], std::to_string(i / columns + 1) + static_cast<char>('A' + i % columns));
}

bool hasWord(const PdfPage& page, const std::string& word) {
  return std::any_of(page.words.begin(), page.words.end(),
                     [&](const Word& w) { return w.text == word; });
}

TEST_F(PrintPdf, ChartsOfTheSampleFamilyPrintInSheetsThatRebuildThem) {
  struct Case {
    // The person comes first, then the kind of chart, then any options; the path of the PDF is put
    // in after the second.
    std::vector<std::string> args;
    const char* kind;
    std::vector<std::string> names;  // found on some sheet
  } cases[] = {
      {{"62", "--ancestors"}, "Ancestor", {"Peter", "Ronald", "Eileen", "Arthur"}},
      {{"62", "--ancestors", "--size", "250"}, "Ancestor", {"Peter", "Agnes"}},
      {{"1", "--descendants"}, "Descendant", {"Josiah", "Martha", "Brian"}},
  };
  for (const Case& c : cases) {
    // When options follow, args[3] is the percentage, which tells the two ancestor cases apart in
    // a failure: --ancestors and --ancestors250.
    SCOPED_TRACE(c.args[1] + (c.args.size() > 2 ? c.args[3] : ""));
    const std::string pdf = dir.file("chart.pdf");
    std::vector<std::string> args = {"chart", kvb, c.args[0], c.args[1], pdf};
    args.insert(args.end(), c.args.begin() + 2, c.args.end());
    const ProgramRun run = tool(args);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<PdfPage> pages = pdfWords(pdf);
    ASSERT_FALSE(pages.empty());
    EXPECT_EQ(run.out, "Sheets printed: " + std::to_string(pages.size()) + "\n");
    expectSheetGrid(pages);
    for (const PdfPage& p : pages) {
      ASSERT_GE(p.words.size(), 5u);
      // The header opens the page's words: the family's title takes the first places, and the
      // chart's kind and the word Chart are at 3 and 4.
      EXPECT_EQ(p.words[0].text, "Sample");
      EXPECT_EQ(p.words[3].text, c.kind);
      EXPECT_EQ(p.words[4].text, "Chart");
    }
    // A chart is spread over its sheets, so each name has to appear on at least one of them,
    // whichever it is.
    for (const std::string& name : c.names)
      EXPECT_TRUE(std::any_of(pages.begin(), pages.end(), [&](const PdfPage& p) {
        return hasWord(p, name);
      })) << name;
  }
  // Larger, the pedigree needs more sheets.
  const std::string small = dir.file("small.pdf"), large = dir.file("large.pdf");
  ASSERT_EQ(tool({"chart", kvb, "62", "--ancestors", small}).status, 0);
  ASSERT_EQ(tool({"chart", kvb, "62", "--ancestors", large, "--size", "250"}).status, 0);
  // At the default size the pedigree fits one sheet, which makes the larger count the effect of
  // --size alone.
  EXPECT_EQ(pdfWords(small).size(), 1u);
  EXPECT_GT(pdfWords(large).size(), 2u);
}

TEST_F(PrintPdf, AChartWithoutHeadersAndFootersIsTheChartAlone) {
  const std::string pdf = dir.file("bare.pdf");
  const ProgramRun run =
      tool({"chart", kvb, "1", "--descendants", pdf, "--no-headers", "--no-footers"});
  ASSERT_EQ(run.status, 0) << run.err;
  for (const PdfPage& p : pdfWords(pdf)) {
    // The sheet's name belongs to the footer and the word Chart to the header, as the test above
    // reads them, so their absence shows that both were left out.
    EXPECT_FALSE(hasWord(p, "Sheet"));
    EXPECT_FALSE(hasWord(p, "Chart"));
    EXPECT_FALSE(hasWord(p, "Taviolin"));
  }
}

TEST_F(PrintPdf, AChartWithNothingToShowOrABadSizePrintsNothing) {
  // Ida's father has no sex recorded. Rex has 18 children (each within the
  // 20 events a person links), 324 grandchildren and 158 great-grandchildren:
  // 501 people in the four generations shown, beyond the 499 the chart holds.
  std::string ged = "0 HEAD\n1 CHAR ASCII\n";
  ged += "0 @I1@ INDI\n1 NAME Ida /Odd/\n1 SEX F\n1 FAMC @F1@\n";
  ged += "0 @I2@ INDI\n1 NAME Pat /Odd/\n1 FAMS @F1@\n";
  ged += "0 @F1@ FAM\n1 HUSB @I2@\n1 CHIL @I1@\n";
  // Numbers 1 and 2 are taken by Ida and Pat, and family 1 by theirs. parentsOfFour counts the
  // grandchildren reached so far.
  int next = 3, family = 2, parentsOfFour = 0;
  // Writes one family and then its children, depth first. The links stand only in the family
  // record, as HUSB and CHIL lines; the people written here carry none of their own.
  const std::function<void(int, int, int)> descend = [&](int parent, int children, int depth) {
    ged += "0 @F" + std::to_string(family++) + "@ FAM\n1 HUSB @I" + std::to_string(parent) + "@\n";
    // All CHIL lines are written before the first child's own record, because a new record at
    // level 0 ends the family. Recursing from the first loop would cut it short.
    std::vector<int> kids;
    for (int i = 0; i < children; ++i) {
      kids.push_back(next);
      ged += "1 CHIL @I" + std::to_string(next++) + "@\n";
    }
    for (int kid : kids) {
      ged += "0 @I" + std::to_string(kid) + "@ INDI\n1 NAME Kid" + std::to_string(kid) +
             " /Rex/\n1 SEX M\n";
      // Each of Rex's 18 children gets 18 of their own, which makes the 324.
      if (depth == 1) descend(kid, 18, 2);
      // The count goes up only at depth 2, where && lets it be reached. The first 79 grandchildren
      // get 2 children each, 158 in all: the 72 of the first four children and 7 of the fifth's.
      if (depth == 2 && parentsOfFour++ < 79) descend(kid, 2, 3);
    }
  };
  // Rex gets number 3 and his record follows Ida's and Pat's. The charts below ask for 1 and `rex`
  // as reference numbers, so the order of the records has to agree with these ids.
  const int rex = next++;
  ged += "0 @I" + std::to_string(rex) + "@ INDI\n1 NAME Rex /Rex/\n1 SEX M\n";
  descend(rex, 18, 1);
  ged += "0 TRLR\n";
  const std::string gedFile = dir.file("odd.ged"), odd = dir.file("ODD.KVB");
  {
    // The block closes the stream, and so writes out its buffer, before the tool reads the file.
    std::ofstream out(gedFile);
    out << ged;
  }
  // The file needs room for 503 people: Rex's 501 with Ida and Pat.
  ASSERT_EQ(tool({"new", odd, "--title", "Odd", "--people", "1000", "--events", "3000"}).status, 0);
  const ProgramRun imported = tool({"import", odd, gedFile});
  ASSERT_EQ(imported.status, 0) << imported.out << imported.err;

  const std::string pdf = dir.file("none.pdf");
  const struct {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{kvb, "1", "--ancestors", pdf}, "The person has no recorded ancestors"},
      {{kvb, "62", "--descendants", pdf}, "The person has no recorded descendants"},
      {{kvb, "62", "--ancestors", pdf, "--size", "4"}, "Invalid percentage value"},
      {{kvb, "62", "--ancestors", pdf, "--size", "1000"}, "Invalid percentage value"},
      {{kvb, "399", "--ancestors", pdf}, "there is no person 399"},
      {{odd, "1", "--ancestors", pdf}, "There are ancestors whose sex has not been recorded"},
      {{odd, std::to_string(rex), "--descendants", pdf},
       "Sorry, the person has too many descendants"},
  };
  for (const auto& [args, message] : cases) {
    std::vector<std::string> all = {"chart"};
    all.insert(all.end(), args.begin(), args.end());
    const ProgramRun run = tool(all);
    EXPECT_EQ(run.status, 1) << message;
    // The line break makes the message end there, so a longer one with the same beginning does not
    // pass.
    EXPECT_NE(run.err.find(std::string("taviolin-tool: ") + message + "\n"), std::string::npos)
        << run.err;
    // The path is the same in every case, and no run may have made the file by then.
    EXPECT_FALSE(std::filesystem::exists(pdf)) << message;
  }
  // Wrong usage in four ways: no kind of chart, both kinds at once, a person that is not a number,
  // and an option that belongs to the lists.
  for (const std::vector<std::string>& usage : std::vector<std::vector<std::string>>{
           {"chart", kvb, "62", pdf},
           {"chart", kvb, "62", "--ancestors", "--descendants", pdf},
           {"chart", kvb, "none", "--ancestors", pdf},
           {"chart", kvb, "62", "--ancestors", pdf, "--full"}})
    EXPECT_EQ(tool(usage).status, 2);
}

}  // namespace
}  // namespace tav::test
