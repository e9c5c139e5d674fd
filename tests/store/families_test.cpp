// Family relations derived from births and marriages.
#include "store/families.h"

#include <gtest/gtest.h>

#include "support/family.h"

namespace tav::test {
namespace {

// Lists are filled up with -1 after their last entry, so comparing only positive entries lets a
// test state just the events it expects.
std::vector<int> used(const EventList& list) {
  std::vector<int> out;
  for (int e : list)
    if (e > 0) out.push_back(e);
  return out;
}

TEST(Families, PersonWithoutEventsHasNothing) {
  Family f;
  const int ann = f.person("Smith", "Ann");
  EXPECT_EQ(birthEventOf(f.db, ann), -1);
  EXPECT_EQ(baptismEventOf(f.db, ann), -1);
  EXPECT_EQ(deathEventOf(f.db, ann), -1);
  EventList m;
  marriagesOf(f.db, ann, m);
  EXPECT_TRUE(used(m).empty());
  SiblingList s;
  siblingsOf(f.db, ann, s);
  EXPECT_EQ(s[0], -1);
  EXPECT_EQ(birthEventOf(f.db, 0), -1);  // nobody
}

TEST(Families, FirstListedBirthWins) {
  Family f;
  const int ann = f.person("Smith", "Ann");
  const int first = f.event(kEventBirth, ann, -1, -1, {0, 0, 1900, "", ""});
  f.event(kEventBirth, ann, -1, -1, {0, 0, 1901, "", ""});
  EXPECT_EQ(birthEventOf(f.db, ann), first);
  EXPECT_EQ(f.db.EventBuffer.year, 1900);  // left in the buffer for the caller
}

TEST(Families, MarriagesComeEarliestFirstWithTheFrontExchanged) {
  Family f;
  const int ann = f.person("Smith", "Ann");
  const int a = f.marriage(ann, f.person("A"), 1950);
  // Ann is the second spouse here, so her marriages have to be found from either place.
  const int b = f.marriage(f.person("B"), ann, 1949);
  const int c = f.marriage(ann, f.person("C"), 1948);
  EventList m;
  marriagesOf(f.db, ann, m);
  // The front entry is compared with each later one and exchanged when the later one is earlier.
  // From a 1950, b 1949, c 1948: b takes the front, giving b, a, c; then c does, giving c, a, b.
  // Only the front is sure to be in order.
  EXPECT_EQ(used(m), (std::vector<int>{c, a, b}));
  EXPECT_EQ(m[3], -1);
}

TEST(Families, MonthZeroIsNeverEarlierNorLater) {
  // Both marriages are in 1950, so month and day decide. An unknown part settles nothing, and the
  // marriages then stay in the order they were recorded.
  struct Case {
    const char* name;
    int month1, day1, month2, day2;
    bool secondFirst;
  } const cases[] = {
      {"June then no month", 6, 0, 0, 0, false},
      {"no month then June", 0, 0, 6, 0, false},
      {"May then April", 5, 0, 4, 0, true},
      {"same month, day 9 then 3", 5, 9, 5, 3, true},
      {"same month, day 3 then none", 5, 3, 5, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Family f;
    const int ann = f.person("Smith");
    const int first = f.marriage(ann, f.person("A"), 1950, c.month1, c.day1);
    const int second = f.marriage(ann, f.person("B"), 1950, c.month2, c.day2);
    EventList m;
    marriagesOf(f.db, ann, m);
    EXPECT_EQ(m[0], c.secondFirst ? second : first);
  }
}

TEST(Families, ChildrenOfEitherParentAndFullSiblingsOnly) {
  Family f;
  const int dad = f.person("Jones", "Bob"), mum = f.person("Smith", "Ann");
  const int other = f.person("Brown", "Kay");
  const int tom = f.person("Jones", "Tom").born(1922).parents(dad, mum);
  const int sue = f.person("Jones", "Sue").born(1920).parents(mum, dad);  // parents reversed
  const int half = f.person("Jones", "Hal").born(1930).parents(dad, other);
  // Una has mum alone, in the second place. She counts as mum's child but can have no full
  // siblings, as that takes two known parents.
  const int single = f.person("Smith", "Una").born(1925).parents(0, mum);
  EventList kids;
  childrenOf(f.db, mum, kids);
  ASSERT_EQ(used(kids).size(), 3u);  // parent 2 of tom, parent 1 of sue, parent 2 of una
  ASSERT_EQ(f.db.readEvent(kids[0]), 1);
  // Sue was recorded after tom but born in 1920, before his 1922, so she is moved to the front.
  EXPECT_EQ(f.db.EventBuffer.persons[0], sue);  // born first
  SiblingList s;
  siblingsOf(f.db, tom, s);
  // Sue's parents are recorded the other way round from tom's. The pair has to match in either
  // order for her to be found.
  EXPECT_EQ(s[0], sue);
  EXPECT_EQ(s[1], -1);  // not the half-brother
  siblingsOf(f.db, single, s);
  EXPECT_EQ(s[0], -1);  // one recorded parent: no siblings
  siblingsOf(f.db, half, s);
  EXPECT_EQ(s[0], -1);
}

}  // namespace
}  // namespace tav::test
