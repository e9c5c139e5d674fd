#pragma once
// A printer as the print-outs see it: what it reports about its paper, and
// one document at a time drawn page by page through a DC in the printer's
// device units. The desktop's printers (print.h) and the tests' recording
// printer implement it; engines that print take a Printer& and need no
// window system.
#include <functional>
#include <string>
#include <string_view>

#include "platform/gdi.h"
#include "platform/host.h"

namespace tav {

// What the program reads back from a printer, in device units.
struct PrinterInfo {
  std::string name;                     // code page 1252
  int paperWidth = 0, paperHeight = 0;  // the whole sheet
  int pageWidth = 0, pageHeight = 0;    // the printable area
  int dotsPerInchX = 0, dotsPerInchY = 0;
};

class Printer {
 public:
  Printer() = default;
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;
  virtual ~Printer() = default;

  virtual PrinterInfo info() = 0;
  // Shows the printer's set-up (paper size, orientation, which printer);
  // true when the user confirmed it, false when cancelled (nothing changes).
  virtual bool setup(WindowHandle owner) = 0;
  // False when this printer offers no set-up at all.
  virtual bool canSetup() { return true; }

  // Starts a document named `name`; false when the printer refuses.
  virtual bool startDocument(std::string_view name) = 0;
  // Starts a page (calling the abort callback first); false when the
  // printer refuses or the callback asked to stop.
  virtual bool startPage() = 0;
  // Ends the page (calling the abort callback after it); false as startPage.
  virtual bool endPage() = 0;
  // Ends the document; false when it could not be completed. Its pages may
  // reach the printing system only now (the abort callback is then asked
  // between them); a document without pages sends nothing.
  virtual bool endDocument() = 0;
  // Drops the document: nothing of it is printed and no file is left.
  virtual void abortDocument() = 0;
  // Draws on the current page; measures text outside pages too.
  virtual DC& dc() = 0;

  // Called between pages; returning false stops the job (startPage and
  // endPage then fail). The progress box keeps itself responsive from here.
  void setAbortCallback(std::function<bool()> callback) { abort_ = std::move(callback); }

 protected:
  bool keepGoing() { return !abort_ || abort_(); }

 private:
  std::function<bool()> abort_;
};

}  // namespace tav
