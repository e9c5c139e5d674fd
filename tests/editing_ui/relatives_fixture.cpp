/*
 * Reads family links back from the database as plain values for tests to compare, and fills a
 * person's event row. The readers take their data from the shared EventBuffer, so a test must not
 * expect that buffer to keep an earlier event across these calls.
 */
#include "editing_ui/relatives_fixture.h"

#include "store/families.h"

namespace tav::test {

std::array<int, 2> RelativesFixture::parentsOf(int person) {
  if (birthEventOf(f.db, person) < 0) return {-2, -2};
  return {f.db.EventBuffer.persons[1], f.db.EventBuffer.persons[2]};
}

std::vector<int> RelativesFixture::spousesOf(int person) {
  EventList marriages;
  tav::marriagesOf(f.db, person, marriages);
  std::vector<int> spouses;
  for (int m : marriages) {
    if (m <= 0 || f.db.readEvent(m) == 0) break;
    const EventRecord& e = f.db.EventBuffer;
    // The first two slots hold the couple in either order, so the spouse is whichever slot is not
    // `person`.
    const int spouse = e.persons[0] == person ? e.persons[1] : e.persons[0];
    spouses.push_back(spouse > 0 ? spouse : 0);
  }
  return spouses;
}

void RelativesFixture::fillRow(int person) {
  for (int i = 0; i < kEventsPerPerson; ++i) f.event('A', person);
}

std::vector<std::array<int, 5>> RelativesFixture::events() {
  std::vector<std::array<int, 5>> out;
  for (int e = 1; e <= f.db.maxEvents; ++e) {
    if (f.db.eventFree(e) || f.db.readEvent(e) == 0) continue;
    const EventRecord& r = f.db.EventBuffer;
    out.push_back({r.type, r.persons[0], r.persons[1], r.persons[2], r.year});
  }
  return out;
}

}  // namespace tav::test
