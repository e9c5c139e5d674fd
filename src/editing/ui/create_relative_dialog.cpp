#include "editing/create_relative.h"
#include "editing/end_command.h"
#include "editing/ui/relative_dialogs.h"
#include "resources/dialogue.h"
#include "ui/session.h"
#include "views/person_list.h"

namespace tav {
namespace {

struct CreateRelativeState {
  Session& session;
  int person;
};

void fill(CreateRelativeState& s, WindowHandle dialog) {
  Database& db = s.session.db;
  s.session.nav.GoToRefno = -1;
  setItemText(dialog, CREATEREL_PROGRAM_TITLE, programTitle());
  setItemText(dialog, CREATEREL_NAME, nameText(db, s.person, kCreateRelNameChars));
  const char sex = db.readPerson(s.person) != 0 ? db.PersonBuffer.sex : 0;
  for (RelativeKind kind : kRelativeKinds) listAdd(dialog, CREATEREL_LIST, relativeLine(kind, sex));
}

// The line chosen: its entry dialog, or the parent shortcut; the dialog
// closes after either, and stays after a message.
void choose(CreateRelativeState& s, WindowHandle dialog) {
  const int line = listSelection(dialog, CREATEREL_LIST);
  if (line < 0) {
    showMessage(s.session.host, dialog, MSG_SELECT_ENTRY);
    return;
  }
  Database& db = s.session.db;
  CreateRelative c;
  c.kind = kRelativeKinds[line];
  c.relativeOf = s.person;
  switch (chooseCreate(db, s.session.host, dialog, c)) {
    case CreateStep::kStay:
      return;  // nothing written: the shortcut checks before it writes
    case CreateStep::kDone:
      endCommand(db);
      break;
    case CreateStep::kEnter:
      newRelativeDialog(s.session, dialog, c);
      break;
  }
  endDialog(dialog, 1);
}

void command(CreateRelativeState& s, WindowHandle dialog, const Message& message) {
  switch (message.id) {
    case CREATEREL_LIST:
      if (message.code == kListDoubleClick) choose(s, dialog);
      break;
    case CREATEREL_OK:
      choose(s, dialog);
      break;
    case CREATEREL_CANCEL:
      s.session.nav.GoToRefno = -1;
      endDialog(dialog, 0);
      break;
    default:
      break;
  }
}

}  // namespace

std::intptr_t CREATERELDLGPROC(WindowHandle dialog, const Message& message) {
  CreateRelativeState* s = dialogState<CreateRelativeState>(dialog);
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

void createRelativeDialog(Session& session, WindowHandle owner, int person) {
  CreateRelativeState state{session, person};
  dialogBox(owner, "CreateRelDlgBox", CREATERELDLGPROC, state);
}

}  // namespace tav
