/*
 * Damages a sound family's file byte by byte, runs the integrity check with or without correcting,
 * and compares its reports and the bytes it leaves behind. Most cases start from the same
 * household, whose fixed refnos and note line numbers the expected lines rely on. Without
 * correcting, the file must stay as it was; with correcting, the file is usually reopened and
 * checked again, so that what counts is the stored result. The first part covers slots, the
 * header's counts and the question put to the user, the second note chains and the free list, and
 * the last tests a full report list, a failed read and the clock cursor.
 */
#include "check/integrity_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "check/check_helpers.h"
#include "check/file_poke.h"
#include "resources/show_message.h"
#include "support/family.h"

namespace tav::test {
namespace {

using Lines = std::vector<std::string>;

// Expects the check to reach its end, whatever it finds; a return of 0 is left to the test of a
// failed read.
Lines check(Family& f, bool correcting) {
  auto reports = std::make_unique<ErrorList>();
  EXPECT_EQ(integrityCheck(f.db, correcting, *reports), 1);
  return reportLines(*reports);
}

// Offset of the k-th note line (from 0) of the family's file.
std::int32_t lineAt(const Family& f, int k) {
  // Note lines follow the person and event slots and all have the same size, so line k lies k
  // sizes past the start of the area.
  return noteAreaStart(f.people(), f.events()) + k * kNoteLineSize;
}

// Three people, a marriage and a birth with years copied, notes on the
// first person and on the marriage.
struct Household {
  explicit Household(Family& f) {
    ann = f.person("Smith", "Ann", 'F').born(1900).died(1970).notes("Ann's first line\r\nsecond");
    bob = f.person("Jones", "Bob", 'M');
    tom = f.person("Jones", "Tom", 'M').born(1925).parents(bob, ann);
    wedding = f.marriage(bob, ann, 1924);
    f.setNotes('E', wedding, "At St Mary's");
    annBirth = 1;
  }
  int ann, bob, tom, wedding, annBirth;
};

TEST(IntegrityCheck, SoundFileReportsNothingAndStaysUnchanged) {
  Family f;
  Household h(f);
  // Stores everything first, so that the bytes compared are those of a settled file.
  f.reopen();
  const std::string before = fileBytes(f.path());
  EXPECT_EQ(check(f, true), Lines{});
  // Closed before the comparison, so that a write held back until then would show as well.
  f.db.closeDatabase();
  EXPECT_EQ(fileBytes(f.path()), before);
}

// A way to damage the household's file and the lines expected from three runs: a plain check, a
// correcting one and a plain one after a reopen. Where afterRepair repeats the reports, the check
// can name the damage but has no right value to put in its place.
struct DamageCase {
  const char* name;
  std::function<void(Family&, const Household&, const std::string&)> damage;
  Lines reports;
  Lines afterRepair;  // what a second check finds once the first corrected
  std::optional<Lines> whileCorrecting = std::nullopt;  // when correcting finds more
};

// Each case damages a sound file by writing bytes into it; the check finds
// the damage, and after correcting a second check finds what is left.
TEST(IntegrityCheck, FindsAndRepairsDamagedSlots) {
  const DamageCase cases[] = {
      {"unknown sex code",
       [](Family&, const Household& h, const std::string& p) {
         // Nothing tells which sex was meant, so the code is reported again after the repair.
         poke<char>(p, personField(h.bob, offsetof(PersonRecord, sex)), 'X');
       },
       {"Person 2 has incorrect value for the sex code"},
       {"Person 2 has incorrect value for the sex code"}},
      {"person after the last recorded person",
       [](Family&, const Household&, const std::string& p) {
         // Persons 2 and 3 now lie above the header's highest refno. Correcting raises the value
         // and leaves the people alone.
         poke<std::int16_t>(p, headerField(offsetof(FileHeader, highestPerson)), 1);
       },
       {"Person 2 is after the last recorded person", "Person 3 is after the last recorded person"},
       {}},
      {"forenames without a surname",
       [](Family&, const Household& h, const std::string& p) {
         // A zero first byte empties the surname, and the slot then counts as blank. Tom's birth
         // and the wedding, events 3 and 4, still name Bob, and the stored count of three people
         // is one too high. The repair mends the count alone.
         poke<char>(p, personField(h.bob, offsetof(PersonRecord, surname)), 0);
       },
       {"Person 2 has data but no surname", "Event 3 specifies a blank person entry",
        "Event 4 specifies a blank person entry", "The count of used people slots was wrong"},
       {"Person 2 has data but no surname", "Event 3 specifies a blank person entry",
        "Event 4 specifies a blank person entry"}},
      {"event type code",
       [](Family& f, const Household& h, const std::string& p) {
         poke<char>(p, eventField(f, h.wedding, offsetof(EventRecord, type)), 'Q');
       },
       {"Event 4 has incorrect value for the type code"},
       {"Event 4 has incorrect value for the type code"}},
      {"event after the last recorded event",
       [](Family&, const Household&, const std::string& p) {
         poke<std::int16_t>(p, headerField(offsetof(FileHeader, highestEvent)), 2);
       },
       {"Event 3 is after the last recorded event", "Event 4 is after the last recorded event"},
       {}},
      {"data but no event type",
       [](Family& f, const Household& h, const std::string& p) {
         poke<char>(p, eventField(f, h.wedding, offsetof(EventRecord, type)), 0);
       },
       {"Event 4 has data but no event type", "The count of used event slots was wrong"},
       {"Event 4 has data but no event type"},
       // Its notes link cleared, the event's note line is left unlinked.
       Lines{"Event 4 has data but no event type", "The count of used event slots was wrong",
             "Unlinked note lines found"}},
      {"no associated people and a hole in the list",
       [](Family& f, const Household& h, const std::string& p) {
         // Clears the principal but leaves the partner behind it, which gives both the missing
         // person and the hole.
         poke<Refno>(p, eventField(f, h.wedding, offsetof(EventRecord, persons)), 0);
       },
       {"Event 4 has no associated people", "Event 4 has a corrupt person list"},
       {"Event 4 has no associated people", "Event 4 has a corrupt person list"}},
      {"invalid person and too many people",
       [](Family& f, const Household& h, const std::string& p) {
         // Four bytes in is the third entry, which a couple leaves empty. Filling it makes one
         // person too many, and 999 is beyond the 50 person slots.
         poke<Refno>(p, eventField(f, h.wedding, offsetof(EventRecord, persons) + 4), 999);
       },
       {"Event 4 is an event with too many people", "Event 4 specifies an invalid person entry"},
       {"Event 4 is an event with too many people", "Event 4 specifies an invalid person entry"}},
      {"a birth year copy that differs from the birth",
       [](Family&, const Household& h, const std::string& p) {
         // The events still say 1925 and 1970, and the copies in the person slots are corrected to
         // match them. Ann is reported first, although damaged second, because her death is event
         // 2 and Tom's birth event 3.
         poke<std::int16_t>(p, personField(h.tom, offsetof(PersonRecord, birthYear)), 1926);
         poke<std::int16_t>(p, personField(h.ann, offsetof(PersonRecord, deathYear)), 1971);
       },
       {"Person 1 has inconsistent death year, it will be corrected",
        "Person 3 has inconsistent birth year, it will be corrected"},
       {}},
      {"year copies without events",
       [](Family&, const Household& h, const std::string& p) {
         // Bob has no birth or death event, so both copies should be empty; the repair clears
         // them.
         poke<std::int16_t>(p, personField(h.bob, offsetof(PersonRecord, birthYear)), 1899);
         poke<std::int16_t>(p, personField(h.bob, offsetof(PersonRecord, deathYear)), 1950);
       },
       {"Person 2 has inconsistent birth year, it will be corrected",
        "Person 2 has inconsistent death year, it will be corrected"},
       {}},
      {"counts of used slots",
       [](Family&, const Household&, const std::string& p) {
         // The household has three people and four events, so one count is too high and the other
         // too low.
         poke<std::int16_t>(p, headerField(offsetof(FileHeader, usedPeople)), 7);
         poke<std::int16_t>(p, headerField(offsetof(FileHeader, usedEvents)), 1);
       },
       {"The count of used people slots was wrong", "The count of used event slots was wrong"},
       {}},
  };
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.name);
    Family f;
    Household h(f);
    damageFile(f, [&](const std::string& path) { c.damage(f, h, path); });
    const std::string damaged = fileBytes(f.path());
    // The plain check must come first, while the damage is still there for the correcting one to
    // find.
    EXPECT_EQ(check(f, false), c.reports);
    EXPECT_EQ(fileBytes(f.path()), damaged) << "a check without correcting changed the file";
    // Uses the separate list where a case gives one, otherwise the same lines as the plain check.
    EXPECT_EQ(check(f, true), c.whileCorrecting.value_or(c.reports));
    // Makes the last check work from what the repair stored in the file.
    f.reopen();
    EXPECT_EQ(check(f, false), c.afterRepair);
  }
}

