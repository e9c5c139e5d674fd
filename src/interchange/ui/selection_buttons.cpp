/*
 * Keeps four buttons, their texts and a Selection in step for the dialogs that choose whom to
 * copy. A dialog calls startSelection when it fills and passes its messages to
 * selectionDialogMessage, which tries the four buttons first and leaves the rest to the common
 * button handling. Pressing a person button opens the person selection at once, and the button
 * then carries the chosen name. Without a usable person everything falls back to everyone.
 */
#include "interchange/ui/selection_buttons.h"

#include <algorithm>
#include <array>
#include <string>

#include "editing/editing_state.h"
#include "editing/ui/person_select_dialog.h"
#include "resources/messages.h"
#include "resources/strings.h"
#include "store/database.h"
#include "store/person_text.h"
#include "ui/session.h"

namespace tav {
namespace {

// Names are shown in at most 39 characters.
constexpr int kNameWidth = 40;
// The person selection as these dialogs ask for it.
constexpr int kSelectionSlot = 1;

struct Button {
  SelectionKind kind;
  const char* plain;
  MessageId prompt;
  MessageId chosen;  // the button's text with the person's name
};
// Everyone has no row, since it needs no person; pressSelection deals with it before searching
// here.
constexpr std::array<Button, 3> kPersonButtons = {{
    {SelectionKind::kAncestors, "ancestors of ...", MSG_SELECT_ANCESTORS_EXTRACT, MSG_ANCESTORS_OF},
    {SelectionKind::kDescendants, "descendants of ...", MSG_SELECT_DESCENDANTS_EXTRACT,
     MSG_DESCENDANTS_OF},
    {SelectionKind::kRelations, "relations of ...", MSG_SELECT_DESCENDANTS_EXTRACT,
     MSG_RELATIONS_OF},
}};

int idOf(const SelectionButtons& ids, SelectionKind kind) {
  switch (kind) {
    case SelectionKind::kEveryone:
      return ids.everyone;
    case SelectionKind::kAncestors:
      return ids.ancestors;
    case SelectionKind::kDescendants:
      return ids.descendants;
    case SelectionKind::kRelations:
      return ids.relations;
  }
  return ids.everyone;
}

// Checks `id` alone among the four.
void checkOnly(WindowHandle dialog, const SelectionButtons& ids, int id) {
  for (int button : {ids.everyone, ids.ancestors, ids.descendants, ids.relations})
    checkButton(dialog, button, button == id);
}

// The three person buttons show their plain texts, but for `except`.
void plainTexts(WindowHandle dialog, const SelectionButtons& ids, int except = 0) {
  for (const Button& b : kPersonButtons)
    if (const int id = idOf(ids, b.kind); id != except) setItemText(dialog, id, b.plain);
}

// The request belongs to the session and is used again, so it is cleared before its slot and title
// are set. Every result that is not a positive number comes back as -1.
int choosePerson(Session& session, WindowHandle dialog, MessageId prompt) {
  PersonSelectRequest& request = session.editing.select;
  request = {};
  request.slot = kSelectionSlot;
  request.titleFormat = std::string(res::stringText(prompt));
  const int chosen = selectPerson(session, dialog, request);
  return chosen > 0 ? chosen : -1;
}

}  // namespace

// Also the way back after a cancelled choice: state, check mark and texts are reset together. A
// default Selection must therefore mean everyone.
void startSelection(WindowHandle dialog, const SelectionButtons& ids, Selection& selection) {
  selection = {};
  checkOnly(dialog, ids, ids.everyone);
  plainTexts(dialog, ids);
}

// True means the press was one of the four buttons and is dealt with, even when no person was
// chosen; false leaves the id to the caller.
bool pressSelection(Session& session, WindowHandle dialog, const SelectionButtons& ids, int id,
                    Selection& selection) {
  if (id == ids.everyone) {
    startSelection(dialog, ids, selection);
    return true;
  }
  const auto button = std::find_if(kPersonButtons.begin(), kPersonButtons.end(),
                                   [&](const Button& b) { return idOf(ids, b.kind) == id; });
  if (button == kPersonButtons.end()) return false;
  // Checked before the question, so the pressed button shows as chosen while the person selection
  // is open.
  checkOnly(dialog, ids, id);
  const int chosen = choosePerson(session, dialog, button->prompt);
  Database& db = session.db;
  // The number is tested first, so -1 never reaches readPerson. Cancelling here also drops a
  // person chosen by an earlier press.
  if (chosen <= 0 || db.readPerson(chosen) == 0) {
    startSelection(dialog, ids, selection);
    return true;
  }
  // Choosing person 12 under ancestors stores kAncestors with 12 and puts the name on that button,
  // while descendants and relations return to their plain texts, so that one name at most is
  // shown.
  selection = {button->kind, chosen};
  const std::string name = nameForWidth(db.PersonBuffer, kNameWidth);
  setItemLiteral(dialog, id,
                 formatText(std::string(res::stringText(button->chosen)).c_str(), name.c_str()));
  plainTexts(dialog, ids, id);
  return true;
}

std::intptr_t selectionDialogMessage(Session& session, WindowHandle dialog, const Message& message,
                                     const SelectionButtons& ids, Selection& selection,
                                     const DialogButtons& buttons) {
  // The kind is tested first, because only a command's id names a button. OK and Cancel match none
  // of the four and fall through.
  if (message.kind == MessageKind::kCommand &&
      pressSelection(session, dialog, ids, message.id, selection))
    return 1;
  return dialogButtonMessage(dialog, message, buttons);
}

}  // namespace tav
