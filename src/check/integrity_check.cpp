#include "check/integrity_check.h"
#include "resources/messages.h"

#include <algorithm>
#include <new>
#include <vector>

#include "check/highest_refnos.h"
#include "platform/clock_cursor.h"
#include "resources/show_message.h"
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

// The years of the first birth and death events whose principal is the
// person: a later one is compared with the same copy, so that one repair
// leaves the copy as the next check finds it.
struct Years {
  std::int16_t birth = 0;
  std::int16_t death = 0;
  bool birthEntered = false;
  bool deathEntered = false;
};

// A note line of a person or event, as the search for an owner's chain
// needs it.
struct OwnedLine {
  std::int32_t at;
  std::int32_t next;
  Refno owner;
  char kind;
};

// Both 0 and -1 mean that there is no year.
bool sameYear(int copy, int year) {
  return copy == year || (copy <= 0 && year <= 0);
}

bool validType(char type) {
  return type == kEventBirth || type == kEventBaptism || type == kEventMarriage ||
         type == kEventDeath;
}

class IntegrityCheck {
 public:
  IntegrityCheck(Database& db, bool correcting, ErrorList& reports)
      : db_(db),
        correcting_(correcting),
        reports_(reports),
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

  // Only the first reports are listed; the check and its repairs go on past
  // a full list, so that one run corrects all it can.
  void report(int refno, int message, char kind) { reports_.addReport(refno, message, kind); }
  bool fail() {
    failed_ = true;
    return false;
  }

