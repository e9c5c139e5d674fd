#include <gtest/gtest.h>

#include "store/families.h"
#include "support/family.h"

namespace tav::test {
namespace {

TEST(FamilyBuilder, BuildsParentsAndChildrenThatSurviveReopening) {
  Family f;
  const int ann = f.person("Smith", "Ann", 'F').born(1900);
  const int bob = f.person("Jones", "Bob", 'M').born(1898);
  const int tom = f.person("Jones", "Tom", 'M').born(1925).parents(bob, ann);
  f.marriage(bob, ann, 1924);
  f.reopen();
  ASSERT_GT(birthEventOf(f.db, tom), 0);
  // Copies: the record is packed, and a reference to its field is misaligned.
  EXPECT_EQ(int{f.db.EventBuffer.persons[1]}, bob);
  EXPECT_EQ(int{f.db.EventBuffer.persons[2]}, ann);
  EXPECT_EQ(f.db.usedPeople, 3);
  EXPECT_TRUE(f.host.messages.empty());
}

}  // namespace
}  // namespace tav::test
