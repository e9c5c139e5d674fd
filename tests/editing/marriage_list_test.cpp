// The lines of the marriage list and the marriage it starts on.
#include "editing/marriage_list.h"

#include <gtest/gtest.h>

#include "support/family.h"

namespace tav::test {
namespace {

TEST(MarriageList, LinesNameTheSpouseEarliestFirst) {
  Family f;
  const int ann = f.person("Smith", "Ann", 'F');
  const int tom = f.person("Brown", "Tom", 'M');
  const int longName = f.person(std::string(31, 'L'), std::string(40, 'f'), 'M');
  const int undated = f.marriage(ann, tom);
  const int later = f.marriage(longName, ann, 1930);
  const int alone = f.marriage(ann, -1, 1921);
  const MarriageList list = marriageList(f.db, ann);
  // The family queries' order: the earliest dated first, then as entered.
  ASSERT_EQ(list.lines.size(), 3u);
  EXPECT_EQ(list.lines[0].refno, alone);
  EXPECT_EQ(list.lines[0].text, "1921  -  (name unknown)");
  EXPECT_EQ(list.lines[1].refno, undated);
  EXPECT_EQ(list.lines[1].text, "Brown, Tom");
  EXPECT_EQ(list.lines[2].refno, later);
  // Four digits, two blanks, a hyphen, two blanks and at most 54 of the name.
  EXPECT_EQ(list.lines[2].text, "1930  -  " + std::string(31, 'L') + ", f");
  EXPECT_EQ(list.initial, kMarriageNone) << "nothing chosen among several";
  // Seen from the other side the same marriage names the first spouse.
  EXPECT_EQ(marriageList(f.db, longName).lines.at(0).text, "1930  -  Smith, Ann");
}

TEST(MarriageList, OneMarriageIsChosenFromTheStart) {
  Family f;
  const int ann = f.person("Smith", "Ann", 'F');
  EXPECT_TRUE(marriageList(f.db, ann).lines.empty());
  EXPECT_EQ(marriageList(f.db, ann).initial, kMarriageNone);
  const int m = f.marriage(f.person("Brown", "Tom", 'M'), ann, 1920);
  EXPECT_EQ(marriageList(f.db, ann).initial, m);
}

}  // namespace
}  // namespace tav::test
