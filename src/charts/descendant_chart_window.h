#pragma once
// The descendant chart window ("Familytree" class, FAMILYTREEWNDPROC): the
// family tree of one person, collected when the window opens, zoomed and
// scrolled in its own window. At most one is open.
#include "platform/window.h"

namespace tav {

struct Session;

// Registers the "Familytree" window class; call once before the first open.
void registerDescendantChartClass();

// Command 43: closes an open descendant chart, asks for the person and opens
// the chart of the one chosen. Returns the window (0 when none opened).
WindowHandle openDescendantChartView(Session& session);

// Closes an open descendant chart, then opens the chart of `person` with
// the file's generations setting. 1 when the window opened, 0 when not (a
// message was shown). `owner` carries the messages; the window belongs to
// the session's main window.
int openDescendantChart(Session& session, WindowHandle owner, int person);

// The open descendant chart, or 0.
WindowHandle descendantChartWindow();

// Destroys the descendant chart if it is open.
void closeDescendantChart();

std::intptr_t FAMILYTREEWNDPROC(WindowHandle window, const Message& message);

}  // namespace tav
