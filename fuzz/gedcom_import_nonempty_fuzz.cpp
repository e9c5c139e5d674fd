// Imports the input as a GEDCOM file into a data file that already holds a
// family with notes and freed note lines, then checks the file: the import
// and the check must not crash, hang or read outside a buffer, and what was
// there before must still read.
#include "check/integrity_check.h"
#include "fuzz_support.h"
#include "interchange/gedcom_import.h"
#include "store/database.h"

namespace {

void setNotes(tav::Database& db, int person, const char* text) {
  db.readPerson(person);
  std::snprintf(db.NotesText.data(), db.NotesText.size(), "%s", text);
  db.writePerson(person, true);
}

void addPerson(tav::Database& db, int refno, const char* surname, char sex) {
  db.readPerson(refno);
  std::snprintf(db.PersonBuffer.surname, sizeof db.PersonBuffer.surname, "%s", surname);
  std::snprintf(db.PersonBuffer.forenames, sizeof db.PersonBuffer.forenames, "Ann Mary");
  db.PersonBuffer.sex = sex;
  db.writePerson(refno, false);
  db.adjustUsedPeople(1);
}

// A small file with three people, a marriage and a birth, notes, and a free
// list left by notes that were replaced.
std::string familyFile(const std::string& path) {
  tav::fuzz::QuietHost host;
  tav::Database db(host);
  tav::prepareNewHeader(db, "Fuzz", 50, 100);
  db.path = path;
  if (db.createDatabase(0) == 0 || !db.allocateTables(0) || db.buildTables() == 0) abort();
  addPerson(db, 1, "Smith", 'F');
  addPerson(db, 2, "Jones", 'M');
  addPerson(db, 3, "Jones", 'M');
  setNotes(db, 1, "one\r\ntwo\r\nthree");
  setNotes(db, 2, "four");
  setNotes(db, 1, "five");
  const int wedding = db.createEvent(tav::kEventMarriage, 2);
  db.EventBuffer.persons[1] = 1;
  db.EventBuffer.year = 1920;
  db.writeEvent(wedding, false);
  const int birth = db.createEvent(tav::kEventBirth, 3);
  db.EventBuffer.persons[1] = 2;
  db.EventBuffer.persons[2] = 1;
  db.writeEvent(birth, false);
  db.closeDatabase();
  return tav::fuzz::readFile(path);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  static const tav::fuzz::Workspace work("tavimport");
  static const std::string data = work.file("FUZZ.KVB");
  static const std::string gedcom = work.file("IN.GED");
  static const std::string family = familyFile(data);
  tav::fuzz::writeFile(data, family.data(), family.size());
  tav::fuzz::writeFile(gedcom, bytes, size);
  tav::fuzz::QuietHost host(tav::kIdOk);
  tav::Database db(host);
  db.path = data;
  if (db.openFile(0) != 1) abort();
  tav::GedcomImportRequest request;
  request.path = gedcom;
  tav::importGedcom(db, request);
  if (!db.handleLost()) {
    // Ann's notes were written before the import and must read whole.
    if (db.readPerson(1) == 0 || db.readNotes(db.PersonBuffer.notes) == 0 ||
        std::string(db.NotesText.data()) != "five") {
      abort();
    }
    tav::ErrorList reports;
    tav::integrityCheck(db, false, reports);
  }
  db.closeDatabase();
  return 0;
}
