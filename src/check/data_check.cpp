/*
 * Reads the person slots, then the event slots, and reports implausible data, such as a marriage
 * of people whose lives never overlapped. The person pass must finish first, because the event
 * pass compares partners and parents through the facts it stored. The event pass in turn leaves
 * the event facts and per-person flags from which the relation and date passes work. A failed read
 * or erase ends the run with 0; a full report list does not, and merely cuts the relation pass
 * short.
 */
#include "check/data_check.h"

#include <cstring>
#include <new>
#include <vector>

#include "check/highest_refnos.h"
#include "platform/clock_cursor.h"
#include "resources/messages.h"
#include "resources/show_message.h"

namespace tav {
namespace {

// What the later passes need of a person slot, read once in the person pass.
struct PersonFacts {
  bool used = false;
  char sex = 0;
  std::int16_t birthYear = 0;
  std::int16_t deathYear = 0;
};

// What the date pass needs of an event slot; type 0 for free or erased slots.
struct EventFacts {
  char type = 0;
  std::int8_t day = 0;
  std::int8_t month = 0;
  std::int16_t year = 0;
  Refno persons[3] = {};
};

struct Ymd {
  int year = 0, month = 0, day = 0;
  bool before(const Ymd& o) const {
    if (year != o.year) return year < o.year;
    if (month != o.month) return month < o.month;
    return day < o.day;
  }
  // Later year, or the same year and a later month.
  bool afterByMonth(const Ymd& o) const {
    return year > o.year || (year == o.year && month > o.month);
  }
};

Ymd dateOf(const EventFacts& e) { return {e.year, e.month, e.day}; }

// A free slot as a new file or an erased event leaves it: erasing it again
// would write the same bytes.
bool blankSlot(const EventRecord& e, int r) {
  EventRecord blank{};
  blank.refno = static_cast<Refno>(r);
  if (std::memcmp(&e, &blank, sizeof e) == 0) return true;
  blank.notes = -1;
  return std::memcmp(&e, &blank, sizeof e) == 0;
}

// 0 stands for a type without such a message; reportEvent tests for it before reporting.
int noDateMessage(char type) {
  switch (type) {
    case kEventBirth: return MSG_BIRTH_NO_DATE;
    case kEventBaptism: return MSG_BAPTISM_NO_DATE;
    case kEventMarriage: return MSG_MARRIAGE_NO_DATE;
    case kEventDeath: return MSG_DEATH_NO_DATE;
    default: return 0;
  }
}

// Two life spans that each run forwards and one of which ends before the
// other starts: the two people cannot have met.
bool spansApart(const PersonFacts& a, const PersonFacts& b) {
  // An unknown birth opens the span at -1 and an unknown death closes it at 9999, so a missing
  // year does not separate two people. With a living 1700 to 1750 and b born in 1760, 1750 < 1760
  // sets them apart; a birth in 1750 would not.
  const auto start = [](const PersonFacts& p) { return p.birthYear > 0 ? p.birthYear : -1; };
  const auto end = [](const PersonFacts& p) { return p.deathYear > 0 ? p.deathYear : 9999; };
  if (start(a) >= end(a) || start(b) >= end(b)) return false;
  return end(a) < start(b) || end(b) < start(a);
}

class DataCheck {
 public:
  DataCheck(Database& db, CheckLevel level, ErrorList& reports)
      : db_(db), level_(level), reports_(reports),
        clock_(db.host(), level == CheckLevel::kFull ? db.maxPeople / 2
                                                      : (db.maxEvents + db.maxPeople) / 8) {}

  int run() {
    try {
      // The extra element lets a refno index its table directly; element 0 stays unused.
      people_.assign(static_cast<std::size_t>(db_.maxPeople) + 1, PersonFacts{});
      events_.assign(static_cast<std::size_t>(db_.maxEvents) + 1, EventFacts{});
      notRelated_.assign(static_cast<std::size_t>(db_.maxPeople) + 1, 0);
      noBirth_.assign(static_cast<std::size_t>(db_.maxPeople) + 1, 0);
    } catch (const std::bad_alloc&) {
      showMessage(db_.host(), db_.owner(), MSG_NO_MEMORY);
      return 0;
    }
    // Taken before the passes, because they can move the header's values that rebuildIfMoved
    // compares with this copy.
    const HighestRefnos before = highestRefnos(db_);
    if (!personPass() || !eventPass()) return 0;
    // The date pass walks the person-to-event rows, which must cover every
    // slot found in use.
    if (!rebuildIfMoved(db_, before)) return 0;
    if (level_ == CheckLevel::kFull) relationPass();
    if (level_ != CheckLevel::kMinimum) datePass();
    return 1;
  }

 private:
  bool atLeast(CheckLevel level) const { return level_ >= level; }
  PersonFacts& person(int r) { return people_[static_cast<std::size_t>(r)]; }

