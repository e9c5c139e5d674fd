#include "editing/go_relative.h"
#include "editing/ui/relative_dialogs.h"
#include "editing/ui/relative_kind_dialog.h"
#include "resources/dialogue.h"
#include "resources/show_message.h"
#include "ui/session.h"
#include "views/person_list.h"

namespace tav {
namespace {

constexpr KindDialogControls kGoRelative{"GoRelDlgBox", GOREL_PROGRAM_TITLE, GOREL_NAME, GOREL_LIST,
                                         GOREL_OK,      GOREL_CANCEL};

// Straight to a single relative, the list of several, or the message that
// there is none. The dialog closes once someone is chosen.
bool goTo(Session& session, WindowHandle dialog, int person, RelativeKind kind) {
  const GoChoice choice = chooseRelative(session.db, person, kind);
  switch (choice.kind) {
    case GoChoice::kChosen:
      session.nav.GoToRefno = choice.refno;
      break;
    case GoChoice::kList:
      relativeListDialog(session, dialog, person, kind);
      break;
    case GoChoice::kMessage:
      showMessage(session.host, dialog, choice.message);
      break;
    case GoChoice::kStay:
      break;
  }
  return session.nav.GoToRefno > 0;
}

}  // namespace

void goRelativeDialog(Session& session, WindowHandle owner, int person) {
  relativeKindDialog(session, owner, person, kGoRelative,
                     [&session, person](WindowHandle dialog, RelativeKind kind) {
                       return goTo(session, dialog, person, kind);
                     });
}

}  // namespace tav
