#pragma once
// The index window ("Index", INDEXWNDPROC) and its dialog "IndexDlgBox"
// (INDEXDLGPROC): the register of everybody, or of a person's ancestors or
// descendants, with their children or parents; a click picks a name, a
// double-click shows its summary. At most one is open.
#include <cstdint>

#include "platform/window.h"

namespace tav {

struct Session;

// Registers "Index"; call once before the first open.
void registerIndexClass();

// Command 58: closes an open index, then runs "IndexDlgBox", which opens
// the new one. The window, or 0 when none opened.
WindowHandle openIndex(Session& session);

// The open index, or 0.
WindowHandle indexWindow();

// Destroys the index if it is open.
void closeIndex();

std::intptr_t INDEXWNDPROC(WindowHandle window, const Message& message);
std::intptr_t INDEXDLGPROC(WindowHandle dialog, const Message& message);

}  // namespace tav
