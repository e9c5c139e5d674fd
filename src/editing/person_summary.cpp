/*
 * Fills the person summary from the store and writes its corrections back. openPersonSummary keeps
 * a working copy of the record with the event refnos and dates shown; savePersonSummary compares
 * typed dates with those, so the summary must have been opened first. The input is checked before
 * the first write, then the events are stored and the person last, because storeDate also puts the
 * years into the working copy.
 */
#include "editing/person_summary.h"

#include <cstring>

#include "editing/name_text.h"
#include "editing/person_details.h"
#include "resources/show_message.h"
#include "store/families.h"
#include "store/person_text.h"

namespace tav {
namespace {

constexpr int kNameChars = 47;
constexpr char kNotKnown[] = "not known";

std::string parentText(Database& db, int refno) {
  if (refno <= 0) return kNotKnown;
  // A parent on record whose name cannot be had shows as empty, not as "not known".
  return personNameWithYears(db, refno, kNameChars).value_or("");
}

// The event's date as shown, or an empty text and no date without one.
void showEventDate(Database& db, int refno, std::string& text, Date& date) {
  if (refno <= 0) return;
  const EventRecord& e = db.EventBuffer;  // left there by the look-up
  date = {e.day, e.month, e.year};
  text = formatDate(db.dateStyle(), e.day, e.month, e.year);
}

// The date typed for the birth or death: nothing when the text is empty
// (the event stays as it is), false after 36 when it does not read.
bool readDateEdit(Database& db, Host& host, WindowHandle owner, const std::string& text,
                  std::optional<Date>& date) {
  if (text.empty()) return true;
  Date typed;
  if (!parseDate(db.dateStyle(), text, typed)) {
    showMessage(host, owner, MSG_BAD_DATE);
    return false;
  }
  date = typed;
  return true;
}

// Puts a changed date into the person's birth or death, made when there
// is none, and the year into the working copy.
bool storeDate(Database& db, Host& host, WindowHandle owner, PersonSummary& s, char type,
               const std::optional<Date>& typed) {
  // References into the summary, so an event made here is found again by the next save. The shown
  // date follows only after a successful write, so a failed one is tried again.
  int& refno = type == kEventBirth ? s.birth : s.death;
  Date& shown = type == kEventBirth ? s.birthDate : s.deathDate;
  if (!typed || *typed == shown) return true;
  if (refno > 0) {
    if (db.readEvent(refno) == 0) return false;
  } else {
    refno = db.createEvent(type, s.refno);
    if (refno < 0) {
      showMessage(host, owner, MSG_CREATE_EVENT_FAILED);
      return false;
    }
  }
  // Both branches must leave the event in EventBuffer: only its date is changed here, and the
  // whole record is written back.
  db.EventBuffer.day = static_cast<std::int8_t>(typed->day);
  db.EventBuffer.month = static_cast<std::int8_t>(typed->month);
  db.EventBuffer.year = static_cast<std::int16_t>(typed->year);
  if (db.writeEvent(refno, false) == 0) return false;
  shown = *typed;
  (type == kEventBirth ? s.work.birthYear : s.work.deathYear) =
      static_cast<std::int16_t>(typed->year);
  return true;
}

}  // namespace

bool openPersonSummary(Database& db, int refno, PersonSummary& s) {
  s = {};
  s.refno = refno;
  if (!db.validPerson(refno) || db.readPerson(refno) == 0) return false;
  s.work = db.PersonBuffer;

  s.death = deathEventOf(db, refno);
  showEventDate(db, s.death, s.died, s.deathDate);
  // Looked up after the death, so that EventBuffer still holds the birth when the parents are
  // taken from it.
  s.birth = birthEventOf(db, refno);
  showEventDate(db, s.birth, s.born, s.birthDate);
  const int parent1 = s.birth > 0 ? db.EventBuffer.persons[1] : -1;
  const int parent2 = s.birth > 0 ? db.EventBuffer.persons[2] : -1;
  s.parent1 = parentText(db, parent1);
  s.parent2 = parentText(db, parent2);

  EventList children;
  childrenOf(db, refno, children);
  // childrenOf lists birth events, so the child is the first person of the event read.
  const auto childName = [&](int birth) {
    if (birth <= 0 || db.readEvent(birth) == 0) return std::string();
    return personName(db, db.EventBuffer.persons[0], kNameChars);
  };
  s.child1 = children[0] > 0 ? childName(children[0]) : "none";
  s.child2 = childName(children[1]);
  if (children[2] > 0) s.child2 += ",  etc.";
  return true;
}

bool savePersonSummary(Database& db, Host& host, WindowHandle owner, PersonSummary& s,
                       const PersonSummaryInput& input) {
  // The names go into a copy first, so a refused surname, date or notes text leaves s.work as it
  // was.
  PersonRecord named = s.work;
  takeNames(named, input.surname, input.forenames);
  if (noSurname(fieldText(named.surname))) {
    showSurnameRequired(host, owner);
    return false;
  }
  std::optional<Date> born, died;
  if (!readDateEdit(db, host, owner, input.born, born) ||
      !readDateEdit(db, host, owner, input.died, died))
    return false;
  // An empty text still counts as modified notes; only an absent one leaves the stored chain
  // alone.
  const bool notesModified = input.notes.has_value();
  if (notesModified && !takeNotesText(db, host, owner, *input.notes)) return false;

  // Must come before storeDate: assigned after it, this copy would put the old years back.
  s.work = named;
  if (!storeDate(db, host, owner, s, kEventBirth, born) ||
      !storeDate(db, host, owner, s, kEventDeath, died))
    return false;
  // Read afresh for the comparison and for the stored surname, which tells whether the slot was
  // free.
  if (db.readPerson(s.refno) == 0) return false;
  if (!notesModified && std::memcmp(&s.work, &db.PersonBuffer, sizeof s.work) == 0) return true;
  if (noSurname(fieldText(db.PersonBuffer.surname))) db.adjustUsedPeople(1);
  db.PersonBuffer = s.work;
  if (db.writePerson(s.refno, notesModified) == 0) return false;
  // Taken back so that anything writePerson set in the buffer does not look like a change at the
  // next save.
  s.work = db.PersonBuffer;
  return true;
}

}  // namespace tav
