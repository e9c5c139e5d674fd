#pragma once
// The font commands 45 to 51 of the Options menu: the font-choice dialog
// over one of the file's font slots, and resetting them all.
#include <functional>

#include "platform/host.h"
#include "store/database.h"

namespace tav {

// Command 45 .. 50: shows the font-choice dialog starting at the slot's
// font and stores what the user confirms. The print fonts (46, 47, 50) need
// a default printer first (`defaultPrinterExists`), else message 49 and
// nothing changes. Command 51 resets every slot (message 123). True when
// the fonts changed.
bool fontCommand(WindowHandle owner, Host& host, Database& db, int command,
                 const std::function<bool()>& defaultPrinterExists);

}  // namespace tav
