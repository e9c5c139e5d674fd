#pragma once
// The event list window ("Events" class, EVENTSWNDPROC): every event slot of
// the open file in a scrolling list. Command 41 opens it in place of the
// person list; command 40 and the closing of the file close it.
#include "platform/window.h"

namespace tav {

struct Session;

// Registers the "Events" window class; call once before the first open.
void registerEventListClass();

// Command 41: closes the person list and opens the event list over the
// session's open file, or gives the open one the focus. Returns the window
// (0 on failure, after message 15).
WindowHandle openEventList(Session& session);

// The open event list, or 0.
WindowHandle eventListWindow();

// Destroys the event list if it is open.
void closeEventList();

// The window procedure of the "Events" class.
std::intptr_t EVENTSWNDPROC(WindowHandle window, const Message& message);

}  // namespace tav
