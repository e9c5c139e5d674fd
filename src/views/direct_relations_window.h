#pragma once
// The direct relations window ("DirRels", DIRRELSWNDPROC): one person's
// parents, spouses, brothers and sisters and children as a diagram, a
// pop-up above the dialog that opened it, which it keeps disabled while it
// is open. Kinds with several relatives are "RelList" name lists
// (RELLISTWNDPROC). At most one is open.
#include <cstdint>

#include "platform/window.h"

namespace tav {

struct Session;

// Registers "DirRels" and "RelList"; call once before the first open.
void registerDirectRelationsClasses();

// Opens the window of `person` above `owner`: mode 1 (from the person
// dialog) lets a double-click open a relative's summary, mode 0 (from the
// summary) does not. Nothing when one is open or the person cannot be
// read; message 201 when the chart font makes it larger than the screen,
// 15 when it cannot be made. The window, or 0 (the owner is then enabled).
WindowHandle openDirectRelations(Session& session, WindowHandle owner, int person, int mode);

// The open window, or 0.
WindowHandle directRelationsWindow();

// Destroys the window if it is open; its owner is enabled again.
void closeDirectRelations();

std::intptr_t DIRRELSWNDPROC(WindowHandle window, const Message& message);
std::intptr_t RELLISTWNDPROC(WindowHandle window, const Message& message);

}  // namespace tav
