#pragma once
// The printer as the print dialogs and the print command meet it: opening
// it with its fonts (openPrinter), reading what it reports (printerInfo),
// its set-up ("Change Device Mode"), and what every print dialog shows and
// does with it.
#include <memory>
#include <optional>

#include "platform/print.h"
#include "platform/window.h"
#include "printing/printer.h"
#include "ui/dialog_buttons.h"

namespace tav {

struct Session;

// The default printer opened for a print-out, with the six print fonts made
// at its resolution (`percent` for the text and chart fonts, 100 but for the
// charts). Null after message 49 when no printer opens, or 50 when a font
// gives no usable metrics on it.
std::unique_ptr<PrintDevice> openPrinter(Session& session, WindowHandle owner, int percent);
// Releases the device and its fonts.
void closePrinter(std::unique_ptr<PrintDevice>& device);

// What the default printer reports, read from a printer opened for the
// purpose and closed again; nothing after message 49.
std::optional<PrinterInfo> printerInfo(Session& session, WindowHandle owner);
// The default printer for measuring its fonts (the print font choices);
// null after message 49.
std::unique_ptr<Printer> printerIC(Session& session, WindowHandle owner);

// The printer's own set-up for `printer` (the default printer when null).
// What the user chose there stays for the rest of the run; Cancel changes
// nothing. Message 138 when no set-up can be offered.
void changeDeviceMode(Session& session, WindowHandle owner, Printer* printer);

// Sets the two controls to the paper's width and height, in inches or
// centimetres by the file's units setting.
void showPaperSize(Session& session, WindowHandle dialog, int widthControl, int heightControl,
                   const PrinterInfo& info);

// The controls every print dialog has beside its own.
struct PrintDialogControls {
  int printer = 0;     // "Print to :" text
  int width = 0;       // paper width text
  int height = 0;      // paper height text
  int deviceMode = 0;  // "Change &Device Mode"
};

// A print dialog's own printer: the device its print command opened first
// (person list, event list, relations), or none when the dialog comes first
// (find, index) and reads the default printer itself.
struct PrintDialogPrinter {
  Session& session;
  PrintDevice* device = nullptr;
  PrintDialogControls controls;
};

// On opening: shows the printer's name (at most 47 characters) and paper
// size. False after message 49 when there is no printer: the dialog then
// ends at once with 0.
bool initPrintDialog(const PrintDialogPrinter& p, WindowHandle dialog);
// A command of the dialog: "Change &Device Mode" runs the set-up and shows
// the paper size again (true: handled); any other command is the dialog's.
bool printDialogCommand(const PrintDialogPrinter& p, WindowHandle dialog, int command);
// What every print dialog's procedure does alike: kInitDialog, O&K and
// Cancel as `buttons` says (its fill ends the dialog with 0 when
// initPrintDialog fails), and "Change &Device Mode". Nonzero when handled.
std::intptr_t printDialogMessage(const PrintDialogPrinter& p, WindowHandle dialog,
                                 const Message& message, const DialogButtons& buttons);

// The paper the dialog's printer reports now (the standard borders are
// taken from it on O&K); nothing after message 49.
std::optional<PrinterInfo> printDialogInfo(const PrintDialogPrinter& p, WindowHandle dialog);

}  // namespace tav
