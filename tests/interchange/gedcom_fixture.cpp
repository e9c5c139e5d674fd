/*
 * Imports GEDCOM text through a file in the test's folder and reads people back as plain values
 * that can be compared. Events pass through the Database's one EventBuffer, which the next event
 * read overwrites, so viewPerson looks an event up immediately before formatting it. allPeople
 * repeats this for the refnos in use.
 */
#include "interchange/gedcom_fixture.h"

#include <fstream>

#include "store/families.h"
#include "store/person_text.h"

namespace tav::test {

std::string writeGedcom(Family& f, const std::string& text, const std::string& name) {
  const std::string path = f.dir.file(name);
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

GedcomImportResult importText(Family& f, const std::string& text) {
  GedcomImportRequest request;
  request.path = writeGedcom(f, text);
  return importGedcom(f.db, request);
}

namespace {

// Formats what EventBuffer holds; the number passed only tells whether there is an event. The
// caller must have read that event last.
std::string eventText(Database& db, int event) {
  if (event < 0) return "";
  const EventRecord& e = db.EventBuffer;
  return std::to_string(e.day) + "/" + std::to_string(e.month) + "/" + std::to_string(e.year) +
         " " + fieldText(e.place);
}

std::string notesOf(Database& db, std::int32_t chain) {
  if (chain <= 0 || db.readNotes(chain) == 0) return "";
  return db.NotesText.data();
}

// "K source | notes" of an event just read, "" when there is none.
std::string detailsOf(Database& db, char kind, int event) {
  if (event < 0) return "";
  // A copy, so that source and notes chain stay those of this event whatever reading the notes
  // does to the buffers.
  const EventRecord e = db.EventBuffer;
  return std::string(1, kind) + " " + fieldText(e.source) + " | " + notesOf(db, e.notes);
}

}  // namespace

PersonView viewPerson(Database& db, int refno) {
  PersonView v;
  v.refno = refno;
  // If the person cannot be read, the view keeps its defaults apart from the refno.
  if (db.readPerson(refno) == 0) return v;
  const PersonRecord p = db.PersonBuffer;
  v.surname = fieldText(p.surname);
  v.forenames = fieldText(p.forenames);
  v.sex = p.sex;
  v.birthYear = p.birthYear;
  v.deathYear = p.deathYear;
  v.notes = notesOf(db, p.notes);
  const auto add = [&](std::string details) {
    if (!details.empty()) v.eventDetails.push_back(std::move(details));
  };
  // Relies on the lookup leaving the event it found in EventBuffer.
  v.birth = eventText(db, birthEventOf(db, refno));
  if (birthEventOf(db, refno) > 0) {
    v.parent1 = db.EventBuffer.persons[1];
    v.parent2 = db.EventBuffer.persons[2];
  }
  add(detailsOf(db, 'B', birthEventOf(db, refno)));
  v.baptism = eventText(db, baptismEventOf(db, refno));
  add(detailsOf(db, 'C', baptismEventOf(db, refno)));
  v.death = eventText(db, deathEventOf(db, refno));
  add(detailsOf(db, 'D', deathEventOf(db, refno)));
  EventList marriages;
  marriagesOf(db, refno, marriages);
  for (int m : marriages) {
    // A negative entry ends the list of marriages.
    if (m < 0 || db.readEvent(m) == 0) break;
    const EventRecord e = db.EventBuffer;
    // A person may stand in either place of a marriage, so the spouse is whichever one is not
    // refno; -1 means none is recorded.
    const int spouse = e.persons[0] == refno ? e.persons[1] : e.persons[0];
    v.marriages.push_back(std::to_string(spouse) + ": " + eventText(db, m) + " | " +
                          notesOf(db, e.notes));
    add(detailsOf(db, 'M', m));
  }
  return v;
}

std::vector<PersonView> allPeople(Database& db) {
  std::vector<PersonView> people;
  for (int r = 1; r <= db.maxPeople; ++r) {
    if (!db.personFree(r)) people.push_back(viewPerson(db, r));
  }
  return people;
}

int findPerson(Database& db, const std::string& surname, const std::string& forenames) {
  for (int r = 1; r <= db.maxPeople; ++r) {
    if (db.personFree(r) || db.readPerson(r) == 0) continue;
    if (fieldText(db.PersonBuffer.surname) == surname &&
        fieldText(db.PersonBuffer.forenames) == forenames) {
      return r;
    }
  }
  return -1;
}

}  // namespace tav::test
