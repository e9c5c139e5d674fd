/*
 * Collects the scope, the relatives to show, the sort choice and the starting person for an index,
 * builds it and hands it to a new window. The state lives on the stack of runIndexDialog while the
 * dialog runs. OK reads the buttons straight from the dialog, and a refused OK leaves it open.
 */
#include "views/index_dialog.h"

#include "resources/dialogue.h"
#include "resources/messages.h"
#include "resources/show_message.h"
#include "store/database.h"
#include "ui/dialog_buttons.h"
#include "ui/session.h"
#include "views/index_window.h"
#include "views/person_list.h"
#include "views/slot_select_list.h"

namespace tav {
namespace {

struct IndexDialog {
  Session& session;
  SlotSelectList list;
};

void fill(WindowHandle dialog) {
  IndexDialog& s = *dialogState<IndexDialog>(dialog);
  // The first two ids bound the radio group and the third is the button set in it.
  checkRadioButton(dialog, INDEX_ANCESTORS, INDEX_EVERYBODY, INDEX_EVERYBODY);
  checkRadioButton(dialog, INDEX_CHILDREN, INDEX_PARENTS, INDEX_CHILDREN);
  checkButton(dialog, INDEX_SORT, false);
  startSlotSelectList(s.list, dialogItem(dialog, INDEX_LIST), s.session.nav.CurrentPerson);
}

// Everybody is also the answer when neither of the other two buttons is checked.
IndexScope scopeOf(WindowHandle dialog) {
  if (isButtonChecked(dialog, INDEX_ANCESTORS)) return IndexScope::kAncestors;
  if (isButtonChecked(dialog, INDEX_DESCENDANTS)) return IndexScope::kDescendants;
  return IndexScope::kEverybody;
}

// The index is built under the hourglass; the window then owns it. When
// building gives up (its message shown) the dialog closes without one.
void pressOk(WindowHandle dialog) {
  IndexDialog& s = *dialogState<IndexDialog>(dialog);
  Session& session = s.session;
  const IndexScope scope = scopeOf(dialog);
  const int chosen = s.list.selection.chosen();
  // Only ancestors and descendants need somebody to start from; for everybody the choice in the
  // list may be empty.
  if (scope != IndexScope::kEverybody && chosen < 1) {
    showMessage(session.host, dialog, MSG_SELECT_FROM_LIST);
    return;
  }
  const IndexShow show =
      isButtonChecked(dialog, INDEX_PARENTS) ? IndexShow::kParents : IndexShow::kChildren;
  PersonIndex index;
  bool built = false;
  {
    // The block limits the wait cursor to the build, so it is gone before the window opens.
    WaitCursor wait(session.host);
    built = buildPersonIndex(session.db, session.host, dialog, scope, show,
                             isButtonChecked(dialog, INDEX_SORT), chosen, index);
  }
  if (built) openIndexWindow(session, std::move(index), scope, chosen);
  // The result tells whether the index was built, not whether its window could be made.
  endDialog(dialog, built ? 1 : 0);
}

}  // namespace

std::intptr_t INDEXDLGPROC(WindowHandle dialog, const Message& message) {
  if (dialogState<IndexDialog>(dialog) == nullptr) return 0;
  return dialogButtonMessage(
      dialog, message,
      {.fill = fill, .okId = INDEX_OK, .pressOk = pressOk, .cancelId = INDEX_CANCEL});
}

void runIndexDialog(Session& session) {
  IndexDialog state{session, {session.db, kIndexSelectRules, INDEX_OK}};
  dialogBox(session.mainWindow, "IndexDlgBox", INDEXDLGPROC, state);
}

}  // namespace tav
