#pragma once
// Printing: the default printer, its set-up, and one document at a time
// drawn page by page through a DC in the printer's device units.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/desktop.h"
#include "platform/gdi.h"
#include "platform/host.h"

namespace tav {

// What the program reads back from a printer, in device units.
struct PrinterInfo {
  std::string name;  // code page 1252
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

  // Starts a document named `name`; false when the printer refuses.
  virtual bool startDocument(std::string_view name) = 0;
  // Starts a page (calling the abort callback first); false when the
  // printer refuses or the callback asked to stop.
  virtual bool startPage() = 0;
  // Ends the page (calling the abort callback after it); false as startPage.
  virtual bool endPage() = 0;
  // Ends the document; false when it could not be completed.
  virtual bool endDocument() = 0;
  // Drops the document: nothing of it is printed (a file printer removes its file).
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

// The desktop's default printer, or the PDF-file printer when the desktop
// has none (or the user chose it in a set-up). Null only when printing is
// not possible at all; the caller then shows its message.
std::unique_ptr<Printer> openDefaultPrinter();

// Where the PDF-file printer writes: "<folder>/<document name>.pdf" with
// characters that file names cannot hold replaced by "_". The folder is the
// user's documents folder unless set.
void setPdfFolder(const std::string& folder);

// Tests and the gallery put a printer of their own in place of the
// desktop's (an empty function restores the desktop's).
void setPrinterFactory(std::function<std::unique_ptr<Printer>()> factory);

}  // namespace tav
