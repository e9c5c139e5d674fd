/*
 * Works out births, marriages, children and siblings by scanning the events in a person's row and
 * testing their type and persons[]. Nothing is stored: each query reads the events again, so what
 * EventBuffer held before is lost. The single-event lookups share principalEventOf, marriages and
 * children share datedEvents, and siblings are found by going from the birth event to a parent's
 * row.
 */
#include "store/families.h"

#include <algorithm>

namespace tav {
namespace {

int principalEventOf(Database& db, int person, char type) {
  if (!db.validPerson(person)) return -1;
  for (Refno e : db.eventsOf(person)) {
    if (e <= 0) continue;
    if (db.readEvent(e) == 0) continue;
    if (db.EventBuffer.type == type && db.EventBuffer.persons[0] == person) return e;
  }
  return -1;
}

// Only the earliest dated event is moved, to out[0]; the others are not sorted. Years 1850, 1840,
// 1845 come out as 1840, 1850, 1845.
template <typename Qualifies>
void datedEvents(Database& db, int person, EventList& out, Qualifies qualifies) {
  out.fill(-1);
  if (!db.validPerson(person)) return;
  int count = 0;
  int bestYear = 9999, bestMonth = 0, bestDay = 0;
  const PersonEventRow row = db.eventsOf(person);
  for (Refno e : row) {
    if (e <= 0 || db.readEvent(e) == 0) continue;
    const EventRecord& ev = db.EventBuffer;
    if (!qualifies(ev)) continue;
    out[static_cast<std::size_t>(count)] = e;
    // An event without a year never counts as earlier, and within the same year a missing month or
    // day does not displace a known one.
    const bool earlier =
        (ev.year == bestYear && ev.month == bestMonth && ev.day > 0 && ev.day < bestDay) ||
        (ev.year == bestYear && ev.month > 0 && ev.month < bestMonth) ||
        (ev.year > 0 && ev.year < bestYear);
    if (earlier) {
      bestYear = ev.year;
      bestMonth = ev.month;
      bestDay = ev.day;
      if (count > 0) std::swap(out[0], out[static_cast<std::size_t>(count)]);
    }
    ++count;
  }
}

}  // namespace

int birthEventOf(Database& db, int person) {
  return principalEventOf(db, person, kEventBirth);
}
int baptismEventOf(Database& db, int person) {
  return principalEventOf(db, person, kEventBaptism);
}
int deathEventOf(Database& db, int person) {
  return principalEventOf(db, person, kEventDeath);
}

void marriagesOf(Database& db, int person, EventList& out) {
  datedEvents(db, person, out, [&](const EventRecord& e) {
    return e.type == kEventMarriage && (e.persons[0] == person || e.persons[1] == person);
  });
}

void childrenOf(Database& db, int person, EventList& out) {
  datedEvents(db, person, out, [&](const EventRecord& e) {
    return e.type == kEventBirth && e.persons[0] != person;
  });
}

void siblingsOf(Database& db, int person, SiblingList& out) {
  out.fill(-1);
  if (birthEventOf(db, person) < 0) return;
  // birthEventOf left the birth in EventBuffer; both parents are copied now because the reads
  // below overwrite it.
  const int parent1 = db.EventBuffer.persons[1];
  const int parent2 = db.EventBuffer.persons[2];
  if (!db.validPerson(parent1) || !db.validPerson(parent2)) return;
  std::size_t count = 0;
  const PersonEventRow row = db.eventsOf(parent1);
  for (Refno e : row) {
    if (e <= 0 || db.readEvent(e) == 0) continue;
    const EventRecord& ev = db.EventBuffer;
    if (ev.type != kEventBirth) continue;
    const int child = ev.persons[0];
    if (!db.validPerson(child) || child == person || child == parent1 || child == parent2) continue;
    // The parents may stand in either order; a half-sibling, sharing one parent, is left out.
    const bool same = (ev.persons[1] == parent1 && ev.persons[2] == parent2) ||
                      (ev.persons[1] == parent2 && ev.persons[2] == parent1);
    if (same && count < out.size()) out[count++] = child;
  }
}

}  // namespace tav
