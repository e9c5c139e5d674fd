/*
 * Creates a new person as parent, child, sibling or spouse of an existing one, together with the
 * events that link them. chooseCreate first tests whether this is possible and notes the linking
 * birth and the other parent in a CreateRelative; enterRelative later takes the same object,
 * writes the person and makes the events. The functions between them supply names, a sex and a
 * caption to show meanwhile. In a birth, persons[0] is the child and persons[1] and persons[2] are
 * the parents. Records are read into the database's shared buffers, so a value must be used or
 * copied before another read replaces it.
 */
#include "editing/create_relative.h"

#include "editing/event_edit.h"
#include "editing/name_text.h"
#include "editing/new_person.h"
#include "editing/person_details.h"
#include "resources/messages.h"
#include "resources/show_message.h"
#include "resources/strings.h"
#include "store/families.h"
#include "store/person_text.h"

namespace tav {
namespace {

// The one spouse of `person`, when they married exactly once; else -1.
int onlySpouse(Database& db, int person) {
  EventList marriages;
  marriagesOf(db, person, marriages);
  // Entries of 0 or less are empty. Marriages 12 and 0 count as one, 12 and 30 as more than one,
  // which gives -1 because no single spouse can be offered.
  if (marriages[0] <= 0 || marriages[1] > 0) return -1;
  return otherSpouse(db, person, marriages[0]);
}

// The parent shortcut: the other parent's one spouse offered as the second
// parent. kEnter when it is not offered or the user says No.
CreateStep offerSpouseAsParent(Database& db, Host& host, WindowHandle owner,
                               const CreateRelative& c) {
  const int spouse = onlySpouse(db, c.otherParent);
  // The other parent may be married to the very person whose parent is sought, who must not become
  // their own parent.
  if (spouse <= 0 || spouse == c.relativeOf) return CreateStep::kEnter;
  if (!askOtherParent(db, host, owner, spouse, kQuestionNameChars)) return CreateStep::kEnter;
  // Read again, since finding the spouse and asking the question may have put another event in the
  // buffer.
  if (db.readEvent(c.linkEvent) == 0) return CreateStep::kStay;
  const Refno* p = db.EventBuffer.persons;
  // The spouse takes whichever parent place is free: with spouse 9, {5, 8, 0} becomes {5, 8, 9}
  // and {5, 0, 8} becomes {5, 9, 8}.
  const PeopleChange change = p[1] > 0 ? PeopleChange{c.linkEvent, {p[0], p[1], spouse}}
                                       : PeopleChange{c.linkEvent, {p[0], spouse, p[2]}};
  // kDone means that an existing person has become the parent, so no new one is to be entered.
  return changePeople(db, host, owner, {change}) ? CreateStep::kDone : CreateStep::kStay;
}

CreateStep chooseParent(Database& db, Host& host, WindowHandle owner, CreateRelative& c) {
  c.linkEvent = birthEventOf(db, c.relativeOf);
  // With no birth to add a parent to, enterParentLinks will make one, and relativeOf needs room
  // for it.
  if (c.linkEvent < 0)
    return roomForEvent(db, host, owner, c.relativeOf, -1) ? CreateStep::kEnter : CreateStep::kStay;
  // This relies on birthEventOf leaving the birth it found in EventBuffer.
  const int p1 = db.EventBuffer.persons[1], p2 = db.EventBuffer.persons[2];
  if (p1 > 0 && p2 > 0) {
    showMessage(host, owner, MSG_HAS_TWO_PARENTS);
    return CreateStep::kStay;
  }
  c.otherParent = p1 > 0 ? p1 : p2 > 0 ? p2 : -1;
  if (c.otherParent < 0) return CreateStep::kEnter;
  return offerSpouseAsParent(db, host, owner, c);
}

CreateStep chooseSibling(Database& db, Host& host, WindowHandle owner, CreateRelative& c) {
  c.linkEvent = birthEventOf(db, c.relativeOf);
  const int p1 = c.linkEvent > 0 ? db.EventBuffer.persons[1] : -1;
  const int p2 = c.linkEvent > 0 ? db.EventBuffer.persons[2] : -1;
  // One known parent is enough, as the sibling's birth takes over both places as they are.
  if (p1 <= 0 && p2 <= 0) {
    showMessage(host, owner, MSG_NO_PARENTS);
    return CreateStep::kStay;
  }
  // The new birth names both parents: each needs room in their row.
  return roomForEvent(db, host, owner, p1, -1) && roomForEvent(db, host, owner, p2, -1)
             ? CreateStep::kEnter
             : CreateStep::kStay;
}

Date readDate(Database& db, const std::string& text, bool& ok) {
  Date d{};
  // `ok` is carried from one date to the next: after a bad one the later texts are not parsed and
  // it stays false.
  ok = ok && parseDate(db.dateStyle(), text, d);
  return d;
}

// The relative's own birth or death, when its date says anything.
bool ownEvent(Database& db, Host& host, WindowHandle owner, char type, int person,
              const Date& date) {
  // An empty date counts as success without making an event, so that callers carry on.
  return !hasDate(date) || makeEvent(db, host, owner, type, person, date) > 0;
}

void enterParentLinks(Database& db, Host& host, WindowHandle owner, const CreateRelative& c,
                      const Date& born, const Date& died) {
  if (!ownEvent(db, host, owner, 'B', c.newPerson, born) ||
      !ownEvent(db, host, owner, 'D', c.newPerson, died))
    return;
  if (c.linkEvent < 0) {
    // An undated birth of relativeOf is made just to name the new parent; `born` belongs to the
    // new person and was used above.
    makeEvent(db, host, owner, 'B', c.relativeOf, Date{}, c.newPerson);
    return;
  }
  if (db.readEvent(c.linkEvent) == 0) return;
  const Refno* p = db.EventBuffer.persons;
  // With both places taken there is nowhere to put the new parent, and neither is replaced.
  if (p[1] > 0 && p[2] > 0) return;
  const PeopleChange change = p[1] > 0 ? PeopleChange{c.linkEvent, {p[0], p[1], c.newPerson}}
                                       : PeopleChange{c.linkEvent, {p[0], c.newPerson, p[2]}};
  changePeople(db, host, owner, {change});
}

void enterChildLinks(Database& db, Host& host, WindowHandle owner, const CreateRelative& c,
                     const Date& born, const Date& died) {
  // Made even when `born` is empty, because this birth is what ties the child to relativeOf.
  const int birth = makeEvent(db, host, owner, 'B', c.newPerson, born, c.relativeOf);
  if (birth < 0) return;
  const int spouse = onlySpouse(db, c.relativeOf);
  // Only a failed change ends here. When there is no single spouse, or the answer is No, the birth
  // keeps its one parent and the death is still entered.
  if (spouse > 0 && askOtherParent(db, host, owner, spouse, kQuestionNameChars) &&
      !changePeople(db, host, owner, {{birth, {c.newPerson, c.relativeOf, spouse}}}))
    return;
  ownEvent(db, host, owner, 'D', c.newPerson, died);
}

void enterSiblingLinks(Database& db, Host& host, WindowHandle owner, const CreateRelative& c,
                       const Date& born, const Date& died) {
  if (db.readEvent(c.linkEvent) == 0) return;
  const int p1 = db.EventBuffer.persons[1], p2 = db.EventBuffer.persons[2];
  if (makeEvent(db, host, owner, 'B', c.newPerson, born, p1, p2) < 0) return;
  ownEvent(db, host, owner, 'D', c.newPerson, died);
}

void enterSpouseLinks(Database& db, Host& host, WindowHandle owner, const CreateRelative& c,
                      const Date& born, const Date& died, const Date& married) {
  // The marriage comes first and is made even without a date, since it is the link; the spouse's
  // own birth and death need a date.
  if (makeEvent(db, host, owner, 'M', c.relativeOf, married, c.newPerson) < 0) return;
  if (!ownEvent(db, host, owner, 'B', c.newPerson, born)) return;
  ownEvent(db, host, owner, 'D', c.newPerson, died);
}

}  // namespace

CreateStep chooseCreate(Database& db, Host& host, WindowHandle owner, CreateRelative& c) {
  // Cleared first, so that nothing from an earlier choice reaches enterRelative.
  c.newPerson = c.linkEvent = c.otherParent = -1;
  switch (c.kind) {
    case RelativeKind::kParent:
      return chooseParent(db, host, owner, c);
    case RelativeKind::kSibling:
      return chooseSibling(db, host, owner, c);
    case RelativeKind::kChild:
    case RelativeKind::kSpouse:
      // The relative-of is named by the new birth or marriage.
      return roomForEvent(db, host, owner, c.relativeOf, -1) ? CreateStep::kEnter
                                                             : CreateStep::kStay;
  }
  return CreateStep::kStay;
}

std::vector<std::string> otherRelatives(Database& db, const CreateRelative& c) {
  std::vector<std::string> names;
  switch (c.kind) {
    case RelativeKind::kParent:
      names.push_back(c.otherParent > 0 ? personName(db, c.otherParent, kOtherParentChars)
                                        : "(none)");
      break;
    case RelativeKind::kChild: {
      EventList births;
      childrenOf(db, c.relativeOf, births);
      for (int b : births) {
        // The list ends at the first empty or unreadable entry; the names found so far are kept.
        if (b <= 0 || db.readEvent(b) == 0) break;
        const int child = db.EventBuffer.persons[0];
        if (!db.validPerson(child) || db.readPerson(child) == 0) break;
        names.push_back(nameForWidth(db.PersonBuffer, kOtherRelativeChars + 1));
      }
      break;
    }
    case RelativeKind::kSibling: {
      SiblingList siblings;
      siblingsOf(db, c.relativeOf, siblings);
      // Here empty places are skipped and do not end the list.
      for (int s : siblings)
        if (s > 0) names.push_back(personName(db, s, kOtherRelativeChars));
      break;
    }
    case RelativeKind::kSpouse: {
      EventList marriages;
      marriagesOf(db, c.relativeOf, marriages);
      for (int m : marriages) {
        const int spouse = otherSpouse(db, c.relativeOf, m);
        if (spouse <= 0) break;
        names.push_back(personName(db, spouse, kOtherRelativeChars));
      }
      break;
    }
  }
  return names;
}

char startingRelativeSex(Database& db, const CreateRelative& c) {
  // The sex is suggested from the partner: the other parent for a new parent, relativeOf for a new
  // spouse. A child or sibling has none to go by, and the result is 0.
  const int other = c.kind == RelativeKind::kParent   ? c.otherParent
                    : c.kind == RelativeKind::kSpouse ? c.relativeOf
                                                      : -1;
  if (other <= 0 || db.readPerson(other) == 0) return 0;
  return startingSex(db.PersonBuffer.sex);
}

std::string spouseCaption(Database& db, int relativeOf) {
  const char sex = db.readPerson(relativeOf) != 0 ? db.PersonBuffer.sex : 0;
  // An 'F' gets a husband and an 'M' a wife; an unreadable person or any other sex gets both
  // words.
  const char* whom = sex == 'F' ? "husband" : sex == 'M' ? "wife" : "husband/wife";
  const std::string format(res::stringText(MSG_CREATE_RELATIVE_CAPTION));
  return formatText(format.c_str(), programTitle().c_str(), whom);
}

// Dates and surname are tested before anything is written, so kStay means the file is unchanged
// and the input can be corrected. After that each path returns kClose, whether or not the links
// succeeded. `slot` must be free, as its record is overwritten.
EnterResult enterRelative(Database& db, Host& host, WindowHandle owner, CreateRelative& c, int slot,
                          const NewRelativeInput& input) {
  bool datesRead = true;
  const Date born = readDate(db, input.born, datesRead);
  const Date died = readDate(db, input.died, datesRead);
  const bool spouse = c.kind == RelativeKind::kSpouse;
  // The marriage text is parsed for a spouse only, so for other relatives it cannot cause the bad
  // date message.
  const Date married = spouse ? readDate(db, input.married, datesRead) : Date{};
  if (!datesRead) {
    showMessage(host, owner, MSG_BAD_DATE);
    return EnterResult::kStay;
  }
  const std::string surname = trimBlanks(input.surname);
  if (noSurname(surname)) {
    showSurnameRequired(host, owner);
    return EnterResult::kStay;
  }
  if (db.readPerson(slot) == 0) return EnterResult::kClose;
  PersonRecord& p = db.PersonBuffer;
  p.refno = static_cast<Refno>(slot);
  p.sex = input.sex;
  takeNames(p, surname, input.forenames);
  p.birthYear = static_cast<std::int16_t>(born.year);
  p.deathYear = static_cast<std::int16_t>(died.year);
  if (db.writePerson(slot, false) == 0) return EnterResult::kClose;
  // Counted only once the record is written, so a failed write leaves the count alone.
  db.adjustUsedPeople(1);
  if (db.handleLost()) return EnterResult::kClose;  // the count reaches the header: 12 shown
  // Set before the links are entered, because those functions take the new person from `c`.
  c.newPerson = slot;
  switch (c.kind) {
    case RelativeKind::kParent:
      enterParentLinks(db, host, owner, c, born, died);
      break;
    case RelativeKind::kChild:
      enterChildLinks(db, host, owner, c, born, died);
      break;
    case RelativeKind::kSibling:
      enterSiblingLinks(db, host, owner, c, born, died);
      break;
    case RelativeKind::kSpouse:
      enterSpouseLinks(db, host, owner, c, born, died, married);
      break;
  }
  return EnterResult::kClose;
}

}  // namespace tav
