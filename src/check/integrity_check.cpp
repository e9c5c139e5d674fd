#include "check/integrity_check.h"

#include <new>
#include <vector>

#include "check/highest_refnos.h"
#include "platform/clock_cursor.h"
#include "resources/messages.h"
#include "resources/strings.h"

namespace tav {
namespace {

// What the later passes need of a person slot.
struct PersonFacts {
  bool used = false;
  std::int16_t birthYear = 0;
  std::int16_t deathYear = 0;
  std::int32_t notes = 0;
};

// The years of the birth and death events whose principal is the person.
struct Years {
  std::int16_t birth = 0;
  std::int16_t death = 0;
};

// Both 0 and -1 mean that there is no year.
bool sameYear(int copy, int year) { return copy == year || (copy <= 0 && year <= 0); }

bool validType(char type) {
  return type == kEventBirth || type == kEventBaptism || type == kEventMarriage ||
         type == kEventDeath;
}

class IntegrityCheck {
 public:
  IntegrityCheck(Database& db, bool correcting, ErrorList& reports)
      : db_(db), correcting_(correcting), reports_(reports),
        clock_(db.host(), (2 * db.maxPeople + db.maxEvents) / 8) {}

  int run() {
    try {
      people_.assign(static_cast<std::size_t>(db_.maxPeople) + 1, PersonFacts{});
      years_.assign(static_cast<std::size_t>(db_.maxPeople) + 1, Years{});
      eventNotes_.assign(static_cast<std::size_t>(db_.maxEvents) + 1, 0);
    } catch (const std::bad_alloc&) {
      showMessage(db_.host(), db_.owner(), MSG_NO_MEMORY);
      return 0;
    }
    const HighestRefnos before = highestRefnos(db_);
    runPasses();
    if (failed_) return 0;
    finish();
    if (db_.handleLost()) return 0;
    return rebuildIfMoved(db_, before);
  }

 private:
  PersonFacts& person(int r) { return people_[static_cast<std::size_t>(r)]; }
  Years& years(int r) { return years_[static_cast<std::size_t>(r)]; }

  // False when the list is full: the pass making the report then ends.
  bool report(int refno, int message, char kind) {
    if (reports_.addReport(refno, message, kind)) return true;
    abandoned_ = true;
    return false;
  }
  bool fail() {
    failed_ = true;
    return false;
  }

  // Each pass ends the check when the list fills up or a transfer fails.
  bool runPasses() {
    return personPass() && eventPass() && yearPass() && countPass() && noteLinePass() &&
           freeListPass();
  }

  // --- Person slots ---

  bool personPass() {
    for (int r = 1; r <= db_.maxPeople; ++r, clock_.tick()) {
      if (db_.readPerson(r) == 0) return fail();
      const PersonRecord p = db_.PersonBuffer;
      const bool used = p.surname[0] != 0;
      person(r) = {used, p.birthYear, p.deathYear, p.notes};
      if (used) {
        ++usedPeople_;
        highestPerson_ = r;
      }
      if (p.refno != r) {
        // The slot still counts by its surname, so that no correction lowers
        // highestPerson below it; repaired, it carries its own number again.
        if (!report(r, MSG_REFNO_MISMATCH, 'P')) return false;
        if (correcting_ && !rewritePerson(r, [&](PersonRecord& q) { q.refno = Refno(r); })) {
          return fail();
        }
        continue;
      }
      if (!used) {
        if (p.forenames[0] == 0 && p.sex == 0 && p.notes <= 0) continue;
        if (!report(r, MSG_NO_SURNAME, 'P')) return false;
        if (correcting_ && p.notes > 0) {
          if (!rewritePerson(r, [](PersonRecord& q) { q.notes = 0; })) return fail();
          person(r).notes = 0;
        }
        continue;
      }
      if (r > db_.highestPerson) {
        if (!report(r, MSG_PERSON_AFTER_LAST, 'P')) return false;
        if (correcting_) {
          db_.setHighestPerson(r);
          corrected_ = true;
        }
      }
      if (p.sex != 0 && p.sex != 'M' && p.sex != 'F' && !report(r, MSG_BAD_SEX, 'P')) return false;
      if (p.notes > 0 && !checkChain('P', r, p.notes)) return false;
    }
    if (correcting_ && correctHighestPerson(db_, highestPerson_)) corrected_ = true;
    return true;
  }