// A slot that lost its surname loses its notes link when corrected; its
// lines are then found unlinked and freed.
TEST(IntegrityCheck, SlotWithoutSurnameGivesUpItsNotes) {
  Family f;
  const int zed = f.person("Zed", "Zoe", 'F').notes("one\r\ntwo");
  damageFile(f, [&](const std::string& p) {
    poke<char>(p, personField(zed, offsetof(PersonRecord, surname)), 0);
  });
  const Lines found{"Person 1 has data but no surname", "The count of used people slots was wrong"};
  // The slot still holds its notes link here, so the two lines have an owner and are not reported.
  EXPECT_EQ(check(f, false), found);
  EXPECT_EQ(check(f, true), (Lines{"Person 1 has data but no surname",
                                   "The count of used people slots was wrong",
                                   "Unlinked note lines found"}));
  f.reopen();
  EXPECT_EQ(peek<std::int32_t>(f.path(), personField(zed, offsetof(PersonRecord, notes))), 0);
  EXPECT_EQ(f.db.header.freeNoteFirst, lineAt(f, 0));
  EXPECT_EQ(f.db.header.freeNoteLast, lineAt(f, 1));
  EXPECT_EQ(f.db.usedPeople, 0);
  // The forenames are still there without a surname, so this one report remains.
  EXPECT_EQ(check(f, false), Lines{"Person 1 has data but no surname"});
}

