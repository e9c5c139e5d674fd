// The birth, baptism, marriage and death dialogs and the marriage list, as
// the person dialog's Details buttons open them.
#include "editing/ui/event_dialogs.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "editing/note_lines.h"
#include "editing_ui/editing_fixture.h"
#include "resources/dialogue.h"
#include "resources/messages.h"
#include "store/families.h"
#include "store/person_text.h"
#include "support/run_program.h"

namespace tav::test {
namespace {

class EventDialogTest : public EditingFixture {
 protected:
  // Tom is passed to the marriage first and Ann second; the test of the second spouse's view
  // depends on that order.
  EventDialogTest() {
    ann = f.person("Hill", "Ann", 'F');  // 1
    tom = f.person("Hill", "Tom", 'M');  // 2
    kid = f.person("Hill", "Kid");       // 3
    f.marriage(tom, ann, 1948);
  }
  // The selection's script that picks `refno` by typing it, Yes to
  // "Select %s"; `title` gets the title line.
  std::function<void(DialogDriver&)> pick(int refno, std::string* title = nullptr) {
    // The script runs later, when the selection opens, so refno and the pointer are captured by
    // value; the string behind title must still exist by then.
    return [this, refno, title](DialogDriver& d) {
      if (title != nullptr) *title = d.text(PERSSEL_TITLE);
      d.type(PERSSEL_REFNO, std::to_string(refno));
      // Queued before the press, because the question comes up while the press is still running.
      ui.answer(kIdYes);
      d.press(PERSSEL_SELECT);
    };
  }
  std::function<void(DialogDriver&)> noOne() {
    return [](DialogDriver& d) { d.press(PERSSEL_NO_ONE); };
  }
  // Reads into the database's shared EventBuffer and returns a copy, so a later read cannot change
  // a record a test still holds.
  EventRecord storedEvent(int refno) {
    EXPECT_EQ(f.db.readEvent(refno), 1);
    return f.db.EventBuffer;
  }
  static std::string line(const std::string& text) { return padWithDashes(text, 80); }

