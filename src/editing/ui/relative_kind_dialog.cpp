/*
 * Asks which kind of relative is meant and passes the answer to a function given by the caller,
 * which decides whether the dialog may close. fill adds the kinds in the order of kRelativeKinds
 * and choose turns the line number back into a kind, so the list must keep that order.
 */
#include "editing/ui/relative_kind_dialog.h"

#include "editing/name_text.h"
#include "editing/ui/dialog_procedure.h"
#include "resources/messages.h"
#include "resources/show_message.h"
#include "ui/session.h"
#include "views/person_list.h"

namespace tav {
namespace {

inline constexpr int kKindNameChars = 59;

struct KindDialog {
  Session& session;
  int person;
  // Held by reference: the caller's controls must last until the dialog has closed.
  const KindDialogControls& ids;
  std::function<bool(WindowHandle, RelativeKind)> choose;
};

void fill(KindDialog& s, WindowHandle dialog) {
  Database& db = s.session.db;
  s.session.nav.GoToRefno = -1;
  setItemText(dialog, s.ids.title, programTitle());
  setItemText(dialog, s.ids.person, personName(db, s.person, kKindNameChars));
  // The read must come first, as it fills PersonBuffer. A person who cannot be read counts as sex
  // 0 in the wording of the lines.
  const char sex = db.readPerson(s.person) != 0 ? db.PersonBuffer.sex : 0;
  for (RelativeKind kind : kRelativeKinds) listAdd(dialog, s.ids.list, relativeLine(kind, sex));
}

void choose(KindDialog& s, WindowHandle dialog) {
  const int line = listSelection(dialog, s.ids.list);
  if (line < 0) {
    showMessage(s.session.host, dialog, MSG_SELECT_ENTRY);
    return;
  }
  // False from the caller's function keeps the dialog open for another choice.
  if (s.choose(dialog, kRelativeKinds[line])) endDialog(dialog, 1);
}

void command(KindDialog& s, WindowHandle dialog, const Message& message) {
  if (message.id == s.ids.list && message.code == kListDoubleClick) {
    choose(s, dialog);
  } else if (message.id == s.ids.ok) {
    choose(s, dialog);
  } else if (message.id == s.ids.cancel) {
    // Clears any relative named while the dialog was open, so that Cancel leads nowhere.
    s.session.nav.GoToRefno = -1;
    endDialog(dialog, 0);
  }
}

}  // namespace

std::intptr_t RELKINDDLGPROC(WindowHandle dialog, const Message& message) {
  return dialogProcedure<KindDialog, fill, command>(dialog, message);
}

void relativeKindDialog(Session& session, WindowHandle owner, int person,
                        const KindDialogControls& ids,
                        std::function<bool(WindowHandle, RelativeKind)> choose) {
  KindDialog state{session, person, ids, std::move(choose)};
  dialogBox(owner, ids.name, RELKINDDLGPROC, state);
}

}  // namespace tav
