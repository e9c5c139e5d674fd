#pragma once
// LineWidthDlgBox (command 52): the width of the chart lines, 1 to 4, each
// shown by a sample line.
#include "store/database.h"

namespace tav {

// Runs the dialog; true when a width was stored in the header copy.
bool lineWidthDialog(WindowHandle owner, Database& db);

}  // namespace tav
