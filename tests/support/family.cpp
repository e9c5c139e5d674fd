/*
 * Builds small family files for tests: the constructor creates an open, empty file in a temporary
 * folder, and the builder calls write people and events into it. The builders fill the database's
 * shared PersonBuffer and EventBuffer and write them out by record number, so a buffer's contents
 * do not outlast the next call that loads it. Events are written first and then relinked from
 * their old persons to their new ones. PersonRef calls return the same object for chaining and
 * hold a reference to their Family, which must outlive them. The byte functions at the end work on
 * a file by its path, outside the database.
 */
#include "support/family.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <fstream>
#include <sstream>

#include "store/families.h"
#include "store/person_text.h"

namespace tav::test {

TempDir::TempDir() {
  // mkdtemp replaces the X's in this string with the name it chose, so the string must be writable
  // and path_ is set only afterwards.
  std::string pattern = (std::filesystem::temp_directory_path() / "taviolin-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;
  // The error_code overload reports a failed removal through its argument, so the destructor does
  // not throw for it.
  std::filesystem::remove_all(path_, ignored);
}

// Members are initialised in the order the header declares them: host and files exist before db
// takes them, and dir before path_ asks it for a name. On destruction db goes before the folder is
// removed.
Family::Family(int people, int events, const std::string& title)
    : db(host, files), path_(dir.file("FAMILY.KVB")), people_(people), events_(events) {
  prepareNewHeader(db, title, people, events);
  db.path = path_;
  // Each step runs only if the one before it succeeded. A failure is recorded in the test but does
  // not leave the constructor.
  if (db.createDatabase(0) == 0 || !db.allocateTables(0) || db.buildTables() == 0) {
    ADD_FAILURE() << "could not create the test file";
  }
  db.headerChanged = false;
}

Family::~Family() {
  if (db.isOpen()) db.closeDatabase();
}

PersonRef Family::person(const std::string& surname, const std::string& forenames, char sex) {
  // Record numbers start at 1 and the lowest free one is taken. When none is left the result
  // carries -1.
  int refno = 1;
  while (refno <= db.maxPeople && !db.personFree(refno)) ++refno;
  if (refno > db.maxPeople) {
    ADD_FAILURE() << "the test file is full";
    return {*this, -1};
  }
  // The buffer may still hold another person. Clearing it leaves the fields not set below at 0.
  std::memset(&db.PersonBuffer, 0, sizeof db.PersonBuffer);
  db.PersonBuffer.refno = static_cast<Refno>(refno);
  db.PersonBuffer.sex = sex;
  setField(db.PersonBuffer.surname, surname);
  setField(db.PersonBuffer.forenames, forenames);
  db.PersonBuffer.notes = -1;
  EXPECT_EQ(db.writePerson(refno, false), 1);
  db.adjustUsedPeople(1);
  return {*this, refno};
}

int Family::event(char type, int p0, int p1, int p2, const EventFields& fields) {
  const int r = db.createEvent(type, p0);
  if (r < 0) return r;
  EventRecord& e = db.EventBuffer;
  e.day = static_cast<std::int8_t>(fields.day);
  e.month = static_cast<std::int8_t>(fields.month);
  e.year = static_cast<std::int16_t>(fields.year);
  setField(e.place, fields.place);
  setField(e.source, fields.source);
  // The links before the edit. If the new event names person 5 and the parents are 3 and 4, old is
  // {5, -1, -1} and the written record has {5, 3, 4}.
  const Refno old[3] = {e.persons[0], -1, -1};
  e.persons[1] = static_cast<Refno>(p1);
  e.persons[2] = static_cast<Refno>(p2);
  // e refers to the shared buffer, so relinkEvent gets a copy that stays the same if another
  // record is loaded there.
  const EventRecord edited = e;
  EXPECT_EQ(db.writeEvent(r, false), 1);
  db.relinkEvent(r, edited, old);
  return r;
}

int Family::marriage(int spouse1, int spouse2, int year, int month, int day,
                     const std::string& place) {
  // The parameters run year, month, day, but EventFields is filled in the order day, month, year.
  return event(kEventMarriage, spouse1, spouse2, -1, {day, month, year, place, ""});
}

void Family::setNotes(char kind, int refno, const std::string& text) {
  // Reading first makes the write below put back the record's current fields along with the new
  // notes. Any kind other than 'P' is taken as an event.
  ASSERT_EQ(kind == 'P' ? db.readPerson(refno) : db.readEvent(refno), 1);
  // Text longer than the buffer is cut to leave room for the closing zero byte.
  std::snprintf(db.NotesText.data(), db.NotesText.size(), "%s", text.c_str());
  EXPECT_EQ(kind == 'P' ? db.writePerson(refno, true) : db.writeEvent(refno, true), 1);
}

void Family::reopen() {
  db.closeDatabase();
  // Set again so that opening does not depend on what closing left in db.path.
  db.path = path_;
  ASSERT_EQ(db.openFile(0), 1);
}

namespace {

// Sets the year of the person's copy of an event year, as the event dialogs do.
void copyYear(Database& db, int person, bool birth, int year) {
  // Making the event may have left another person in the buffer, so the record is read afresh and
  // only the one year changes.
  ASSERT_EQ(db.readPerson(person), 1);
  (birth ? db.PersonBuffer.birthYear : db.PersonBuffer.deathYear) = static_cast<std::int16_t>(year);
  EXPECT_EQ(db.writePerson(person, false), 1);
}

}  // namespace

PersonRef& PersonRef::born(int year, int month, int day, const std::string& place,
                           const std::string& source) {
  family_.event(kEventBirth, refno_, -1, -1, {day, month, year, place, source});
  copyYear(family_.db, refno_, true, year);
  return *this;
}

PersonRef& PersonRef::baptised(int year, int month, int day, const std::string& place) {
  // Only the event is written; unlike born and died, no year is copied into the person.
  family_.event(kEventBaptism, refno_, -1, -1, {day, month, year, place, ""});
  return *this;
}

PersonRef& PersonRef::died(int year, int month, int day, const std::string& place) {
  family_.event(kEventDeath, refno_, -1, -1, {day, month, year, place, ""});
  copyYear(family_.db, refno_, false, year);
  return *this;
}

PersonRef& PersonRef::parents(int parent1, int parent2) {
  Database& db = family_.db;
  const int birth = birthEventOf(db, refno_);
  if (birth < 0) {
    family_.event(kEventBirth, refno_, parent1, parent2);
    return *this;
  }
  // Taken before the parents are overwritten, because relinkEvent needs both states: replacing
  // parents 0 and 7 of person 5 by 3 and 7 gives old {5, 0, 7} and edited {5, 3, 7}.
  const Refno old[3] = {db.EventBuffer.persons[0], db.EventBuffer.persons[1],
                        db.EventBuffer.persons[2]};
  db.EventBuffer.persons[1] = static_cast<Refno>(parent1);
  db.EventBuffer.persons[2] = static_cast<Refno>(parent2);
  const EventRecord edited = db.EventBuffer;
  EXPECT_EQ(db.writeEvent(birth, false), 1);
  db.relinkEvent(birth, edited, old);
  return *this;
}

PersonRef& PersonRef::notes(const std::string& text) {
  family_.setNotes('P', refno_, text);
  return *this;
}

std::string fileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  // A missing file gives an empty string, just as an empty one does.
  out << in.rdbuf();
  return out.str();
}

void pokeBytes(const std::string& path, std::int64_t offset, const void* data, std::size_t n) {
  // Opening for both reading and writing keeps the existing contents; output alone would truncate
  // the file.
  std::fstream io(path, std::ios::binary | std::ios::in | std::ios::out);
  ASSERT_TRUE(io.good()) << path;
  io.seekp(offset);
  io.write(static_cast<const char*>(data), static_cast<std::streamsize>(n));
  ASSERT_TRUE(io.good());
}

void resizeFile(const std::string& path, std::uintmax_t size) {
  // Added bytes read as zero, and a failure throws.
  std::filesystem::resize_file(path, size);
}

}  // namespace tav::test
