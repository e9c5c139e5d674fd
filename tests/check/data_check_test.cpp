/*
 * Builds small families, runs the data check on them at one of three levels and compares the
 * report lines, order included, with the expected ones. Person and event refnos count up from 1 in
 * the order a case creates them, so reordering the steps of a case changes the numbers in its
 * expected lines. The check also writes: it erases events that hold nothing but their principal
 * and raises the header's highest refnos. Runs therefore start from a fresh family, and tests of
 * stored results reopen the file first. The last tests cover a full list, a failed read and the
 * clock cursor.
 */
#include "check/data_check.h"

#include <gtest/gtest.h>

#include <functional>

#include "check/check_helpers.h"
#include "check/file_poke.h"
#include "support/family.h"

namespace tav::test {
namespace {

using Lines = std::vector<std::string>;

// Runs the check where it must reach its end, which a return of 1 says; a failed read gives 0 and
// is tested apart.
Lines check(Family& f, CheckLevel level) {
  auto reports = std::make_unique<ErrorList>();
  EXPECT_EQ(dataCheck(f.db, level, *reports), 1);
  return reportLines(*reports);
}

// A married couple without recorded births and their son, born and
// baptised: nothing to report below the full level, which wants the
// couple's births.
void soundFamily(Family& f) {
  // Ann is person 1 and Bob person 2, the numbers in the full level's two lines. Their deaths,
  // 1970 and 1960, lie well after the wedding and Tom's birth.
  const int ann = f.person("Smith", "Ann", 'F').died(1970);
  const int bob = f.person("Jones", "Bob", 'M').died(1960);
  f.marriage(bob, ann, 1922, 6);
  // Born in May 1925 and baptised in June, with both parents alive and of different sexes, so
  // neither the parent checks nor the date pass has anything to say.
  f.person("Jones", "Tom", 'M').born(1925, 5, 2).parents(bob, ann).baptised(1925, 6);
}

TEST(DataCheck, SoundFileReportsOnlyMissingBirthsAtTheFullLevel) {
  const struct {
    CheckLevel level;
    Lines expected;
  } cases[] = {
      {CheckLevel::kMinimum, {}},
      {CheckLevel::kStandard, {}},
      {CheckLevel::kFull, {"Person 1 has no birth details", "Person 2 has no birth details"}},
  };
  for (const auto& c : cases) {
    Family f;
    soundFamily(f);
    auto reports = std::make_unique<ErrorList>();
    ASSERT_EQ(dataCheck(f.db, c.level, *reports), 1);
    EXPECT_EQ(reportLines(*reports), c.expected);
    // Findings go to the list alone; a check that succeeds shows the user no message.
    EXPECT_TRUE(f.host.messages.empty());
  }
}

// A family and the exact lines expected at the three levels. A higher level's list is not the
// lower one with lines added at the end: its extra reports can come first or in between.
struct LevelCase {
  const char* name;
  std::function<void(Family&)> build;
  Lines minimum, standard, full;
};

// Each case: a small family and what each level reports about it.
TEST(DataCheck, ReportsWhatEachLevelLooksFor) {
  // No date, but a place, so that these events hold more than their principal and are not erased
  // during the check.
  const EventFields place{0, 0, 0, "Leeds", ""};
  const LevelCase cases[] = {
      {"unknown sex and no forenames",
       [](Family& f) {
         // Sex 0 is reported from the minimum level on, the birth without parents from the
         // standard level and the empty forenames at the full level.
         f.person("Smith", "", 0).born(1900).died(1950);
       },
       {"Person 1 is of unknown sex"},
       {"Person 1 is of unknown sex", "Person 1 has birth details with no parents"},
       {"Person 1 is of unknown sex", "Person 1 has no forenames",
        "Person 1 has birth details with no parents"}},
      {"events without dates",
       [&](Family& f) {
         const int a = f.person("Smith", "Ann", 'F');
         const int b = f.person("Jones", "Bob", 'M');
         // Event 1 names b as a parent and -1, nobody, as the other. One known parent is enough
         // for the standard level; the full level reports the missing one.
         f.event(kEventBirth, a, b, -1, place);
         f.event(kEventBaptism, a, -1, -1, place);
         f.event(kEventMarriage, a, b, -1, place);
         f.event(kEventDeath, a, -1, -1, place);
         // The second marriage of b names no partner, which the standard level already reports,
         // while the missing date waits for the full level.
         f.event(kEventMarriage, b, -1, -1, place);
       },
       {},
       {"Person 2 was married to an unknown partner"},
       {"Person 1 has birth details with no date", "Person 1 has birth details with only one parent",
        "Person 1 has baptism details with no date", "Person 1 has marriage details with no date",
        "Person 1 has death details with no date", "Person 2 has marriage details with no date",
        "Person 2 was married to an unknown partner", "Person 2 has no birth details"}},
      {"same sex and lives that never met",
       [](Family& f) {
         // Ann dies in 1850, fifty years before the other two are born; the remaining reports of
         // this case follow from that gap and from Eve's sex.
         const int a = f.person("Smith", "Ann", 'F').born(1800).died(1850);
         const int b = f.person("Jones", "Eve", 'F').born(1900).died(1950);
         const int c = f.person("Brown", "Cid", 'M').born(1900).died(1950);
         // Event 7, after three births and three deaths. Both the sexes and the dates are wrong
         // here, yet the one report about the couple is that of the same sex.
         f.marriage(a, b, 1820);
         // Event 8 joins a woman and a man, so here the lives that do not overlap are what is
         // reported. The year 1820 also lies before b and c were born, which the date pass reports
         // from the standard level on.
         f.marriage(a, c, 1820);
         // Dan's birth is event 9, with a father born in 1900 and a mother dead since 1850. It
         // also makes Ann a parent after death in the date pass.
         f.person("Brown", "Dan", 'M').born(1930).parents(c, a);
         // Eli is person 5 and has two mothers; as with the marriage, the same sex is reported in
         // place of the dates.
         f.person("Brown", "Eli", 'M').born(1930).parents(a, b);
       },
       {"Person 1 is married to someone of the same sex",
        "Event 8 refers to people with incompatible dates",
        "Event 9 refers to people with incompatible dates", "Person 5 has parents of the same sex"},
       {"Person 1 has birth details with no parents", "Person 2 has birth details with no parents",
        "Person 3 has birth details with no parents",
        "Person 1 is married to someone of the same sex",
        "Event 8 refers to people with incompatible dates",
        "Event 9 refers to people with incompatible dates", "Person 5 has parents of the same sex",
        "Person 1 was a parent after death", "Person 2 was married before being born",
        "Person 3 was married before being born"},
       {"Person 1 has birth details with no parents", "Person 2 has birth details with no parents",
        "Person 3 has birth details with no parents",
        "Person 1 is married to someone of the same sex",
        "Event 8 refers to people with incompatible dates",
        "Event 9 refers to people with incompatible dates", "Person 5 has parents of the same sex",
        "Person 1 was a parent after death", "Person 2 was married before being born",
        "Person 3 was married before being born"}},
  };
  for (const LevelCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Runs parallel to the levels below: entry k of one belongs to entry k of the other.
    const Lines* expected[] = {&c.minimum, &c.standard, &c.full};
    const CheckLevel levels[] = {CheckLevel::kMinimum, CheckLevel::kStandard, CheckLevel::kFull};
    for (int k = 0; k < 3; ++k) {
      // A new family for each level, since a check may change the file and an earlier run must not
      // shape the next result.
      Family f;
      c.build(f);
      EXPECT_EQ(check(f, levels[k]), *expected[k]) << "level " << k;
    }
  }
}

// A family and what the standard level reports about its dates, once the lines on births without
// parents are taken out.
struct DateCase {
  const char* name;
  std::function<void(Family&)> build;
  Lines standard;
};

// The date pass compares each person's own events and those of the
// children, with a missing death counting as the end of 9999.
TEST(DataCheck, DatesThatContradictEachOther) {
  const DateCase cases[] = {
      {"died before being born",
       [](Family& f) { f.person("Smith", "Ann", 'F').born(1900, 5, 2).died(1900, 5, 1); },
       {"Person 1 died before being born"}},
      {"death without a month counts as December",
       [](Family& f) { f.person("Smith", "Ann", 'F').born(1900, 5, 2).died(1900); },
       {}},
      {"baptised before being born, same year earlier month",
       [](Family& f) { f.person("Smith", "Ann", 'F').born(1900, 5).baptised(1900, 4); },
       {"Person 1 was baptised before being born"}},
      {"baptised the same year with no month is fine",
       [](Family& f) { f.person("Smith", "Ann", 'F').born(1900, 5).baptised(1900); },
       {}},
      {"baptised after death, without a birth year",
       [](Family& f) { f.person("Smith", "Ann", 'F').baptised(1951, 1).died(1950, 12); },
       {"Person 1 was baptised after death"}},
      {"married in the year of birth",
       [](Family& f) {
         // Neither event has a month. A marriage in the birth year itself, 1900 in 1900, is
         // already too early; Bob, born in 1880, gives no report.
         const int a = f.person("Smith", "Ann", 'F').born(1900);
         const int b = f.person("Jones", "Bob", 'M').born(1880);
         f.marriage(a, b, 1900);
       },
       {"Person 1 was married before being born"}},
      {"married after death, the month deciding",
       [](Family& f) {
         // Dead in March 1950 and married in April: the years are equal, so 4 against 3 decides.
         // Bob has no recorded death and stays out of the reports.
         const int a = f.person("Smith", "Ann", 'F').born(1900).died(1950, 3);
         const int b = f.person("Jones", "Bob", 'M').born(1900);
         f.marriage(a, b, 1950, 4);
       },
       {"Person 1 was married after death"}},
      {"a marriage before birth wins over a later one after death",
       [](Family& f) {
         // Ann lives from 1900 to 1950, while both husbands live from 1800 to 2000, so either
         // wedding year can be wrong for her alone.
         const int a = f.person("Smith", "Ann", 'F').born(1900).died(1950);
         const int b = f.person("Jones", "Bob", 'M').born(1800).died(2000);
         const int c = f.person("Brown", "Cid", 'M').born(1800).died(2000);
         // The marriage after death is recorded first, so the expected line shows that the order
         // of the events does not decide which contradiction is reported.
         f.marriage(a, b, 1960);
         f.marriage(a, c, 1890);
       },
       {"Person 1 was married before being born"}},
      {"a child born in the death year, earlier and later month",
       [](Family& f) {
         const int a = f.person("Smith", "Ann", 'F').born(1900).died(1950, 6);
         const int b = f.person("Jones", "Bob", 'M').born(1900);
         // Born in May, a month before Ann's death in June 1950, so person 1 is not reported.
         f.person("Jones", "Cy", 'M').born(1950, 5).parents(a, b);
         const int c = f.person("Smith", "Ada", 'F').born(1900).died(1950, 6);
         // Born in July, a month after the death of c, who is person 4 because Cy took number 3.
         f.person("Jones", "Di", 'F').born(1950, 7).parents(c, b);
       },
       {"Person 4 was a parent after death"}},
      {"a parent younger than the child",
       [](Family& f) {
         // Ann is born in 1930, ten years after her child of 1920; Bob, born in 1900, is old
         // enough.
         const int a = f.person("Smith", "Ann", 'F').born(1930);
         const int b = f.person("Jones", "Bob", 'M').born(1900);
         f.person("Jones", "Cy", 'M').born(1920).parents(a, b);
       },
       {"Person 1 was a parent before being born"}},
  };
  for (const DateCase& c : cases) {
    SCOPED_TRACE(c.name);
    Family f;
    c.build(f);
    Lines got = check(f, CheckLevel::kStandard);
    // Births without parents are not what these cases are about.
    std::erase_if(got, [](const std::string& s) { return s.ends_with("with no parents"); });
    EXPECT_EQ(got, c.standard);
  }
}

TEST(DataCheck, ErasesEventsThatHoldOnlyTheirPrincipal) {
  Family f;
  const int ann = f.person("Smith", "Ann", 'F');
  // The birth has no parents, date or place, so its principal is all it holds.
  const int birth = f.event(kEventBirth, ann);
  const int usedBefore = f.db.usedEvents;
  // The event is still reported on before it is erased. The last line, no birth details, comes
  // from a later step that no longer finds it.
  EXPECT_EQ(check(f, CheckLevel::kFull),
            (Lines{"Person 1 has birth details with no date", "Person 1 has birth details with no parents",
                   "Person 1 is not related to any other person", "Person 1 has no birth details"}));
  EXPECT_EQ(f.db.usedEvents, usedBefore - 1);
  EXPECT_TRUE(f.db.eventFree(birth));
  // Entries of zero or less name no event, so this holds once the erased birth is out of Ann's
  // list.
  EXPECT_TRUE(std::all_of(f.db.eventsOf(ann).begin(), f.db.eventsOf(ann).end(),
                          [](Refno e) { return e <= 0; }));
  // Reading the slot after a reopen proves that the erasure reached the file and not just the
  // tables in memory.
  f.reopen();
  ASSERT_EQ(f.db.readEvent(birth), 1);
  EXPECT_EQ(f.db.EventBuffer.type, 0);
  EXPECT_EQ(f.db.EventBuffer.persons[0], 0);
}

// Slots in use above the header's highest refnos were hidden from every
// list; the check raises the values and the tables then show the slots.
TEST(DataCheck, BringsHighestRefnosUpToDateAndShowsHiddenSlots) {
  Family f;
  soundFamily(f);
  // Three people and five events. The header is then lowered to 1 and 2, which hides the slots
  // above those numbers.
  const int people = f.db.highestPerson, events = f.db.highestEvent;
  damageFile(f, [](const std::string& path) {
    poke<std::int16_t>(path, headerField(offsetof(FileHeader, highestPerson)), 1);
    poke<std::int16_t>(path, headerField(offsetof(FileHeader, highestEvent)), 2);
  });
  ASSERT_TRUE(f.db.personFree(people));
  // The values are raised without a report, so a sound family still gives an empty list.
  EXPECT_EQ(check(f, CheckLevel::kStandard), Lines{});
  EXPECT_EQ(f.db.highestPerson, people);
  EXPECT_EQ(f.db.highestEvent, events);
  // The flag marks the header as changed; the reopen below shows that the raised value was stored.
  EXPECT_TRUE(f.db.headerChanged);
  EXPECT_FALSE(f.db.personFree(people));
  EXPECT_FALSE(f.db.eventFree(events));
  f.reopen();
  EXPECT_EQ(f.db.header.highestPerson, people);
}

// A report about the principal of an event that names nobody there is made
// about the event.
TEST(DataCheck, ReportsAboutTheEventWhenItsPrincipalIsNobody) {
  Family f;
  const int ann = f.person("Smith", "Ann", 'F').born(1900);
  // Event 2, after Ann's birth. It has neither date nor partner, which gives the full level two
  // things to say about its principal.
  const int m = f.marriage(ann, -1, 0, 0, 0, "York");
  damageFile(f, [&](const std::string& path) {
    // The family has 50 person slots, so 2000 names nobody and the two lines start with the
    // event's number instead.
    poke<Refno>(path, eventField(f, m, offsetof(EventRecord, persons)), 2000);
  });
  EXPECT_EQ(check(f, CheckLevel::kFull),
            (Lines{"Person 1 has birth details with no parents",
                   "Event 2 has marriage details with no date",
                   "Event 2 was married to an unknown partner"}));
}

TEST(DataCheck, FullListEndsWithTooManyErrors) {
  Family f(1000, 3000);
  // No sex is given, so 1000 people make 1000 reports, one more than the list takes before its
  // closing line.
  for (int i = 0; i < 1000; ++i) f.person("Smith");
  auto reports = std::make_unique<ErrorList>();
  ASSERT_EQ(dataCheck(f.db, CheckLevel::kMinimum, *reports), 1);
  ASSERT_EQ(reports->count(), 1000);
  EXPECT_EQ(reports->lineText(998), "Person 999 is of unknown sex");
  EXPECT_EQ(reports->lineText(999), "Too many errors found, the check has been abandoned");
}

TEST(DataCheck, FailedReadEndsTheCheck) {
  Family f;
  soundFamily(f);
  // The third read fails while slots are still being examined; the check then returns 0 and a
  // message is shown.
  f.files.failOn(FaultyFileSystem::Op::kRead, 3);
  auto reports = std::make_unique<ErrorList>();
  EXPECT_EQ(dataCheck(f.db, CheckLevel::kFull, *reports), 0);
  EXPECT_FALSE(f.host.messages.empty());
}

// Frame 0 at the start, then one frame further every (events + people) / 8
// slots; every eighth of the full level's person slots.
TEST(DataCheck, AdvancesTheClockCursorAsSlotsAreExamined) {
  const struct {
    CheckLevel level;
    // Slots from one frame to the next, and slots examined in the whole run. The family has 50
    // person and 100 event slots, hence 150 / 8 = 18 for the first two levels.
    int step, slots;
  } cases[] = {{CheckLevel::kMinimum, 150 / 8, 150},
               {CheckLevel::kStandard, 150 / 8, 200},
               {CheckLevel::kFull, 50 / 2, 250}};
  for (const auto& c : cases) {
    Family f;
    soundFamily(f);
    // Forgets frames shown while the family was built, so that only those of the check are
    // compared.
    f.host.clockFrames.clear();
    check(f, c.level);
    std::vector<int> expected{0};
    // Frames wrap after 7. Minimum: 150 / 18 gives 8 steps, ending on frame 0 again; standard: 200
    // / 18 gives 11, ending on 3; full: 250 / 25 gives 10, ending on 2.
    for (int n = 1; n <= c.slots / c.step; ++n) expected.push_back(n % 8);
    EXPECT_EQ(f.host.clockFrames, expected);
  }
}

}  // namespace
}  // namespace tav::test
