/*
 * Lists a person's marriages and returns the one to edit, the wish for a new one, or none.
 * MarriageChoice carries the answer: fill starts it with the list's initial marriage, a selected
 * line replaces it, and the buttons confirm, override or clear it. It reaches the caller only if
 * the dialog was closed with 1.
 */
#include "editing/ui/marriage_list_dialog.h"

#include "editing/marriage_list.h"
#include "editing/name_text.h"
#include "resources/dialogue.h"
#include "resources/messages.h"
#include "resources/show_message.h"
#include "store/database.h"
#include "ui/session.h"

namespace tav {
namespace {

constexpr int kNameChars = 47;

struct MarriageChoice {
  Session& session;
  int person;
  int result = kMarriageNone;
};

void fill(MarriageChoice& s, WindowHandle dialog) {
  Database& db = s.session.db;
  setItemText(dialog, MARSEL_NAME, personName(db, s.person, kNameChars));
  const MarriageList list = marriageList(db, s.person);
  for (const MarriageLine& line : list.lines) {
    // The refno is stored at the index listAdd returns, so it stays with its text wherever the
    // list puts the line.
    listSetData(dialog, MARSEL_LIST, listAdd(dialog, MARSEL_LIST, line.text), line.refno);
  }
  // One marriage is chosen from the start, though no line is highlighted.
  s.result = list.initial;
}

// Without a selection the earlier choice stands: with 5 as the initial marriage and no line
// clicked, View still returns 5.
void takeSelected(MarriageChoice& s, WindowHandle dialog) {
  const int index = listSelection(dialog, MARSEL_LIST);
  if (index >= 0) s.result = static_cast<int>(listData(dialog, MARSEL_LIST, index));
}

void command(MarriageChoice& s, WindowHandle dialog, const Message& message) {
  switch (message.id) {
    case MARSEL_LIST:
      takeSelected(s, dialog);
      if (message.code == kListDoubleClick && s.result > 0) endDialog(dialog, 1);
      break;
    case MARSEL_VIEW:
      // Reached when the list gave no initial marriage and no line has been selected since.
      if (s.result == kMarriageNone) {
        showMessage(s.session.host, dialog, MSG_NO_MARRIAGE_SELECTED);
      } else {
        endDialog(dialog, 1);
      }
      break;
    case MARSEL_CREATE:
      s.result = kMarriageCreate;
      endDialog(dialog, 1);
      break;
    case MARSEL_CANCEL:
      s.result = kMarriageNone;
      endDialog(dialog, 0);
      break;
    default:
      break;
  }
}

}  // namespace

std::intptr_t MARSELDLGPROC(WindowHandle dialog, const Message& message) {
  MarriageChoice* s = dialogState<MarriageChoice>(dialog);
  if (s == nullptr) return 0;
  switch (message.kind) {
    case MessageKind::kInitDialog:
      fill(*s, dialog);
      return 1;
    case MessageKind::kCommand:
      command(*s, dialog, message);
      return 1;
    default:
      return 0;
  }
}

int chooseMarriage(Session& session, WindowHandle owner, int person) {
  MarriageChoice state{session, person};
  return dialogBox(owner, "MarSelDlgBox", MARSELDLGPROC, state) == 1 ? state.result : kMarriageNone;
}

}  // namespace tav