// A slot whose refno field is wrong still holds a real record: it keeps
// counting, so no correction lowers the highest refno below it.
TEST(IntegrityCheck, RefnoMismatchKeepsTheSlotInUseAndRepairsItsNumber) {
  Family f;
  Household h(f);
  damageFile(f, [&](const std::string& p) {
    // The slots of person 3 and event 4 now claim to be number 9 and number 1.
    poke<Refno>(p, personField(h.tom, offsetof(PersonRecord, refno)), 9);
    poke<Refno>(p, eventField(f, h.wedding, offsetof(EventRecord, refno)), 1);
  });
  EXPECT_EQ(check(f, true),
            (Lines{"Person 3 has reference number mismatch", "Event 4 has reference number mismatch"}));
  EXPECT_EQ(f.db.highestPerson, 3);
  EXPECT_EQ(f.db.highestEvent, 4);
  EXPECT_EQ(f.db.usedPeople, 3);
  f.reopen();
  // The slot's position is what counts: the stored numbers go back to 3 and 4.
  EXPECT_EQ(peek<Refno>(f.path(), personField(h.tom, offsetof(PersonRecord, refno))), 3);
  EXPECT_EQ(peek<Refno>(f.path(), eventField(f, h.wedding, offsetof(EventRecord, refno))), 4);
  EXPECT_EQ(check(f, false), Lines{});
}

// Raising the highest refnos makes the hidden slots visible at once, so
// that they are neither hidden nor handed out again.
TEST(IntegrityCheck, RebuildsTheTablesWhenHighestRefnosChange) {
  Family f;
  Household h(f);
  damageFile(f, [](const std::string& p) {
    poke<std::int16_t>(p, headerField(offsetof(FileHeader, highestEvent)), 1);
  });
  // With the highest refno at 1 the wedding, event 4, looks free, and a new event could be written
  // over it.
  ASSERT_TRUE(f.db.eventFree(h.wedding));
  check(f, true);
  EXPECT_FALSE(f.db.eventFree(h.wedding));
  // Stands for the next piece of editing in the same session, with no reopen in between: the new
  // event must land after the wedding.
  const int created = f.db.createEvent(kEventDeath, h.bob);
  EXPECT_GT(created, h.wedding);
}

