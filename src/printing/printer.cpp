/*
 * Makes the six print fonts and the standard borders from the printer's resolution, and keeps the
 * opened printer together with both. The constructor and refresh follow the same path: ask the
 * printer for its info, then make the fonts from the stored slots and that info. The two steps
 * must stay in this order, because font heights depend on the reported dots per inch. refresh also
 * measures each font before it reports success.
 */
#include "printing/printer.h"

#include <climits>
#include <cstdint>

#include "settings/font_maker.h"

namespace tav {
namespace {

constexpr int kDefaultPoints = 10;

// A slot's font on the printer: a stored size of 0 asks for the desktop's
// default, which on a printer is 10 points, not a screen's pixels.
FontDescription printerFont(const FontSetting& slot, int dotsPerInchY) {
  FontDescription font = storedFont(slot, dotsPerInchY);
  // At 300 dots per inch this gives 3000 / 72 = 41, stored as -41.
  if (slot.size == 0) font.height = -(kDefaultPoints * dotsPerInchY / 72);
  return font;
}

// Multiplies in 64 bits so a large percent cannot overflow, truncates toward zero and limits the
// result to 32767 either way: -41 at 150 percent gives -61.
int scaled(int height, int percent) {
  const std::int64_t h = std::int64_t{height} * percent / 100;
  return static_cast<int>(h < -32767 ? -32767 : h > 32767 ? 32767 : h);
}

}  // namespace

PrintFonts makePrintFonts(const FontSetting (&slots)[kFontSlots], int dotsPerInchY, int percent) {
  PrintFonts f;
  f.text = printerFont(slots[kPrintFont], dotsPerInchY);
  f.text.height = scaled(f.text.height, percent);
  // Made from the slot again, not copied from f.text, so percent does not reach the bold fonts.
  f.textBold = printerFont(slots[kPrintFont], dotsPerInchY);
  f.textBold.weight = 700;
  f.textBoldItalicUnderlined = f.textBold;
  f.textBoldItalicUnderlined.italic = true;
  f.textBoldItalicUnderlined.underline = true;
  f.chart = printerFont(slots[kPrintChartFont], dotsPerInchY);
  f.chart.height = scaled(f.chart.height, percent);
  f.title = printerFont(slots[kPrintTitleFont], dotsPerInchY);
  f.footer = printerFont(slots[kPrintFooterFont], dotsPerInchY);
  return f;
}

PageBorders standardBorders(const PrinterInfo& info, bool quarterInchBottom) {
  PageBorders b;
  b.top = info.dotsPerInchY / 2;
  b.bottom = quarterInchBottom ? info.dotsPerInchY / 4 : info.dotsPerInchY / 2;
  b.left = info.dotsPerInchX / 4;
  b.right = info.dotsPerInchX / 4;
  return b;
}

PrintDevice::PrintDevice(std::unique_ptr<Printer> printer, const FontSetting (&slots)[kFontSlots],
                         int percent)
    : printer_(std::move(printer)), slots_{}, percent_(percent) {
  for (int i = 0; i < kFontSlots; ++i) slots_[i] = slots[i];
  info_ = printer_->info();
  fonts_ = makePrintFonts(slots_, info_.dotsPerInchY, percent_);
}

bool PrintDevice::refresh() {
  info_ = printer_->info();
  fonts_ = makePrintFonts(slots_, info_.dotsPerInchY, percent_);
  return fontsUsable();
}

bool PrintDevice::fontsUsable() {
  DC& dc = printer_->dc();
  for (const FontDescription* f : {&fonts_.text, &fonts_.textBold, &fonts_.textBoldItalicUnderlined,
                                   &fonts_.chart, &fonts_.title, &fonts_.footer}) {
    dc.selectFont(*f);
    // The metrics are those of the font just selected, and the last one tried stays selected on
    // return.
    const TextMetrics m = dc.textMetrics();
    if (m.height <= 0 || m.averageCharWidth <= 0) return false;
  }
  return true;
}

}  // namespace tav
