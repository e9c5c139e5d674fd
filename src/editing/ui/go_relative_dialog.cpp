#include "editing/go_relative.h"
#include "editing/ui/relative_dialogs.h"
#include "resources/dialogue.h"
#include "ui/session.h"
#include "views/person_list.h"

namespace tav {
namespace {

struct GoRelative {
  Session& session;
  int person;
};

void fill(GoRelative& s, WindowHandle dialog) {
  Database& db = s.session.db;
  s.session.nav.GoToRefno = -1;
  setItemText(dialog, GOREL_PROGRAM_TITLE, programTitle());
  setItemText(dialog, GOREL_NAME, nameText(db, s.person, kGoRelNameChars));
  const char sex = db.readPerson(s.person) != 0 ? db.PersonBuffer.sex : 0;
  for (RelativeKind kind : kRelativeKinds) listAdd(dialog, GOREL_LIST, relativeLine(kind, sex));
}

// The line chosen: straight to a single relative, the list of several, or
// the message that there is none. The dialog closes once someone is chosen.
void choose(GoRelative& s, WindowHandle dialog) {
  const int line = listSelection(dialog, GOREL_LIST);
  if (line < 0) {
    showMessage(s.session.host, dialog, MSG_SELECT_ENTRY);
    return;
  }
  const RelativeKind kind = kRelativeKinds[line];
  const GoChoice choice = chooseRelative(s.session.db, s.person, kind);
  switch (choice.kind) {
    case GoChoice::kChosen:
      s.session.nav.GoToRefno = choice.refno;
      break;
    case GoChoice::kList:
      relativeListDialog(s.session, dialog, s.person, kind);
      break;
    case GoChoice::kMessage:
      showMessage(s.session.host, dialog, choice.message);
      break;
    case GoChoice::kStay:
      break;
  }
  if (s.session.nav.GoToRefno > 0) endDialog(dialog, 1);
}

void command(GoRelative& s, WindowHandle dialog, const Message& message) {
  switch (message.id) {
    case GOREL_LIST:
      if (message.code == kListDoubleClick) choose(s, dialog);
      break;
    case GOREL_OK:
      choose(s, dialog);
      break;
    case GOREL_CANCEL:
      s.session.nav.GoToRefno = -1;
      endDialog(dialog, 0);
      break;
    default:
      break;
  }
}

}  // namespace

std::intptr_t GORELDLGPROC(WindowHandle dialog, const Message& message) {
  GoRelative* s = dialogState<GoRelative>(dialog);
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

void goRelativeDialog(Session& session, WindowHandle owner, int person) {
  GoRelative state{session, person};
  dialogBox(owner, "GoRelDlgBox", GORELDLGPROC, state);
}

}  // namespace tav
