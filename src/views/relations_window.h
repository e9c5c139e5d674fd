#pragma once
// The relations list window ("Relations" class, RELSWNDPROC): a person's
// ancestors, descendants or relations as "ShowRelDlgBox" chose them, opened
// by the main window's command 63 and printed as a "Relations List".
#include <cstdint>

#include "platform/window.h"
#include "views/relations_list.h"

namespace tav {

struct Session;

// Registers the "Relations" window class; call once before the first open.
void registerRelationsClass();

// Command 63: closes an open relations window, runs the dialog and opens
// the window on the set collected. The window, or 0 when the dialog was
// cancelled or nothing could be collected.
WindowHandle openRelationsList(Session& session);

// What command 63 does once the dialog has chosen: the set collected and
// sorted under the hourglass, and the window on it (0 after the message
// when nothing could be collected).
WindowHandle openRelationsWindow(Session& session, const RelationsChoice& choice);

// The open relations window, or 0.
WindowHandle relationsListWindow();
// Destroys the relations window if it is open.
void closeRelationsList();

std::intptr_t RELSWNDPROC(WindowHandle window, const Message& message);

}  // namespace tav
