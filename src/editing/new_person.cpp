/*
 * Finds a free place for a new person and fills it from the typed names, sex and dates.
 * newPersonSlot supplies the refno that enterNewPerson then writes to. The person is stored first,
 * and birth and death events follow for the dates given, each also putting its year in the
 * person's record. Records pass through the shared PersonBuffer and EventBuffer.
 */
#include "editing/new_person.h"

#include "editing/person_details.h"
#include "resources/show_message.h"
#include "store/dates.h"
#include "store/person_text.h"

namespace tav {

int newPersonSlot(Database& db, Host& host, WindowHandle owner) {
  int slot = -1;
  // Takes the lowest free refno; numbering starts at 1 and includes maxPeople.
  for (int refno = 1; refno <= db.maxPeople && slot < 0; ++refno)
    if (db.personFree(refno)) slot = refno;
  if (slot < 0) {
    showMessage(host, owner, MSG_PEOPLE_FULL);
    return -1;
  }
  // A failed read returns -2 without a message here, whereas -1 means that one has been shown.
  if (db.readPerson(slot) == 0) return -2;
  // A free slot must have an empty surname; a name there means the free marking and the record
  // disagree, so the slot is not used.
  if (db.PersonBuffer.surname[0] != 0) {
    showMessage(host, owner, MSG_INCONSISTENT);
    return -1;
  }
  return slot;
}

char startingSex(char excludedSex) {
  if (excludedSex == 'F') return 'M';
  if (excludedSex == 'M') return 'F';
  return 0;
}

namespace {

bool hasDate(const Date& d) {
  return d.day > 0 || d.month > 0 || d.year > 0;
}

// A birth ('B') or death ('D') of `refno` on `date`, and the year in the
// person's record. False after a failure (already shown).
bool enterEvent(Database& db, Host& host, WindowHandle owner, int refno, char type,
                const Date& date) {
  const int event = db.createEvent(type, refno);
  if (event < 0) {
    showMessage(host, owner, MSG_CREATE_EVENT_FAILED);
    return false;
  }
  // createEvent leaves the new event in EventBuffer, so only its date needs filling in before the
  // write.
  db.EventBuffer.day = static_cast<std::int8_t>(date.day);
  db.EventBuffer.month = static_cast<std::int8_t>(date.month);
  db.EventBuffer.year = static_cast<std::int16_t>(date.year);
  if (db.writeEvent(event, false) == 0) return false;
  // The person is read again so that only the year differs in the record written back.
  if (db.readPerson(refno) == 0) return false;
  std::int16_t& year = type == 'B' ? db.PersonBuffer.birthYear : db.PersonBuffer.deathYear;
  if (year == date.year) return true;
  year = static_cast<std::int16_t>(date.year);
  return db.writePerson(refno, false) != 0;
}

}  // namespace

NewPersonOutcome enterNewPerson(Database& db, Host& host, WindowHandle owner, int refno,
                                const NewPersonInput& input) {
  // Dates and surname are checked before the store is touched, so a refused input leaves the slot
  // free.
  Date born, died;
  if (!parseDate(db.dateStyle(), input.born, born) ||
      !parseDate(db.dateStyle(), input.died, died)) {
    showMessage(host, owner, MSG_BAD_DATE);
    return {NewPersonOutcome::kBadDate};
  }
  const std::string surname = trimBlanks(input.surname);
  if (noSurname(surname)) {
    showSurnameRequired(host, owner);
    return {NewPersonOutcome::kNoSurname};
  }
  if (db.readPerson(refno) == 0) return {NewPersonOutcome::kFailed};
  PersonRecord& p = db.PersonBuffer;
  p.refno = static_cast<Refno>(refno);
  p.sex = input.sex;
  takeNames(p, surname, input.forenames);
  if (db.writePerson(refno, false) == 0) return {NewPersonOutcome::kFailed};
  db.adjustUsedPeople(1);
  // The count goes to the header at once; a disk that failed there stops it.
  if (db.handleLost()) return {NewPersonOutcome::kEntered, refno};
  // The person is on file by now, so a failed event still yields kEntered; a failed birth also
  // keeps the death from being tried.
  if (hasDate(born) && !enterEvent(db, host, owner, refno, 'B', born))
    return {NewPersonOutcome::kEntered, refno};
  if (hasDate(died)) enterEvent(db, host, owner, refno, 'D', died);
  return {NewPersonOutcome::kEntered, refno};
}

}  // namespace tav
