#pragma once
// The "Select" group of the extract and export dialogs: everyone, or the
// ancestors, descendants or relations of a person chosen with the person
// selection, whose name the pressed button then shows.
#include <cstdint>

#include "platform/window.h"
#include "ui/dialog_buttons.h"

namespace tav {

struct Session;

// Who is chosen, in the order of the buttons (the engines' selections
// follow the same order).
enum class SelectionKind { kEveryone, kAncestors, kDescendants, kRelations };

struct Selection {
  SelectionKind kind = SelectionKind::kEveryone;
  int person = -1;  // the chosen person; -1 nobody
};

// The buttons' numbers; the four are numbered apart from one another.
struct SelectionButtons {
  int everyone, ancestors, descendants, relations;
};

// "everyone" checked, the plain texts, nobody chosen.
void startSelection(WindowHandle dialog, const SelectionButtons& ids, Selection& selection);

// A press on button `id` of the group: "everyone" goes back to it; the
// others run the person selection (owned by `dialog`) and show the person
// chosen ("Ancestors of %s"), or go back to everyone when nobody was chosen.
// False when `id` is none of the group's.
bool pressSelection(Session& session, WindowHandle dialog, const SelectionButtons& ids, int id,
                    Selection& selection);

// A dialog procedure's handling of a dialog with the group: presses of its
// buttons go to pressSelection, everything else to dialogButtonMessage.
std::intptr_t selectionDialogMessage(Session& session, WindowHandle dialog, const Message& message,
                                     const SelectionButtons& ids, Selection& selection,
                                     const DialogButtons& buttons);

}  // namespace tav
