#pragma once
// What the go-to and the create-relative dialogs share: the person's name,
// the four kinds of relative to choose from, and the choice by O&K or a
// double-click.
#include <functional>
#include <string_view>

#include "editing/family_links.h"
#include "platform/window.h"

namespace tav {

struct Session;

struct KindDialogControls {
  std::string_view name;
  int title, person, list, ok, cancel;
};

// Runs the dialog for `person`. GoToRefno is -1 when it opens and after
// &Cancel. `choose` is told the kind chosen and says whether the dialog
// closes; without a line chosen message 195 is shown instead.
void relativeKindDialog(Session& session, WindowHandle owner, int person,
                        const KindDialogControls& ids,
                        std::function<bool(WindowHandle dialog, RelativeKind kind)> choose);

std::intptr_t RELKINDDLGPROC(WindowHandle dialog, const Message& message);

}  // namespace tav
