/*
 * Carries one event from opening to storing or erasing on behalf of an event dialog. Opening fills
 * a working copy and remembers which people the stored event names; choosing parents or a spouse
 * then changes only the event's working copy, and saving writes it and moves the links from the
 * remembered people to the present ones. The database's event and person buffers are shared
 * scratch space that almost every read replaces, so whatever must survive a query is kept in the
 * edit and copied into the buffer just before a write. A birth or death also carries its year to
 * the person's record, after the event itself.
 */
#include "editing/event_edit.h"

#include <algorithm>
#include <cstring>

#include "editing/editing_state.h"
#include "editing/family_links.h"
#include "editing/name_text.h"
#include "editing/notes_text.h"
#include "editing/person_details.h"
#include "resources/show_message.h"
#include "resources/strings.h"
#include "store/families.h"
#include "store/person_text.h"

namespace tav {
namespace {

constexpr int kNameChars = 79;
constexpr int kLeaderWidth = 80;  // the leader runs to 77 characters
constexpr int kQuestionNameChars = 39;

bool isBirthOrDeath(const EventEdit& edit) {
  return edit.type == kEventBirth || edit.type == kEventDeath;
}

// The year field a birth or death keeps in step with.
std::int16_t& yearOf(PersonRecord& p, char type) {
  return type == kEventBirth ? p.birthYear : p.deathYear;
}

// Sets the person's birth or death year, writing only when it changes.
bool setPersonYear(Database& db, const EventEdit& edit, int year) {
  // The read must come first: the reference taken below points into PersonBuffer, so the new year
  // lands in this person's fresh record and the other fields are written back as stored.
  if (db.readPerson(edit.person) == 0) return false;
  std::int16_t& stored = yearOf(db.PersonBuffer, edit.type);
  if (stored == year) return true;
  stored = static_cast<std::int16_t>(year);
  return db.writePerson(edit.person, false) != 0;
}

// Takes the event out of the rows of everyone the working copy names (a
// parent chosen but not yet saved) and everyone the stored event names (a
// parent just removed with No one), then blanks its slot.
bool eraseEverywhere(Database& db, EventEdit& edit) {
  // Two passes, because unlinking works from EventBuffer: first with the working copy in it, then
  // with the stored event that readEvent puts in its place. The slot is blanked last, while the
  // stored names can still be read before it.
  db.EventBuffer = edit.work;
  db.EventBuffer.refno = static_cast<Refno>(edit.refno);
  db.unlinkEvent(edit.refno);
  if (db.readEvent(edit.refno) == 0) return false;
  db.unlinkEvent(edit.refno);
  return db.eraseEvent(edit.refno) != 0;
}

// 0 stands for a sex not recorded as well as for a person who is invalid or does not read.
// Replaces PersonBuffer.
char sexOf(Database& db, int refno) {
  return db.validPerson(refno) && db.readPerson(refno) != 0 ? db.PersonBuffer.sex : 0;
}

// 0 for an unrecorded sex, which callers take as nothing to write.
char oppositeSex(char sex) {
  if (sex == 'M') return 'F';
  if (sex == 'F') return 'M';
  return 0;
}

// Gives `refno` the sex `sex`, on the record as stored just now.
bool writeSex(Database& db, int refno, char sex) {
  if (db.readPerson(refno) == 0) return false;
  db.PersonBuffer.sex = sex;
  return db.writePerson(refno, false) != 0;
}

// The spouse in `person`'s earliest marriage, where the list starts.
int earliestSpouse(Database& db, int person) {
  if (person <= 0) return -1;
  EventList marriages;
  marriagesOf(db, person, marriages);
  return otherSpouse(db, person, marriages[0]);
}

// After parent 1 is chosen with no parent 2: the one spouse of parent 1 is
// offered as the other parent.
void offerOtherParent(Database& db, Host& host, WindowHandle owner, EventEdit& edit) {
  const int parent1 = edit.work.persons[1];
  EventList marriages;
  marriagesOf(db, parent1, marriages);
  // Goes on only with exactly one marriage: with two, neither spouse is the obvious one, so
  // nothing is asked.
  if (marriages[0] <= 0 || marriages[1] > 0) return;
  const int spouse = otherSpouse(db, parent1, marriages[0]);
  // The child of this birth is never offered as its own parent.
  if (spouse <= 0 || spouse == edit.work.persons[0]) return;
  if (!askOtherParent(db, host, owner, spouse, kQuestionNameChars)) return;
  if (roomForEvent(db, host, owner, spouse, edit.refno))
    edit.work.persons[2] = static_cast<Refno>(spouse);
}

// Resets the whole edit first, so hasNotes and savedOnce from an earlier event cannot carry over.
void startEdit(EventEdit& edit, char type, int person, int refno, bool created) {
  edit = {};
  edit.person = person;
  edit.type = type;
  edit.refno = refno;
  edit.createdHere = created ? refno : -1;
}

bool createEdited(Database& db, Host& host, WindowHandle owner, char type, int person,
                  EventEdit& edit) {
  const int made = db.createEvent(type, person);
  if (made < 0) {
    showMessage(host, owner, MSG_CREATE_EVENT_FAILED);
    return false;
  }
  startEdit(edit, type, person, made, true);
  // createEvent leaves the new record in EventBuffer; it is copied at once, before another query
  // reuses the buffer.
  edit.work = db.EventBuffer;
  return true;
}

bool readEdited(Database& db, char type, int person, int refno, EventEdit& edit) {
  if (db.readEvent(refno) == 0) return false;
  startEdit(edit, type, person, refno, false);
  edit.work = db.EventBuffer;
  return true;
}

void rememberStored(EventEdit& edit) {
  std::copy_n(edit.work.persons, 3, edit.stored);
}

}  // namespace

bool openPersonEvent(Database& db, Host& host, WindowHandle owner, char type, int person,
                     EventEdit& edit) {
  int found = -1;
  if (type == kEventBirth) found = birthEventOf(db, person);
  if (type == kEventBaptism) found = baptismEventOf(db, person);
  if (type == kEventDeath) found = deathEventOf(db, person);
  const bool opened = found > 0 ? readEdited(db, type, person, found, edit)
                                : createEdited(db, host, owner, type, person, edit);
  if (opened) rememberStored(edit);
  return opened;
}

bool openMarriage(Database& db, Host& host, WindowHandle owner, int person, int marriage,
                  EventEdit& edit) {
  const bool opened = marriage > 0 ? readEdited(db, kEventMarriage, person, marriage, edit)
                                   : createEdited(db, host, owner, kEventMarriage, person, edit);
  if (!opened) return false;
  // Swapped before the people are remembered, so both lists agree on the order: a marriage stored
  // as 12, 7 and opened for person 7 is held as 7, 12 in each.
  if (edit.work.persons[1] == person) std::swap(edit.work.persons[0], edit.work.persons[1]);
  rememberStored(edit);
  return true;
}

std::optional<std::string> readEventNotes(Database& db, EventEdit& edit) {
  std::optional<std::string> text = readNotesText(db, edit.work.notes);
  if (text) edit.hasNotes = true;
  return text;
}

bool takeEventFields(Database& db, Host& host, WindowHandle owner, const EventInput& input,
                     bool trimLeading, EventRecord& event) {
  Date date;
  // Parsed before anything is assigned, so a bad date leaves the event's fields as they were.
  if (!parseDate(db.dateStyle(), input.date, date)) {
    showMessage(host, owner, MSG_BAD_DATE);
    return false;
  }
  event.day = static_cast<std::int8_t>(date.day);
  event.month = static_cast<std::int8_t>(date.month);
  event.year = static_cast<std::int16_t>(date.year);
  const auto field = [&](const std::string& text) {
    // Cut first, trimmed second: a blank that becomes the last character through the cut goes too.
    std::string out = text.substr(0, kPlaceLimit);
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return trimLeading ? trimBlanks(out) : out;
  };
  setField(event.place, field(input.place));
  setField(event.source, field(input.source));
  return true;
}

bool saveEvent(Database& db, Host& host, WindowHandle owner, EventEdit& edit,
               const EventInput& input, SaveMode mode) {
  EventRecord& work = edit.work;
  if (!takeEventFields(db, host, owner, input, false, work)) return false;
  const bool notesModified = input.notes.has_value();
  if (notesModified) {
    edit.hasNotes = !input.notes->empty();
    if (!takeNotesText(db, host, owner, *input.notes)) return false;
  }
  // A birth names its parents from the first place on: a lone parent 2
  // would leave a hole that the integrity check calls a corrupt list.
  if (work.type == kEventBirth && work.persons[1] <= 0 && work.persons[2] > 0) {
    // For example, child 5 with persons 5, -1, 9 becomes 5, 9, -1.
    work.persons[1] = work.persons[2];
    work.persons[2] = -1;
  }
  for (Refno p : work.persons) {
    // Everyone is checked before the first write, so a full row stops the save with the stored
    // event untouched. People already linked pass, since their row holds this event.
    if (p > 0 && !roomForEvent(db, host, owner, p, edit.refno)) return false;
  }

  db.EventBuffer = work;
  // Notes replaced by an empty text take their old chain with them.
  if (notesModified) db.EventBuffer.notes = -1;
  // Unmodified notes still count through hasNotes, so an event with nothing but notes is kept.
  const bool empty = db.eventIsEmpty() != 0 && !edit.hasNotes;
  // The old chain's number goes back in before writing; it was hidden only for the emptiness test.
  db.EventBuffer.notes = work.notes;
  if (empty && mode == SaveMode::kClose) {
    if (!eraseEverywhere(db, edit)) return false;
  } else {
    if (db.writeEvent(edit.refno, notesModified) == 0) return false;
    // Copied before relinking, which may reuse the buffer. edit.stored must still name the earlier
    // people during relinkEvent, so it is renewed only afterwards.
    const EventRecord saved = db.EventBuffer;
    db.relinkEvent(edit.refno, saved, edit.stored);
    work = saved;
    rememberStored(edit);
  }
  if (isBirthOrDeath(edit) && !setPersonYear(db, edit, work.year)) return false;
  if (mode == SaveMode::kStayOpen) edit.savedOnce = true;
  return true;
}

bool eraseEditedEvent(Database& db, EventEdit& edit) {
  if (!eraseEverywhere(db, edit)) return false;
  return !isBirthOrDeath(edit) || setPersonYear(db, edit, -1);
}

bool cancelEdit(Database& db, EventEdit& edit) {
  // An event that existed before the dialog needs no undoing here, as the file keeps its last
  // saved state.
  if (edit.createdHere <= 0) return true;
  if (!eraseEverywhere(db, edit)) return false;
  return !edit.savedOnce || !isBirthOrDeath(edit) || setPersonYear(db, edit, -1);
}

std::string eventPersonLine(Database& db, int refno) {
  return padWithDashes(refno > 0 ? personName(db, refno, kNameChars) : kNotRecorded, kLeaderWidth);
}

void requestParent(Database& db, const EventEdit& edit, int slot, PersonSelectRequest& request) {
  // The other parent's index: 2 when choosing parent 1, and 1 when choosing parent 2.
  const int other = edit.work.persons[slot == 1 ? 2 : 1];
  const int parent1 = edit.work.persons[1];
  request.chosen = kChosenNothing;
  request.slot = slot;
  request.subject = edit.person;
  request.other = other;
  // With no other parent this is -1, and the list then starts at the subject.
  request.scrollTo = earliestSpouse(db, other);
  request.allowCreate = true;
  request.allowNoOne = edit.work.persons[slot] > 0;
  // Only the choice of parent 2 is limited by sex; for parent 1 nobody is excluded.
  request.excludedSex = slot == 2 && parent1 > 0 ? sexOf(db, parent1) : 0;
  request.titleFormat = res::stringText(MSG_SELECT_PARENT_OF);
}

bool takeParent(Database& db, Host& host, WindowHandle owner, EventEdit& edit, int slot,
                int chosen) {
  Refno* persons = edit.work.persons;
  if (chosen > 0) {
    if (!roomForEvent(db, host, owner, chosen, edit.refno)) return false;
    persons[slot] = static_cast<Refno>(chosen);
    if (slot == 1 && persons[2] <= 0) offerOtherParent(db, host, owner, edit);
    return true;
  }
  // A cancelled selection changes nothing and reports no change.
  if (chosen != kChosenNoOne) return false;
  // Without parent 1, parent 2 moves up.
  if (slot == 1) persons[1] = persons[2] > 0 ? persons[2] : Refno{-1};
  persons[2] = -1;
  return true;
}

void requestSpouse(Database& db, const EventEdit& edit, PersonSelectRequest& request) {
  const int principal = edit.work.persons[0];
  request.chosen = kChosenNothing;
  request.slot = 1;
  request.subject = principal;
  request.other = -1;
  request.scrollTo = principal;
  request.allowCreate = true;
  request.allowNoOne = edit.work.persons[1] > 0;
  request.excludedSex = principal > 0 ? sexOf(db, principal) : 0;
  request.titleFormat = res::stringText(MSG_SELECT_SPOUSE_OF);
}

bool takeSpouse(Database& db, Host& host, WindowHandle owner, EventEdit& edit, int chosen) {
  if (chosen == kChosenNoOne) {
    edit.work.persons[1] = -1;
    return true;
  }
  if (chosen <= 0 || !roomForEvent(db, host, owner, chosen, edit.refno)) return false;
  const int principal = edit.work.persons[0];
  const char theirs = sexOf(db, chosen);
  const char ours = sexOf(db, principal);
  // A principal 'M' and a chosen person without a recorded sex gives the latter 'F', written to
  // the person's record now, ahead of the event's own save. When both or neither are recorded,
  // nothing is written.
  if (theirs == 0 && oppositeSex(ours) != 0) {
    if (!writeSex(db, chosen, oppositeSex(ours))) return false;
  } else if (ours == 0 && principal > 0 && oppositeSex(theirs) != 0) {
    if (!writeSex(db, principal, oppositeSex(theirs))) return false;
  }
  // Set last, so a failed sex write leaves the previous spouse in the working copy.
  edit.work.persons[1] = static_cast<Refno>(chosen);
  return true;
}

bool roomForEvent(Database& db, Host& host, WindowHandle owner, int person, int event) {
  // An empty slot or unknown refno has no row to fill, so it never blocks a save.
  if (!db.validPerson(person)) return true;
  const PersonEventRow& row = db.eventsOf(person);
  // Finding the event itself counts as room, so a full row does not refuse someone already linked
  // to it.
  if (std::any_of(row.begin(), row.end(), [&](Refno e) { return e == event || e <= 0; }))
    return true;
  showMessage(host, owner, MSG_TOO_MANY_PERSON_EVENTS);
  return false;
}

}  // namespace tav
