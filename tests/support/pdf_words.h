#pragma once
// Print-outs written as PDF, read back with poppler's pdftotext: every word
// with its box, page by page, and the furniture every list page has.
#include <string>
#include <vector>

namespace tav::test {

struct Word {
  double xMin, yMin, xMax, yMax;
  std::string text;
};

struct PdfPage {
  double width = 0, height = 0;
  std::vector<Word> words;
};

std::vector<PdfPage> pdfWords(const std::string& pdf);

// Each page: `title`'s words centred above the text, the footer with the
// program title and the page number below it, the text between.
void expectPageFurniture(const std::vector<PdfPage>& pages,
                         const std::vector<std::string>& title = {"Sample", "family"});

}  // namespace tav::test
