#pragma once
// The find window ("Find" class, FINDWNDPROC): everybody whose surname or
// forenames contain the find text, started from the person list's
// "&Find...", searching again and printing the names found from its menu.
#include <cstdint>

#include "platform/window.h"

namespace tav {

struct Session;

// Registers the "Find" window class; call once before the first search.
void registerFindClass();

// The person list's "&Find...": re-shows the open find window, or runs
// "FindDlgBox" and opens the window on what the search found (message 150,
// owned by `personList`, when nobody matched). The window, or 0.
WindowHandle startFind(Session& session, WindowHandle personList);

// The open find window, or 0.
WindowHandle findWindow();
// Destroys the find window if it is open (the person list closes it first).
void closeFind();

std::intptr_t FINDWNDPROC(WindowHandle window, const Message& message);

}  // namespace tav
