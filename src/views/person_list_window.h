#pragma once
// The person list window ("Personal" class, PERSONWNDPROC): every person slot
// of the open file in a scrolling list. The main window opens it after a
// file is opened (and for command 40) and closes it before the file closes.
#include "platform/window.h"

namespace tav {

struct Session;

// Registers the "Personal" window class; call once before the first open.
void registerPersonListClass();

// Command 40: opens the person list over the session's open file, or brings
// the open one to the top; view commands of its menu are posted to the
// session's main window. Returns the window (0 on failure).
WindowHandle openPersonList(Session& session);

// The open person list, or 0.
WindowHandle personListWindow();

// The find window closed with another CurrentPerson: the open person list
// scrolls to that person.
void postShowCurrent();

// Destroys the person list if it is open.
void closePersonList();

// The window procedure of the "Personal" class.
std::intptr_t PERSONWNDPROC(WindowHandle window, const Message& message);

}  // namespace tav
