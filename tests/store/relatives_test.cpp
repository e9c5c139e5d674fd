// Ancestors, descendants and relations of a person, and the list orders.
#include "store/relatives.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/family.h"

namespace tav::test {
namespace {

bool holds(const std::vector<int>& set, int p) {
  return std::find(set.begin(), set.end(), p) != set.end();
}

// Three generations:  gpa = gma (and gpa = step)   ->  dad = mum   ->  kid
//                     mum's parents: mgp           ->  mum
//                     dad's sister aunt, her husband uncle, their child cousin
class Relatives : public ::testing::Test {
 protected:
  void SetUp() override {
    gpa = f.person("Jones", "Grandpa", 'M').born(1870);
    gma = f.person("Jones", "Grandma", 'F').born(1872);
    step = f.person("Green", "Stepgran", 'F').born(1880);
    stepDad = f.person("Green", "Stepgreat", 'M');
    mgp = f.person("Smith", "Maternal", 'M').born(1871);
    dad = f.person("Jones", "Dad", 'M').born(1900).parents(gpa, gma);
    aunt = f.person("Jones", "Aunt", 'F').born(1902).parents(gpa, gma);
    uncle = f.person("Brown", "Uncle", 'M').born(1899);
    mum = f.person("Smith", "Mum", 'F').born(1903).parents(mgp, 0);
    kid = f.person("Jones", "Kid", 'M').born(1925).parents(dad, mum);
    cousin = f.person("Brown", "Cousin", 'F').born(1926).parents(uncle, aunt);
    uncleKid = f.person("Brown", "Other", 'M').born(1935).parents(uncle, 0);
    stepSib = f.person("Green", "Stepsib").parents(stepDad, step);
    PersonRef(f, step).parents(stepDad, 0);
    f.marriage(gpa, gma, 1898);
    f.marriage(gpa, step, 1920);
    f.marriage(dad, mum, 1924);
    f.marriage(uncle, aunt, 1925);
  }
  Family f;
  int gpa = 0, gma = 0, step = 0, stepDad = 0, stepSib = 0, mgp = 0, dad = 0, aunt = 0, uncle = 0,
      mum = 0, kid = 0, cousin = 0, uncleKid = 0;
};

TEST_F(Relatives, LonePersonIsASetOfOne) {
  const int lone = f.person("Alone", "Al");
  std::vector<int> set;
  EXPECT_EQ(collectAncestors(f.db, lone, set, true), 1);
  EXPECT_EQ(collectDescendants(f.db, lone, set, true), 1);
  EXPECT_EQ(collectRelations(f.db, lone, set), 1);
  EXPECT_EQ(set, std::vector<int>{lone});
}

TEST_F(Relatives, AncestorsBreadthFirstWithEverySpouseButNotTheirParents) {
  std::vector<int> set;
  ASSERT_EQ(collectAncestors(f.db, kid, set, false), 6);
  EXPECT_EQ(set, (std::vector<int>{kid, dad, mum, gpa, gma, mgp}));
  collectAncestors(f.db, kid, set, true);
  EXPECT_TRUE(holds(set, step));      // grandfather's second wife
  EXPECT_FALSE(holds(set, stepDad));  // ... but not her father
  EXPECT_FALSE(holds(set, aunt));
}

TEST_F(Relatives, DescendantsWithSpousesDoNotFollowTheSpousesOtherChildren) {
  std::vector<int> set;
  collectDescendants(f.db, gma, set, true);
  EXPECT_EQ(set[0], gma);
  for (int p : {gpa, dad, aunt, mum, uncle, kid, cousin}) {
    EXPECT_TRUE(holds(set, p)) << p;
  }
  EXPECT_FALSE(holds(set, uncleKid));                       // uncle's child by someone else
  EXPECT_FALSE(holds(set, step));                           // not followed through grandpa
  EXPECT_EQ(collectDescendants(f.db, gma, set, false), 5);  // gma, dad, aunt, kid, cousin
}

TEST_F(Relatives, RelationsReachBloodAndSpousesOnce) {
  std::vector<int> set;
  const int n = collectRelations(f.db, kid, set);
  EXPECT_EQ(n, static_cast<int>(set.size()));
  std::vector<int> sorted = set;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
  for (int p : {dad, mum, gpa, gma, mgp, aunt, cousin, uncle, step}) {
    EXPECT_TRUE(holds(set, p)) << p;
  }
  // Uncle married in, but he is also the cousin's father: his other child is
  // reached through parent and child links.
  EXPECT_TRUE(holds(set, uncleKid));
  // Step-grandmother's own family is blood of an in-law only.
  EXPECT_FALSE(holds(set, stepDad));
  EXPECT_FALSE(holds(set, stepSib));
}

TEST(RelativesOfCousinsWhoMarried, SpouseReachedFirstIsStillSearchedFrom) {
  // Two brothers; their children married each other. Starting from one
  // cousin, the other is met first as a spouse, then again as a nephew.
  Family f;
  const int gp = f.person("Old", "Grandfather", 'M');
  const int b1 = f.person("Old", "Brother one", 'M').parents(gp, 0);
  const int b2 = f.person("Old", "Brother two", 'M').parents(gp, 0);
  const int c1 = f.person("Old", "Cousin one", 'F').parents(b1, 0);
  const int c2 = f.person("Old", "Cousin two", 'M').parents(b2, 0);
  f.marriage(c1, c2);
  const int greatGrandKid = f.person("Old", "Their child", 'F').parents(c2, c1);
  const int c2Kid = f.person("Old", "His child", 'M').parents(c2, 0);
  std::vector<int> set;
  collectRelations(f.db, c1, set);
  for (int p : {gp, b1, b2, c2, greatGrandKid, c2Kid}) EXPECT_TRUE(holds(set, p)) << p;
  EXPECT_EQ(set.size(), 7u);
  collectDescendants(f.db, gp, set, true);
  EXPECT_TRUE(holds(set, c2Kid));
}

TEST(RelativesOfAnUncleWhoMarriedHisNiece, SpouseStillQueuedIsSearchedInItsPlace) {
  // A marries his niece Y, who is queued as his spouse before her father B
  // reaches her by blood: she is searched from where she stands in the queue.
  Family f;
  const int gp = f.person("Old", "Grandfather", 'M');
  const int a = f.person("Old", "A", 'M').born(1900).parents(gp, 0);
  const int b = f.person("Old", "B", 'M').born(1901).parents(gp, 0);
  const int c = f.person("Old", "C", 'M').born(1902).parents(gp, 0);
  const int y = f.person("Old", "Y", 'F').born(1925).parents(b, 0);
  const int q = f.person("New", "Q", 'M');
  f.marriage(a, y, 1945);
  f.marriage(y, q, 1950);
  const int z = f.person("Old", "Z").born(1946).parents(a, y);
  const int v = f.person("Old", "V").born(1930).parents(c, 0);
  const int w = f.person("New", "W").born(1951).parents(q, y);
  std::vector<int> set;
  collectDescendants(f.db, gp, set, true);
  EXPECT_EQ(set, (std::vector<int>{gp, a, b, c, y, z, v, q, w}));
}

TEST(RelativeSorts, ByAgeByNameByRefno) {
  Family f;
  const int born1900 = f.person("C", "Young").born(1900);
  const int noYear = f.person("A", "Unknown");
  const int born1850 = f.person("B", "Old").born(1850);
  const int blank = f.person(" ", "Blank");
  std::vector<int> v = {born1900, noYear, born1850};
  sortByAge(f.db, v, true);
  EXPECT_EQ(v, (std::vector<int>{born1900, born1850, noYear}));
  sortByAge(f.db, v, false);
  EXPECT_EQ(v, (std::vector<int>{born1850, born1900, noYear}));
  v = {blank, born1900, noYear, born1850};
  sortByName(f.db, v);
  EXPECT_EQ(v, (std::vector<int>{noYear, born1850, born1900, blank}));
  sortByRefno(v);
  EXPECT_EQ(v, (std::vector<int>{1, 2, 3, 4}));
}

// As a reader of a name list expects: accented letters with their base
// letter, names of other characters after the letters, people without a
// surname last of all.
TEST(RelativeSorts, AccentedNamesSortWithTheirLettersAndTheUnnamedLast) {
  const char* const order[] = {"Ebert",    "\xC9lan", "\xE9lise", "Eve",      "Olsen",
                               "\xD8stby", "Oval",    "\x8Akoda", "Stra\xDF", "Szabo",
                               "Zed",      "_Under",  "`Tick",    " "};
  Family f;
  std::vector<int> expected;
  for (const char* surname : order) expected.push_back(f.person(surname, "Forename"));
  std::vector<int> v = expected;
  std::reverse(v.begin(), v.end());
  sortByName(f.db, v);
  EXPECT_EQ(v, expected);
}

TEST(RelativeSorts, NamesCompareUpperCaseAndEqualKeysKeepTheirOrder) {
  Family f;
  const int a1 = f.person("smith", "ann"), b = f.person("Jones", "Zed"),
            a2 = f.person("SMITH", "Ann"), c = f.person("Smith", "Anna");
  std::vector<int> v = {a1, b, a2, c};
  sortByName(f.db, v);
  EXPECT_EQ(v, (std::vector<int>{b, a1, a2, c}));
}

}  // namespace
}  // namespace tav::test