  int ann = 0, tom = 0, kid = 0;
};

// The typical road: the birth made from the person dialog, both parents
// named, the born line showing it afterwards.
TEST_F(EventDialogTest, BirthFromThePersonDialogNamesBothParents) {
  std::string title;
  std::string bornLine;
  // Scripts nest as the dialogs do: each inner one is queued just before the press that opens its
  // dialog. The strings live outside so that they can be checked once the dialogs are gone.
  ui.expectDialog("PersonDlgBox", [&](DialogDriver& p) {
    ui.expectDialog("BirthDlgBox", [&](DialogDriver& d) {
      EXPECT_EQ(d.text(BIRTH_NAME), "Hill, Kid");
      EXPECT_EQ(d.text(BIRTH_PARENT1), line("(not recorded)"));
      EXPECT_EQ(d.text(BIRTH_PARENT2), line("(not recorded)"));
      EXPECT_EQ(d.text(BIRTH_DATE), "Unknown date");
      d.type(BIRTH_DATE, "1 May 1950");
      d.type(BIRTH_PLACE, "Leeds");
      ui.expectDialog("PersSelDlgBox", pick(tom, &title));
      // This answer is queued before the selection's own Yes, which pick adds when its script
      // runs. Both are Yes, so the order does not matter here; with differing answers it would.
      ui.answer(kIdYes);  // "Is Hill, Ann the other parent?"
      d.press(BIRTH_CHANGE_PARENT1);
      EXPECT_EQ(ui.lastMessage().text, "Is Hill, Ann the other parent?");
      EXPECT_EQ(ui.lastMessage().caption, " ");
      EXPECT_EQ(d.text(BIRTH_PARENT1), line("Hill, Tom"));
      EXPECT_EQ(d.text(BIRTH_PARENT2), line("Hill, Ann"));
      EXPECT_GE(d.text(BIRTH_PARENT1).size(), 77u) << "the leader fills the line";
      d.press(BIRTH_OK);
      EXPECT_FALSE(d.isOpen());
    });
    p.press(PERSON_BIRTH_DETAILS);
    bornLine = p.text(PERSON_BORN);
    p.press(PERSON_OK);
  });
  openPerson(kid);
  EXPECT_EQ(title, "Select the parent of Hill, Kid");
  // The born line is filled up with dashes, so the text is cut at the first " -" before it is
  // compared with the formatted date.
  EXPECT_EQ(bornLine.substr(0, bornLine.find(" -")), formatDate(f.db.dateStyle(), 1, 5, 1950));
  const int birth = birthEventOf(f.db, kid);
  ASSERT_GT(birth, 0);
  const EventRecord e = storedEvent(birth);
  // Slots 1 and 2 follow the dialog's two parent lines: Tom was picked, Ann came from the question
  // about the other parent.
  EXPECT_EQ(e.persons[1], tom);
  EXPECT_EQ(e.persons[2], ann);
  EXPECT_EQ(fieldText(e.place), "Leeds");
  EXPECT_EQ(stored(kid).birthYear, 1950);
  // childrenOf gives the numbers of the children's birth events, not of the children, which is why
  // the entry is compared with birth.
  EventList children;
  childrenOf(f.db, ann, children);
  EXPECT_EQ(children[0], birth);
}

TEST_F(EventDialogTest, RefusedInputStaysOpenWithNothingSaved) {
  // Each case spoils one field and names the message it must bring: a month that does not exist,
  // and 41 note lines where 40 are the limit.
  const struct {
    const char* what;
    int control;
    std::string typed;
    MessageId message;
  } cases[] = {
      {"date", BAPTISM_DATE, "31 Smarch 1950", MSG_BAD_DATE},
      {"notes", BAPTISM_NOTES, noteLines(41), MSG_TOO_MANY_NOTE_LINES},
  };
  for (const auto& c : cases) {
    ui.expectDialog("BaptismDlgBox", [&](DialogDriver& d) {
      d.type(c.control, c.typed);
      ui.expectMessage(c.message);
      d.press(BAPTISM_OK);
      EXPECT_TRUE(d.isOpen()) << c.what;
      d.press(BAPTISM_CANCEL);
    });
    EXPECT_EQ(editBaptism(session, main, kid), -1) << c.what;
    EXPECT_EQ(baptismEventOf(f.db, kid), -1) << "the new baptism went with Cancel";
  }
  // Exactly 40 lines are taken.
  ui.expectDialog("BaptismDlgBox", [&](DialogDriver& d) {
    d.type(BAPTISM_NOTES, noteLines(40));
    d.press(BAPTISM_OK);
  });
  const int baptism = editBaptism(session, main, kid);
  ASSERT_GT(baptism, 0);
  // A positive notes value in the event shows that the text was stored along with it.
  EXPECT_GT(storedEvent(baptism).notes, 0);
}

// The event cannot be made: the store says why, the dialog says 37 and
// never opens.
TEST_F(EventDialogTest, EventThatCannotBeMadeGives37AfterItsCause) {
  // A person's row holds 20 events, so these baptisms fill Kid's and leave no place for the death.
  for (int i = 0; i < 20; ++i) f.event(kEventBaptism, kid);
  EXPECT_EQ(editDeath(session, main, kid), -1);
  EXPECT_EQ(ui.messageIds(), std::vector<int>{MSG_CREATE_EVENT_FAILED});
  EXPECT_EQ(storeMessages(), std::vector<int>{MSG_TOO_MANY_PERSON_EVENTS});
  // Ann's marriage leaves 19 places in her row, so the loop adds 19 baptisms. With Kid's 20 and
  // the marriage that makes 40 events, and no slot is left for Tom's birth although his own row
  // has room.
  while (f.event(kEventBaptism, ann) > 0) {
  }
  // The loop ends on an event that could not be made; clearing drops whatever the store said about
  // it, so that the next comparison sees just the cause of the failed birth.
  f.host.clear();
  EXPECT_EQ(editBirth(session, main, tom), -1);
  EXPECT_EQ(storeMessages(), std::vector<int>{MSG_NO_FREE_EVENTS});
  // The user interface's messages were not cleared, so the one from the death is still there
  // before the one from the birth.
  EXPECT_EQ(ui.messageIds(), (std::vector<int>{MSG_CREATE_EVENT_FAILED, MSG_CREATE_EVENT_FAILED}));
}

// Cancel at the warning must leave the dialog open, and OK must erase the event and close it. The
// year is kept in the person's record as well as in the event, so erasing has to turn 1990 there
// back into -1.
TEST_F(EventDialogTest, EraseAsksFirstAndSetsTheYearBack) {
  f.person("Oak", "Joe", 'M').died(1990);
  // Joe follows the three people made in the constructor, so he gets refno 4.
  const int joe = 4;
  ui.expectDialog("DeathDlgBox", [&](DialogDriver& d) {
    ui.expectMessage(MSG_ERASE_EVENT, kIdCancel);
    d.press(DEATH_ERASE);
    EXPECT_EQ(ui.lastMessage().caption, "WARNING");
    EXPECT_EQ(ui.lastMessage().buttons, MessageButtons::kOkCancel);
    EXPECT_EQ(ui.lastMessage().defaultButton, kIdCancel);
    EXPECT_TRUE(d.isOpen());
    ui.expectMessage(MSG_ERASE_EVENT, kIdOk);
    d.press(DEATH_ERASE);
    EXPECT_FALSE(d.isOpen());
  });
  EXPECT_EQ(editDeath(session, main, joe), -1);
  EXPECT_EQ(deathEventOf(f.db, joe), -1);
  EXPECT_EQ(stored(joe).deathYear, -1);
}

// &Print saves, stays open and prints the working copy; the event stays
// in its slot, so a person created meanwhile gets another one, and a
// Cancel afterwards erases only the dialog's own event.
TEST_F(EventDialogTest, PrintSavesStaysOpenAndKeepsTheSlot) {
  std::vector<EventRecord> printed;
  // Setting this hook is what enables the Print button. It keeps a copy of each record as printed,
  // so printed[0] stays as it was when the dialog changes its event later.
  editing.printEvent = [&](WindowHandle, const EventRecord& e) { printed.push_back(e); };
  int ours = 0;
  ui.expectDialog("BirthDlgBox", [&](DialogDriver& d) {
    EXPECT_TRUE(d.isEnabled(BIRTH_PRINT));
    d.press(BIRTH_PRINT);  // nothing typed: written as it stands
    EXPECT_TRUE(d.isOpen());
    // The size is asserted because the next line reads the first element; a failed ASSERT leaves
    // this script, not the whole test.
    ASSERT_EQ(printed.size(), 1u);
    ours = printed[0].refno;
    EXPECT_FALSE(f.db.eventFree(ours));
    // A new parent with a birth of their own, made through the selection.
    ui.expectDialog("PersSelDlgBox", [&](DialogDriver& s) {
      // The year typed here gives the new person a birth event of their own while ours is still
      // being edited. Had the first Print released our slot, that birth could land in it.
      ui.expectDialog("NewPersDlgBox", [&](DialogDriver& n) {
        n.type(NEWPERS_SURNAME, "Moor");
        n.type(NEWPERS_BORN, "1920");
        n.press(NEWPERS_OK);
      });
      s.press(PERSSEL_CREATE);
    });
    d.press(BIRTH_CHANGE_PARENT1);
    d.type(BIRTH_DATE, "1950");
    d.press(BIRTH_PRINT);
    ASSERT_EQ(printed.size(), 2u);
    EXPECT_EQ(printed[1].year, 1950);
    EXPECT_EQ(printed[1].persons[1], 4) << "the new person";
    // Kept in a variable because memcmp needs an address; the whole record is compared, not just
    // the fields the test typed.
    const EventRecord onFile = storedEvent(ours);
    EXPECT_EQ(std::memcmp(&printed[1], &onFile, sizeof onFile), 0)
        << "what is printed is what is stored";
    d.press(BIRTH_CANCEL);
  });
  // The event was written twice by Print, yet Cancel still removes it because this dialog made it;
  // -1 says that no event is left.
  EXPECT_EQ(editBirth(session, main, kid), -1);
  EXPECT_TRUE(f.db.eventFree(ours));
  const int moorsBirth = birthEventOf(f.db, 4);
  ASSERT_GT(moorsBirth, 0);
  EXPECT_NE(moorsBirth, ours);
  EXPECT_EQ(storedEvent(moorsBirth).year, 1920);
  EXPECT_EQ(stored(kid).birthYear, -1) << "Cancel after Print puts the year back";
  EventList children;
  childrenOf(f.db, 4, children);
  EXPECT_EQ(children[0], -1) << "the new parent keeps no child";
}

TEST_F(EventDialogTest, PrintIsGreyedWithoutAPrintOut) {
  // editing.printEvent is left unset in this test, unlike the one before, and that alone must
  // disable the button.
  ui.expectDialog("BaptismDlgBox", [&](DialogDriver& d) {
    EXPECT_FALSE(d.isEnabled(BAPTISM_PRINT));
    d.press(BAPTISM_CANCEL);
  });
  editBaptism(session, main, kid);
}

// A parent whose row holds 20 events would lose the link: 38 where they
// are chosen, and the line stays as it was.
TEST_F(EventDialogTest, ParentWithAFullRowIsRefused) {
  for (int i = 0; i < 19; ++i) f.event(kEventBaptism, tom);  // and the marriage
  ui.expectDialog("BirthDlgBox", [&](DialogDriver& d) {
    ui.expectDialog("PersSelDlgBox", [&](DialogDriver& s) {
      // pick's script is called directly so that the refusal is queued behind its Yes: first the
      // selection's question, then the message about the full row.
      pick(tom)(s);
      ui.expectMessage(MSG_TOO_MANY_PERSON_EVENTS);
    });
    d.press(BIRTH_CHANGE_PARENT1);
    EXPECT_EQ(d.text(BIRTH_PARENT1), line("(not recorded)"));
    d.press(BIRTH_OK);
  });
  EXPECT_EQ(editBirth(session, main, kid), -1) << "nothing in it: erased";
}

// Tom starts in slot 1 and Ann in slot 2. Taking Tom out moves Ann up to slot 1 and leaves -1 in
// slot 2, so that no hole stands before a parent.
TEST_F(EventDialogTest, NoOneMovesParent2UpAndTheSecondParentIsChosenAgainstTheFirstsSex) {
  const int birth = f.event(kEventBirth, kid, tom, ann);
  ui.expectDialog("BirthDlgBox", [&](DialogDriver& d) {
    PersonSelectRequest seen;
    ui.expectDialog("PersSelDlgBox", [&](DialogDriver& s) {
      // The request is copied while the selection is open, and its fields are checked after the
      // selection has been cancelled.
      seen = editing.select;
      s.press(PERSSEL_CANCEL);
    });
    d.press(BIRTH_CHANGE_PARENT2);
    EXPECT_EQ(seen.excludedSex, 'M') << "parent 1 is a man";
    EXPECT_EQ(seen.other, tom);
    EXPECT_TRUE(seen.allowNoOne);
    ui.expectDialog("PersSelDlgBox", noOne());
    d.press(BIRTH_CHANGE_PARENT1);
    EXPECT_EQ(d.text(BIRTH_PARENT1), line("Hill, Ann"));
    EXPECT_EQ(d.text(BIRTH_PARENT2), line("(not recorded)"));
    d.press(BIRTH_OK);
  });
  // The birth existed before the dialog opened, so OK gives back the same event number.
  EXPECT_EQ(editBirth(session, main, kid), birth);
  const EventRecord e = storedEvent(birth);
  EXPECT_EQ(e.persons[1], ann);
  EXPECT_EQ(e.persons[2], -1);
  // Tom's row is the other side of the link: taking him out of the event must also take the event
  // out of his row, or he would still lead to a birth that no longer names him.
  const PersonEventRow& row = f.db.eventsOf(tom);
  EXPECT_EQ(std::count(row.begin(), row.end(), birth), 0) << "no stale entry for Tom";
}

// A failed write: the store's message and nothing tried after it (a later
// write would say 18), and the dialog goes, for the file is lost.
TEST_F(EventDialogTest, FailedWriteEndsTheDialog) {
  ui.expectDialog("DeathDlgBox", [&](DialogDriver& d) {
    d.type(DEATH_DATE, "1990");
    // Writes start to fail once the dialog is open and the date typed, so making the death event
    // has already succeeded and the failure falls on what OK writes.
    f.files.failOn(FaultyFileSystem::Op::kWrite);
    d.press(DEATH_OK);
    EXPECT_FALSE(d.isOpen());
  });
  EXPECT_EQ(editDeath(session, main, ann), -1);
  EXPECT_EQ(storeMessages(), std::vector<int>{MSG_WRITE_ERROR});
  // The write error is reported through the file's host, which storeMessages reads; the dialog
  // must add no message of its own.
  EXPECT_TRUE(ui.messages().empty());
  EXPECT_TRUE(f.db.handleLost());
}

// ---- Marriages

TEST_F(EventDialogTest, MarriageOfTheSecondSpouseShowsThemFirstAndSavesIt) {
  EventList list;
  marriagesOf(f.db, ann, list);
  const int marriage = list[0];
  ui.expectDialog("MarSelDlgBox", [&](DialogDriver& d) {
    EXPECT_EQ(d.text(MARSEL_NAME), "Hill, Ann");
    // The line names the other spouse, Tom, because the list was opened for Ann.
    EXPECT_EQ(d.items(MARSEL_LIST), std::vector<std::string>{"1948  -  Hill, Tom"});
    EXPECT_EQ(d.selection(MARSEL_LIST), -1) << "nothing highlighted";
    d.press(MARSEL_VIEW);  // the only marriage is chosen from the start
  });
  ui.expectDialog("MarriageDlgBox", [&](DialogDriver& d) {
    EXPECT_EQ(d.text(MARRIAGE_NAME), "Hill, Ann");
    EXPECT_EQ(d.text(MARRIAGE_SPOUSE), line("Hill, Tom"));
    d.press(MARRIAGE_OK);
  });
  // OK is pressed with nothing edited, yet the record changes: the marriage was made with Tom
  // first, and afterwards Ann, for whom it was opened, is in slot 0 and Tom in slot 1.
  EXPECT_EQ(editMarriages(session, main, ann), marriage);
  EXPECT_EQ(storedEvent(marriage).persons[0], ann);
  EXPECT_EQ(storedEvent(marriage).persons[1], tom);
}

// Sam has no sex on file. Choosing him as the spouse of Ann, a woman, writes 'M' to his own record
// at once, so cancelling the marriage does not undo it.
TEST_F(EventDialogTest, ChangeSpouseFillsInTheSexAndNoOneLeavesTheLineBlank) {
  const int moss = f.person("Moss", "Sam");  // no sex recorded
  std::string title;
  ui.expectDialog("MarSelDlgBox", [&](DialogDriver& d) { d.press(MARSEL_CREATE); });
  ui.expectDialog("MarriageDlgBox", [&](DialogDriver& d) {
    EXPECT_EQ(d.text(MARRIAGE_SPOUSE), line("(not recorded)"));
    PersonSelectRequest seen;
    ui.expectDialog("PersSelDlgBox", [&](DialogDriver& s) {
      seen = editing.select;
      pick(moss, &title)(s);
    });
    d.press(MARRIAGE_CHANGE_SPOUSE);
    EXPECT_EQ(seen.excludedSex, 'F');
    // The line names nobody yet, so there is no spouse to take out; No One is pressed further
    // down, after Sam has been chosen.
    EXPECT_FALSE(seen.allowNoOne);
    EXPECT_EQ(d.text(MARRIAGE_SPOUSE), line("Moss, Sam"));
    EXPECT_EQ(stored(moss).sex, 'M') << "written at once";
    ui.expectDialog("PersSelDlgBox", noOne());
    d.press(MARRIAGE_CHANGE_SPOUSE);
    // A spouse taken out leaves an empty line, unlike the "(not recorded)" a new marriage opens
    // with.
    EXPECT_EQ(d.text(MARRIAGE_SPOUSE), "");
    d.press(MARRIAGE_CANCEL);
  });
  EXPECT_EQ(editMarriages(session, main, ann), -1);
  EXPECT_EQ(title, "Select the spouse of Hill, Ann");
  EventList list;
  marriagesOf(f.db, ann, list);
  // The 1948 marriage is still the first entry, and -1 marks the end of the list.
  EXPECT_EQ(list[1], -1) << "the new marriage went with Cancel";
  EXPECT_EQ(stored(moss).sex, 'M') << "the sex stays";
}

TEST_F(EventDialogTest, MarriageListChoosesByLineDoubleClickOrCreate) {
  const int bob = f.person("Dale", "Bob", 'M');
  const int second = f.marriage(ann, bob);
  // The first spouse is left out with -1, which the list shows as "(name unknown)" and the
  // marriage dialog as "(not recorded)".
  const int unknown = f.marriage(-1, ann, 1960);
  ui.expectDialog("MarSelDlgBox", [&](DialogDriver& d) {
    EXPECT_EQ(d.items(MARSEL_LIST), (std::vector<std::string>{"1948  -  Hill, Tom", "Dale, Bob",
                                                              "1960  -  (name unknown)"}));
    // With several marriages none is chosen from the start, so View needs a line first; the test
    // with a single marriage could press it straight away.
    ui.expectMessage(MSG_NO_MARRIAGE_SELECTED);
    d.press(MARSEL_VIEW);
    EXPECT_TRUE(d.isOpen());
    d.choose(MARSEL_LIST, 1);
    d.press(MARSEL_VIEW);
  });
  ui.expectDialog("MarriageDlgBox", [&](DialogDriver& d) {
    EXPECT_EQ(d.text(MARRIAGE_SPOUSE), line("Dale, Bob"));
    d.press(MARRIAGE_CANCEL);
  });
  // Cancel still returns the number, because this marriage was there before; cancelling a newly
  // created one gives -1.
  EXPECT_EQ(editMarriages(session, main, ann), second);

  // The double-click chooses the line and goes on to the marriage without View; item 2 is the one
  // from 1960.
  ui.expectDialog("MarSelDlgBox", [&](DialogDriver& d) { d.doubleClickItem(MARSEL_LIST, 2); });
  ui.expectDialog("MarriageDlgBox", [&](DialogDriver& d) {
    EXPECT_EQ(d.text(MARRIAGE_SPOUSE), line("(not recorded)"));
    d.press(MARRIAGE_CANCEL);
  });
  EXPECT_EQ(editMarriages(session, main, ann), unknown);

  ui.expectDialog("MarSelDlgBox", [&](DialogDriver& d) {
    d.choose(MARSEL_LIST, 0);
    d.press(MARSEL_CANCEL);
  });
  EXPECT_EQ(editMarriages(session, main, ann), -1) << "Cancel opens nothing";
}

}  // namespace
}  // namespace tav::test