  bool report(int refno, int message, char kind = 'P') {
    return reports_.addReport(refno, message, kind);
  }
  // A report about a person of event `e`; about the event itself when the
  // event names nobody there.
  void reportPerson(int e, int refno, int message) {
    if (db_.validPerson(refno)) report(refno, message, 'P');
    else report(e, message, 'E');
  }

  bool personPass() {
    int highest = -1;
    for (int r = 1; r <= db_.maxPeople; ++r, clock_.tick()) {
      if (db_.readPerson(r) == 0) return false;
      const PersonRecord& p = db_.PersonBuffer;
      // A slot without a surname keeps its initial facts and flags, so the relation and date
      // passes report nothing about it.
      if (p.surname[0] == 0) continue;
      person(r) = {true, p.sex, p.birthYear, p.deathYear};
      highest = r;
      // Both flags start set for a person in use and are cleared by the event pass; relationPass
      // reports what is left standing.
      notRelated_[static_cast<std::size_t>(r)] = 1;
      noBirth_[static_cast<std::size_t>(r)] = 1;
      if (p.sex != 'M' && p.sex != 'F') report(r, MSG_UNKNOWN_SEX);
      if (atLeast(CheckLevel::kFull) && db_.PersonBuffer.forenames[0] == 0) {
        report(r, MSG_NO_FORENAMES);
      }
    }
    // Reached after a full walk but not after a failed read, so a partial walk cannot lower the
    // header's value.
    correctHighestPerson(db_, highest);
    return true;
  }

  bool eventPass() {
    int highest = -1;
    for (int r = 1; r <= db_.maxEvents; ++r, clock_.tick()) {
      if (db_.readEvent(r) == 0) return false;
      const EventRecord e = db_.EventBuffer;
      // Comes before the empty test, so a typed event that counts as empty is still reported
      // before it is erased.
      if (e.type != 0) reportEvent(r, e);
      if (db_.eventIsEmpty() != 0) {
        // Without this, every check would erase all the blank slots anew and mark the header
        // changed.
        if (blankSlot(e, r)) continue;
        db_.unlinkEvent(r);
        if (db_.eraseEvent(r) == 0) return false;
        db_.headerChanged = true;
        continue;
      }
      if (e.type == 0) continue;
      highest = r;
      events_[static_cast<std::size_t>(r)] = {e.type, e.day, e.month, e.year,
                                              {e.persons[0], e.persons[1], e.persons[2]}};
      // This flag needs the person's own birth, while a place in any role clears notRelated_: a
      // parent known from a child's birth alone is related but has no birth.
      if (e.type == kEventBirth && db_.validPerson(e.persons[0])) {
        noBirth_[static_cast<std::size_t>(e.persons[0])] = 0;
      }
      for (int k = 0; k < 3; ++k) {
        const int q = e.persons[k];
        if (db_.validPerson(q)) notRelated_[static_cast<std::size_t>(q)] = 0;
      }
    }
    correctHighestEvent(db_, highest);
    return true;
  }

  void reportEvent(int r, const EventRecord& e) {
    const int principal = e.persons[0];
    const bool second = db_.validPerson(e.persons[1]);
    const bool third = db_.validPerson(e.persons[2]);
    const int noDate = noDateMessage(e.type);
    // A day alone does not count as a date, but a year or a month does: month 5 without a year is
    // not reported.
    if (atLeast(CheckLevel::kFull) && e.year <= 0 && e.month <= 0 && noDate != 0) {
      reportPerson(r, principal, noDate);
    }
    if (e.type == kEventMarriage && !second && atLeast(CheckLevel::kStandard)) {
      reportPerson(r, principal, MSG_UNKNOWN_PARTNER);
    }
    if (e.type == kEventBirth && !second && atLeast(CheckLevel::kStandard)) {
      reportPerson(r, principal, MSG_BIRTH_NO_PARENTS);
    }
    if (e.type == kEventBirth && second && !third && atLeast(CheckLevel::kFull)) {
      reportPerson(r, principal, MSG_BIRTH_ONE_PARENT);
    }
    if (e.type == kEventMarriage && second && db_.validPerson(principal)) {
      checkPair(r, person(principal), person(e.persons[1]), principal, MSG_SAME_SEX_MARRIAGE);
    }
    if (e.type == kEventBirth && second && third) {
      checkPair(r, person(e.persons[1]), person(e.persons[2]), principal, MSG_SAME_SEX_PARENTS);
    }
  }

  void checkPair(int r, const PersonFacts& a, const PersonFacts& b, int about, int sameSex) {
    // Sex 0 matches nobody, so two people of unrecorded sex are not taken as alike. A same-sex
    // report replaces the comparison of life spans, so a pair gives at most one report.
    if (a.sex != 0 && a.sex == b.sex) reportPerson(r, about, sameSex);
    else if (spansApart(a, b)) report(r, MSG_INCOMPATIBLE_DATES, 'E');
  }

