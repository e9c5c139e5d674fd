// The event summary: its lines by type and what its O&K writes.
#include "editing/event_summary.h"

#include <gtest/gtest.h>

#include "store/person_text.h"
#include "support/family.h"

namespace tav::test {
namespace {

using Lines = std::array<std::string, 3>;

// Turns an opened summary back into the input its save takes, with place and source read from the
// work record, so that a test varies the date alone. The texts pass through fieldText, so a place
// stored with leading blanks comes back trimmed and differs from the stored one.
EventInput as(const EventSummary& s, std::string date) {
  return {std::move(date), fieldText(s.work.place), fieldText(s.work.source), std::nullopt};
}

TEST(EventSummary, LinesByType) {
  Family f(50, 100);
  const int ann = f.person("Smith", "Ann", 'F').born(1900);
  const int tom = f.person("Brown", "Tom", 'M');
  // One record serves the whole table; the loop overwrites the type and the three persons, which
  // are what the cases vary.
  EventRecord e{};
  // Both -1 and 0 stand for nobody, as the second parent shows in the two births. 7777 and 900 are
  // numbers without a person in the file, and the line then gives the number instead of a name.
  const struct {
    char type;
    int p0, p1, p2;
    Lines lines;
  } cases[] = {
      {kEventBirth,
       tom,
       ann,
       -1,
       {"Birth of Brown, Tom", "First parent: Smith, Ann  (born 1900)",
        "Second parent: not known"}},
      {kEventBirth,
       tom,
       7777,
       0,
       {"Birth of Brown, Tom", "First parent: person 7777", "Second parent: not known"}},
      {kEventBaptism, ann, -1, -1, {"Baptism of Smith, Ann  (born 1900)", "", ""}},
      {kEventDeath, 0, -1, -1, {"Death of unknown person", "", ""}},
      {kEventMarriage, tom, ann, -1, {"Marriage of Brown, Tom", "to Smith, Ann  (born 1900)", ""}},
      {kEventMarriage, tom, -1, -1, {"Marriage of Brown, Tom", "The spouse is not known", ""}},
      {kEventMarriage, tom, 900, -1, {"Marriage of Brown, Tom", "to person 900", ""}},
      {'X', tom, -1, -1, {"Unknown event type for Brown, Tom", "", ""}},
  };
  for (const auto& c : cases) {
    e.type = c.type;
    e.persons[0] = static_cast<Refno>(c.p0);
    e.persons[1] = static_cast<Refno>(c.p1);
    e.persons[2] = static_cast<Refno>(c.p2);
    EXPECT_EQ(eventSummaryLines(f.db, e), c.lines) << c.type;
  }
  EXPECT_TRUE(f.host.messages.empty()) << "a refno outside the file is read quietly";
}

TEST(EventSummary, NewYearOfABirthOrDeathReachesThePerson) {
  const struct {
    char type;
    int birthYear, deathYear;
  } cases[] = {{kEventBirth, 1901, 0}, {kEventDeath, 0, 1901}, {kEventBaptism, 0, 0}};
  for (const auto& c : cases) {
    // A fresh family for each type, so a year written in one case cannot show up in the next.
    Family f;
    const int ann = f.person("Smith", "Ann", 'F');
    const int e = f.event(c.type, ann, -1, -1, {0, 0, 1900, "Leeds", ""});
    EventSummary s;
    ASSERT_TRUE(openEventSummary(f.db, e, s));
    ASSERT_TRUE(saveEventSummary(f.db, f.host, 0, s, as(s, "1901")));
    ASSERT_EQ(f.db.readEvent(e), 1);
    EXPECT_EQ(f.db.EventBuffer.year, 1901);
    // Reads the person again, so the years compared are the stored ones. A baptism must leave both
    // at 0.
    ASSERT_EQ(f.db.readPerson(ann), 1);
    EXPECT_EQ(f.db.PersonBuffer.birthYear, c.birthYear) << c.type;
    EXPECT_EQ(f.db.PersonBuffer.deathYear, c.deathYear) << c.type;
  }
}

TEST(EventSummary, UnchangedIsNotWrittenAndEmptiedIsKept) {
  Family f;
  const int ann = f.person("Smith", "Ann", 'F');
  const int e = f.event(kEventBaptism, ann, -1, -1, {1, 2, 1900, "  Leeds", "Book"});
  EventSummary s;
  ASSERT_TRUE(openEventSummary(f.db, e, s));
  // Write calls are counted before and after a save; an equal count means that nothing was
  // written.
  const int writes = f.files.calls(FaultyFileSystem::Op::kWrite);
  ASSERT_TRUE(saveEventSummary(f.db, f.host, 0, s, as(s, "1 February 1900")));
  // The place read back is trimmed, which is a change.
  EXPECT_GT(f.files.calls(FaultyFileSystem::Op::kWrite), writes);
  // Reopened so that the summary holds the place as saved, "Leeds". The same input then matches it
  // and the next save has nothing to write.
  ASSERT_TRUE(openEventSummary(f.db, e, s));
  EXPECT_EQ(fieldText(s.work.place), "Leeds");
  const int again = f.files.calls(FaultyFileSystem::Op::kWrite);
  ASSERT_TRUE(saveEventSummary(f.db, f.host, 0, s, as(s, "1 February 1900")));
  EXPECT_EQ(f.files.calls(FaultyFileSystem::Op::kWrite), again);

  ASSERT_TRUE(saveEventSummary(f.db, f.host, 0, s, {"", "", "", std::nullopt}));
  EXPECT_FALSE(f.db.eventFree(e)) << "an event emptied here is kept";

  // Drops earlier messages, so that the list below holds just the one for the bad date.
  f.host.clear();
  EXPECT_FALSE(saveEventSummary(f.db, f.host, 0, s, {"Smarch", "", "", std::nullopt}));
  EXPECT_EQ(f.host.messageIds(), std::vector<int>{MSG_BAD_DATE});
}

}  // namespace
}  // namespace tav::test
