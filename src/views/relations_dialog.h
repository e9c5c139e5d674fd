#pragma once
// The relations list's dialog "ShowRelDlgBox": a person typed by refno or
// picked in the "RelSel" list, the kind of relation, whether spouses come
// too, and the order.
#include <cstdint>

#include "platform/window.h"
#include "views/relations_list.h"

namespace tav {

struct Session;

// Runs the dialog, which starts at descendants by refno without spouses and
// with nobody chosen. The choice made; its person is -1 when the user
// cancelled.
RelationsChoice relationsDialog(Session& session, WindowHandle owner);

std::intptr_t SHOWRELDLGPROC(WindowHandle dialog, const Message& message);

}  // namespace tav