  void relationPass() {
    for (int r = 1; r <= db_.maxPeople; ++r, clock_.tick()) {
      // A person in no event has both flags set and gets both reports. A refusal means that the
      // list is full, so the walk ends.
      if (notRelated_[static_cast<std::size_t>(r)] != 0 && !report(r, MSG_NOT_RELATED)) return;
      if (noBirth_[static_cast<std::size_t>(r)] != 0 && !report(r, MSG_NO_BIRTH)) return;
    }
  }

  // The dates of one person, gathered from the events of the person's row.
  struct Dates {
    Ymd birth, baptism;
    Ymd death{9999, 12, 31};
    std::vector<Ymd> marriages, children;
  };

  void gather(int r, Dates& d) {
    bool birth = false, baptism = false, death = false;
    d.marriages.clear();
    d.children.clear();
    for (Refno e : db_.eventsOf(r)) {
      if (!db_.validEvent(e)) continue;
      const EventFacts& f = events_[static_cast<std::size_t>(e)];
      const bool principal = f.persons[0] == r;
      // The first birth in the row decides, even an undated one, and later ones are ignored. An
      // undated death is passed over instead, so that a dated one further on can still be used.
      if (f.type == kEventBirth && principal && !birth) {
        birth = true;
        d.birth = dateOf(f);
      } else if (f.type == kEventBaptism && principal && !baptism) {
        baptism = true;
        d.baptism = dateOf(f);
      } else if (f.type == kEventDeath && principal && !death && f.year > 0) {
        death = true;
        // Missing parts are taken as late as possible: a death in 1850 becomes 1850-12-31, so a
        // marriage in November 1850 does not fall after it.
        d.death = {f.year, f.month > 0 ? f.month : 12, f.day > 0 ? f.day : 31};
      } else if (f.type == kEventMarriage && (principal || f.persons[1] == r) && f.year > 0) {
        d.marriages.push_back(dateOf(f));
      } else if (f.type == kEventBirth && (f.persons[1] == r || f.persons[2] == r) && f.year > 0) {
        d.children.push_back(dateOf(f));
      }
    }
  }

  // The first of `dates` in or before the birth year reports `before`;
  // failing that, the first after the death reports `after`.
  void checkLater(int r, const Dates& d, const std::vector<Ymd>& dates, int before, int after) {
    // A separate loop lets a date that is too early win over one after the death, whatever the
    // order of the row. The birth year itself counts as too early: born and married in 1820 is
    // reported, married in 1821 is not.
    for (const Ymd& x : dates) {
      if (d.birth.year > 0 && x.year <= d.birth.year) {
        report(r, before);
        return;
      }
    }
    for (const Ymd& x : dates) {
      // Days are ignored: with a death on 10 March 1850, a child born on 20 March passes and one
      // born in April is reported.
      if (x.afterByMonth(d.death)) {
        report(r, after);
        return;
      }
    }
  }

  void datePass() {
    Dates d;
    for (int r = 1; r <= db_.maxPeople; ++r, clock_.tick()) {
      if (!person(r).used) continue;
      // gather sets just the dates it finds, so without this reset the birth or death of the
      // previous person would carry over.
      d = Dates{};
      gather(r, d);
      const bool born = d.birth.year > 0;
      if (born && d.death.before(d.birth)) report(r, MSG_DIED_BEFORE_BORN);
      const Ymd& b = d.baptism;
      if (b.year > 0) {
        // Within the birth year the months decide, if the baptism has one: for a birth in May
        // 1820, a baptism in March 1820 is reported, one dated just 1820 is not.
        if (born && (b.year < d.birth.year ||
                     (b.year == d.birth.year && b.month > 0 && b.month < d.birth.month))) {
          report(r, MSG_BAPTISED_BEFORE_BORN);
        }
        if (b.afterByMonth(d.death)) report(r, MSG_BAPTISED_AFTER_DEATH);
      }
      checkLater(r, d, d.marriages, MSG_MARRIED_BEFORE_BORN, MSG_MARRIED_AFTER_DEATH);
      checkLater(r, d, d.children, MSG_PARENT_BEFORE_BORN, MSG_PARENT_AFTER_DEATH);
    }
  }

  Database& db_;
  CheckLevel level_;
  ErrorList& reports_;
  ClockCursor clock_;
  std::vector<PersonFacts> people_;
  std::vector<EventFacts> events_;
  std::vector<std::uint8_t> notRelated_;
  std::vector<std::uint8_t> noBirth_;
};

}  // namespace

int dataCheck(Database& db, CheckLevel level, ErrorList& reports) {
  // What the check corrects reaches the file in few writes, and the disk.
  db.gatherWrites();
  // The commit below runs even when the check gave up, so corrections made until then are still
  // committed; a failed commit turns a finished run into 0.
  const int ran = DataCheck(db, level, reports).run();
  return db.commitWrites() ? ran : 0;
}

}  // namespace tav