TEST(IntegrityCheck, AsksBeforeCorrectingAndLeavesTheFileAloneOnNo) {
  Family f;
  Household h(f);
  damageFile(f, [](const std::string& p) {
    poke<std::int16_t>(p, headerField(offsetof(FileHeader, usedPeople)), 7);
  });
  const std::string damaged = fileBytes(f.path());
  auto reports = std::make_unique<ErrorList>();
  // No answer has been set, and the host then does not say yes, so the check reports without
  // correcting.
  ASSERT_EQ(askAndCheckIntegrity(f.db, *reports), 1);
  ASSERT_EQ(f.host.messages.size(), 1u);
  const MessageRequest& asked = f.host.messages[0];
  EXPECT_EQ(asked.text, "Do you want Taviolin to try to correct any errors found?");
  EXPECT_EQ(asked.caption, programTitle());
  EXPECT_EQ(asked.buttons, MessageButtons::kYesNo);
  EXPECT_EQ(asked.icon, MessageIcon::kQuestion);
  EXPECT_EQ(reportLines(*reports), Lines{"The count of used people slots was wrong"});
  f.db.closeDatabase();
  // The count is still wrong in the file although it was reported.
  EXPECT_EQ(fileBytes(f.path()), damaged);

  // openFile works on the path in the database, so it is set again after the close.
  f.db.path = f.path();
  ASSERT_EQ(f.db.openFile(0), 1);
  f.host.answer(kIdYes);
  reports->clear();
  ASSERT_EQ(askAndCheckIntegrity(f.db, *reports), 1);
  f.reopen();
  // After a yes the stored 7 has been replaced by the number of people found.
  EXPECT_EQ(f.db.usedPeople, 3);
}

// --- Notes ---