  // Each pass ends the check when a transfer fails.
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
        // highestPerson below it; repaired, it carries its own number again
        // and goes through the other checks as any slot.
        report(r, MSG_REFNO_MISMATCH, 'P');
        if (correcting_ && !rewritePerson(r, [&](PersonRecord& q) { q.refno = Refno(r); })) {
          return fail();
        }
      }
      if (!used) {
        if (p.forenames[0] == 0 && p.sex == 0 && p.notes <= 0) continue;
        report(r, MSG_NO_SURNAME, 'P');
        if (correcting_ && p.notes > 0) {
          if (!rewritePerson(r, [](PersonRecord& q) { q.notes = 0; })) return fail();
          person(r).notes = 0;
        }
        continue;
      }
      if (r > db_.highestPerson) {
        report(r, MSG_PERSON_AFTER_LAST, 'P');
        if (correcting_) {
          db_.setHighestPerson(r);
          corrected_ = true;
        }
      }
      if (p.sex != 0 && p.sex != 'M' && p.sex != 'F') report(r, MSG_BAD_SEX, 'P');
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
        report(r, MSG_REFNO_MISMATCH, 'E');
        if (correcting_ && !rewriteEvent(r, [&](EventRecord& q) { q.refno = Refno(r); })) {
          return fail();
        }
      }
      if (!typed) {
        if (!hasData(e)) continue;
        report(r, MSG_NO_TYPE, 'E');
        if (correcting_ && e.notes > 0) {
          if (!rewriteEvent(r, [](EventRecord& q) { q.notes = -1; })) return fail();
          eventNotes_[static_cast<std::size_t>(r)] = -1;
        }
        continue;
      }
      if (r > db_.highestEvent) {
        report(r, MSG_EVENT_AFTER_LAST, 'E');
        if (correcting_) {
          db_.setHighestEvent(r);
          corrected_ = true;
        }
      }
      if (!validType(e.type)) report(r, MSG_BAD_TYPE, 'E');
      if (e.persons[0] < 1) report(r, MSG_NO_ASSOCIATED_PEOPLE, 'E');
      const bool single = e.type == kEventBaptism || e.type == kEventDeath;
      if ((e.type == kEventMarriage && e.persons[2] > 0) || (single && e.persons[1] > 0)) {
        report(r, MSG_EVENT_TOO_MANY_PEOPLE, 'E');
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

  // The first birth or death of a principal in use enters its year; a
  // later one is compared with the copy as it stands.
  void enterYear(const EventRecord& e) {
    Years& y = years(e.persons[0]);
    bool& entered = e.type == kEventBirth ? y.birthEntered : y.deathEntered;
    if (entered) return;
    entered = true;
    (e.type == kEventBirth ? y.birth : y.death) = e.year;
  }

  bool checkPersonList(int r, const EventRecord& e) {
    bool gap = false;
    for (int k = 0; k < 3; ++k) {
      const int q = e.persons[k];
      if (q <= 0) {
        gap = true;
        continue;
      }
      if (gap) {
        report(r, MSG_CORRUPT_PERSON_LIST, 'E');
        return true;
      }
      if (q > db_.maxPeople) {
        report(r, MSG_INVALID_PERSON, 'E');
        continue;
      }
      if (!person(q).used) {
        report(r, MSG_BLANK_PERSON, 'E');
        continue;
      }
      if (k != 0 || (e.type != kEventBirth && e.type != kEventDeath)) continue;
      enterYear(e);
      const bool birth = e.type == kEventBirth;
      if (!checkYearCopy(q, birth, birth ? years(q).birth : years(q).death)) return false;
    }
    return true;
  }

  // The person's copy of a birth or death year against the event's year.
  bool checkYearCopy(int q, bool birth, int year) {
    std::int16_t& copy = birth ? person(q).birthYear : person(q).deathYear;
    if (sameYear(copy, year)) return true;
    report(q, birth ? MSG_BIRTH_YEAR_CORRECTED : MSG_DEATH_YEAR_CORRECTED, 'P');
    copy = static_cast<std::int16_t>(year);
    if (!correcting_) return true;
    return rewritePerson(q,
                         [&](PersonRecord& p) {
                           if (birth)
                             p.birthYear = static_cast<std::int16_t>(year);
                           else
                             p.deathYear = static_cast<std::int16_t>(year);
                         }) ||
           fail();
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
    if (usedPeople_ != db_.usedPeople) report(-1, MSG_USED_PEOPLE_WRONG, 'G');
    if (usedEvents_ != db_.usedEvents) report(-1, MSG_USED_EVENTS_WRONG, 'G');
    return true;
  }

  // --- Note chains ---

  enum class ChainEnd { kWhole, kMissing, kUnreadable };

  // Follows the chain of an owner from `first` as far as it is sound: lines
  // in the note area, read whole, naming the owner, none read twice, at most
  // as many as notes hold. `lastAt` and `last` are the last sound line (-1:
  // none); a loop ends at the line that closes it.
  ChainEnd followChain(char kind, int owner, std::int32_t first, std::int32_t& lastAt,
                       NoteLine& last) {
    lastAt = -1;
    std::vector<std::int32_t> seen;
    for (std::int32_t at = first; at > 0;) {
      if (static_cast<int>(seen.size()) == kMaxNoteLines ||
          std::find(seen.begin(), seen.end(), at) != seen.end()) {
        return ChainEnd::kUnreadable;
      }
      NoteLine line{};
      const auto got = db_.readNoteLineQuietly(at, line);
      if (got == Database::LineRead::kUnreachable) return ChainEnd::kMissing;
      // A line of another owner is as unreadable to this one as a short one.
      if (got == Database::LineRead::kShort || line.owner != owner || line.ownerKind != kind) {
        return ChainEnd::kUnreadable;
      }
      seen.push_back(at);
      lastAt = at;
      last = line;
      at = line.next;
    }
    return ChainEnd::kWhole;
  }

  bool checkChain(char kind, int owner, std::int32_t first) {
    std::int32_t lastAt = -1;
    NoteLine last{};
    const ChainEnd end = followChain(kind, owner, first, lastAt, last);
    if (end == ChainEnd::kWhole) return true;
    report(owner, end == ChainEnd::kMissing ? MSG_MISSING_NOTE_LINES : MSG_UNREADABLE_NOTE_LINES, kind);
    if (!correcting_) return true;
    if (lastAt > 0) {
      last.next = -1;
      corrected_ = true;
      return writeLine(lastAt, last);
    }
    return relink(kind, owner, ownChain(kind, owner));
  }

  // Every line of a person or event in the note area, read once when a
  // chain's first line turns out bad.
  const std::vector<OwnedLine>& ownedLines() {
    if (ownedLinesRead_) return ownedLines_;
    ownedLinesRead_ = true;
    NoteLine line{};
    for (std::int64_t at = db_.noteAreaOffset();
         db_.readNoteLineQuietly(static_cast<std::int32_t>(at), line) == Database::LineRead::kRead;
         at += kNoteLineSize) {
      if (line.owner > 0 && (line.ownerKind == 'P' || line.ownerKind == 'E')) {
        ownedLines_.push_back(
            {static_cast<std::int32_t>(at), line.next, line.owner, line.ownerKind});
      }
    }
    return ownedLines_;
  }

  // The start of the owner's own chain when its link was lost: the one line
  // naming the owner that no other line of the owner points to, from which
  // a whole chain of the owner's lines runs. -1 when there is no such chain.
  std::int32_t ownChain(char kind, int owner) {
    std::vector<OwnedLine> own;
    for (const OwnedLine& l : ownedLines()) {
      if (l.owner == owner && l.kind == kind) own.push_back(l);
    }
    std::int32_t head = -1;
    for (const OwnedLine& l : own) {
      const bool pointedTo =
          std::any_of(own.begin(), own.end(), [&](const OwnedLine& o) { return o.next == l.at; });
      if (pointedTo) continue;
      if (head > 0) return -1;
      head = l.at;
    }
    std::int32_t lastAt = -1;
    NoteLine last{};
    if (head < 0 || followChain(kind, owner, head, lastAt, last) != ChainEnd::kWhole) return -1;
    return head;
  }

  // Gives the owner the chain at `first` (-1: none) as its notes link.
  bool relink(char kind, int owner, std::int32_t first) {
    const bool written = kind == 'P'
                             ? rewritePerson(owner, [&](PersonRecord& p) { p.notes = first; })
                             : rewriteEvent(owner, [&](EventRecord& e) { e.notes = first; });
    if (kind == 'P')
      person(owner).notes = first;
    else
      eventNotes_[static_cast<std::size_t>(owner)] = first;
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
      report(-1, message, 'G');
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
        report(-1, MSG_LAST_NOTE_LINE_WRONG, 'G');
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
    const bool countsDiffer = usedPeople_ != db_.usedPeople || usedEvents_ != db_.usedEvents;
    if (!corrected_ && !countsDiffer) return;
    db_.usedPeople = usedPeople_;
    db_.usedEvents = usedEvents_;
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
  std::vector<OwnedLine> ownedLines_;
  bool ownedLinesRead_ = false;
  bool corrected_ = false;
  bool failed_ = false;
};

}  // namespace

int integrityCheck(Database& db, bool correcting, ErrorList& reports) {
  // What the repair corrects reaches the file in few writes, and the disk.
  db.gatherWrites();
  const int ran = IntegrityCheck(db, correcting, reports).run();
  return db.commitWrites() ? ran : 0;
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
