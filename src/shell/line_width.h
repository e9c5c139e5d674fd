#pragma once
// The line-width dialog (LineWidthDlgBox, command 52) without its window.
#include "store/database.h"

namespace tav {

// The width whose button is checked when the dialog opens: the stored
// chart line width, or 1 when what is stored is not one of 1 .. 4.
int lineWidthAtOpen(const Database& db);

// "O&K" with the button of `width` (1 .. 4) checked: stores it in the
// header copy and marks the header changed.
void storeLineWidth(Database& db, int width);

}  // namespace tav