  // Reads person `r`, changes it and writes it back without its notes.
  template <typename Change>
  bool rewritePerson(int r, Change change) {
    if (db_.readPerson(r) == 0) return false;
    change(db_.PersonBuffer);
    corrected_ = true;
    return db_.writePerson(r, false) != 0;
  }

  template <typename Change>
  bool rewriteEvent(int r, Change change) {
    if (db_.readEvent(r) == 0) return false;
    change(db_.EventBuffer);
    corrected_ = true;
    return db_.writeEvent(r, false) != 0;
  }

  // --- Event slots ---

  bool eventPass() {
    for (int r = 1; r <= db_.maxEvents; ++r, clock_.tick()) {
      if (db_.readEvent(r) == 0) return fail();
      const EventRecord e = db_.EventBuffer;
      const bool typed = e.type != 0;
      eventNotes_[static_cast<std::size_t>(r)] = e.notes;
      if (typed) {
        ++usedEvents_;
        highestEvent_ = r;
      }
      if (e.refno != r) {
        if (!report(r, MSG_REFNO_MISMATCH, 'E')) return false;
        if (correcting_ && !rewriteEvent(r, [&](EventRecord& q) { q.refno = Refno(r); })) {
          return fail();
        }
        enterYear(e);
        continue;
      }
      if (!typed) {
        if (!hasData(e)) continue;
        if (!report(r, MSG_NO_TYPE, 'E')) return false;
        if (correcting_ && e.notes > 0) {
          if (!rewriteEvent(r, [](EventRecord& q) { q.notes = -1; })) return fail();
          eventNotes_[static_cast<std::size_t>(r)] = -1;
        }
        continue;
      }
      if (r > db_.highestEvent) {
        if (!report(r, MSG_EVENT_AFTER_LAST, 'E')) return false;
        if (correcting_) {
          db_.setHighestEvent(r);
          corrected_ = true;
        }
      }
      if (!validType(e.type) && !report(r, MSG_BAD_TYPE, 'E')) return false;
      if (e.persons[0] < 1 && !report(r, MSG_NO_ASSOCIATED_PEOPLE, 'E')) return false;
      const bool single = e.type == kEventBaptism || e.type == kEventDeath;
      if (((e.type == kEventMarriage && e.persons[2] > 0) || (single && e.persons[1] > 0)) &&
          !report(r, MSG_EVENT_TOO_MANY_PEOPLE, 'E')) {
        return false;
      }
      if (!checkPersonList(r, e)) return false;
      if (e.notes > 0 && !checkChain('E', r, e.notes)) return false;
    }
    if (correcting_ && correctHighestEvent(db_, highestEvent_)) corrected_ = true;
    return true;
  }

  static bool hasData(const EventRecord& e) {
    return e.day != 0 || e.month != 0 || e.year != 0 || e.persons[0] > 0 || e.persons[1] > 0 ||
           e.persons[2] > 0 || e.place[0] != 0 || e.source[0] != 0 || e.notes > 0;
  }

  // A birth or death enters its year for its principal, when that is a
  // person in use.
  bool enterYear(const EventRecord& e) {
    const int q = e.persons[0];
    if ((e.type != kEventBirth && e.type != kEventDeath) || !db_.validPerson(q) ||
        !person(q).used) {
      return false;
    }
    (e.type == kEventBirth ? years(q).birth : years(q).death) = e.year;
    return true;
  }

  bool checkPersonList(int r, const EventRecord& e) {
    bool gap = false;
    for (int k = 0; k < 3; ++k) {
      const int q = e.persons[k];
      if (q <= 0) {
        gap = true;
        continue;
      }
      if (gap) return report(r, MSG_CORRUPT_PERSON_LIST, 'E');
      if (q > db_.maxPeople) {
        if (!report(r, MSG_INVALID_PERSON, 'E')) return false;
        continue;
      }
      if (!person(q).used) {
        if (!report(r, MSG_BLANK_PERSON, 'E')) return false;
        continue;
      }
      if (k == 0 && enterYear(e) && !checkYearCopy(q, e.type == kEventBirth, e.year)) {
        return false;
      }
    }
    return true;
  }