TEST(IntegrityCheck, FindsAndRepairsBrokenNoteChains) {
  const DamageCase cases[] = {
      {"a notes link into the person slots",
       [](Family&, const Household& h, const std::string& p) {
         // The offset of a person slot lies before the note area. Bob has no notes of his own, so
         // the repair can simply drop the link.
         poke<std::int32_t>(p, personField(h.bob, offsetof(PersonRecord, notes)), personOffset(1));
       },
       {"Person 2 has missing lines of notes"},
       {}},
      {"a notes link past the end of the file",
       [](Family& f, const Household& h, const std::string& p) {
         poke<std::int32_t>(p, eventField(f, h.tom, offsetof(EventRecord, notes)), lineAt(f, 50));
       },
       {"Event 3 has missing lines of notes"},
       {}},
      {"a link off the step of the note area",
       [](Family&, const Household& h, const std::string& p) {
         poke<std::int32_t>(p, personField(h.bob, offsetof(PersonRecord, notes)),
                            noteAreaStart(50, 100) + 5);
       },
       {"Person 2 has missing lines of notes"},
       {}},
      {"a chain whose second line points nowhere",
       [](Family& f, const Household&, const std::string& p) {
         poke<std::int32_t>(p, lineAt(f, 1) + offsetof(NoteLine, next), lineAt(f, 90));
       },
       {"Person 1 has missing lines of notes"},
       {}},
      {"a chain that loops",
       [](Family& f, const Household&, const std::string& p) {
         // Each line can be read, but following them would never end. A loop is reported as
         // unreadable, a link to no line at all as missing.
         poke<std::int32_t>(p, lineAt(f, 1) + offsetof(NoteLine, next), lineAt(f, 0));
       },
       {"Person 1 has unreadable lines of notes"},
       {}},
      {"a line with an owner that never was",
       [](Family& f, const Household&, const std::string& p) {
         // Owner 4000 does not exist, so no chain leads to this line.
         NoteLine stray{};
         stray.owner = 4000;
         stray.ownerKind = 'P';
         stray.next = -1;
         pokeBytes(p, lineAt(f, 3), &stray, sizeof stray);
         poke<std::int32_t>(p, headerField(offsetof(FileHeader, notesEnd)), lineAt(f, 3));
       },
       {"Unlinked note lines found"},
       {}},
      {"lines whose owner lost its notes",
       [](Family&, const Household& h, const std::string& p) {
         poke<std::int32_t>(p, personField(h.ann, offsetof(PersonRecord, notes)), -1);
       },
       {"Unlinked note lines found"},
       {}},
      {"an unused line with an owner kind",
       [](Family& f, const Household&, const std::string& p) {
         // Owner 0 marks the line as unused, and an unused line should have no owner kind. Two
         // such lines are written, yet the report comes once.
         NoteLine odd{};
         odd.ownerKind = 'Z';
         odd.next = -1;
         pokeBytes(p, lineAt(f, 3), &odd, sizeof odd);
         pokeBytes(p, lineAt(f, 4), &odd, sizeof odd);
         poke<std::int32_t>(p, headerField(offsetof(FileHeader, notesEnd)), lineAt(f, 4));
       },
       {"Corrupt unused note lines found"},
       {}},
      {"the last note line past the end of the file",
       [](Family& f, const Household&, const std::string& p) {
         poke<std::int32_t>(p, headerField(offsetof(FileHeader, notesEnd)), lineAt(f, 9));
       },
       {"The pointer to the last note line was incorrect"},
       {}},
  };
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.name);
    Family f;
    Household h(f);
    damageFile(f, [&](const std::string& path) { c.damage(f, h, path); });
    const std::string damaged = fileBytes(f.path());
    EXPECT_EQ(check(f, false), c.reports);
    EXPECT_EQ(fileBytes(f.path()), damaged);
    EXPECT_EQ(check(f, true), c.reports);
    f.reopen();
    EXPECT_EQ(check(f, false), c.afterRepair);
    // What is left of the notes can still be read and written.
    ASSERT_EQ(f.db.readPerson(h.ann), 1);
    // Where the repair dropped Ann's link altogether there is nothing to read.
    if (f.db.PersonBuffer.notes > 0) {
      EXPECT_EQ(f.db.readNotes(f.db.PersonBuffer.notes), 1);
    }
    // Writing draws on the repaired free list and end pointer; a bad one would show as a message
    // here.
    f.setNotes('P', h.bob, "written after the repair");
    EXPECT_TRUE(f.host.messages.empty()) << f.host.lastMessage().text;
  }
}

// The notes of a person after a repair, as the person dialog would show them.
std::string notesOf(Family& f, int person) {
  // Gives an empty text for a person who cannot be read or has no link, so a case can compare lost
  // notes like any others.
  if (f.db.readPerson(person) == 0 || f.db.PersonBuffer.notes <= 0) return "";
  EXPECT_EQ(f.db.readNotes(f.db.PersonBuffer.notes), 1);
  return f.db.NotesText.data();
}

