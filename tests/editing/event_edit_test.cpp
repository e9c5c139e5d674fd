// An event as the event dialogs edit it: made on opening, saved, erased,
// cancelled, its parents and spouse chosen.
#include "editing/event_edit.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "check/error_list.h"
#include "check/integrity_check.h"
#include "editing/editing_state.h"
#include "editing/note_lines.h"
#include "store/families.h"
#include "store/person_text.h"
#include "support/family.h"

namespace tav::test {
namespace {

bool rowHolds(Database& db, int person, int event) {
  const PersonEventRow& row = db.eventsOf(person);
  return std::count(row.begin(), row.end(), event) == 1;
}

PersonRecord stored(Database& db, int refno) {
  EXPECT_EQ(db.readPerson(refno), 1);
  return db.PersonBuffer;
}

EventRecord storedEvent(Database& db, int refno) {
  EXPECT_EQ(db.readEvent(refno), 1);
  return db.EventBuffer;
}

// Fills a person's row to its 20 events.
void fillRow(Family& f, int person) {
  while (std::count_if(f.db.eventsOf(person).begin(), f.db.eventsOf(person).end(),
                       [](Refno e) { return e <= 0; }) > 0) {
    ASSERT_GT(f.event(kEventBaptism, person), 0);
  }
}

EventInput typed(std::string date, std::string place = "", std::string source = "") {
  return {std::move(date), std::move(place), std::move(source), std::nullopt};
}

class EventEditTest : public ::testing::Test {
 protected:
  Family f{50, 200};
  EventEdit edit;
  int ann = f.person("Smith", "Ann", 'F');
  int tom = f.person("Smith", "Tom", 'M');
  int joe = f.person("Jones", "Joe", 'M');
};

TEST_F(EventEditTest, BirthMadeOnOpeningGoesAgainWhenCancelledOrLeftEmpty) {
  for (const bool cancel : {true, false}) {
    const int kid = f.person(cancel ? "Cancelled" : "Emptied");
    const int usedBefore = f.db.usedEvents;
    ASSERT_TRUE(openPersonEvent(f.db, f.host, 0, kEventBirth, kid, edit));
    EXPECT_EQ(edit.createdHere, edit.refno);
    EXPECT_EQ(f.db.usedEvents, usedBefore + 1);
    if (cancel) {
      EXPECT_TRUE(cancelEdit(f.db, edit));
    } else {
      EXPECT_TRUE(saveEvent(f.db, f.host, 0, edit, typed("Unknown date"), SaveMode::kClose));
    }
    EXPECT_EQ(birthEventOf(f.db, kid), -1);
    EXPECT_TRUE(f.db.eventFree(edit.refno));
    EXPECT_EQ(f.db.usedEvents, usedBefore);
    EXPECT_EQ(stored(f.db, kid).birthYear, 0) << "O&K of an empty birth sets the year to 0";
  }
}

TEST_F(EventEditTest, SaveStoresTheFieldsAndTheYearReachesThePerson) {
  ASSERT_TRUE(openPersonEvent(f.db, f.host, 0, kEventBirth, ann, edit));
  const std::string place79(79, 'p');
  ASSERT_TRUE(saveEvent(f.db, f.host, 0, edit, typed("3 March 1901", place79, "Parish book   "),
                        SaveMode::kClose));
  const EventRecord e = storedEvent(f.db, edit.refno);
  EXPECT_EQ(e.day, 3);
  EXPECT_EQ(e.month, 3);
  EXPECT_EQ(e.year, 1901);
  EXPECT_EQ(fieldText(e.place), place79) << "a place of 79 characters is kept whole";
  EXPECT_EQ(fieldText(e.source), "Parish book");
  EXPECT_EQ(stored(f.db, ann).birthYear, 1901);

  // A baptism leaves the person's years alone.
  ASSERT_TRUE(openPersonEvent(f.db, f.host, 0, kEventBaptism, ann, edit));
  ASSERT_TRUE(saveEvent(f.db, f.host, 0, edit, typed("1902"), SaveMode::kClose));
  EXPECT_EQ(stored(f.db, ann).birthYear, 1901);
  EXPECT_EQ(stored(f.db, ann).deathYear, 0);
}

TEST_F(EventEditTest, RefusedInputSavesNothing) {
  f.person("Green", "Tess").born(1900);
  const int tess = 4;
  ASSERT_TRUE(openPersonEvent(f.db, f.host, 0, kEventBirth, tess, edit));
  const std::string lines41 = noteLines(41);
  const struct {
    const char* name;
    EventInput input;
    MessageId message;
  } cases[] = {
      {"date", typed("31 Smarch 1900"), MSG_BAD_DATE},
      {"41 lines", {"1901", "", "", lines41}, MSG_TOO_MANY_NOTE_LINES},
      // More than the notes buffer holds is more than 40 lines, never copied.
      {"too long", {"1901", "", "", std::string(3000, 'x')}, MSG_TOO_MANY_NOTE_LINES},
  };
  for (const auto& c : cases) {
    f.host.clear();
    EXPECT_FALSE(saveEvent(f.db, f.host, 0, edit, c.input, SaveMode::kClose)) << c.name;
    EXPECT_EQ(f.host.messageIds(), std::vector<int>{c.message}) << c.name;
    EXPECT_EQ(storedEvent(f.db, edit.refno).year, 1900) << c.name;
    EXPECT_EQ(stored(f.db, tess).birthYear, 1900) << c.name;
  }
}

TEST_F(EventEditTest, BirthWithOnlyAParentIsKeptAndALoneSecondParentMovesUp) {
  const int kid = f.person("Smith", "Kid");
  ASSERT_TRUE(openPersonEvent(f.db, f.host, 0, kEventBirth, kid, edit));
  ASSERT_TRUE(takeParent(f.db, f.host, 0, edit, 2, tom));
  ASSERT_TRUE(saveEvent(f.db, f.host, 0, edit, typed(""), SaveMode::kClose));
  const EventRecord e = storedEvent(f.db, edit.refno);
  EXPECT_EQ(e.persons[1], tom) << "no hole before a parent";
  EXPECT_EQ(e.persons[2], -1);
  EXPECT_TRUE(rowHolds(f.db, tom, edit.refno));
}

TEST_F(EventEditTest, EraseSetsTheYearBackToMinusOne) {
  const struct {
    char type;
    std::int16_t PersonRecord::*year;
  } cases[] = {{kEventBirth, &PersonRecord::birthYear}, {kEventDeath, &PersonRecord::deathYear}};
  for (const auto& c : cases) {
    ASSERT_TRUE(openPersonEvent(f.db, f.host, 0, c.type, ann, edit));
    ASSERT_TRUE(saveEvent(f.db, f.host, 0, edit, typed("1950"), SaveMode::kClose));
    EXPECT_EQ(stored(f.db, ann).*c.year, 1950);
    ASSERT_TRUE(openPersonEvent(f.db, f.host, 0, c.type, ann, edit));
    EXPECT_EQ(edit.createdHere, -1);
    ASSERT_TRUE(eraseEditedEvent(f.db, edit));
    EXPECT_EQ(stored(f.db, ann).*c.year, -1) << c.type;
    EXPECT_TRUE(f.db.eventFree(edit.refno));
  }
}

TEST_F(EventEditTest, MarriageOpenedByTheSecondSpouseMakesThemThePrincipal) {
  const int m = f.marriage(tom, ann, 1925);
  ASSERT_TRUE(openMarriage(f.db, f.host, 0, ann, m, edit));
  EXPECT_EQ(edit.work.persons[0], ann);
  EXPECT_EQ(edit.work.persons[1], tom);
  ASSERT_TRUE(saveEvent(f.db, f.host, 0, edit, typed("1925"), SaveMode::kClose));
  const EventRecord e = storedEvent(f.db, m);
  EXPECT_EQ(e.persons[0], ann);
  EXPECT_EQ(e.persons[1], tom);
  EXPECT_TRUE(rowHolds(f.db, ann, m));
  EXPECT_TRUE(rowHolds(f.db, tom, m));
}

// Print saves and stays open; only O&K erases an empty event. Erasing the
// slot at Print would let the next event made take it, and a later Cancel
// would erase that one.
TEST_F(EventEditTest, PrintKeepsAnEmptyEventSoItsSlotIsNotReused) {
  ASSERT_TRUE(openPersonEvent(f.db, f.host, 0, kEventBirth, joe, edit));
  const int ours = edit.refno;
  ASSERT_TRUE(saveEvent(f.db, f.host, 0, edit, typed(""), SaveMode::kStayOpen));
  EXPECT_FALSE(f.db.eventFree(ours));
  // While the dialog is open someone else gets an event (a new parent's birth).
  const int other = f.event(kEventBirth, tom, -1, -1, {0, 0, 1890, "", ""});
  EXPECT_NE(other, ours);
  ASSERT_TRUE(cancelEdit(f.db, edit));
  EXPECT_TRUE(f.db.eventFree(ours));
  EXPECT_EQ(storedEvent(f.db, other).year, 1890);
  EXPECT_EQ(birthEventOf(f.db, tom), other);
}

// Cancel of a birth or death made here, after a Print reached the person,
// puts the year back as Erase does.
TEST_F(EventEditTest, CancelAfterPrintOfANewEventSetsTheYearBack) {
  for (char type : {kEventBirth, kEventDeath}) {
    ASSERT_TRUE(openPersonEvent(f.db, f.host, 0, type, joe, edit));
    ASSERT_TRUE(saveEvent(f.db, f.host, 0, edit, typed("1911"), SaveMode::kStayOpen));
    const PersonRecord printed = stored(f.db, joe);
    EXPECT_EQ(type == kEventBirth ? printed.birthYear : printed.deathYear, 1911);
    ASSERT_TRUE(cancelEdit(f.db, edit));
    const PersonRecord after = stored(f.db, joe);
    EXPECT_EQ(type == kEventBirth ? after.birthYear : after.deathYear, -1) << type;
  }
  // Cancel of an existing event keeps what Print stored.
  ASSERT_TRUE(openPersonEvent(f.db, f.host, 0, kEventBaptism, joe, edit));
  ASSERT_TRUE(saveEvent(f.db, f.host, 0, edit, typed("1912"), SaveMode::kClose));
  ASSERT_TRUE(openPersonEvent(f.db, f.host, 0, kEventBaptism, joe, edit));
  ASSERT_TRUE(saveEvent(f.db, f.host, 0, edit, typed("1913"), SaveMode::kStayOpen));
  ASSERT_TRUE(cancelEdit(f.db, edit));
  EXPECT_EQ(storedEvent(f.db, edit.refno).year, 1913);
}

// Every way an event goes takes it out of the rows of the people stored
// and the people in the working copy; a parent just removed with No one
// must not keep it, or a birth later stored in that slot counts as theirs.
TEST_F(EventEditTest, ErasingLeavesNoStaleEntryAfterNoOne) {
  enum class Way { kErase, kCancel, kEmptied };
  for (Way way : {Way::kErase, Way::kCancel, Way::kEmptied}) {
    const int kid = f.person("Kid");
    const int newParent = f.person("Parent", "New", 'F');
    if (way == Way::kCancel) {
      // Made here, and tom stored with it by a Print.
      ASSERT_TRUE(openPersonEvent(f.db, f.host, 0, kEventBirth, kid, edit));
      ASSERT_TRUE(takeParent(f.db, f.host, 0, edit, 1, tom));
      ASSERT_TRUE(saveEvent(f.db, f.host, 0, edit, typed(""), SaveMode::kStayOpen));
    } else {
      PersonRef(f, kid).parents(tom, 0);
      ASSERT_TRUE(openPersonEvent(f.db, f.host, 0, kEventBirth, kid, edit));
    }
    ASSERT_TRUE(rowHolds(f.db, tom, edit.refno));
    ASSERT_TRUE(takeParent(f.db, f.host, 0, edit, 1, kChosenNoOne));
    ASSERT_TRUE(takeParent(f.db, f.host, 0, edit, 2, newParent));
    const int slot = edit.refno;
    if (way == Way::kErase) {
      ASSERT_TRUE(eraseEditedEvent(f.db, edit));
    } else if (way == Way::kCancel) {
      ASSERT_TRUE(cancelEdit(f.db, edit));
    } else {
      ASSERT_TRUE(takeParent(f.db, f.host, 0, edit, 2, kChosenNoOne));
      ASSERT_TRUE(saveEvent(f.db, f.host, 0, edit, typed(""), SaveMode::kClose));
    }
    EXPECT_TRUE(f.db.eventFree(slot));
    EXPECT_FALSE(rowHolds(f.db, tom, slot)) << static_cast<int>(way);
    EXPECT_FALSE(rowHolds(f.db, newParent, slot)) << static_cast<int>(way);
    EventList kids;
    childrenOf(f.db, tom, kids);
    EXPECT_EQ(std::count(kids.begin(), kids.end(), slot), 0);
  }
}

// After a save that stays open the dialog goes on from what was stored: a
// parent replaced later leaves no phantom entry, and notes saved twice
// free the right chain.
TEST_F(EventEditTest, SecondSaveStartsFromTheFirst) {
  const int kid = f.person("Kid");
  ASSERT_TRUE(openPersonEvent(f.db, f.host, 0, kEventBirth, kid, edit));
  ASSERT_TRUE(takeParent(f.db, f.host, 0, edit, 1, tom));
  ASSERT_TRUE(
      saveEvent(f.db, f.host, 0, edit, {"1930", "", "", "first notes"}, SaveMode::kStayOpen));
  EXPECT_GT(edit.work.notes, 0);
  ASSERT_TRUE(takeParent(f.db, f.host, 0, edit, 1, joe));
  ASSERT_TRUE(saveEvent(f.db, f.host, 0, edit, {"1930", "", "", "second notes"}, SaveMode::kClose));
  EXPECT_FALSE(rowHolds(f.db, tom, edit.refno)) << "no phantom parent";
  EXPECT_TRUE(rowHolds(f.db, joe, edit.refno));
  const EventRecord e = storedEvent(f.db, edit.refno);
  ASSERT_EQ(f.db.readNotes(e.notes), 1);
  EXPECT_STREQ(f.db.NotesText.data(), "second notes");
  ErrorList reports;
  EXPECT_EQ(integrityCheck(f.db, false, reports), 1);
  EXPECT_EQ(reports.count(), 0) << "every note line reachable, none twice";
}

// A person newly named by an event needs a free entry in their row;
// without one the link would be dropped while the event names them.
TEST_F(EventEditTest, FullRowRefusesTheParentWithMessage38) {
  fillRow(f, joe);
  const int kid = f.person("Kid");
  ASSERT_TRUE(openPersonEvent(f.db, f.host, 0, kEventBirth, kid, edit));
  f.host.clear();
  EXPECT_FALSE(takeParent(f.db, f.host, 0, edit, 1, joe));
  EXPECT_EQ(f.host.messageIds(), std::vector<int>{MSG_TOO_MANY_PERSON_EVENTS});
  EXPECT_EQ(edit.work.persons[1], -1);

  // The other parent accepted with Yes is held to the same rule.
  f.marriage(tom, joe, 1920);
  f.host.clear();
  f.host.answer(kIdYes);
  EXPECT_TRUE(takeParent(f.db, f.host, 0, edit, 1, tom));
  EXPECT_EQ(f.host.messageIds(), (std::vector<int>{0, MSG_TOO_MANY_PERSON_EVENTS}));
  EXPECT_EQ(edit.work.persons[1], tom);
  EXPECT_EQ(edit.work.persons[2], -1);

  // And the spouse of a marriage.
  ASSERT_TRUE(openMarriage(f.db, f.host, 0, ann, 0, edit));
  f.host.clear();
  EXPECT_FALSE(takeSpouse(f.db, f.host, 0, edit, joe));
  EXPECT_EQ(f.host.messageIds(), std::vector<int>{MSG_TOO_MANY_PERSON_EVENTS});
  EXPECT_EQ(edit.work.persons[1], -1);
}

TEST_F(EventEditTest, OtherParentIsOfferedOnlyForTheOneKnownSpouse) {
  const int kid = f.person("Kid");
  const int bob = f.person("Brown", "Bob", 'M');
  const int eve = f.person("Brown", "Eve", 'F');
  f.marriage(tom, ann, 1920);  // tom: one marriage
  f.marriage(bob, eve, 1920);  // bob: two marriages
  f.marriage(bob, ann, 1930);
  struct Case {
    int parent;
    int answer;  // 0: no question
    int parent2;
  } const cases[] = {{tom, kIdYes, ann}, {tom, kIdNo, -1}, {bob, 0, -1}};
  for (const Case& c : cases) {
    ASSERT_TRUE(openPersonEvent(f.db, f.host, 0, kEventBirth, kid, edit));
    f.host.clear();
    if (c.answer != 0) f.host.answer(c.answer);
    ASSERT_TRUE(takeParent(f.db, f.host, 0, edit, 1, c.parent));
    EXPECT_EQ(edit.work.persons[2], c.parent2);
    if (c.answer != 0) {
      ASSERT_EQ(f.host.messages.size(), 1u);
      const MessageRequest& q = f.host.lastMessage();
      EXPECT_EQ(q.text, "Is Smith, Ann the other parent?");
      EXPECT_EQ(q.caption, " ");
      EXPECT_EQ(q.icon, MessageIcon::kQuestion);
      EXPECT_EQ(q.buttons, MessageButtons::kYesNo);
    } else {
      EXPECT_TRUE(f.host.messages.empty());
    }
    ASSERT_TRUE(cancelEdit(f.db, edit));
  }
}

TEST_F(EventEditTest, NoOneForParent1MovesParent2Up) {
  const int kid = f.person("Kid");
  ASSERT_TRUE(openPersonEvent(f.db, f.host, 0, kEventBirth, kid, edit));
  ASSERT_TRUE(takeParent(f.db, f.host, 0, edit, 1, tom));
  ASSERT_TRUE(takeParent(f.db, f.host, 0, edit, 2, ann));
  EXPECT_FALSE(takeParent(f.db, f.host, 0, edit, 1, kChosenNothing));
  EXPECT_EQ(edit.work.persons[1], tom);
  ASSERT_TRUE(takeParent(f.db, f.host, 0, edit, 1, kChosenNoOne));
  EXPECT_EQ(edit.work.persons[1], ann);
  EXPECT_EQ(edit.work.persons[2], -1);
  ASSERT_TRUE(takeParent(f.db, f.host, 0, edit, 1, kChosenNoOne));
  EXPECT_EQ(edit.work.persons[1], -1);
}

TEST_F(EventEditTest, ParentRequestsFollowTheOtherSlot) {
  const int kid = f.person("Kid");
  f.marriage(ann, joe, 1921);
  ASSERT_TRUE(openPersonEvent(f.db, f.host, 0, kEventBirth, kid, edit));
  PersonSelectRequest r;
  requestParent(f.db, edit, 1, r);
  EXPECT_EQ(r.subject, kid);
  EXPECT_EQ(r.other, -1);
  EXPECT_EQ(r.scrollTo, -1);
  EXPECT_FALSE(r.allowNoOne);
  EXPECT_TRUE(r.allowCreate);
  EXPECT_EQ(r.excludedSex, 0);
  EXPECT_EQ(r.titleFormat, "Select the parent of %s");
  ASSERT_TRUE(takeParent(f.db, f.host, 0, edit, 2, ann));
  requestParent(f.db, edit, 1, r);
  EXPECT_EQ(r.other, ann);
  EXPECT_EQ(r.scrollTo, joe) << "the spouse of parent 2";
  ASSERT_TRUE(takeParent(f.db, f.host, 0, edit, 1, joe));
  requestParent(f.db, edit, 2, r);
  EXPECT_EQ(r.other, joe);
  EXPECT_EQ(r.scrollTo, ann);
  EXPECT_TRUE(r.allowNoOne);
  EXPECT_EQ(r.excludedSex, 'M') << "parent 1's sex";
}

TEST_F(EventEditTest, SpouseChosenGetsTheOppositeSexWrittenAtOnce) {
  struct Case {
    char ours, theirs;
    char oursAfter, theirsAfter;
  } const cases[] = {
      {'F', 0, 'F', 'M'}, {'M', 0, 'M', 'F'},   {0, 'M', 'F', 'M'},
      {0, 0, 0, 0},       {'F', 'F', 'F', 'F'},
  };
  for (const Case& c : cases) {
    const int us = f.person("Us", "", c.ours);
    const int them = f.person("Them", "", c.theirs);
    ASSERT_TRUE(openMarriage(f.db, f.host, 0, us, 0, edit));
    PersonSelectRequest r;
    requestSpouse(f.db, edit, r);
    EXPECT_EQ(r.excludedSex, c.ours);
    EXPECT_EQ(r.titleFormat, "Select the spouse of %s");
    ASSERT_TRUE(takeSpouse(f.db, f.host, 0, edit, them));
    EXPECT_EQ(stored(f.db, us).sex, c.oursAfter);
    EXPECT_EQ(stored(f.db, them).sex, c.theirsAfter);
    // Written at once: Cancel keeps the sex, not the marriage.
    ASSERT_TRUE(cancelEdit(f.db, edit));
    EXPECT_EQ(stored(f.db, them).sex, c.theirsAfter);
  }
}

// A write that fails stops the sequence: the person's year is not written
// after an event that was not.
TEST_F(EventEditTest, FailedEventWriteStopsBeforeThePerson) {
  ASSERT_TRUE(openPersonEvent(f.db, f.host, 0, kEventDeath, ann, edit));
  f.files.failOn(FaultyFileSystem::Op::kWrite);
  f.host.clear();
  EXPECT_FALSE(saveEvent(f.db, f.host, 0, edit, typed("1980"), SaveMode::kClose));
  EXPECT_EQ(f.host.messageIds(), std::vector<int>{MSG_WRITE_ERROR});
  f.files.heal();
  EXPECT_TRUE(f.db.handleLost());
}

}  // namespace
}  // namespace tav::test
