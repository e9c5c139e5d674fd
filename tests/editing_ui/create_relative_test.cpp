// Creating a relative: the kinds, the parent shortcut, the entry dialogs
// and the events each writes, in their order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editing/ui/relative_dialogs.h"
#include "editing_ui/relatives_fixture.h"
#include "resources/dialogue.h"
#include "resources/messages.h"
#include "resources/show_message.h"
#include "store/dates.h"
#include "store/families.h"
#include "store/person_text.h"

namespace tav::test {
namespace {

// The values are both the row in CREATEREL_LIST and the index into kEntries, so the order here
// must agree with the two.
enum Line { kParent, kChild, kSibling, kSpouse };

// The controls of one entry dialog.
struct EntryIds {
  const char* name;
  // others is a text in the parent dialog and a list in the rest. The marriage date is typed for a
  // spouse alone, so its control is named directly where it is used.
  int relativeOf, surname, forenames, male, female, born, died, others, ok, cancel;
};
// Filled by position: the identifiers have to follow the order of the fields in EntryIds, and a
// swapped pair would still compile, as those fields are all int.
constexpr EntryIds kParentEntry{"CrtParentDlgBox",   CRTPARENT_RELATIVE_OF, CRTPARENT_SURNAME,
                                CRTPARENT_FORENAMES, CRTPARENT_MALE,        CRTPARENT_FEMALE,
                                CRTPARENT_BORN,      CRTPARENT_DIED,        CRTPARENT_OTHER_PARENT,
                                CRTPARENT_OK,        CRTPARENT_CANCEL};
constexpr EntryIds kChildEntry{"CrtChildDlgBox",   CRTCHILD_RELATIVE_OF, CRTCHILD_SURNAME,
                               CRTCHILD_FORENAMES, CRTCHILD_MALE,        CRTCHILD_FEMALE,
                               CRTCHILD_BORN,      CRTCHILD_DIED,        CRTCHILD_OTHER_CHILDREN,
                               CRTCHILD_OK,        CRTCHILD_CANCEL};
constexpr EntryIds kSiblingEntry{"CrtSibDlgBox",   CRTSIB_RELATIVE_OF, CRTSIB_SURNAME,
                                 CRTSIB_FORENAMES, CRTSIB_MALE,        CRTSIB_FEMALE,
                                 CRTSIB_BORN,      CRTSIB_DIED,        CRTSIB_OTHER_SIBLINGS,
                                 CRTSIB_OK,        CRTSIB_CANCEL};
constexpr EntryIds kSpouseEntry{"CrtSpouseDlgBox",   CRTSPOUSE_RELATIVE_OF, CRTSPOUSE_SURNAME,
                                CRTSPOUSE_FORENAMES, CRTSPOUSE_MALE,        CRTSPOUSE_FEMALE,
                                CRTSPOUSE_BORN,      CRTSPOUSE_DIED,        CRTSPOUSE_OTHER_SPOUSES,
                                CRTSPOUSE_OK,        CRTSPOUSE_CANCEL};
constexpr const EntryIds* kEntries[] = {&kParentEntry, &kChildEntry, &kSiblingEntry, &kSpouseEntry};

constexpr int kNew = -100;  // stands for the person created, in expected events

// Drives two dialogs: the one that chooses the kind, and inside it the entry dialog for the new
// person. Tests call freeSlot() before a create, because the slot is no longer free once the
// person is stored.
class CreateRelativeTest : public RelativesFixture {
 protected:
  // The lowest free slot: where the new person goes.
  int freeSlot() {
    // Person numbers start at 1, while PersonFreeMap is indexed from 0. Without a free slot the
    // answer is -1, which is what ends the loop that fills the file.
    for (int r = 1; r <= f.db.maxPeople; ++r)
      if (f.db.personFree(r)) return r;
    return -1;
  }
  // Chooses `line` for `person`; `entry` then runs in the entry dialog.
  void create(int person, Line line, std::function<void(DialogDriver&)> entry) {
    // Both scripts are registered before the dialogs they belong to open, as createRelativeDialog
    // returns only when its dialog has gone. A null entry means that no entry dialog is expected.
    ui.expectDialog("CreateRelDlgBox", [&](DialogDriver& d) {
      if (entry) ui.expectDialog(kEntries[line]->name, entry);
      d.choose(CREATEREL_LIST, line);
      d.press(CREATEREL_OK);
      // A refused kind leaves the choosing dialog open, and it has to be closed for
      // createRelativeDialog to return.
      if (d.isOpen()) d.press(CREATEREL_CANCEL);
    });
    createRelativeDialog(session, main, person);
  }
};

TEST_F(CreateRelativeTest, EachKindWritesThePersonAndTheEventsThatLinkThem) {
  const int ivy = f.person("Ash", "Ivy", 'F');
  const int may = f.person("Ash", "May", 'F');
  const int ned = f.person("Ash", "Ned", 'M').parents(may, -1);
  const int ray = f.person("Birch", "Ray", 'M');
  const int len = f.person("Cole", "Len", 'M');
  const int eve = f.person("Cole", "Eve", 'F');
  f.marriage(len, eve, 1950);
  const int pat = f.person("Cole", "Pat", 'F').parents(len, eve);
  const int una = f.person("Fry", "Una", 'F');
  // The rows share one family and build on each other. Ned's sibling is made while he has one
  // parent, so it gets {may, -1}; the next row gives him the second, and after that a sibling
  // would have two.
  struct Case {
    const char* what;
    int relativeOf;
    Line line;
    std::string born, died, married;
    int answer;                            // to "Is %s the other parent?"; 0 when not asked
    char sex;                              // the new person's, as the dialog starts it
    // Each event is its type, up to three persons and the year. For a birth the persons are the
    // one born and the two parents, as in {'B', kNew, len, eve, 1955}. A year of 0 is an undated
    // event.
    std::vector<std::array<int, 5>> made;  // the events written, in order
    // -1 is a parent not recorded; {-2, -2} is a person with no birth event to name parents in.
    std::array<int, 2> parents;            // the relative-of's parents afterwards
  } cases[] = {
      {"a parent of a person without a birth: the birth is made with them",
       ivy,
       kParent,
       "1870",
       "",
       "",
       0,
       0,
       {{'B', kNew, -1, -1, 1870}, {'B', ivy, kNew, -1, 0}},
       {kNew, -1}},
      {"a sibling of someone with one parent has that one",
       ned,
       kSibling,
       "1930",
       "",
       "",
       0,
       0,
       {{'B', kNew, may, -1, 1930}},
       {may, -1}},
      {"a parent beside the one recorded, of the other sex",
       ned,
       kParent,
       "",
       "1950",
       "",
       0,
       'M',
       {{'D', kNew, -1, -1, 1950}},
       {may, kNew}},
      {"a child without dates still gets a birth naming the parent",
       ray,
       kChild,
       "",
       "",
       "",
       0,
       0,
       {{'B', kNew, ray, -1, 0}},
       {-2, -2}},
      {"a child of a married man: Yes gives both parents, then the death",
       len,
       kChild,
       "1955",
       "1990",
       "",
       kIdYes,
       0,
       {{'B', kNew, len, eve, 1955}, {'D', kNew, -1, -1, 1990}},
       {-2, -2}},
      {"No keeps one parent",
       len,
       kChild,
       "",
       "",
       "",
       kIdNo,
       0,
       {{'B', kNew, len, -1, 0}},
       {-2, -2}},
      {"a sibling has both parents, then the death",
       pat,
       kSibling,
       "",
       "2000",
       "",
       0,
       0,
       {{'B', kNew, len, eve, 0}, {'D', kNew, -1, -1, 2000}},
       {len, eve}},
      {"a husband: a marriage always, even undated, then the birth",
       una,
       kSpouse,
       "1930",
       "",
       "",
       0,
       'M',
       {{'M', una, kNew, -1, 0}, {'B', kNew, -1, -1, 1930}},
       {-2, -2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int slot = freeSlot();
    const std::size_t before = events().size();
    const int used = f.db.usedPeople;
    create(c.relativeOf, c.line, [&](DialogDriver& d) {
      const EntryIds& ids = *kEntries[c.line];
      // With sex 0 both buttons must start clear. The sex is preset only where the other person
      // settles it: May is 'F', so Ned's second parent starts as 'M', and so does Una's spouse.
      EXPECT_EQ(d.isChecked(ids.male), c.sex == 'M');
      EXPECT_EQ(d.isChecked(ids.female), c.sex == 'F');
      d.type(ids.surname, " New ");
      d.type(ids.forenames, "Kin");
      d.type(ids.born, c.born);
      d.type(ids.died, c.died);
      if (c.line == kSpouse) d.type(CRTSPOUSE_MARRIED, c.married);
      // Queued before the press, because the question about the other parent comes up while O&K is
      // being handled.
      if (c.answer != 0) ui.answer(c.answer);
      d.press(ids.ok);
      EXPECT_FALSE(d.isOpen());
    });
    const PersonRecord made = stored(slot);
    EXPECT_EQ(fieldText(made.surname), "New");
    EXPECT_EQ(made.sex, c.sex);
    EXPECT_EQ(made.birthYear, c.born.empty() ? 0 : std::stoi(c.born));
    EXPECT_EQ(made.deathYear, c.died.empty() ? 0 : std::stoi(c.died));
    EXPECT_EQ(f.db.usedPeople, used + 1);
    std::vector<std::array<int, 5>> expected = c.made;
    // The slot is known only at run time, so kNew is replaced here. For Ivy's parent in slot 9,
    // {'B', ivy, kNew, -1, 0} becomes {'B', 1, 9, -1, 0}.
    for (auto& e : expected)
      for (int& p : e)
        if (p == kNew) p = slot;
    const auto all = events();
    EXPECT_EQ(std::vector(all.begin() + static_cast<long>(before), all.end()), expected);
    std::array<int, 2> parents = c.parents;
    for (int& p : parents)
      if (p == kNew) p = slot;
    // An event changed in place does not show in the tail compared above. Ned's second parent goes
    // into his existing birth, so only this check sees it.
    EXPECT_EQ(parentsOf(c.relativeOf), parents);
  }
  const auto written = events();
  f.reopen();
  EXPECT_EQ(events(), written) << "on the disk";
}

// A person with one parent who married once: the spouse is offered as the
// other parent, and Yes makes nobody new.
TEST_F(CreateRelativeTest, TheOtherParentsSpouseIsOfferedAndYesCreatesNobody) {
  const int len = f.person("Cole", "Len", 'M');
  const int eve = f.person("Cole", "Eve", 'F');
  f.marriage(eve, len, 1950);
  const int pat = f.person("Cole", "Pat", 'F').parents(len, -1);
  const int used = f.db.usedPeople;
  // The question comes when the kind is chosen, before an entry dialog opens, so the answer has to
  // be waiting already.
  ui.answer(kIdNo);
  create(pat, kParent, [&](DialogDriver& d) {
    EXPECT_EQ(ui.messages().back().text, "Is Cole, Eve the other parent?");
    EXPECT_EQ(ui.messages().back().caption, " ");
    EXPECT_EQ(d.text(CRTPARENT_OTHER_PARENT), "Cole, Len");
    EXPECT_TRUE(d.isChecked(CRTPARENT_FEMALE)) << "the other parent is a man";
    d.press(CRTPARENT_CANCEL);
  });
  EXPECT_EQ(parentsOf(pat), (std::array{len, -1})) << "No, then Cancel: nothing written";
  ui.answer(kIdYes);
  // No entry script is given: Yes puts Eve into Pat's birth at once, and the count of people stays
  // as it was.
  create(pat, kParent, nullptr);
  EXPECT_EQ(parentsOf(pat), (std::array{len, eve}));
  EXPECT_EQ(f.db.usedPeople, used);
  EXPECT_EQ(tav::test::RelativesFixture::spousesOf(eve), std::vector{len});
  create(pat, kParent, nullptr);
  EXPECT_EQ(ui.messageIds().back(), MSG_HAS_TWO_PARENTS);
}

TEST_F(CreateRelativeTest, KindsThatCannotBeMadeSayWhyAndTheDialogStays) {
  const int ann = f.person("Hill", "Ann", 'F');
  const int half = f.person("Hill", "Bo", 'M').parents(ann, -1);
  const int orphan = f.person("Hill", "Cy", 'M');
  const int both = f.person("Hill", "Di", 'F').parents(ann, half);
  struct Case {
    const char* what;
    int person;
    int line;  // -1: none chosen
    int message;
  } cases[] = {
      {"no line", ann, -1, MSG_SELECT_ENTRY},
      {"a third parent", both, kParent, MSG_HAS_TWO_PARENTS},
      {"a sibling of someone without a birth", orphan, kSibling, MSG_NO_PARENTS},
  };
  (void)half;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ui.expectDialog("CreateRelDlgBox", [&](DialogDriver& d) {
      if (c.line >= 0) d.choose(CREATEREL_LIST, c.line);
      ui.expectMessage(c.message);
      d.press(CREATEREL_OK);
      EXPECT_TRUE(d.isOpen());
      d.press(CREATEREL_CANCEL);
    });
    createRelativeDialog(session, main, c.person);
    EXPECT_EQ(nav.GoToRefno, -1);
  }
  // Having a birth is not enough for a sibling; without a parent in it there is nothing for the
  // two to share, and the same message comes.
  f.event('B', orphan);  // a birth that names no parent
  ui.expectMessage(MSG_NO_PARENTS);
  create(orphan, kSibling, nullptr);
}

// The entry dialog shows whom the relative is for and the relatives on file.
TEST_F(CreateRelativeTest, EntryDialogsShowTheRelativesAlreadyOnFile) {
  const int tom = f.person("Hill", "Tom", 'M').born(1900);
  const int ann = f.person("Oak", "Ann", 'F');
  const int zoe = f.person("Hill", "Zoe", 'F').parents(tom, ann);
  const int abe = f.person("Hill", "Abe", 'M').parents(tom, ann);
  f.marriage(tom, ann, 1925);
  // The second marriage matters further down: with a single one, Tom's wife would be offered as
  // the other parent of Cal before the entry dialog opened.
  f.marriage(tom, f.person("Ash", "Bea", 'F'), 1920);
  (void)abe;
  create(tom, kChild, [&](DialogDriver& d) {
    EXPECT_EQ(d.text(CRTCHILD_RELATIVE_OF), "Hill, Tom  (born 1900)");
    EXPECT_EQ(d.items(CRTCHILD_OTHER_CHILDREN),
              (std::vector<std::string>{"Hill, Abe", "Hill, Zoe"}))
        << "sorted";
    EXPECT_FALSE(d.isEnabled(CRTCHILD_OTHER_CHILDREN));
    EXPECT_FALSE(d.isChecked(CRTCHILD_MALE) || d.isChecked(CRTCHILD_FEMALE));
    d.press(CRTCHILD_CANCEL);
  });
  // Zoe shares both parents with herself too, so she has to be left out of her own list of
  // siblings.
  create(zoe, kSibling, [&](DialogDriver& d) {
    EXPECT_EQ(d.items(CRTSIB_OTHER_SIBLINGS), std::vector<std::string>{"Hill, Abe"});
    d.press(CRTSIB_CANCEL);
  });
  create(tom, kSpouse, [&](DialogDriver& d) {
    // Tom is a man, so the title speaks of a wife and the female button starts set. That is only a
    // suggestion: the presses below clear it and choose the other.
    EXPECT_EQ(caption(d.handle()), programTitle() + " - create wife of person");
    EXPECT_EQ(d.items(CRTSPOUSE_OTHER_SPOUSES), (std::vector<std::string>{"Ash, Bea", "Oak, Ann"}));
    EXPECT_TRUE(d.isChecked(CRTSPOUSE_FEMALE));
    d.press(CRTSPOUSE_FEMALE);
    EXPECT_FALSE(d.isChecked(CRTSPOUSE_FEMALE)) << "pressed again it clears";
    d.press(CRTSPOUSE_MALE);
    EXPECT_TRUE(d.isChecked(CRTSPOUSE_MALE));
    d.press(CRTSPOUSE_CANCEL);
  });
  const int cal = f.person("Hill", "Cal", 'M').parents(tom, -1);
  create(cal, kParent, [&](DialogDriver& d) {
    EXPECT_EQ(d.text(CRTPARENT_OTHER_PARENT), "Hill, Tom");
    d.press(CRTPARENT_CANCEL);
  });
  create(ann, kParent, [&](DialogDriver& d) {
    EXPECT_EQ(d.text(CRTPARENT_OTHER_PARENT), "(none)");
    d.press(CRTPARENT_CANCEL);
  });
  EXPECT_EQ(f.db.usedPeople, 6) << "Cancel writes nothing";
}

TEST_F(CreateRelativeTest, OkChecksDatesAndSurnameBeforeWritingAnything) {
  const int ann = f.person("Hill", "Ann", 'F');
  const int writes = f.files.calls(FaultyFileSystem::Op::kWrite);
  create(ann, kSpouse, [&](DialogDriver& d) {
    // A good surname, so that the date is the only thing wrong in the loop. Each date is cleared
    // again afterwards, which makes the next field the only bad one.
    d.type(CRTSPOUSE_SURNAME, "Dale");
    for (int id : {CRTSPOUSE_BORN, CRTSPOUSE_DIED, CRTSPOUSE_MARRIED}) {
      d.type(id, "31 Feb 1900");
      ui.expectMessage(MSG_BAD_DATE);
      d.press(CRTSPOUSE_OK);
      d.type(id, "");
    }
    d.type(CRTSPOUSE_SURNAME, " .x");
    ui.expectMessage(MSG_SURNAME_REQUIRED);
    d.press(CRTSPOUSE_OK);
    EXPECT_EQ(ui.lastMessage().caption, "ERROR");
    EXPECT_TRUE(d.isOpen());
    d.press(CRTSPOUSE_CANCEL);
  });
  EXPECT_EQ(f.files.calls(FaultyFileSystem::Op::kWrite), writes);
  EXPECT_EQ(f.db.usedPeople, 1);
}

// The entry dialog closes at once when there is no slot to fill; the
// caller's person stays in PersonBuffer whatever happens.
TEST_F(CreateRelativeTest, NoFreeSlotOrASlotOutOfStepClosesTheEntryDialog) {
  const int ann = f.person("Hill", "Ann", 'F');
  const int bob = f.person("Hill", "Bob", 'M');
  // The index is the person number less one. Bob's is then the lowest slot marked free, so it is
  // the one picked for the new child, and his record there contradicts the map.
  f.db.PersonFreeMap[static_cast<std::size_t>(bob - 1)] = 1;  // the map says free, the slot not
  ASSERT_NE(f.db.readPerson(ann), 0);
  ui.expectMessage(MSG_INCONSISTENT);
  create(ann, kChild, nullptr);
  EXPECT_EQ(f.db.PersonBuffer.refno, ann);
  // The map must be right again before the loop, or Bob's slot would count as free and be filled
  // with another person.
  f.db.PersonFreeMap[static_cast<std::size_t>(bob - 1)] = 0;
  while (freeSlot() > 0) f.person("Full", "Up");
  ui.expectMessage(MSG_PEOPLE_FULL);
  create(ann, kChild, nullptr);
  EXPECT_EQ(f.db.PersonBuffer.refno, ann);
}

// With no event slot left the person is written and the first event fails:
// 37 after the store's 39, and nothing after it.
TEST_F(CreateRelativeTest, AFailedEventStopsTheRestAndKeepsThePerson) {
  const int ann = f.person("Hill", "Ann", 'F');
  // Two full rows of twenty use up all the event slots, which the assertion below confirms. Ann's
  // own row stays empty, so the failure is about the file and not about her.
  for (int filler : {f.person("Filler", "X"), f.person("Filler", "Y")})
    for (int i = 0; i < kEventsPerPerson; ++i) f.event('A', filler);
  ASSERT_EQ(f.db.usedEvents, f.db.maxEvents);
  const int slot = freeSlot();
  create(ann, kSpouse, [&](DialogDriver& d) {
    d.type(CRTSPOUSE_SURNAME, "Dale");
    // The birth year is typed to show the order: the marriage is tried first and fails, so this
    // birth must never be made.
    d.type(CRTSPOUSE_BORN, "1900");
    ui.expectMessage(MSG_CREATE_EVENT_FAILED);
    d.press(CRTSPOUSE_OK);
    EXPECT_FALSE(d.isOpen());
  });
  EXPECT_EQ(storeMessages().back(), MSG_NO_FREE_EVENTS);
  EXPECT_EQ(fieldText(stored(slot).surname), "Dale");
  EXPECT_TRUE(spousesOf(ann).empty());
  EXPECT_EQ(birthEventOf(f.db, slot), -1) << "nothing after the failure";
}

// The disk fails at each write in turn: the store says so once, the
// sequence stops there, and the file as reopened names no one who is not on
// it (no event is written after the person failed).
TEST_F(CreateRelativeTest, ADiskFaultAnywhereStopsTheSequenceThere) {
  const int ann = f.person("Hill", "Ann", 'F');
  // The person's slot, the count in the header, the marriage made, the
  // marriage filled in: each round leaves what it cut short on the disk.
  for (int n = 1; n <= 4; ++n) {
    SCOPED_TRACE(testing::Message() << "write " << n << " fails");
    // Writes out a header still pending, so that it is not counted among the command's own writes
    // and n means the same step in each round.
    f.db.flushHeader();
    f.host.messages.clear();
    const int slot = freeSlot();
    ui.expectDialog("CreateRelDlgBox", [&](DialogDriver& d) {
      ui.expectDialog("CrtSpouseDlgBox", [&](DialogDriver& e) {
        e.type(CRTSPOUSE_SURNAME, "Dale");
        e.type(CRTSPOUSE_BORN, "1900");
        e.type(CRTSPOUSE_DIED, "1980");
        f.files.failFrom(FaultyFileSystem::Op::kWrite, n);
        e.press(CRTSPOUSE_OK);
        EXPECT_FALSE(e.isOpen());
      });
      d.choose(CREATEREL_LIST, kSpouse);
      d.press(CREATEREL_OK);
    });
    createRelativeDialog(session, main, ann);
    EXPECT_EQ(storeMessages(), std::vector<int>{MSG_WRITE_ERROR});
    // Closed while writes still fail. Healing first would let the close write what the fault had
    // cut off, and the reopened file would hold more than a real failure leaves.
    f.db.closeDatabase();  // the program ends: what was lost stays lost
    f.files.heal();
    f.reopen();
    for (const auto& e : events()) {
      // Places 1 to 3 hold the persons, and 0 or less means nobody. A surname must be found for
      // each of the others, which fails if the event reached the disk and the person did not.
      for (std::size_t i = 1; i < 4; ++i) {
        if (e[i] <= 0) continue;
        EXPECT_FALSE(fieldText(stored(e[i]).surname).empty())
            << "event of type " << char(e[0]) << " names " << e[i];
      }
    }
    f.db.erasePerson(slot);  // a slot cut short on the disk too, for the next round
  }
}

// A person whose row is full cannot be named by one more event: 38 where
// the kind is chosen, and nothing is written. Dropped silently, the event
// would name them behind their row's back.
TEST_F(CreateRelativeTest, AFullRowOfTwentyStopsBeforeTheFirstWrite) {
  const int full = f.person("Hill", "Ann", 'F');
  const int cy = f.person("Oak", "Cy", 'M');
  // Bo's birth has to name Cy before Cy's row is filled, since a full row takes no more events.
  const int bo = f.person("Oak", "Bo", 'M').parents(cy, -1);
  fillRow(full);
  fillRow(cy);
  const int used = f.db.usedPeople;
  const int writes = f.files.calls(FaultyFileSystem::Op::kWrite);
  // The full row is not always that of the person chosen. For Bo's sibling the new birth would
  // name Cy, so it is Cy's row that refuses. A missing birth counts as well, as it would have to
  // be made in the person's own row.
  const struct {
    const char* what;
    int person;
    Line line;
  } cases[] = {
      {"a child of the full row", full, kChild},
      {"a spouse of the full row", full, kSpouse},
      {"a parent of the full row, who has no birth", full, kParent},
      {"a sibling named by a full parent", bo, kSibling},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ui.expectDialog("CreateRelDlgBox", [&](DialogDriver& d) {
      d.choose(CREATEREL_LIST, c.line);
      ui.expectMessage(MSG_TOO_MANY_PERSON_EVENTS);
      d.press(CREATEREL_OK);
      EXPECT_TRUE(d.isOpen());
      d.press(CREATEREL_CANCEL);
    });
    createRelativeDialog(session, main, c.person);
  }
  EXPECT_EQ(f.db.usedPeople, used);
  EXPECT_EQ(f.files.calls(FaultyFileSystem::Op::kWrite), writes) << "nothing written";
}

// Yes to a spouse whose row is full: 38, and the child keeps one parent.
TEST_F(CreateRelativeTest, AFullRowRefusesTheOtherParentOfANewChild) {
  const int len = f.person("Cole", "Len", 'M');
  const int eve = f.person("Cole", "Eve", 'F');
  f.marriage(len, eve, 1950);
  // Filled after the marriage, which needs an entry in Eve's row itself and is what makes her the
  // one offered.
  fillRow(eve);
  const int slot = freeSlot();
  create(len, kChild, [&](DialogDriver& d) {
    d.type(CRTCHILD_SURNAME, "Cole");
    // A death would be the next event, so its absence shows that the sequence ended at the
    // refusal.
    d.type(CRTCHILD_DIED, "1999");
    ui.answer(kIdYes);
    ui.expectMessage(MSG_TOO_MANY_PERSON_EVENTS);
    d.press(CRTCHILD_OK);
  });
  EXPECT_EQ(parentsOf(slot), (std::array{len, -1}));
  EXPECT_EQ(deathEventOf(f.db, slot), -1) << "the sequence stopped there";
}

// Create saves the person first and stays open on them, showing the
// marriage just made; a person without a surname creates nothing.
TEST_F(CreateRelativeTest, CreateFromThePersonDialogStaysOpenOnTheStoredPerson) {
  const int ann = f.person("Hill", "Ann", 'F');
  ui.expectDialog("PersonDlgBox", [&](DialogDriver& d) {
    EXPECT_TRUE(d.isEnabled(PERSON_CREATE));
    d.type(PERSON_FORENAMES, "Anna");
    ui.expectDialog("CreateRelDlgBox", [&](DialogDriver& c) {
      EXPECT_EQ(c.text(CREATEREL_NAME), "Hill, Anna") << "saved before";
      ui.expectDialog("CrtSpouseDlgBox", [&](DialogDriver& e) {
        e.type(CRTSPOUSE_SURNAME, "Dale");
        e.type(CRTSPOUSE_MARRIED, "1950");
        e.press(CRTSPOUSE_OK);
      });
      c.doubleClickItem(CREATEREL_LIST, kSpouse);
      EXPECT_FALSE(c.isOpen());
    });
    d.press(PERSON_CREATE);
    EXPECT_TRUE(d.isOpen());
    EXPECT_EQ(nav.GoToRefno, -1);
    // Day and month are 0 because only the year was typed. The marriage made further in must
    // already show here without reopening the dialog.
    EXPECT_EQ(d.text(PERSON_MARRIED), padWithDashes(formatDate(f.db.dateStyle(), 0, 0, 1950), 64));
    d.press(PERSON_OK);
  });
  openPerson(ann);
  EXPECT_EQ(spousesOf(ann).size(), 1u);

  // A local number that hides the method freeSlot(). Ann and her new spouse took slots 1 and 2, so
  // 5 is still unused.
  const int freeSlot = 5;
  ui.expectDialog("PersonDlgBox", [&](DialogDriver& d) {
    d.type(PERSON_NOTES, "notes alone do not count");
    d.press(PERSON_CREATE);  // nothing opens, nothing is said
    // One typed forename turns the silent refusal into a message: there is now a person to store,
    // but not a surname.
    d.type(PERSON_FORENAMES, "Kim");
    ui.expectMessage(MSG_SURNAME_REQUIRED);
    d.press(PERSON_CREATE);
    d.type(PERSON_FORENAMES, "");
    ui.expectMessage(MSG_SURNAME_REQUIRED);
    d.press(PERSON_GOTO);  // for Go to the notes count
    ui.expectMessage(MSG_SURNAME_REQUIRED);
    d.press(PERSON_LINK);
    d.press(PERSON_ERASE);  // a free slot just closes
  });
  openPerson(freeSlot);
  EXPECT_TRUE(f.db.personFree(freeSlot));
}

}  // namespace
}  // namespace tav::test