// A repair keeps every line that still belongs to its owner: a lost first
// link finds the owner's own chain again, a loop is cut where it closes, a
// chain is cut where it runs into another owner's lines, and a slot with a
// wrong refno field gets all its other checks in the same run. One repair is
// enough: a second check finds nothing.
TEST(IntegrityCheck, RepairKeepsTheLinesThatBelongToTheirOwner) {
  // Here the repair runs at once, and the notes expected afterwards show which lines each owner
  // kept.
  struct Case {
    const char* name;
    std::function<void(Family&, const Household&, const std::string&)> damage;
    Lines reports;
    std::string annNotes, bobNotes;
  };
  const std::string ann = "Ann's first line\r\nsecond";
  const std::string bob = "one\r\ntwo\r\nthree";
  // Ann's lines are 0 and 1, the wedding's 2, Bob's 3 to 5.
  const Case cases[] = {
      {"a first link into the slots",
       [](Family&, const Household& h, const std::string& p) {
         poke<std::int32_t>(p, personField(h.bob, offsetof(PersonRecord, notes)), personOffset(1));
       },
       {"Person 2 has missing lines of notes"},
       ann,
       bob},
      {"a first link to another owner's line",
       [](Family& f, const Household& h, const std::string& p) {
         poke<std::int32_t>(p, personField(h.bob, offsetof(PersonRecord, notes)), lineAt(f, 0));
       },
       {"Person 2 has unreadable lines of notes"},
       ann,
       bob},
      {"a three-line loop",
       [](Family& f, const Household&, const std::string& p) {
         poke<std::int32_t>(p, lineAt(f, 5) + offsetof(NoteLine, next), lineAt(f, 3));
       },
       {"Person 2 has unreadable lines of notes"},
       ann,
       bob},
      {"a chain that runs into another owner's lines",
       [](Family& f, const Household&, const std::string& p) {
         poke<std::int32_t>(p, lineAt(f, 3) + offsetof(NoteLine, next), lineAt(f, 1));
       },
       {"Person 2 has unreadable lines of notes"},
       ann,
       "one"},
      {"chain into a free line",
       [](Family& f, const Household&, const std::string& p) {
         poke<std::int32_t>(p, lineAt(f, 0) + offsetof(NoteLine, next), lineAt(f, 6));
       },
       {"Person 1 has unreadable lines of notes"},
       "Ann's first line",
       bob},
      {"wrong refno fields beside a broken chain and a year copy",
       [](Family& f, const Household& h, const std::string& p) {
         // Five kinds of damage at once. The wrong refno in Ann's slot must not keep the check
         // from following her notes, nor the one in event 2, her death, from comparing the year
         // 1970 with the copy.
         poke<Refno>(p, personField(h.ann, offsetof(PersonRecord, refno)), 9);
         poke<std::int32_t>(p, lineAt(f, 1) + offsetof(NoteLine, next), lineAt(f, 90));
         poke<Refno>(p, eventField(f, 2, offsetof(EventRecord, refno)), 7);
         poke<std::int16_t>(p, personField(h.ann, offsetof(PersonRecord, deathYear)), 1971);
         poke<Refno>(p, eventField(f, h.wedding, offsetof(EventRecord, refno)), 1);
         poke<std::int32_t>(p, eventField(f, h.wedding, offsetof(EventRecord, notes)),
                            lineAt(f, 1));
       },
       {"Person 1 has reference number mismatch", "Person 1 has missing lines of notes",
        "Event 2 has reference number mismatch",
        "Person 1 has inconsistent death year, it will be corrected",
        "Event 4 has reference number mismatch", "Event 4 has unreadable lines of notes"},
       ann,
       bob},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Family f;
    Household h(f);
    f.setNotes('P', h.bob, bob);
    f.setNotes('P', h.tom, "Tom");  // line 6, then freed: a free line
    f.setNotes('P', h.tom, "");
    damageFile(f, [&](const std::string& path) { c.damage(f, h, path); });
    EXPECT_EQ(check(f, true), c.reports);
    f.reopen();
    EXPECT_EQ(notesOf(f, h.ann), c.annNotes);
    EXPECT_EQ(notesOf(f, h.bob), c.bobNotes);
    EXPECT_TRUE(f.host.messages.empty()) << f.host.lastMessage().text;
    EXPECT_EQ(check(f, false), Lines{});
  }
}

