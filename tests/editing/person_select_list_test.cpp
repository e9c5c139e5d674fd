// Where the person selection's list starts and how far it scrolls.
#include <gtest/gtest.h>

#include "editing/person_select.h"

namespace tav {
namespace {

TEST(PersonSelectList, StartsAroundTheRefnoAsked) {
  struct Case {
    int maxPeople, rows, scrollTo, subject, top;
  } cases[] = {
      {1000, 12, 0, -1, 1},       // no one to start at
      {1000, 12, 3, -1, 1},       // 3 - 4 is below 1
      {1000, 12, 10, -1, 6},      // 10 - 4, not beyond the rows shown
      {1000, 12, 100, -1, 90},    // 96 is beyond 12 rows: lowered by 6
      {1000, 12, 0, 100, 90},     // the subject when no refno is asked
      {1000, 12, 1000, -1, 991},  // held at maxPeople - rows + 3
      {50, 12, 49, -1, 41},
  };
  for (const Case& c : cases) {
    PersonSelectRequest r;
    r.scrollTo = c.scrollTo;
    r.subject = c.subject;
    EXPECT_EQ(PersonSelectList(r, c.maxPeople, c.rows).top(), c.top)
        << c.scrollTo << " " << c.subject;
  }
}

TEST(PersonSelectList, ScrollsWithinOneAndThreeRowsPastTheLast) {
  using S = PersonSelectList::Scroll;
  PersonSelectRequest r;
  r.scrollTo = 1;
  PersonSelectList list(r, 100, 10);
  EXPECT_FALSE(list.scroll(S::kLineUp)) << "already at the top";
  EXPECT_TRUE(list.scroll(S::kPageDown));
  EXPECT_EQ(list.top(), 9);
  EXPECT_TRUE(list.scroll(S::kBottom));
  EXPECT_EQ(list.top(), 91);
  EXPECT_TRUE(list.scroll(S::kPageDown));
  EXPECT_EQ(list.top(), 93) << "the last person three rows above the limit";
  EXPECT_FALSE(list.scroll(S::kLineDown));
  EXPECT_TRUE(list.scroll(S::kThumb, 40));
  EXPECT_EQ(list.top(), 40);
  EXPECT_FALSE(list.scroll(S::kOther, 7)) << "tracking keeps the top";
  EXPECT_TRUE(list.scroll(S::kPageUp));
  EXPECT_EQ(list.top(), 32);
  EXPECT_TRUE(list.scroll(S::kTop));
  EXPECT_EQ(list.top(), 1);
  int previous = 0;
  EXPECT_EQ(list.press(0, previous), -1) << "the empty first row";
  EXPECT_EQ(list.press(10, previous), -1) << "the last, partly shown row";
  EXPECT_EQ(list.press(9, previous), 9);
  EXPECT_EQ(list.press(2, previous), 2);
  EXPECT_EQ(previous, 9);
}

}  // namespace
}  // namespace tav
