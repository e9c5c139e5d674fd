#pragma once
// The ancestor chart window ("Ancestor" class, ANCESTORWNDPROC): the pedigree
// of one person as it stood on file when the chart was opened, zoomed,
// scrolled and clicked in its own window. At most one is open.
#include <cstdint>

#include "platform/window.h"

namespace tav {

struct Session;

// Registers the "Ancestor" window class; call once before the first open.
void registerAncestorChartClass();

// Closes the open chart, then opens one for `refno` with the file's
// generations setting, owned by `owner`. 0, after its message, when the
// person has no ancestors to show or the window cannot be made.
WindowHandle openAncestorChart(Session& session, WindowHandle owner, int refno);

// Command 42: closes the open chart, asks for the person and opens the
// chart of the person chosen (0 when none was).
WindowHandle chooseAncestorChart(Session& session);

// The open ancestor chart, or 0.
WindowHandle ancestorChartWindow();

// Destroys the ancestor chart if it is open.
void closeAncestorChart();

std::intptr_t ANCESTORWNDPROC(WindowHandle window, const Message& message);

}  // namespace tav
