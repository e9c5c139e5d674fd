/*
 * Reads a PDF's words and their boxes by running pdftotext and matching its output line by line,
 * then checks the page layout on the result. Words keep the order in which they were printed, and
 * the layout check relies on it: the title comes first and the page number last.
 */
#include "support/pdf_words.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>

#include "support/run_program.h"

namespace tav::test {

std::vector<PdfPage> pdfWords(const std::string& pdf) {
  const ProgramRun run = runProgram("/usr/bin/pdftotext", {"-bbox", pdf, "-"});
  std::vector<PdfPage> pages;
  const std::regex page(R"re(<page width="([0-9.]+)" height="([0-9.]+)">)re");
  const std::regex word(
      R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
  std::istringstream in(run.out);
  std::string line;
  std::smatch m;
  while (std::getline(in, line)) {
    if (std::regex_search(line, m, page)) {
      pages.push_back({std::stod(m[1]), std::stod(m[2]), {}});
    } else if (!pages.empty() && std::regex_search(line, m, word)) {
      pages.back().words.push_back(
          {std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4]), m[5]});
    }
  }
  return pages;
}

void expectPageFurniture(const std::vector<PdfPage>& pages, const std::vector<std::string>& title) {
  for (std::size_t n = 0; n < pages.size(); ++n) {
    const PdfPage& p = pages[n];
    // Keeps the indexes below within range: a title of two words needs at least six on the page. A
    // failure leaves the function, so later pages go unchecked.
    ASSERT_GE(p.words.size(), title.size() + 4);
    // The title's words, centred on the sheet.
    const Word& first = p.words[0];
    const Word& last = p.words[title.size() - 1];
    for (std::size_t i = 0; i < title.size(); ++i) EXPECT_EQ(p.words[i].text, title[i]);
    // A title from 200 to 395 on a sheet 595 wide has its middle at 297.5, exactly half the width.
    EXPECT_NEAR((first.xMin + last.xMax) / 2, p.width / 2, 2.0);
    // The footer ends the page: program title on the left, "Page n" on the right.
    const Word& number = p.words.back();
    EXPECT_EQ(number.text, std::to_string(n + 1));
    const Word& footerStart = *std::find_if(p.words.begin(), p.words.end(),
                                            [](const Word& w) { return w.text == "Taviolin"; });
    for (std::size_t i = title.size(); i < p.words.size(); ++i) {
      const Word& w = p.words[i];
      if (w.yMin >= footerStart.yMin - 0.5) continue;  // the footer line itself
      EXPECT_GT(w.yMin, first.yMax) << w.text;
      // The footer's two ends serve as the margins that the text must stay within.
      EXPECT_GE(w.xMin, footerStart.xMin) << w.text;
      EXPECT_LE(w.xMax, number.xMax) << w.text;
    }
  }
}

}  // namespace tav::test