  // The person's copy of a birth or death year against the event's year.
  bool checkYearCopy(int q, bool birth, int year) {
    std::int16_t& copy = birth ? person(q).birthYear : person(q).deathYear;
    if (sameYear(copy, year)) return true;
    if (!report(q, birth ? MSG_BIRTH_YEAR_CORRECTED : MSG_DEATH_YEAR_CORRECTED, 'P')) return false;
    copy = static_cast<std::int16_t>(year);
    if (!correcting_) return true;
    return rewritePerson(q, [&](PersonRecord& p) {
             if (birth) p.birthYear = static_cast<std::int16_t>(year);
             else p.deathYear = static_cast<std::int16_t>(year);
           }) || fail();
  }

  // --- Year copies without events, counts ---

  bool yearPass() {
    for (int r = 1; r <= db_.maxPeople; ++r, clock_.tick()) {
      for (const bool birth : {true, false}) {
        const std::int16_t copy = birth ? person(r).birthYear : person(r).deathYear;
        const std::int16_t year = birth ? years(r).birth : years(r).death;
        if (copy <= 0 || year != 0) continue;
        if (!checkYearCopy(r, birth, 0)) return false;
      }
    }
    return true;
  }

  bool countPass() {
    if (usedPeople_ != db_.usedPeople && !report(-1, MSG_USED_PEOPLE_WRONG, 'G')) return false;
    if (usedEvents_ != db_.usedEvents && !report(-1, MSG_USED_EVENTS_WRONG, 'G')) return false;
    return true;
  }

  // --- Note chains ---

  // Follows the chain of an owner: lines must lie in the note area and be
  // read whole; a chain longer than notes can be is cut at its 40th line.
  bool checkChain(char kind, int owner, std::int32_t first) {
    std::int64_t at = first;
    std::int32_t goodAt = -1;
    NoteLine good{};
    for (int lines = 0; at > 0; ++lines) {
      NoteLine line{};
      // Lines past the 40th can never be read as notes; a looping chain ends here.
      const auto got = lines == kMaxNoteLines
                           ? Database::LineRead::kShort
                           : db_.readNoteLineQuietly(static_cast<std::int32_t>(at), line);
      if (got == Database::LineRead::kRead) {
        good = line;
        goodAt = static_cast<std::int32_t>(at);
        at = line.next;
        continue;
      }
      const int message = got == Database::LineRead::kUnreachable ? MSG_MISSING_NOTE_LINES
                                                                  : MSG_UNREADABLE_NOTE_LINES;
      if (!report(owner, message, kind)) return false;
      if (correcting_) return cutChain(kind, owner, goodAt, good);
      return true;
    }
    return true;
  }

  bool cutChain(char kind, int owner, std::int32_t goodAt, NoteLine good) {
    if (goodAt > 0) {
      good.next = -1;
      corrected_ = true;
      return writeLine(goodAt, good);
    }
    const bool written = kind == 'P'
                             ? rewritePerson(owner, [](PersonRecord& p) { p.notes = -1; })
                             : rewriteEvent(owner, [](EventRecord& e) { e.notes = -1; });
    if (kind == 'P') person(owner).notes = -1;
    else eventNotes_[static_cast<std::size_t>(owner)] = -1;
    return written || fail();
  }

  bool writeLine(std::int32_t at, const NoteLine& line) {
    if (db_.writeNoteLine(at, line)) return true;
    showMessage(db_.host(), db_.owner(), MSG_WRITE_ERROR);
    return fail();
  }

  // --- Note lines and the free list ---

  // Where the walks over the note lines start: notesStart, or the start of
  // the note area when notesStart points elsewhere in the file.
  std::int64_t firstLine() const {
    const std::int32_t start = db_.header.notesStart;
    if (start <= 0) return 0;
    const std::int32_t area = db_.noteAreaOffset();
    return start >= area && (start - area) % kNoteLineSize == 0 ? start : area;
  }

  bool ownerHasNotes(const NoteLine& line) const {
    const int owner = line.owner;
    if (line.ownerKind == 'P') {
      return db_.validPerson(owner) && people_[static_cast<std::size_t>(owner)].notes > 0;
    }
    return db_.validEvent(owner) && eventNotes_[static_cast<std::size_t>(owner)] > 0;
  }

  // Reports `message` the first time only; with correcting, the line is made free.
  bool clearLine(std::int64_t at, int message, bool& reported) {
    if (!reported) {
      if (!report(-1, message, 'G')) return false;
      reported = true;
    }
    if (!correcting_) return true;
    corrected_ = true;
    return writeLine(static_cast<std::int32_t>(at), NoteLine{});
  }

