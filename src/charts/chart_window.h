#pragma once
// What the two chart windows share: their place on the screen, their
// caption, the zoom items of their menus, their keys and the menu commands
// that only forward or close.
#include <string>
#include <string_view>

#include "charts/chart_zoom.h"
#include "platform/window.h"
#include "resources/messages.h"
#include "views/list_commands.h"

namespace tav {

class Database;
struct Session;

// A twentieth of the screen from its top left corner, a tenth narrower and
// lower than the screen.
Rect chartWindowPlacement();

// "<title>  -  <what>", the program's title standing in for an empty one.
std::string chartCaption(const Database& db, std::string_view what);

// Greys or enables Zoom In and Zoom Out for `zoom` and redraws the bar.
void showChartMenuState(WindowHandle window, const ChartZoom& zoom);

// The chart keys: Page Up, Page Down, Home and End scroll vertically by
// pages or to the ends, the arrows by lines, F1 opens help. False for any
// other key.
bool chartKey(WindowHandle window, int virtualKey);

// Carries out a command that the chart windows share with the list windows
// and returns true; false leaves it to the window.
bool sharedChartCommand(const Session& session, WindowHandle window, ListWindow kind, int command);

// Asks for the person whose chart is wanted with the selection's title
// `prompt`; the refno chosen, or 0 when none was.
int chooseChartPerson(Session& session, MessageId prompt);

}  // namespace tav