// A line that the file no longer holds whole is missing; one that cannot be
// read is unreadable. Either way the chain ends at the last good line.
TEST(IntegrityCheck, CutsAChainAtItsLastGoodLine) {
  {
    Family f;
    Household h(f);
    f.db.closeDatabase();
    std::filesystem::resize_file(f.path(), lineAt(f, 2) - 10);
    f.db.path = f.path();
    ASSERT_EQ(f.db.openFile(0), 1);
    EXPECT_EQ(check(f, true),
              (Lines{"Person 1 has missing lines of notes", "Event 4 has missing lines of notes",
                     "The pointer to the last note line was incorrect"}));
    f.reopen();
    EXPECT_EQ(peek<std::int32_t>(f.path(), lineAt(f, 0) + offsetof(NoteLine, next)), -1);
    ASSERT_EQ(f.db.readPerson(h.ann), 1);
    ASSERT_EQ(f.db.readNotes(f.db.PersonBuffer.notes), 1);
    EXPECT_STREQ(f.db.NotesText.data(), "Ann's first line");
    EXPECT_EQ(f.db.header.notesEnd, lineAt(f, 0));
    ASSERT_EQ(f.db.readEvent(h.wedding), 1);
    // The wedding's single line is gone entirely, so there is no good line to cut at and the link
    // itself is dropped.
    EXPECT_EQ(std::int32_t{f.db.EventBuffer.notes}, -1);
  }
  {
    Family f;
    Household h(f);
    // Person 1's slot, then its two note lines: the second read short.
    f.files.failOn(FaultyFileSystem::Op::kRead, 3);
    // A note line that cannot be read costs the rest of its chain, but the check goes on and
    // returns 1, unlike after a failed read of a slot.
    EXPECT_EQ(check(f, true), Lines{"Person 1 has unreadable lines of notes"});
    // Read with the database still open: the cut is in the file as soon as the check returns.
    EXPECT_EQ(peek<std::int32_t>(f.path(), lineAt(f, 0) + offsetof(NoteLine, next)), -1);
  }
}

// A notesStart that points into the slots must not make the walks read
// records as note lines, nor write into them.
TEST(IntegrityCheck, NoteWalksStayInsideTheNoteArea) {
  Family f;
  Household h(f);
  damageFile(f, [](const std::string& p) {
    // Moves the start of the notes back to person slot 1, so a walk that believed it would pass
    // over every person and event.
    poke<std::int32_t>(p, headerField(offsetof(FileHeader, notesStart)), personOffset(1));
  });
  // The bytes from the end of the header to the first note line, that is, all the slots. The
  // header is left out because a repair may change it.
  const std::string slots = fileBytes(f.path()).substr(kHeaderSize, lineAt(f, 0) - kHeaderSize);
  EXPECT_EQ(check(f, true), Lines{});
  f.db.closeDatabase();
  EXPECT_EQ(fileBytes(f.path()).substr(kHeaderSize, lineAt(f, 0) - kHeaderSize), slots);
}

TEST(IntegrityCheck, RebuildsTheFreeListFromWhollyFreeLinesInFileOrder) {
  Family f;
  Household h(f);
  // Bob's three lines, then Tom's, then Bob's freed: lines 3 .. 5 free.
  f.setNotes('P', h.bob, "one\r\ntwo\r\nthree");
  f.setNotes('P', h.tom, "Tom");
  f.setNotes('P', h.bob, "");
  damageFile(f, [&](const std::string& p) {
    // Spoils all three parts of the list: the first pointer falls inside a line, the last one is
    // nonsense, and the middle free line leads into Ann's notes.
    poke<std::int32_t>(p, headerField(offsetof(FileHeader, freeNoteFirst)), lineAt(f, 1) + 3);
    poke<std::int32_t>(p, headerField(offsetof(FileHeader, freeNoteLast)), 12345);
    poke<std::int32_t>(p, lineAt(f, 4) + offsetof(NoteLine, next), lineAt(f, 0));
  });
  // The list is rebuilt from the lines themselves without a report.
  EXPECT_EQ(check(f, true), Lines{});
  f.reopen();
  EXPECT_EQ(f.db.header.freeNoteFirst, lineAt(f, 3));
  EXPECT_EQ(f.db.header.freeNoteLast, lineAt(f, 5));
  EXPECT_EQ(peek<std::int32_t>(f.path(), lineAt(f, 3) + offsetof(NoteLine, next)), lineAt(f, 4));
  EXPECT_EQ(peek<std::int32_t>(f.path(), lineAt(f, 4) + offsetof(NoteLine, next)), lineAt(f, 5));
  EXPECT_EQ(peek<std::int32_t>(f.path(), lineAt(f, 5) + offsetof(NoteLine, next)), -1);
  // The rebuilt list is used before the file grows.
  const auto size = std::filesystem::file_size(f.path());
  // One line of text fits into a free line, so the file must not grow.
  f.setNotes('P', h.bob, "again");
  EXPECT_EQ(std::filesystem::file_size(f.path()), size);
}

