// The list lines of people and events, and the windows that hold them.
#include <gtest/gtest.h>

#include <cstring>

#include "resources/messages.h"
#include "support/family.h"

namespace tav::test {
namespace {

using Op = FaultyFileSystem::Op;

std::string personLine(Database& db, int refno) {
  char out[kDisplayStringSize];
  const int n = db.personDisplayString(refno, out);
  // The returned length has to match the text, since a caller may use it instead of measuring the
  // line again.
  EXPECT_EQ(n, static_cast<int>(std::strlen(out)));
  return out;
}

std::string eventLine(Database& db, int refno) {
  char out[kDisplayStringSize];
  db.eventDisplayString(refno, out);
  return out;
}

TEST(DisplayStrings, PeopleAndEvents) {
  Family f;
  const int ann = f.person("Smith", "Ann Mary", 'F').born(1900).died(1970);
  const int bob = f.person("Jones", "", 'M').born(1898);
  const int tom = f.person("Jones", " Tom").died(1950);
  const int kit = f.person("Brown", "Kit");
  // The surname is a single blank. That is enough for the death below to read "unknown person",
  // even though there is a forename.
  const int nobody = f.person(" ", "Lost");
  const int m = f.marriage(ann, bob, 1920);
  const int undated = f.event(kEventBaptism, kit);
  const int orphan = f.event(kEventDeath, nobody);
  // 'X' is no known event type, so the line falls back to "Uncategorised event".
  const int odd = f.event('X', ann, -1, -1, {0, 0, 1901, "", ""});
  // After reopening, the lines are built from the file rather than left over from the writes
  // above. The two ways differ for tom: a line built from the file leaves out forenames that start
  // with a blank, while writing the person keeps them.
  f.reopen();
  EXPECT_EQ(personLine(f.db, ann), "Smith, Ann Mary  (1900 - 1970)");
  EXPECT_EQ(personLine(f.db, bob), "Jones  (born 1898)");
  EXPECT_EQ(personLine(f.db, tom), "Jones  (died 1950)");  // forenames starting with a blank
  EXPECT_EQ(personLine(f.db, kit), "Brown, Kit");
  EXPECT_EQ(personLine(f.db, 20), ". . .  not in use  . . .");
  EXPECT_EQ(f.db.personSexCached(ann), 'F');
  EXPECT_EQ(f.db.personSexCached(kit), 0);
  EXPECT_EQ(eventLine(f.db, m), "Marriage of Ann Mary Smith (1920)");
  EXPECT_EQ(eventLine(f.db, undated), "Baptism of Kit Brown");
  EXPECT_EQ(eventLine(f.db, orphan), "Death of unknown person");
  EXPECT_EQ(eventLine(f.db, odd), "Uncategorised event of Ann Mary Smith (1901)");
  EXPECT_EQ(eventLine(f.db, 90), ". . .  not in use  . . .");
  // Writing a person shows forenames whenever there are any.
  ASSERT_EQ(f.db.readPerson(tom), 1);
  ASSERT_EQ(f.db.writePerson(tom, false), 1);
  EXPECT_EQ(personLine(f.db, tom), "Jones,  Tom  (died 1950)");
}

TEST(DisplayStrings, WindowsArePlacedAroundTheLookup) {
  Family f(1000, 3000);
  // A window holds 300 refnos and starts 75 below the one looked up, but not below 1: 500 gives
  // 425 to 724, and 10 gives 1 to 300. The end is not cut to the file, so 1000 gives 1224.
  struct Case {
    int refno, first, last;
  } const cases[] = {{10, 1, 300}, {500, 425, 724}, {1000, 925, 1224}, {300, 225, 524}};
  for (const Case& c : cases) {
    // Zero marks the window as empty, so each lookup has to place it anew whatever the previous
    // case left.
    f.db.PersonNameCache->first = f.db.PersonNameCache->last = 0;
    personLine(f.db, c.refno);
    EXPECT_EQ(f.db.PersonNameCache->first, c.first) << c.refno;
    EXPECT_EQ(f.db.PersonNameCache->last, c.last) << c.refno;
  }
}

TEST(DisplayStrings, WritesKeepThePersonWindowAndEmptyTheEventWindow) {
  Family f(1000, 3000);
  const int ann = f.person("Smith", "Ann");
  const int e = f.event(kEventBirth, ann);
  // Moves the person window to 425 to 724, which leaves ann's slot 1 outside it.
  personLine(f.db, 500);
  eventLine(f.db, e);
  ASSERT_EQ(f.db.EventTitleCache->first, 1);
  ASSERT_EQ(f.db.readPerson(ann), 1);
  std::strcpy(f.db.PersonBuffer.surname, "Smythe");
  ASSERT_EQ(f.db.writePerson(ann, false), 1);  // outside the window 425 .. 724
  EXPECT_EQ(f.db.PersonNameCache->first, 425);
  ASSERT_EQ(f.db.readEvent(e), 1);
  ASSERT_EQ(f.db.writeEvent(e, false), 1);
  // An event's line contains the principal's name, so it can be out of date even when the event
  // did not change. Emptying the window makes the next lookup build the line again, with Smythe.
  EXPECT_EQ(f.db.EventTitleCache->first, 0);
  EXPECT_EQ(eventLine(f.db, e), "Birth of Ann Smythe");
}

TEST(DisplayStrings, ErasedPersonShowsTheFreeTextWithoutRefilling) {
  Family f;
  const int ann = f.person("Smith", "Ann").born(1900);
  const int bob = f.person("Jones", "Bob");
  EXPECT_EQ(personLine(f.db, ann), "Smith, Ann  (born 1900)");
  f.db.erasePerson(ann);
  // Counted after the erasure, which may read the file itself. An equal count afterwards shows
  // that both lines came from the window.
  const int reads = f.files.calls(Op::kRead);
  EXPECT_EQ(personLine(f.db, ann), kFreeSlotText);
  EXPECT_EQ(personLine(f.db, bob), "Jones, Bob");
  EXPECT_EQ(f.files.calls(Op::kRead), reads);
}

TEST(DisplayStrings, RefnosOutsideTheFileGiveTheFreeTextWithoutRefilling) {
  Family f;
  f.person("Smith");
  // Fills both windows before the reads are counted, so that a later read can only mean a needless
  // refill.
  personLine(f.db, 1);
  eventLine(f.db, 1);
  const int reads = f.files.calls(Op::kRead);
  for (int r : {0, -4, 51, 32767}) {
    EXPECT_EQ(personLine(f.db, r), kFreeSlotText);
    EXPECT_EQ(f.db.personSexCached(r), 0);
  }
  for (int r : {0, 101}) EXPECT_EQ(eventLine(f.db, r), kFreeSlotText);
  EXPECT_EQ(f.files.calls(Op::kRead), reads);
  EXPECT_EQ(f.db.PersonNameCache->first, 1);
}

TEST(DisplayStrings, RefillThatFailsPartWayLeavesNoStaleText) {
  Family f;
  const int a = f.person("Alpha"), b = f.person("Beta");
  personLine(f.db, a);
  f.db.PersonNameCache->first = f.db.PersonNameCache->last = 0;
  // The refill reads slot by slot: the first read is Alpha's and the second, Beta's, fails.
  f.files.failOn(Op::kRead, 2);  // Alpha is read, Beta is not
  EXPECT_EQ(personLine(f.db, a), "Alpha");
  // Beta was in the window before this refill. An empty line shows that the old text was cleared
  // and not left to pass for current.
  EXPECT_EQ(personLine(f.db, b), "");
  f.db.PersonNameCache->first = f.db.PersonNameCache->last = 0;
  // This time the refill fails before the first record, so even Alpha has no text. The list below
  // holds the seek error alone, so the read that failed part way showed no message.
  f.files.failOn(Op::kSeek);
  EXPECT_EQ(personLine(f.db, a), "");
  EXPECT_EQ(f.host.messageIds(), std::vector<int>{MSG_SEEK_ERROR});
  EXPECT_FALSE(f.db.handleLost());  // a cache refill keeps the file open
}

}  // namespace
}  // namespace tav::test
