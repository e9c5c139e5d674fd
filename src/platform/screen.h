#pragma once
// What only the desktop knows of the screen: its colours, the area windows
// may use, and its fonts.
#include <vector>

#include "platform/desktop.h"
#include "platform/gdi.h"

namespace tav {

// The colour the desktop uses for `role` (its palette).
Color systemColor(SystemColor role);

// The area that top-level windows may use on the main window's screen (the
// program's oldest top-level window), without panels and docks; the primary
// screen's when there is no window yet.
Rect screenWorkArea();

// The width of a vertical scroll bar (the height of a horizontal one), in
// pixels, as the desktop draws them.
int scrollBarWidth();

// The faces of the screen, one per typeface, in the desktop's order.
std::vector<FontFace> enumerateFonts();

}  // namespace tav
