/*
 * Links one person to another in three steps: linkPerson asks whom to link to, then how the two
 * are related, and then has performLink do it. The relation dialog here only finds the kind and
 * writes nothing itself; its choice comes back through LinkType. Cancelling either dialog ends the
 * command before performLink.
 */
#include "editing/end_command.h"
#include "editing/link_person.h"
#include "editing/name_text.h"
#include "editing/ui/dialog_procedure.h"
#include "editing/ui/relative_dialogs.h"
#include "resources/dialogue.h"
#include "resources/show_message.h"
#include "ui/session.h"

namespace tav {
namespace {

struct LinkType {
  Session& session;
  int from, to;
  int kind = kLinkCancelled;
};

void fill(LinkType& s, WindowHandle dialog) {
  Database& db = s.session.db;
  if (!db.validPerson(s.from) || !db.validPerson(s.to) || db.readPerson(s.to) == 0) {
    endDialog(dialog, 0);
    return;
  }
  // Copied at once, because the next readPerson puts the other person into the same PersonBuffer.
  const char toSex = db.PersonBuffer.sex;
  if (db.readPerson(s.from) == 0) {
    endDialog(dialog, 0);
    return;
  }
  const char fromSex = db.PersonBuffer.sex;
  setItemText(dialog, LINKTYPE_OF_FROM, "of " + personName(db, s.from, kLinkTypeFromChars));
  setItemText(dialog, LINKTYPE_TO_NAME, personName(db, s.to, kLinkTypeToChars));
  for (const std::string& line : linkTypeLines(toSex, fromSex))
    listAdd(dialog, LINKTYPE_LIST, line);
}

void choose(LinkType& s, WindowHandle dialog) {
  const int line = listSelection(dialog, LINKTYPE_LIST);
  if (line < 0) {
    showMessage(s.session.host, dialog, MSG_SELECT_ENTRY);
    return;
  }
  // The line's position picks the kind, so kLinkLineKinds has to keep the order in which
  // linkTypeLines gives the lines.
  const LinkKind kind = kLinkLineKinds[line];
  // A parent or child needs a birth that does not already name two parents.
  const int child = kind == kLinkParent ? s.from : kind == kLinkChild ? s.to : -1;
  if (child > 0 && !birthHasRoom(s.session.db, child)) {
    showMessage(s.session.host, dialog, MSG_HAS_TWO_PARENTS);
    return;
  }
  s.kind = kind;
  endDialog(dialog, 1);
}

void command(LinkType& s, WindowHandle dialog, const Message& message) {
  switch (message.id) {
    case LINKTYPE_LIST:
      if (message.code == kListDoubleClick) choose(s, dialog);
      break;
    case LINKTYPE_OK:
      choose(s, dialog);
      break;
    case LINKTYPE_CANCEL:
      s.kind = kLinkCancelled;
      endDialog(dialog, 0);
      break;
    default:
      break;
  }
}

}  // namespace

std::intptr_t LINKTYPEDLGPROC(WindowHandle dialog, const Message& message) {
  return dialogProcedure<LinkType, fill, command>(dialog, message);
}

// The result of dialogBox is not needed: kind starts as kLinkCancelled and only an accepted choice
// replaces it, so Cancel and a person that could not be read both come back as cancelled.
int linkTypeDialog(Session& session, WindowHandle owner, int from, int to) {
  LinkType state{session, from, to};
  dialogBox(owner, "LinkTypeDlgBox", LINKTYPEDLGPROC, state);
  return state.kind;
}

void linkPerson(Session& session, WindowHandle owner, int from) {
  const int to = linkToDialog(session, owner, from);
  if (to <= 0) return;
  const int kind = linkTypeDialog(session, owner, from, to);
  if (kind == kLinkCancelled) return;
  Database& db = session.db;
  performLink(db, session.host, owner, from, to, static_cast<LinkKind>(kind));
  // Births made before a refused link stay, so whatever was written is kept.
  endCommand(db);
}

}  // namespace tav
