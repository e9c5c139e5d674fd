#pragma once
// The index dialog "IndexDlgBox": what the index covers and shows, and the
// person it starts from, chosen in its "IndSel" list.
#include "views/person_index.h"

namespace tav {

struct Session;

// Runs the dialog; on O&K it builds the index and opens its window.
void runIndexDialog(Session& session);

// Opens the window over `index`, which it then owns; 0 after message 15.
WindowHandle openIndexWindow(Session& session, PersonIndex index, IndexScope scope, int chosen);

}  // namespace tav
