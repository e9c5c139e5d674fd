/*
 * Shows one person's relatives of a single kind in a dialog and leaves the refno picked in
 * `nav.GoToRefno`, which is the caller's only result; -1 there means nobody. relativeListDialog
 * builds the RelativeList on its stack and passes it through dialogBox, and dialogProcedure hands
 * it to fill and command.
 */
#include <string_view>
#include <vector>

#include "editing/go_relative.h"
#include "editing/name_text.h"
#include "editing/ui/dialog_procedure.h"
#include "editing/ui/relative_dialogs.h"
#include "resources/dialogue.h"
#include "ui/session.h"
#include "views/person_list.h"

namespace tav {
namespace {

// The four list dialogs are alike but for their template and numbers.
struct ListControls {
  std::string_view name;
  int nameLine, list, ok, cancel;
};
constexpr ListControls controlsOf(RelativeKind kind) {
  switch (kind) {
    case RelativeKind::kParent:
      return {"GoParentDlgBox", GOPARENT_NAME, GOPARENT_LIST, GOPARENT_OK, GOPARENT_CANCEL};
    case RelativeKind::kChild:
      return {"GoChildDlgBox", GOCHILD_NAME, GOCHILD_LIST, GOCHILD_OK, GOCHILD_CANCEL};
    case RelativeKind::kSibling:
      return {"GoSibDlgBox", GOSIB_NAME, GOSIB_LIST, GOSIB_OK, GOSIB_CANCEL};
    // Spouse leaves the switch for the return below it, so every path yields a set of controls.
    case RelativeKind::kSpouse:
      break;
  }
  return {"GoSpouseDlgBox", GOSPOUSE_NAME, GOSPOUSE_LIST, GOSPOUSE_OK, GOSPOUSE_CANCEL};
}

struct RelativeList {
  Session& session;
  int person;
  RelativeKind kind;
  ListControls ids;
};

void fill(RelativeList& s, WindowHandle dialog) {
  Database& db = s.session.db;
  // Cleared first, so that OK with no line picked leaves -1 and not the refno of an earlier
  // dialog.
  s.session.nav.GoToRefno = -1;
  setItemText(dialog, s.ids.nameLine, personName(db, s.person, kGoListNameChars));
  for (int refno : relativesOf(db, s.person, s.kind)) {
    const int line =
        listAdd(dialog, s.ids.list, personNameWithYears(db, refno, kGoListNameChars).value_or(""));
    // The refno travels with its line, so takeSelection needs no second lookup by position.
    listSetData(dialog, s.ids.list, line, refno);
  }
}

void takeSelection(RelativeList& s, WindowHandle dialog) {
  const int line = listSelection(dialog, s.ids.list);
  s.session.nav.GoToRefno = line < 0 ? -1 : static_cast<int>(listData(dialog, s.ids.list, line));
}

void command(RelativeList& s, WindowHandle dialog, const Message& message) {
  if (message.id == s.ids.list) {
    // The choice is recorded as the selection moves, which is why OK only has to close the dialog.
    if (message.code == kListSelectionChange) takeSelection(s, dialog);
    if (message.code == kListDoubleClick) {
      takeSelection(s, dialog);
      endDialog(dialog, 1);
    }
  } else if (message.id == s.ids.ok) {
    endDialog(dialog, 1);
  } else if (message.id == s.ids.cancel) {
    // Earlier selection changes have already stored a refno, so Cancel must take it back.
    s.session.nav.GoToRefno = -1;
    endDialog(dialog, 0);
  }
}

}  // namespace

std::intptr_t GORELLISTDLGPROC(WindowHandle dialog, const Message& message) {
  return dialogProcedure<RelativeList, fill, command>(dialog, message);
}

void relativeListDialog(Session& session, WindowHandle owner, int person, RelativeKind kind) {
  RelativeList state{session, person, kind, controlsOf(kind)};
  dialogBox(owner, state.ids.name, GORELLISTDLGPROC, state);
}

}  // namespace tav
