#pragma once
// The font commands of the Options menu (45 to 51) without their dialogs:
// which slot a command changes, what the font-choice dialog starts with, and
// how the choice is stored.
#include <functional>
#include <string>

#include "platform/host.h"
#include "settings/font_maker.h"
#include "store/database.h"

namespace tav {

// The slot of command 45 .. 50, or -1 for any other command.
int fontSlotForCommand(int command);
// Whether the font-choice dialog may open for `command`: commands 46, 47
// and 50 first ask `defaultPrinterExists` (an information context for the
// default printer) and without one show message 49; the command then
// changes nothing.
bool fontCommandMayRun(Host& host, WindowHandle owner, int command,
                       const std::function<bool()>& defaultPrinterExists);

// What the font-choice dialog (screen fonts) shows at first for `slot`.
FontDescription fontDialogStart(const Database& db, int slot, int screenPixelsPerInch);
// The size in points the dialog opens at: the stored size, whichever its
// sign (a negative size is that many points of cell height, a positive one
// of character height); 10 for an empty slot.
int fontDialogPoints(const Database& db, int slot);
// The dialog's caption: the font it sets ("Chart font").
std::string fontDialogCaption(int slot);

// What the user confirmed in the font-choice dialog.
struct ChosenFont {
  std::string face;
  int height = 0;     // pixels; negative for a size chosen in points
  int pointSize = 0;  // whole points
  int weight = 400;
  bool italic = false;
};

// Stores the choice in `slot` and marks the header changed: the print and
// print title fonts keep the point size, the others 72 × height ÷ pixels
// per inch, rounded to the nearest whole size so that the size the dialog
// opened at comes back unchanged. A face too long for the slot's 31 bytes is not taken: false,
// and nothing changes.
bool storeChosenFont(Database& db, int slot, const ChosenFont& chosen, int screenPixelsPerInch);

// Command 51: every slot back to the defaults of this screen, then message
// 123 in a warning box.
void resetFonts(Host& host, WindowHandle owner, Database& db);

}  // namespace tav
