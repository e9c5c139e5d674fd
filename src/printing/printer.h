#pragma once
// What a print-out draws on: the printer opened for it, what the printer
// reports about its paper, and the six print fonts made for its resolution
// from the data file's font settings. A print-out is an engine over this;
// it needs no window and runs in the tool and the tests as on the desktop.
#include <memory>

#include "platform/gdi.h"
#include "platform/host.h"
#include "platform/printer.h"
#include "store/records.h"

namespace tav {

// The fonts of every print-out, in device units of the printer.
struct PrintFonts {
  FontDescription text;
  FontDescription textBold;
  FontDescription textBoldItalicUnderlined;
  FontDescription chart;
  FontDescription title;
  FontDescription footer;
};

// The six fonts from the header's font slots on a printer of `dotsPerInchY`:
// each stored size is turned into device units (truncated) and negated, so
// the sign rule of the font slots holds on the printer as on the screen.
// `percent` scales the text and chart fonts (the chart print-outs' size);
// every other print-out passes 100. A stored size of 0 becomes 10 points.
PrintFonts makePrintFonts(const FontSetting (&slots)[kFontSlots], int dotsPerInchY, int percent);

// Distances of the frame from the edges of the printable area, device units.
struct PageBorders {
  int left = 0, right = 0, top = 0, bottom = 0;
};
// Half an inch above and below, a quarter at the sides; `quarterInchBottom`
// gives the person list's quarter inch at the bottom.
PageBorders standardBorders(const PrinterInfo& info, bool quarterInchBottom = false);

// One printer opened for a print-out (openPrinter). What it reports and the
// fonts made for it are read again when its document starts (fixJob), after
// the print dialog, so that a set-up chosen there is what the pages get.
class PrintDevice {
 public:
  PrintDevice(std::unique_ptr<Printer> printer, const FontSetting (&slots)[kFontSlots],
              int percent);
  PrintDevice(const PrintDevice&) = delete;
  PrintDevice& operator=(const PrintDevice&) = delete;

  Printer& printer() { return *printer_; }
  DC& dc() { return printer_->dc(); }
  const PrinterInfo& info() const { return info_; }
  const PrintFonts& fonts() const { return fonts_; }

  // Reads the printer's paper and resolution again and makes the fonts for
  // them. False when a font gives no usable metrics on this printer.
  bool refresh();
  // True when every font measures: a height and a width above 0.
  bool fontsUsable();

 private:
  std::unique_ptr<Printer> printer_;
  FontSetting slots_[kFontSlots];
  int percent_;
  PrinterInfo info_;
  PrintFonts fonts_;
};

}  // namespace tav
