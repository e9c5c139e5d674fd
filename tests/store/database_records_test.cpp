// Reading, writing, creating and erasing people and events, and the
// person-to-event links that every write keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "resources/messages.h"
#include "store/families.h"
#include "support/family.h"

namespace tav::test {
namespace {

// Counts matches instead of testing for one, so a link written twice shows as 2 and fails the
// checks that expect exactly 1.
int linksOf(Database& db, int person, int event) {
  const auto& row = db.eventsOf(person);
  return static_cast<int>(std::count(row.begin(), row.end(), event));
}

TEST(CreateEvent, TakesTheFirstFreeSlotBelowTheHighest) {
  Family f;
  const int ann = f.person("Smith", "Ann");
  int events[10];
  // The loop variable is a reference, so the refnos land in the array. Ten deaths for ann take
  // slots 1 to 10.
  for (int& e : events) e = f.event(kEventDeath, ann);
  EXPECT_EQ(events[0], 1);  // a new file's first event is 1, never 0
  ASSERT_EQ(f.db.readEvent(4), 1);
  // The event is read, then unlinked, then erased. By the time slot 4 is free, ann's row should no
  // longer name it; otherwise the next event put there would appear linked through the old entry.
  f.db.unlinkEvent(4);
  ASSERT_EQ(f.db.eraseEvent(4), 1);
  // Slot 4 is the one gap below the highest event, 10, so it is filled first. With no gap left,
  // the next event goes to 11. The count follows: 10 less 1 erased plus 2 created is 11.
  EXPECT_EQ(f.db.createEvent(kEventBaptism, ann), 4);
  EXPECT_EQ(f.db.createEvent(kEventBaptism, ann), 11);
  EXPECT_EQ(f.db.usedEvents, 11);
}

TEST(CreateEvent, FullFileShowsMessage39) {
  Family f(50, 100);
  const int p[5] = {f.person("A"), f.person("B"), f.person("C"), f.person("D"), f.person("E")};
  // One person can hold no more than twenty events, so the hundred slots are shared out: i / 20
  // gives p[0] for events 0 to 19 and p[4] for 80 to 99.
  for (int i = 0; i < 100; ++i) ASSERT_GT(f.event(kEventDeath, p[i / 20]), 0);
  EXPECT_EQ(f.db.highestEvent, 100);
  // The sixth person has no events yet, so the refusal below can come from the full file and not
  // from a full row.
  const int q = f.person("F");
  EXPECT_EQ(f.db.createEvent(kEventDeath, q), -1);
  EXPECT_EQ(f.host.messageIds(), std::vector<int>{MSG_NO_FREE_EVENTS});
  EXPECT_EQ(f.db.usedEvents, 100);
}

TEST(CreateEvent, PersonWithTwentyEventsCannotBeThePrincipal) {
  Family f;
  const int ann = f.person("Smith", "Ann");
  for (int i = 0; i < 20; ++i) ASSERT_GT(f.event(kEventDeath, ann), 0);
  // The snapshot is taken after the twentieth event. Comparing it with the file after the refused
  // call shows that the refusal comes before anything is written.
  const std::string before = fileBytes(f.path());
  EXPECT_EQ(f.db.createEvent(kEventBirth, ann), -1);
  EXPECT_EQ(f.host.messageIds(), std::vector<int>{MSG_TOO_MANY_PERSON_EVENTS});
  // A refused event leaves a blank record in the buffer, so a caller that goes on to look at it
  // finds neither a type nor a principal.
  EXPECT_EQ(f.db.EventBuffer.type, 0);
  EXPECT_EQ(f.db.EventBuffer.persons[0], 0);
  EXPECT_TRUE(fileBytes(f.path()) == before);
  EXPECT_EQ(f.db.usedEvents, 20);
}

TEST(CreateEvent, NeverOverwritesASlotInUseAboveTheHighest) {
  Family f;
  const int ann = f.person("Smith", "Ann");
  f.event(kEventBirth, ann);
  f.event(kEventDeath, ann);
  // The header on disk is behind: it claims only event 1 is in use.
  f.db.closeDatabase();
  // The poke comes after closing, so that closing cannot put the true header back over it, and
  // before reopening, so that the stale value is the one read.
  poke<std::int16_t>(f.path(), 120, 1);
  f.reopen();
  // Drops whatever was shown up to here, so that the list checked below is createEvent's alone.
  f.host.clear();
  // Going by the header, the next slot is 2, which still holds the death. The slot itself has to
  // be looked at before it is written; the header's number is not enough.
  EXPECT_EQ(f.db.createEvent(kEventBaptism, ann), -1);
  EXPECT_EQ(f.host.messageIds(), std::vector<int>{MSG_INCONSISTENT});
  ASSERT_EQ(f.db.readEvent(2), 1);
  EXPECT_EQ(f.db.EventBuffer.type, kEventDeath);
}

TEST(WritePerson, HighestPersonRisesAndFallsByOne) {
  Family f;
  const int a = f.person("A"), b = f.person("B"), c = f.person("C");
  EXPECT_EQ(f.db.highestPerson, c);
  // The middle slot is freed first. Slot 3 is still in use above it, so the highest person stays
  // at 3.
  f.db.erasePerson(b);
  EXPECT_EQ(f.db.highestPerson, c);
  f.db.erasePerson(c);
  EXPECT_EQ(f.db.highestPerson, b);  // by exactly one, though slot 2 is free too
  // Three people were created and two erased, so the count is 1 while the highest slot is 2. The
  // two numbers differ as soon as there is a gap.
  EXPECT_EQ(f.db.usedPeople, 1);
  EXPECT_FALSE(f.db.personFree(a));
  EXPECT_TRUE(f.db.personFree(b));
}

TEST(WritePerson, HighestIsTakenFromTheRefnoNotTheBuffer) {
  Family f;
  f.person("A");
  std::memset(&f.db.PersonBuffer, 0, sizeof f.db.PersonBuffer);
  f.db.PersonBuffer.refno = 32000;  // a lie in the record
  std::strcpy(f.db.PersonBuffer.surname, "B");
  // Slot 7 is written while slot 1 is the highest in use, so the highest jumps over the unused
  // slots between them. It takes the argument, 7, and not the 32000 in the buffer.
  ASSERT_EQ(f.db.writePerson(7, false), 1);
  EXPECT_EQ(f.db.highestPerson, 7);
}

// A damaged slot whose text fields hold no NUL: each reads cut to its field.
TEST(ReadPerson, TextFieldsEndInsideTheirFields) {
  Family f;
  const int ann = f.person("Smith", "Ann");
  f.damage([&](const std::string& path) {
    // The run of X covers both fields from end to end, so neither has a NUL of its own. This
    // relies on the forenames following the surname directly in the record.
    const std::string full(sizeof(PersonRecord::surname) + sizeof(PersonRecord::forenames), 'X');
    pokeBytes(path, personOffset(ann) + offsetof(PersonRecord, surname), full.data(), full.size());
  });
  ASSERT_EQ(f.db.readPerson(ann), 1);
  // The last byte of each field is given up to the NUL, so the surname stops at 31 letters instead
  // of running on into the forenames.
  EXPECT_EQ(std::string(f.db.PersonBuffer.surname), std::string(31, 'X'));
  EXPECT_EQ(std::string(f.db.PersonBuffer.forenames), std::string(63, 'X'));
}

TEST(WritePerson, RefnosOutsideTheFileAreRefused) {
  // The person flag chooses between writePerson and writeEvent. A default file has 50 person slots
  // and 100 event slots, so 51 and 101 are the first refnos past the end, and 0 is the last one
  // before the start.
  struct Case {
    const char* name;
    bool person;
    int refno;
    MessageId message;
  } const cases[] = {
      {"person 0", true, 0, MSG_SEEK_ERROR},
      {"person above the slots", true, 51, MSG_SEEK_ERROR},
      {"event 0", false, 0, MSG_SEEK_ERROR},
      {"event above the slots", false, 101, MSG_SEEK_ERROR},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new file and host for each case keep the messages of one case out of the list checked by
    // the next.
    Family f;
    const std::string before = fileBytes(f.path());
    EXPECT_EQ(c.person ? f.db.writePerson(c.refno, false) : f.db.writeEvent(c.refno, false), 0);
    EXPECT_EQ(f.host.messageIds(), std::vector<int>{c.message});
    EXPECT_TRUE(fileBytes(f.path()) == before);
  }
  Family f;
  // Failed reads report that the record could not be located, where failed writes report a seek
  // error. One message comes from each call, in call order.
  EXPECT_EQ(f.db.readPerson(-3), 0);
  EXPECT_EQ(f.db.readEvent(32767), 0);
  EXPECT_EQ(f.host.messageIds(), (std::vector<int>{MSG_LOCATE_PERSON, MSG_LOCATE_EVENT}));
}

TEST(ErasePerson, ParentOneOfABirthLeavesTheOtherParentAsParentOne) {
  Family f;
  const int mum = f.person("Smith", "Ann"), dad = f.person("Jones", "Bob");
  // Place 0 of a birth holds the child and places 1 and 2 the parents, so mum is in place 1 and
  // dad in place 2.
  const int kid = f.person("Jones", "Tom").parents(mum, dad);
  const int birth = birthEventOf(f.db, kid);
  f.db.erasePerson(mum);
  ASSERT_EQ(f.db.readEvent(birth), 1);
  EXPECT_EQ(f.db.EventBuffer.persons[0], kid);
  // Dad moves down from place 2 to place 1 and place 2 becomes 0, so the birth is not left with a
  // gap in front of its remaining parent.
  EXPECT_EQ(f.db.EventBuffer.persons[1], dad);
  EXPECT_EQ(f.db.EventBuffer.persons[2], 0);
  // Moving to another place must neither drop dad's link nor add a second one, hence exactly 1.
  EXPECT_EQ(linksOf(f.db, dad, birth), 1);
  EXPECT_EQ(linksOf(f.db, mum, birth), 0);
}

TEST(ErasePerson, EventsThatBelongToThePersonAloneGo) {
  Family f;
  const int ann = f.person("Smith", "Ann").born(1900).died(1970);
  const int bob = f.person("Jones", "Bob");
  const int lone = f.marriage(ann, -1, 1920);     // no second spouse
  const int shared = f.marriage(bob, ann, 1930);  // ann is spouse 2
  // The notes give the erasure something more to clean up: the lone marriage's lines must go to
  // the free list along with its slot.
  f.setNotes('E', lone, "married abroad");
  const int usedEvents = f.db.usedEvents;
  f.db.erasePerson(ann);
  EXPECT_TRUE(f.db.eventFree(lone));
  EXPECT_TRUE(f.db.eventFree(1));  // birth
  // The three that go are the birth, the death and the marriage without a second spouse. The
  // shared marriage stays because bob is its principal.
  EXPECT_EQ(f.db.usedEvents, usedEvents - 3);
  ASSERT_EQ(f.db.readEvent(shared), 1);
  EXPECT_EQ(f.db.EventBuffer.persons[0], bob);
  // An empty place may hold 0 or a negative number, so the check accepts both.
  EXPECT_LE(f.db.EventBuffer.persons[1], 0);
  EXPECT_TRUE(std::all_of(f.db.eventsOf(ann).begin(), f.db.eventsOf(ann).end(),
                          [](Refno e) { return e <= 0; }));
  EXPECT_NE(f.db.header.freeNoteFirst, -1);  // the lone marriage's notes were freed
}

TEST(RelinkEvent, SwappedParentsKeepTheirLinks) {
  Family f;
  const int a = f.person("A"), b = f.person("B"), c = f.person("C");
  const int kid = f.person("K").parents(a, b);
  const int birth = birthEventOf(f.db, kid);
  // birthEventOf leaves the birth it found in EventBuffer. The copy is edited apart from the
  // buffer, which later calls may overwrite.
  EventRecord e = f.db.EventBuffer;
  // The earlier people must be saved before the record is edited, since relinkEvent works out
  // which links to drop and add from the old and new places.
  const Refno old[3] = {e.persons[0], e.persons[1], e.persons[2]};
  e.persons[1] = static_cast<Refno>(b);
  e.persons[2] = static_cast<Refno>(a);
  f.db.relinkEvent(birth, e, old);
  // The parents changed places but are the same two people, so a removal for the old place must
  // not undo the link that the new place needs.
  EXPECT_EQ(linksOf(f.db, a, birth), 1);
  EXPECT_EQ(linksOf(f.db, b, birth), 1);
  // The second call needs the places as the first call left them. Passing the array saved at the
  // start would describe a state that is already gone.
  const Refno swapped[3] = {e.persons[0], e.persons[1], e.persons[2]};
  e.persons[2] = static_cast<Refno>(c);
  f.db.relinkEvent(birth, e, swapped);
  EXPECT_EQ(linksOf(f.db, a, birth), 0);
  EXPECT_EQ(linksOf(f.db, c, birth), 1);
  EXPECT_EQ(f.db.eventsOf(a).back(), -1);  // removal shifts and pads with -1
}

// The rows hold slot numbers; the record's own refno field may be damaged.
TEST(RelinkEvent, LinksTheSlotWhateverTheRefnoFieldSays) {
  // The values are one above the file's 100 events, zero, a negative one, and 3, which is a
  // possible slot but not that of this birth, the first event in the file.
  for (const Refno field : {Refno{2000}, Refno{0}, Refno{-7}, Refno{3}}) {
    SCOPED_TRACE(field);
    Family f;
    const int a = f.person("A"), b = f.person("B"), c = f.person("C");
    const int kid = f.person("K").parents(a, b);
    const int birth = birthEventOf(f.db, kid);
    EventRecord e = f.db.EventBuffer;
    e.refno = field;
    const Refno old[3] = {e.persons[0], e.persons[1], e.persons[2]};
    e.persons[2] = static_cast<Refno>(c);
    f.db.relinkEvent(birth, e, old);
    EXPECT_EQ(linksOf(f.db, b, birth), 0);
    EXPECT_EQ(linksOf(f.db, c, birth), 1);
    for (int p : {a, b, c, kid}) {
      // Catches a row that took 2000 from the record. The value 3 would pass here, but the counts
      // above find it, because they look for the birth's real slot.
      for (Refno v : f.db.eventsOf(p)) EXPECT_LE(v, f.db.maxEvents);
    }

    // Puts the record with the bad refno in the buffer, so that unlinkEvent too has to go by its
    // argument. Person b is left out of the check below because relinking already removed that
    // link.
    f.db.EventBuffer = e;
    f.db.unlinkEvent(birth);
    for (int p : {a, c, kid}) EXPECT_EQ(linksOf(f.db, p, birth), 0);
  }
}

TEST(RelinkEvent, APersonLeavingOnePlaceKeepsTheLinkOfAnother) {
  Family f;
  const int x = f.person("X"), w = f.person("W"), h = f.person("H");
  // x is both principal and first parent, yet a row is expected to name the event once, however
  // many places the person fills.
  const int birth = f.event(kEventBirth, x, x, w);  // their own parent, as a bad import says
  ASSERT_EQ(f.db.readEvent(birth), 1);
  EventRecord e = f.db.EventBuffer;
  const Refno old[3] = {e.persons[0], e.persons[1], e.persons[2]};
  // x leaves place 1 but remains in place 0. Dropping the link just because one old place changed
  // would cut x off from their own birth.
  e.persons[1] = static_cast<Refno>(h);
  f.db.relinkEvent(birth, e, old);
  EXPECT_EQ(linksOf(f.db, x, birth), 1);
  EXPECT_EQ(linksOf(f.db, h, birth), 1);
  EXPECT_EQ(linksOf(f.db, w, birth), 1);
  EXPECT_EQ(birthEventOf(f.db, x), birth);
}

TEST(RelinkEvent, SlotOutsideTheFileLinksNothing) {
  Family f;
  const int a = f.person("A"), b = f.person("B");
  const int kid = f.person("K").parents(a, 0);
  const int birth = birthEventOf(f.db, kid);
  EventRecord e = f.db.EventBuffer;
  const Refno old[3] = {e.persons[0], e.persons[1], e.persons[2]};
  e.persons[1] = static_cast<Refno>(b);
  // The slots tried are zero, a negative one and the first above the file's highest possible
  // event, 101 here.
  for (int slot : {0, -1, f.db.maxEvents + 1}) {
    // On a valid slot these arguments would move the link from a to b. Unchanged rows therefore
    // show that the slot is refused before any row is touched.
    f.db.relinkEvent(slot, e, old);
    f.db.unlinkEvent(slot);
  }
  EXPECT_EQ(linksOf(f.db, a, birth), 1);
  EXPECT_EQ(linksOf(f.db, kid, birth), 1);
  EXPECT_TRUE(std::all_of(f.db.eventsOf(b).begin(), f.db.eventsOf(b).end(),
                          [](Refno v) { return v <= 0; }));
}

TEST(BuildTables, BirthWithOnlyASecondParentKeepsItsLinkAfterReopening) {
  Family f;
  const int mum = f.person("Smith", "Ann");
  // Place 1 is left empty and mum is in place 2.
  const int kid = f.person("Smith", "Tom").parents(0, mum);
  // Reopening builds the rows anew from the records on disk. An empty first parent must not end
  // the search through a birth's places, or mum would lose her child here.
  f.reopen();
  EventList children;
  childrenOf(f.db, mum, children);
  ASSERT_GT(children[0], 0);
  ASSERT_EQ(f.db.readEvent(children[0]), 1);
  EXPECT_EQ(f.db.EventBuffer.persons[0], kid);
}

TEST(EventIsEmpty, OnlyTypeAndPrincipalRecorded) {
  Family f;
  const int ann = f.person("Smith", "Ann");
  // createEvent leaves the new record in EventBuffer, which is what eventIsEmpty looks at.
  ASSERT_GT(f.db.createEvent(kEventBirth, ann), 0);
  EXPECT_EQ(f.db.eventIsEmpty(), 1);
  // Each row sets a single field of a newly created event, and that alone has to make it count as
  // not empty.
  struct Change {
    const char* name;
    void (*apply)(EventRecord&);
  } const changes[] = {
      {"day", [](EventRecord& e) { e.day = 1; }},
      {"year", [](EventRecord& e) { e.year = 1900; }},
      {"parent 2", [](EventRecord& e) { e.persons[2] = 3; }},
      {"place", [](EventRecord& e) { e.place[0] = 'X'; }},
      {"notes", [](EventRecord& e) { e.notes = 400000; }},
  };
  const EventRecord blank = f.db.EventBuffer;
  for (const Change& c : changes) {
    // Starting again from the blank record keeps earlier changes from adding up, so a failure
    // points to the one field named.
    f.db.EventBuffer = blank;
    c.apply(f.db.EventBuffer);
    EXPECT_EQ(f.db.eventIsEmpty(), 0) << c.name;
  }
}

// The header on disk always describes the slots in use, so a program that
// is killed before it closes the file loses nothing.
TEST(AbandonedDatabase, EverythingWrittenIsFoundAndNothingIsOverwritten) {
  TempDir dir;
  const std::string path = dir.file("KILLED.KVB");
  RecordingHost host;
  const int ann = 1, bob = 2;
  {
    Family f;  // only for its builder; the file lives in `dir`
    // The file is closed before it is copied, so the copy starts as a complete empty file. The
    // copy lives in a directory that outlasts this block.
    f.db.closeDatabase();
    std::filesystem::copy_file(f.path(), path);
  }
  {
    Database db(host);
    db.path = path;
    ASSERT_EQ(db.openFile(0), 1);
    std::strcpy(db.PersonBuffer.surname, "Smith");
    db.PersonBuffer.refno = 1;
    ASSERT_EQ(db.writePerson(1, false), 1);
    // writePerson leaves the count of people to its caller: two writes and two adjustments of 1
    // give the 2 expected after reopening. createEvent needs no such call, as its own count of 1
    // shows.
    db.adjustUsedPeople(1);
    std::strcpy(db.PersonBuffer.surname, "Jones");
    db.PersonBuffer.refno = 2;
    std::strcpy(db.NotesText.data(), "first line\r\nsecond line");
    ASSERT_EQ(db.writePerson(2, true), 1);
    db.adjustUsedPeople(1);
    ASSERT_EQ(db.createEvent(kEventMarriage, ann), 1);
    // ... and the program dies here: no closeDatabase.
  }
  Database db(host);
  db.path = path;
  ASSERT_EQ(db.openFile(0), 1);
  EXPECT_EQ(db.usedPeople, 2);
  EXPECT_EQ(db.usedEvents, 1);
  EXPECT_FALSE(db.personFree(ann));
  EXPECT_FALSE(db.personFree(bob));
  EXPECT_FALSE(db.eventFree(1));
  // New records go into new slots and new note lines.
  EXPECT_EQ(db.createEvent(kEventBirth, bob), 2);
  ASSERT_EQ(db.readPerson(bob), 1);
  // Taken out of the buffer now, because the buffer is about to be reused for person 3.
  const std::int32_t bobNotes = db.PersonBuffer.notes;
  std::strcpy(db.PersonBuffer.surname, "Brown");
  db.PersonBuffer.refno = 3;
  // The buffer still holds bob's record. Without this reset, slot 3 would start out naming bob's
  // chain of notes as its own.
  db.PersonBuffer.notes = -1;
  std::strcpy(db.NotesText.data(), "another");
  ASSERT_EQ(db.writePerson(3, true), 1);
  EXPECT_NE(db.PersonBuffer.notes, bobNotes);
  ASSERT_EQ(db.readNotes(bobNotes), 1);
  EXPECT_STREQ(db.NotesText.data(), "first line\r\nsecond line");
  ASSERT_EQ(db.readPerson(ann), 1);
  EXPECT_STREQ(db.PersonBuffer.surname, "Smith");
  db.closeDatabase();
  // Both databases report to the same host, so this covers the abandoned session as well as the
  // one that followed it.
  EXPECT_TRUE(host.messages.empty());
}

}  // namespace
}  // namespace tav::test
