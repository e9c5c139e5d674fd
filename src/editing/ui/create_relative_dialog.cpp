/*
 * Lets the user pick a kind of relative and then creates that relative for a person. The shared
 * kind dialog does the picking and calls back with its window and the kind; the callback's result
 * says whether that dialog closes. A CreateRelative carries the kind and the person from the check
 * to the entry dialog.
 */
#include "editing/create_relative.h"
#include "editing/end_command.h"
#include "editing/ui/relative_dialogs.h"
#include "editing/ui/relative_kind_dialog.h"
#include "resources/dialogue.h"
#include "ui/session.h"

namespace tav {
namespace {

constexpr KindDialogControls kCreateRelative{"CreateRelDlgBox", CREATEREL_PROGRAM_TITLE,
                                             CREATEREL_NAME,    CREATEREL_LIST,
                                             CREATEREL_OK,      CREATEREL_CANCEL};

// The kind's entry dialog, or the parent shortcut; the dialog closes after
// either, and stays after a message (nothing was written then).
bool create(Session& session, WindowHandle dialog, int person, RelativeKind kind) {
  Database& db = session.db;
  CreateRelative c;
  c.kind = kind;
  c.relativeOf = person;
  switch (chooseCreate(db, session.host, dialog, c)) {
    case CreateStep::kStay:
      return false;
    case CreateStep::kDone:
      endCommand(db);
      return true;
    // How the entry dialog ended is not looked at, so the kind dialog closes even if the user
    // cancelled there.
    case CreateStep::kEnter:
      newRelativeDialog(session, dialog, c);
      return true;
  }
  return false;
}

}  // namespace

void createRelativeDialog(Session& session, WindowHandle owner, int person) {
  relativeKindDialog(session, owner, person, kCreateRelative,
                     [&session, person](WindowHandle dialog, RelativeKind kind) {
                       return create(session, dialog, person, kind);
                     });
}

}  // namespace tav