TEST(IntegrityCheck, EmptyFreeListEndsWithBothPointersNone) {
  Family f;
  Household h(f);
  damageFile(f, [&](const std::string& p) {
    // Both pointers claim that Ann's first line is free, although no line in the file is.
    poke<std::int32_t>(p, headerField(offsetof(FileHeader, freeNoteFirst)), lineAt(f, 0));
    poke<std::int32_t>(p, headerField(offsetof(FileHeader, freeNoteLast)), lineAt(f, 0));
  });
  EXPECT_EQ(check(f, true), Lines{});
  f.reopen();
  EXPECT_EQ(f.db.header.freeNoteFirst, -1);
  EXPECT_EQ(f.db.header.freeNoteLast, -1);
  f.setNotes('P', h.bob, "appended, not written over Ann's notes");
  ASSERT_EQ(f.db.readPerson(h.ann), 1);
  ASSERT_EQ(f.db.readNotes(f.db.PersonBuffer.notes), 1);
  EXPECT_STREQ(f.db.NotesText.data(), "Ann's first line\r\nsecond");
}

// Only the first reports are listed, but the check goes on to the end: what
// it corrects past a full list is corrected in the same run, counts included.
TEST(IntegrityCheck, CorrectsEverythingPastAFullReportList) {
  Family f(1000, 3000);
  for (int i = 0; i < 1000; ++i) f.person("Smith", "", 'M');
  damageFile(f, [](const std::string& p) {
    // 1000 wrong sex codes fill the list before the later steps begin, so what follows can be
    // corrected but not listed.
    for (int r = 1; r <= 1000; ++r) poke<char>(p, personField(r, offsetof(PersonRecord, sex)), '?');
    // The last person has no birth, so this copy should be empty. It sits in slot 1000 to show
    // that the check gets that far.
    poke<std::int16_t>(p, personField(1000, offsetof(PersonRecord, birthYear)), 1899);
    poke<std::int16_t>(p, headerField(offsetof(FileHeader, usedPeople)), 5);
    poke<std::int16_t>(p, headerField(offsetof(FileHeader, highestPerson)), 1000);
  });
  auto reports = std::make_unique<ErrorList>();
  ASSERT_EQ(integrityCheck(f.db, true, *reports), 1);
  EXPECT_EQ(reports->count(), 1000);
  EXPECT_EQ(reports->lineText(999), "Too many errors found, the check has been abandoned");
  f.reopen();
  // The count of 5 has been put right although its report found no room.
  EXPECT_EQ(f.db.usedPeople, 1000);
  EXPECT_EQ(f.db.highestPerson, 1000);
  EXPECT_EQ(peek<std::int16_t>(f.path(), personField(1000, offsetof(PersonRecord, birthYear))), 0);
  // The sex codes are only reported; nothing else is left to find.
  f.db.closeDatabase();
  // The right code is written by hand, with the file closed, since the check does not change sex
  // codes.
  for (int r = 1; r <= 1000; ++r)
    poke<char>(f.path(), personField(r, offsetof(PersonRecord, sex)), 'M');
  f.db.path = f.path();
  ASSERT_EQ(f.db.openFile(0), 1);
  // An empty list proves that the first run left nothing uncorrected and unlisted behind.
  EXPECT_EQ(check(f, false), Lines{});
}

TEST(IntegrityCheck, FailedReadEndsTheCheck) {
  Family f;
  Household h(f);
  // Late enough for the 50 person slots and Ann's two note lines to be behind it, so the failure
  // strikes a run that is well under way.
  f.files.failOn(FaultyFileSystem::Op::kRead, 60);
  auto reports = std::make_unique<ErrorList>();
  EXPECT_EQ(integrityCheck(f.db, true, *reports), 0);
  EXPECT_FALSE(f.host.messages.empty());
}

TEST(IntegrityCheck, AdvancesTheClockCursorOverSlotsAndNoteLines) {
  Family f;
  Household h(f);
  // Drops the frames shown while the household was built.
  f.host.clockFrames.clear();
  check(f, false);
  // 50 person slots twice, 100 event slots and 3 note lines; a frame every 25.
  EXPECT_EQ(f.host.clockFrames, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 0}));
}

}  // namespace
}  // namespace tav::test
