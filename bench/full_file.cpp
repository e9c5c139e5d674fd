/*
 * Builds a connected family in a temporary database and hands out its path. The build works in
 * dependency order: header and tables, then the people, then the events that refer to them by
 * number. Parents, birth years and marriages all follow from a person's number by integer
 * division, so the same family comes out in every process. The first request triggers the build,
 * and the file is deleted when the process ends.
 */
#include "full_file.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>

#include "store/database.h"
#include "store/person_text.h"

namespace tav::bench {
namespace {

constexpr int kPeople = 1000;
constexpr int kEvents = 3000;

// Takes a new event slot, completes the record and links it to its people; -1 stands for no
// person. Nothing is added when no slot is given.
void addEvent(Database& db, char type, int p0, int p1, int p2, int year) {
  const int r = db.createEvent(type, p0);
  if (r < 0) return;
  EventRecord e = db.EventBuffer;
  // The references are saved before they are overwritten, because relinking needs both the old and
  // the new ones.
  const Refno old[3] = {e.persons[0], e.persons[1], e.persons[2]};
  e.persons[1] = static_cast<Refno>(p1);
  e.persons[2] = static_cast<Refno>(p2);
  e.year = static_cast<std::int16_t>(year);
  e.month = static_cast<std::int8_t>(1 + year % 12);
  setField(e.place, "Parish of St Mary, Little Wickham");
  db.EventBuffer = e;
  db.writeEvent(r, false);
  db.relinkEvent(r, e, old);
}

// Couple c is persons 2c-1 and 2c; persons 4c-3 .. 4c (from 3 on) are their
// children, so everybody descends from the first couple.
std::string build() {
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("taviolin-bench-" + std::to_string(getpid()) + ".kvb"))
                               .string();
  QuietHost host;
  Database db(host);
  prepareNewHeader(db, "Benchmark family", kPeople, kEvents);
  db.path = path;
  if (db.createDatabase(0) == 0 || !db.allocateTables(0) || db.buildTables() == 0) return path;
  // A generation every 25 years: everyone is born to parents who are alive,
  // married and a generation older, so the checks have little to report.
  int born[kPeople + 1] = {};
  // A parent's number is lower than the child's, so its year is already filled in: person 5 has
  // couple 2, persons 3 and 4, born 1625, and gets 1650. The last generation is born in 1825.
  for (int p = 1; p <= kPeople; ++p) born[p] = p < 3 ? 1600 : born[2 * ((p + 3) / 4) - 1] + 25;
  static const char* const kSurnames[] = {"Ashworth", "Blackwood", "Carrow",  "Dunmore",
                                          "Ellery",   "Fairbairn", "Gossage", "Hartwell"};
  for (int p = 1; p <= kPeople; ++p) {
    PersonRecord& r = db.PersonBuffer;
    // The buffer is shared by all writes and still holds the previous person.
    std::memset(&r, 0, sizeof r);
    r.refno = static_cast<Refno>(p);
    r.sex = p % 2 == 1 ? 'M' : 'F';
    setField(r.surname, kSurnames[(p * 7) % 8]);
    setField(r.forenames, p % 2 == 1 ? "William Henry" : "Mary Elizabeth");
    r.birthYear = static_cast<std::int16_t>(born[p]);
    r.deathYear = static_cast<std::int16_t>(born[p] + 60);
    r.notes = -1;
    if (p % 3 == 0) {
      std::snprintf(db.NotesText.data(), db.NotesText.size(),
                    "Born in the parish and baptised at St Mary's.\r\n"
                    "Worked as a weaver until the mill closed.\r\nLeft a will.");
    } else {
      // The notes buffer also keeps its text between writes, so it must be emptied for people
      // without notes.
      db.NotesText[0] = 0;
    }
    db.writePerson(p, true);
    db.adjustUsedPeople(1);
  }
  for (int p = 1; p <= kPeople; ++p) {
    const int couple = (p + 3) / 4;
    const bool child = p >= 3;
    addEvent(db, kEventBirth, p, child ? 2 * couple - 1 : -1, child ? 2 * couple : -1, born[p]);
    addEvent(db, kEventDeath, p, -1, -1, born[p] + 60);
  }
  // Marriage at 22 comes three years before the children are born.
  for (int c = 1; c <= kPeople / 2; ++c)
    addEvent(db, kEventMarriage, 2 * c - 1, 2 * c, -1, born[2 * c - 1] + 22);
  // Births and deaths take 2000 slots and marriages 500, so baptisms of persons 1 to 500 fill the
  // remainder.
  for (int p = 1; db.usedEvents < kEvents; ++p) addEvent(db, kEventBaptism, p, -1, -1, born[p]);
  db.closeDatabase();
  return path;
}

struct Remover {
  std::string path;
  ~Remover() { std::remove(path.c_str()); }
};

}  // namespace

const std::string& fullFilePath() {
  static Remover file{build()};
  return file.path;
}

}  // namespace tav::bench
