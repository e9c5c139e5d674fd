/*
 * Lets the user pick a person, a kind of relation and an order, and returns them as one
 * RelationsChoice. relationsDialog lends that choice to a ShowRel on its stack, and command passes
 * each button press to a helper that writes straight into it. OK takes one of two paths: a person
 * double-clicked in the list is used as it stands, otherwise the refno edit is read too. The
 * person survives only when the dialog ends with 1.
 */
#include "views/relations_dialog.h"

#include "editing/ui/dialog_procedure.h"
#include "editing/ui/selection_list.h"
#include "resources/dialogue.h"
#include "resources/messages.h"
#include "resources/show_message.h"
#include "resources/strings.h"
#include "store/database.h"
#include "ui/session.h"
#include "views/person_list.h"
#include "views/slot_select_list.h"

namespace tav {
namespace {

// Holds references to the session and to the caller's choice, so both must outlive the dialog.
struct ShowRel {
  ShowRel(Session& session, RelationsChoice& choice)
      : session(session), choice(choice), list(session.db, kRelationsSelectRules, SHOWREL_OK) {}
  Session& session;
  RelationsChoice& choice;
  bool kindChosen = false;  // one of the three kind buttons was pressed
  SlotSelectList list;
};

// These ticks repeat the defaults of RelationsChoice and write nothing to it, so a changed default
// has to be changed here too. kindChosen stays false, as the first tick on descendants is not the
// user's.
void fill(ShowRel& s, WindowHandle dialog) {
  checkButton(dialog, SHOWREL_DESCENDANTS, true);
  checkButton(dialog, SHOWREL_INCLUDE_SPOUSES, false);
  checkButton(dialog, SHOWREL_BY_REFNO, true);
  startSlotSelectList(s.list, dialogItem(dialog, SHOWREL_LIST), s.session.nav.CurrentPerson);
}

// Relations always have their spouses: the box shows them ticked, and
// shows its own value again for the other two kinds.
void chooseKind(ShowRel& s, WindowHandle dialog, int id) {
  checkRadioButton(dialog, SHOWREL_ANCESTORS, SHOWREL_RELATIONS, id);
  s.choice.kind = id == SHOWREL_ANCESTORS     ? RelationKind::kAncestors
                  : id == SHOWREL_DESCENDANTS ? RelationKind::kDescendants
                                              : RelationKind::kRelations;
  // Pressing Descendants counts too, although it is ticked from the start, and spares the user the
  // question after a double-click.
  s.kindChosen = true;
  checkButton(dialog, SHOWREL_INCLUDE_SPOUSES, id == SHOWREL_RELATIONS || s.choice.includeSpouses);
}

void toggleSpouses(ShowRel& s, WindowHandle dialog) {
  // includeSpouses keeps its value under Relations: if it is false, Relations shows the box
  // ticked, a click here changes nothing, and Ancestors then shows it unticked again.
  if (s.choice.kind == RelationKind::kRelations) return;
  s.choice.includeSpouses = !s.choice.includeSpouses;
  checkButton(dialog, SHOWREL_INCLUDE_SPOUSES, s.choice.includeSpouses);
}

void chooseOrder(ShowRel& s, WindowHandle dialog, int id) {
  checkRadioButton(dialog, SHOWREL_BY_REFNO, SHOWREL_BY_AGE, id);
  s.choice.order = id == SHOWREL_BY_NAME  ? RelationOrder::kName
                   : id == SHOWREL_BY_AGE ? RelationOrder::kAge
                                          : RelationOrder::kRefno;
}

// A Yes-or-No question about person `refno`, the format filled with the
// person's display string.
bool askAbout(ShowRel& s, WindowHandle dialog, int refno, std::string_view format) {
  char name[kDisplayStringSize] = {};
  s.session.db.personDisplayString(refno, name);
  MessageRequest ask;
  ask.text = formatText(std::string(format).c_str(), name);
  ask.caption = programTitle();
  ask.icon = MessageIcon::kQuestion;
  ask.buttons = MessageButtons::kYesNo;
  ask.defaultButton = kIdYes;
  return s.session.host.messageBox(dialog, ask) == kIdYes;
}

void choose(ShowRel& s, WindowHandle dialog, int refno) {
  s.choice.person = refno;
  endDialog(dialog, 1);
}

// A double-click in the list chose the person: the edit is not read. Without
// a kind pressed, the user is asked whether the descendants are wanted.
void pressOkAfterDoubleClick(ShowRel& s, WindowHandle dialog) {
  const int chosen = s.list.selection.chosen();
  // After a double-click pickedInList() stays true, but a later single click on a free slot sets
  // chosen() back to -1, so a person is not certain here.
  if (chosen < 1) {
    showMessage(s.session.host, dialog, MSG_SELECT_FROM_LIST);
  } else if (s.kindChosen) {
    choose(s, dialog, chosen);
  } else if (askAbout(s, dialog, chosen, res::stringText(MSG_SELECT_DESCENDANTS_OF))) {
    // Reached only on Yes; after No nothing is stored and the dialog stays open.
    s.choice.kind = RelationKind::kDescendants;
    choose(s, dialog, chosen);
  }
}

// The refno typed is read whole: no long number wraps round to a person.
void pressOk(ShowRel& s, WindowHandle dialog) {
  if (s.list.selection.pickedInList()) {
    pressOkAfterDoubleClick(s, dialog);
    return;
  }
  Database& db = s.session.db;
  // Goes in as the person of the line clicked, -1 for none; after the call its value is given to
  // both the list and the choice, so that the two agree.
  int chosen = s.list.selection.chosen();
  carryOutSelect(
      s.session, dialog, [&db](int refno) { return !db.personFree(refno); }, chosen,
      itemText(dialog, SHOWREL_REFNO), false, "Select %s");
  s.list.selection.setChosen(chosen);
  s.choice.person = chosen;
}

void command(ShowRel& s, WindowHandle dialog, const Message& message) {
  const int id = message.id;
  switch (id) {
    case SHOWREL_ANCESTORS:
    case SHOWREL_DESCENDANTS:
    case SHOWREL_RELATIONS:
      chooseKind(s, dialog, id);
      break;
    case SHOWREL_INCLUDE_SPOUSES:
      toggleSpouses(s, dialog);
      break;
    case SHOWREL_BY_REFNO:
    case SHOWREL_BY_NAME:
    case SHOWREL_BY_AGE:
      chooseOrder(s, dialog, id);
      break;
    case SHOWREL_OK:
      pressOk(s, dialog);
      break;
    case SHOWREL_CANCEL:
      s.choice.person = -1;
      endDialog(dialog, 0);
      break;
    default:
      break;
  }
}

}  // namespace

std::intptr_t SHOWRELDLGPROC(WindowHandle dialog, const Message& message) {
  return dialogProcedure<ShowRel, fill, command>(dialog, message);
}

RelationsChoice relationsDialog(Session& session, WindowHandle owner) {
  RelationsChoice choice;
  ShowRel state(session, choice);
  // A refno that pressOk has already stored in the choice is dropped here if the dialog then ends
  // with anything but 1.
  if (dialogBox(owner, "ShowRelDlgBox", SHOWRELDLGPROC, state) != 1) choice.person = -1;
  return choice;
}

}  // namespace tav