  bool noteLinePass() {
    bool unlinked = false, corrupt = false;
    std::int32_t lastInUse = -1;
    const std::int64_t end = db_.header.notesEnd;
    for (std::int64_t at = firstLine(); at > 0 && at <= end; at += kNoteLineSize) {
      clock_.tick();
      NoteLine line{};
      if (db_.readNoteLineQuietly(static_cast<std::int32_t>(at), line) !=
          Database::LineRead::kRead) {
        if (!report(-1, MSG_LAST_NOTE_LINE_WRONG, 'G')) return false;
        if (correcting_) {
          db_.header.notesEnd = lastInUse;
          db_.headerChanged = corrected_ = true;
        }
        return true;
      }
      if (line.ownerKind == 'P' || line.ownerKind == 'E') {
        if (line.owner > 0 && ownerHasNotes(line)) {
          lastInUse = static_cast<std::int32_t>(at);
        } else if (!clearLine(at, MSG_UNLINKED_NOTE_LINES, unlinked)) {
          return false;
        }
      } else if ((line.owner > 0 || line.ownerKind != 0) &&
                 !clearLine(at, MSG_CORRUPT_UNUSED_LINES, corrupt)) {
        return false;
      }
    }
    return true;
  }

  // Chains every wholly free line, in file order, into a new free list.
  bool freeListPass() {
    if (!correcting_) return true;
    std::int32_t first = -1, last = -1;
    NoteLine previous{};
    const std::int64_t end = db_.header.notesEnd;
    for (std::int64_t at = firstLine(); at > 0 && at <= end; at += kNoteLineSize) {
      NoteLine line{};
      if (db_.readNoteLineQuietly(static_cast<std::int32_t>(at), line) !=
          Database::LineRead::kRead) {
        break;
      }
      if (line.ownerKind != 0 || line.owner > 0) continue;
      const auto here = static_cast<std::int32_t>(at);
      if (last < 0) {
        first = here;
      } else if (previous.next != here) {
        previous.next = here;
        if (!writeLine(last, previous)) return false;
      }
      last = here;
      previous = line;
    }
    if (last > 0 && previous.next != -1) {
      previous.next = -1;
      if (!writeLine(last, previous)) return false;
    }
    FileHeader& h = db_.header;
    if (h.freeNoteFirst != first || h.freeNoteLast != last) {
      h.freeNoteFirst = first;
      h.freeNoteLast = last;
      corrected_ = true;
    }
    return true;
  }

  // --- End ---

  void finish() {
    if (!correcting_) return;
    // A check abandoned on a full list has counted only part of the file:
    // its counts must not replace the header's.
    const bool counted = !abandoned_;
    const bool countsDiffer = usedPeople_ != db_.usedPeople || usedEvents_ != db_.usedEvents;
    if (!corrected_ && !(counted && countsDiffer)) return;
    if (counted) {
      db_.usedPeople = usedPeople_;
      db_.usedEvents = usedEvents_;
    }
    db_.headerChanged = true;
    db_.flushHeader();
    if (db_.PersonNameCache != nullptr) db_.PersonNameCache->first = db_.PersonNameCache->last = 0;
  }

  Database& db_;
  bool correcting_;
  ErrorList& reports_;
  ClockCursor clock_;
  std::vector<PersonFacts> people_;
  std::vector<Years> years_;
  std::vector<std::int32_t> eventNotes_;
  int usedPeople_ = 0;
  int usedEvents_ = 0;
  int highestPerson_ = -1;
  int highestEvent_ = -1;
  bool corrected_ = false;
  bool abandoned_ = false;
  bool failed_ = false;
};

}  // namespace

int integrityCheck(Database& db, bool correcting, ErrorList& reports) {
  return IntegrityCheck(db, correcting, reports).run();
}

int askAndCheckIntegrity(Database& db, ErrorList& reports) {
  MessageRequest ask;
  ask.id = MSG_ASK_CORRECT;
  ask.text = std::string(res::stringText(MSG_ASK_CORRECT));
  ask.caption = programTitle();
  ask.icon = MessageIcon::kQuestion;
  ask.buttons = MessageButtons::kYesNo;
  // Correcting writes to the file: only a deliberate Yes does that.
  ask.defaultButton = kIdNo;
  const bool correcting = db.host().messageBox(db.owner(), ask) == kIdYes;
  return integrityCheck(db, correcting, reports);
}

}  // namespace tav