namespace tav::test {
namespace {

// A new user enters three generations by the dialogs alone, from an empty
// file, and finds the same family after reopening it.
using NewFamilyTest = EditingFixture;

// The file starts empty, so the refnos follow the order of entry: Adam 1, Eve 2, Cain 3, Enoch 4.
// The marriage has to come before Cain, or there would be no wife to offer as his other parent.
TEST_F(NewFamilyTest, ThreeGenerationsEnteredByTheDialogsSurviveAReopen) {
  const auto pick = [&](int refno) {
    // refno is captured by value because the script runs after pick has returned.
    return [this, refno](DialogDriver& s) {
      s.type(PERSSEL_REFNO, std::to_string(refno));
      ui.answer(kIdYes);
      s.press(PERSSEL_SELECT);
    };
  };
  // Each person in the next free slot: names, sex, then the birth.
  const auto enter = [&](int refno, const char* forenames, int sexButton, const char* born,
                         int parent) {
    ui.expectDialog("PersonDlgBox", [&](DialogDriver& p) {
      p.type(PERSON_SURNAME, "Oak");
      p.type(PERSON_FORENAMES, forenames);
      p.press(sexButton);
      ui.expectDialog("BirthDlgBox", [&](DialogDriver& b) {
        b.type(BIRTH_DATE, born);
        // A parent of 0 means that none is chosen, as for Adam and Eve.
        if (parent > 0) {
          ui.expectDialog("PersSelDlgBox", pick(parent));
          // Adam is married by the time he is picked, so the question about Eve comes up. Cain,
          // picked for Enoch, has no marriage, and an answer queued for him would be left over.
          if (parent == 1) ui.answer(kIdYes);  // "Is Oak, Eve the other parent?"
          b.press(BIRTH_CHANGE_PARENT1);
        }
        b.press(BIRTH_OK);
      });
      p.press(PERSON_BIRTH_DETAILS);
      p.press(PERSON_OK);
    });
    // The dialogs run to their end inside this call, while the parameters that the scripts hold by
    // reference still exist.
    openPerson(refno);
  };
  enter(1, "Adam", PERSON_MALE, "1900", 0);
  enter(2, "Eve", PERSON_FEMALE, "1902", 0);
  ui.expectDialog("PersonDlgBox", [&](DialogDriver& p) {
    ui.expectDialog("MarSelDlgBox", [](DialogDriver& m) { m.press(MARSEL_CREATE); });
    ui.expectDialog("MarriageDlgBox", [&](DialogDriver& m) {
      m.type(MARRIAGE_DATE, "1925");
      ui.expectDialog("PersSelDlgBox", pick(2));
      m.press(MARRIAGE_CHANGE_SPOUSE);
      m.press(MARRIAGE_OK);
    });
    p.press(PERSON_MARRIAGE_DETAILS);
    p.press(PERSON_OK);
  });
  openPerson(1);
  enter(3, "Cain", PERSON_MALE, "1926", 1);
  enter(4, "Enoch", PERSON_MALE, "1950", 3);

  // From here on the records come from the file as saved, not from what the dialogs left in
  // memory.
  f.reopen();
  EXPECT_EQ(f.db.usedPeople, 4);
  // In the parent columns -1 means nobody: Cain has both Adam and Eve, Enoch has Cain alone.
  const struct {
    int refno, birthYear, parent1, parent2;
  } people[] = {{1, 1900, -1, -1}, {2, 1902, -1, -1}, {3, 1926, 1, 2}, {4, 1950, 3, -1}};
  for (const auto& p : people) {
    EXPECT_EQ(stored(p.refno).birthYear, p.birthYear) << p.refno;
    // The checks below rely on birthEventOf leaving the birth it found in EventBuffer; a read of
    // another event in between would break them.
    const int birth = birthEventOf(f.db, p.refno);
    ASSERT_GT(birth, 0) << p.refno;
    EXPECT_EQ(f.db.EventBuffer.persons[1], p.parent1) << p.refno;
    EXPECT_EQ(f.db.EventBuffer.persons[2], p.parent2) << p.refno;
  }
  EventList marriages;
  marriagesOf(f.db, 2, marriages);
  ASSERT_GT(marriages[0], 0);
  ASSERT_EQ(f.db.readEvent(marriages[0]), 1);
  EXPECT_EQ(f.db.EventBuffer.year, 1925);
  EXPECT_EQ(f.db.EventBuffer.persons[0], 1);
  EXPECT_EQ(f.db.EventBuffer.persons[1], 2);
  EventList children;
  childrenOf(f.db, 3, children);
  // The entry under Cain is Enoch's birth event, so it is compared with that and not with refno 4.
  EXPECT_EQ(children[0], birthEventOf(f.db, 4));
  EXPECT_TRUE(storeMessages().empty());

  // The tool reads the same family from the file.
  f.db.closeDatabase();
  // The database is closed first, so the separate program works from the finished file alone.
  const ProgramRun show = runProgram(TAVIOLIN_TOOL, {"show", f.path(), "3"});
  ASSERT_EQ(show.status, 0) << show.err;
  EXPECT_EQ(show.out,
            "Person 0003\n"
            "Surname: Oak\n"
            "Forenames: Cain\n"
            "Sex: male\n"
            "Born: 1926\n"
            "Parent 1: Adam Oak (1)\n"
            "Parent 2: Eve Oak (2)\n"
            "Child: Enoch Oak (4)\n");
  const ProgramRun adam = runProgram(TAVIOLIN_TOOL, {"show", f.path(), "1"});
  // Cain's output is compared as a whole; for Adam it is enough that the marriage and the child
  // are among the lines.
  EXPECT_NE(adam.out.find("Married Eve Oak (2): 1925\n"), std::string::npos) << adam.out;
  EXPECT_NE(adam.out.find("Child: Cain Oak (3)\n"), std::string::npos) << adam.out;
}

}  // namespace
}  // namespace tav::test
