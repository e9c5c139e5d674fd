// The person summary: what it shows and what its O&K writes.
#include "editing/person_summary.h"

#include <gtest/gtest.h>

#include "editing/note_lines.h"
#include "store/families.h"
#include "store/person_text.h"
#include "support/family.h"

namespace tav::test {
namespace {

// The input of an O&K pressed without touching a field: names from the working copy, dates in the
// text the open put into s, and no notes given. Saving it unaltered must write nothing.
PersonSummaryInput as(const PersonSummary& s) {
  return {fieldText(s.work.surname), fieldText(s.work.forenames), s.born, s.died, std::nullopt};
}

// Reads the record afresh through PersonBuffer, so a check sees what the store holds and not the
// summary's copy. What the buffer held before is gone. EXPECT is used because a gtest ASSERT needs
// a function returning void.
PersonRecord stored(Database& db, int refno) {
  EXPECT_EQ(db.readPerson(refno), 1);
  return db.PersonBuffer;
}

TEST(PersonSummary, ShowsParentsWithYearsAndTheFirstTwoChildren) {
  Family f;
  const int mum = f.person("Smith", "Ann", 'F').born(1900).died(1970);
  const int ann = f.person("Smith", "Kate", 'F').born(1925, 6, 3).parents(mum, 0);
  PersonSummary s;
  ASSERT_TRUE(openPersonSummary(f.db, ann, s));
  EXPECT_EQ(s.born, "3rd June 1925");
  EXPECT_EQ(s.died, "");
  EXPECT_EQ(s.parent1, "Smith, Ann  (1900 - 1970)");
  EXPECT_EQ(s.parent2, "not known");
  EXPECT_EQ(s.child1, "none");
  EXPECT_EQ(s.child2, "");

  // Only two children are shown by name; a third adds ",  etc." to the second text instead. Kate
  // comes before Bo although Brown sorts before Smith, so the order is not alphabetical.
  const struct {
    int children;
    const char* first;
    const char* second;
  } cases[] = {{1, "Smith, Kate", ""},
               {2, "Smith, Kate", "Brown, Bo"},
               {3, "Smith, Kate", "Brown, Bo,  etc."}};
  // s is carried over from case to case, so each open has to replace the texts the last one left,
  // such as parent1, which held the mother's name before the first round.
  for (const auto& c : cases) {
    Family g;
    const int p = g.person("Smith", "Ann", 'F');
    g.person("Smith", "Kate").born(1925).parents(p, 0);
    if (c.children > 1) g.person("Brown", "Bo").born(1927).parents(p, 0);
    if (c.children > 2) g.person("Brown", "Cy").born(1929).parents(p, 0);
    ASSERT_TRUE(openPersonSummary(g.db, p, s));
    EXPECT_EQ(s.child1, c.first) << c.children;
    EXPECT_EQ(s.child2, c.second) << c.children;
    EXPECT_EQ(s.parent1, "not known") << "no birth event";
  }
  EXPECT_FALSE(openPersonSummary(f.db, 0, s));
}

TEST(PersonSummary, ClearedDateChangesNothingAndATypedOneMakesTheEvent) {
  Family f;
  const int ann = f.person("Smith", "Ann", 'F').born(1900);
  PersonSummary s;
  ASSERT_TRUE(openPersonSummary(f.db, ann, s));
  PersonSummaryInput in = as(s);
  in.born = "";
  in.died = "5 May 1980";
  // Exactly one event may be added, the death. Two more would mean the cleared born text had made
  // a second birth.
  const int usedEvents = f.db.usedEvents;
  ASSERT_TRUE(savePersonSummary(f.db, f.host, 0, s, in));
  EXPECT_EQ(f.db.usedEvents, usedEvents + 1);
  // Finding the event also leaves it in EventBuffer, which the next line reads. The death lookup
  // overwrites it, so each year is checked straight after its own lookup.
  ASSERT_GT(birthEventOf(f.db, ann), 0);
  EXPECT_EQ(f.db.EventBuffer.year, 1900) << "the cleared born text left the birth alone";
  ASSERT_GT(deathEventOf(f.db, ann), 0);
  EXPECT_EQ(f.db.EventBuffer.year, 1980);
  EXPECT_EQ(f.db.EventBuffer.month, 5);
  EXPECT_EQ(stored(f.db, ann).deathYear, 1980);
  EXPECT_EQ(stored(f.db, ann).birthYear, 1900);
}

// Every check comes before the first write: a bad died date, a missing
// surname or too many notes lines leave the new birth unmade.
TEST(PersonSummary, RefusedInputWritesNothing) {
  const std::string lines41 = noteLines(41);
  // Each row has one fault and a born text of 1900, which would show up as an event if the check
  // came too late. A blank surname and one starting with a dot both count as missing. A null
  // caption means it is not compared.
  const struct {
    const char* name;
    PersonSummaryInput input;
    MessageId message;
    const char* caption;
  } cases[] = {
      {"surname", {" ", "Ann", "1900", "", std::nullopt}, MSG_SURNAME_REQUIRED, "ERROR"},
      {"dot", {".Smith", "Ann", "1900", "", std::nullopt}, MSG_SURNAME_REQUIRED, "ERROR"},
      {"died", {"Smith", "Ann", "1900", "32 May", std::nullopt}, MSG_BAD_DATE, nullptr},
      {"notes", {"Smith", "Ann", "1900", "", lines41}, MSG_TOO_MANY_NOTE_LINES, nullptr},
  };
  for (const auto& c : cases) {
    Family f;
    const int ann = f.person("Smith", "Ann", 'F');
    PersonSummary s;
    ASSERT_TRUE(openPersonSummary(f.db, ann, s));
    EXPECT_FALSE(savePersonSummary(f.db, f.host, 0, s, c.input)) << c.name;
    EXPECT_EQ(f.host.messageIds(), std::vector<int>{c.message}) << c.name;
    if (c.caption) {
      EXPECT_EQ(f.host.lastMessage().caption, c.caption);
    }
    EXPECT_EQ(birthEventOf(f.db, ann), -1) << c.name;
    EXPECT_EQ(f.db.usedEvents, 0) << c.name;
  }
}

// When the death cannot be made after the birth was, a second O&K reuses
// the birth it made instead of making another.
TEST(PersonSummary, SecondOkNeverMakesASecondBirth) {
  Family f(50, 100);
  const int ann = f.person("Smith", "Ann", 'F');
  // Leave one free entry in her row: the birth takes it, the death finds none.
  for (int i = 0; i < 19; ++i) f.event(kEventBaptism, ann);
  PersonSummary s;
  ASSERT_TRUE(openPersonSummary(f.db, ann, s));
  PersonSummaryInput in = as(s);
  in.born = "1900";
  in.died = "1970";
  // The birth takes the last entry and stays, then the death is refused: first the store's
  // message, then the one about the failed event.
  EXPECT_FALSE(savePersonSummary(f.db, f.host, 0, s, in));
  EXPECT_EQ(f.host.messageIds(),
            (std::vector<int>{MSG_TOO_MANY_PERSON_EVENTS, MSG_CREATE_EVENT_FAILED}));
  const int used = f.db.usedEvents;
  EXPECT_FALSE(savePersonSummary(f.db, f.host, 0, s, in));
  EXPECT_EQ(f.db.usedEvents, used) << "no second birth";
  // With the died text empty no further event is needed, so the O&K goes through on the birth made
  // by the first attempt.
  in.died = "";
  EXPECT_TRUE(savePersonSummary(f.db, f.host, 0, s, in));
  EXPECT_EQ(stored(f.db, ann).birthYear, 1900);
}

TEST(PersonSummary, NamesAreTrimmedAndAFreeSlotGivenASurnameCounts) {
  Family f;
  const int ann = f.person("Smith", "Ann", 'F');
  PersonSummary s;
  ASSERT_TRUE(openPersonSummary(f.db, 3, s));  // a free slot
  const int used = f.db.usedPeople;
  ASSERT_TRUE(savePersonSummary(f.db, f.host, 0, s, {"  Brown ", "  Tom  ", "", "", std::nullopt}));
  EXPECT_EQ(fieldText(stored(f.db, 3).surname), "Brown");
  EXPECT_EQ(fieldText(stored(f.db, 3).forenames), "Tom");
  EXPECT_EQ(f.db.usedPeople, used + 1);
  EXPECT_FALSE(f.db.personFree(3));

  // An unchanged person is not written; the sex set in the copy is.
  ASSERT_TRUE(openPersonSummary(f.db, ann, s));
  const int writes = f.files.calls(FaultyFileSystem::Op::kWrite);
  ASSERT_TRUE(savePersonSummary(f.db, f.host, 0, s, as(s)));
  EXPECT_EQ(f.files.calls(FaultyFileSystem::Op::kWrite), writes);
  // The sex has no place in PersonSummaryInput; it travels in the working copy, and changing it
  // there is enough to have the record written.
  s.work.sex = 0;
  ASSERT_TRUE(savePersonSummary(f.db, f.host, 0, s, as(s)));
  EXPECT_EQ(stored(f.db, ann).sex, 0);
  EXPECT_EQ(f.db.usedPeople, used + 1);
}

}  // namespace
}  // namespace tav::test
