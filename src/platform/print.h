#pragma once
// Printing on the desktop: its default printer (or a PDF file), whose
// set-up is kept for the rest of the run.
#include <functional>
#include <memory>
#include <string>

#include "platform/desktop.h"
#include "platform/printer.h"

namespace tav {

// The desktop's default printer, or the PDF-file printer when the desktop
// has none (or the user chose it in a set-up). A printer made after a set-up
// was confirmed on another has that set-up: it holds for the run. Null only when printing is
// not possible at all; the caller then shows its message.
std::unique_ptr<Printer> openDefaultPrinter();

// A PDF-file printer that writes `path` (UTF-8), replacing what is there
// only when a document ends whole.
std::unique_ptr<Printer> openPdfPrinter(const std::string& path);

// Where the PDF-file printer writes: "<folder>/<document name>.pdf" with
// characters that file names cannot hold replaced by "_", and " (2)", " (3)"
// before ".pdf" when that file exists already. The folder is the user's
// documents folder unless set.
void setPdfFolder(const std::string& folder);

// Tests and the gallery put a printer of their own in place of the
// desktop's (an empty function restores the desktop's).
void setPrinterFactory(std::function<std::unique_ptr<Printer>()> factory);

}  // namespace tav
