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
