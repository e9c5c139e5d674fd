// The person selection and the new person dialog, as the event dialogs and
// the charts run them.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "editing/ui/person_select_dialog.h"
#include "editing_ui/editing_fixture.h"
#include "resources/dialogue.h"
#include "resources/messages.h"
#include "store/families.h"
#include "store/person_text.h"

namespace tav::test {
namespace {

// The tests rely on the refnos that the order of entry gives: 1 to 3 are taken and 4 is the first
// free slot. run queues the script before it calls selectPerson, which returns once the dialog has
// closed. The request goes in by reference, so a test can read r.chosen as well as the result.
class PersonSelectTest : public EditingFixture {
 protected:
  PersonSelectTest() {
    ann = f.person("Hill", "Ann", 'F');  // 1
    tom = f.person("Hill", "Tom", 'M');  // 2
    bob = f.person("Dale", "Bob", 'M');  // 3
  }
  // The request of a birth dialog choosing a parent of Tom.
  PersonSelectRequest parentOf(int child, char excludedSex = 0) {
    PersonSelectRequest r;
    r.subject = child;
    r.other = -1;
    r.scrollTo = child;
    r.allowCreate = true;
    r.allowNoOne = true;
    r.excludedSex = excludedSex;
    r.titleFormat = "Select the parent of %s";
    return r;
  }
  int run(PersonSelectRequest& r, std::function<void(DialogDriver&)> script) {
    ui.expectDialog("PersSelDlgBox", std::move(script));
    return selectPerson(session, main, r);
  }
  // A point in client row `row` of the list (row 0 stays empty).
  static Point row(int r) { return {20, r * kLine + kLine / 2}; }
  // row(3) is y = 3 * 16 + 8 = 56, the middle of that row. As row 0 is empty, client row n holds
  // refno n when scrollTo is 1, and the clicks below depend on that.
  static constexpr int kLine = 16;  // the recording DC's line height
  int ann = 0, tom = 0, bob = 0;
};

// %s in titleFormat becomes the subject's display name; a format without it is shown as it stands.
// The second request is otherwise left at its defaults, so it also shows that Create has to be
// asked for.
TEST_F(PersonSelectTest, OpeningShowsTheTitleAndGreysWhatWasNotAsked) {
  PersonSelectRequest r = parentOf(tom);
  r.allowCreate = false;
  r.allowNoOne = false;
  run(r, [&](DialogDriver& d) {
    EXPECT_EQ(d.text(PERSSEL_TITLE), "Select the parent of Hill, Tom");
    EXPECT_EQ(d.text(PERSSEL_CREATE_HINT), " ");
    EXPECT_FALSE(d.isEnabled(PERSSEL_CREATE));
    EXPECT_FALSE(d.isEnabled(PERSSEL_NO_ONE));
    d.press(PERSSEL_CANCEL);
  });
  PersonSelectRequest chart;
  chart.titleFormat = "Select the person whose ancestors you want";
  run(chart, [&](DialogDriver& d) {
    EXPECT_EQ(d.text(PERSSEL_TITLE), chart.titleFormat);
    EXPECT_FALSE(d.isEnabled(PERSSEL_CREATE)) << "a chart asks for no Create";
    d.press(PERSSEL_CANCEL);
  });
}

// Rows from the second one on: the refno, four blanks and the display
// string, grey for those who cannot be chosen, inverted when selected.
TEST_F(PersonSelectTest, ListPaintsChoosableGreyAndSelectedRows) {
  PersonSelectRequest r = parentOf(tom, 'M');
  r.scrollTo = 1;
  run(r, [&](DialogDriver& d) {
    const Color window = systemColor(SystemColor::kWindow);
    const Color text = systemColor(SystemColor::kWindowText);
    const Color grey = systemColor(SystemColor::kGrayText);
    const RecordingDC dc = d.paint(PERSSEL_LIST);
    // Nothing is painted for the empty row 0, so texts[i] belongs to refno i + 1. Refno 4 is the
    // highest one looked at below, hence at least four texts.
    ASSERT_GE(dc.texts.size(), 4u);
    EXPECT_EQ(dc.texts[0].y, kLine) << "the first row stays empty";
    EXPECT_EQ(dc.texts[0].text, "0001    Hill, Ann");
    EXPECT_EQ(dc.texts[0].color, text);
    EXPECT_EQ(dc.texts[1].color, grey) << "a man, and the subject";
    EXPECT_EQ(dc.texts[3].text, "0004    . . .  not in use  . . .");
    EXPECT_EQ(dc.texts[3].color, grey);
    d.click(PERSSEL_LIST, row(1));
    const RecordingDC selected = d.paint(PERSSEL_LIST);
    EXPECT_EQ(selected.texts[0].color, window);
    EXPECT_EQ(selected.texts[0].background, text);
    // Bob is grey because men are excluded, and yet the click selects him. His row keeps its grey
    // text and takes the inverted background: being selected and being allowed as a choice are
    // separate things.
    d.click(PERSSEL_LIST, row(3));
    const RecordingDC greySelected = d.paint(PERSSEL_LIST);
    EXPECT_EQ(greySelected.texts[0].background, window) << "the row before is plain again";
    EXPECT_EQ(greySelected.texts[2].color, grey);
    EXPECT_EQ(greySelected.texts[2].background, text);
    ui.expectMessage(MSG_SELECT_FROM_LIST);
    d.press(PERSSEL_SELECT);  // a grey row chooses nobody
    d.press(PERSSEL_CANCEL);
  });
  EXPECT_EQ(r.chosen, kChosenNothing);
}

TEST_F(PersonSelectTest, KeysScrollWithoutMovingTheSelection) {
  PersonSelectRequest r = parentOf(tom);
  r.scrollTo = 1;
  run(r, [&](DialogDriver& d) {
    const WindowHandle list = dialogItem(d.handle(), PERSSEL_LIST);
    d.click(PERSSEL_LIST, row(1));
    send(list, Message::keyDown(kKeyDown));
    EXPECT_EQ(d.paint(PERSSEL_LIST).texts[0].text.substr(0, 4), "0002");
    send(list, Message::keyDown(kKeyEnd));
    const int rows = clientSize(list).cy / kLine;
    // The file has 20 slots. In a list 10 rows high, End would bring 20 - 10 + 1 = 11 to the first
    // painted row. The height is read from the window, so the check does not depend on one size.
    EXPECT_EQ(d.paint(PERSSEL_LIST).texts[0].text.substr(0, 4), formatText("%04d", 20 - rows + 1));
    send(list, Message::keyDown(kKeyHome));
    d.press(PERSSEL_SELECT);  // the row clicked before, still selected
  });
  EXPECT_EQ(r.chosen, ann);
}

// Select with what was typed or clicked before; each row one way through.
TEST_F(PersonSelectTest, SelectReadsTheRefnoInFullAndAsksAboutThePerson) {
  // A typed refno leads to a question before it is taken; a clicked row does not. Out of range and
  // not choosable have separate messages. 4294967297 is there because it turns into 1 when cut to
  // 32 bits, and that is Ann, who may be chosen.
  struct Case {
    const char* what;
    std::string typed;
    int clickRow;         // 0: none
    int answer;           // to "Select %s"; 0 when not asked
    std::string message;  // the first message shown, "" none
    int chosen;           // after Cancel, when the dialog stayed
  } cases[] = {
      {"a refno as the list shows it", "0001", 0, kIdYes, "Select Hill, Ann", 1},
      {"No to the question stays", "1", 0, kIdNo, "Select Hill, Ann", kChosenNothing},
      {"beyond the file", "21", 0, 0, "Invalid reference number", kChosenNothing},
      {"a long number does not wrap", "99999999999", 0, 0, "Invalid reference number",
       kChosenNothing},
      {"2^32 + 1 is not refno 1", "4294967297", 0, 0, "Invalid reference number", kChosenNothing},
      {"the subject", "2", 0, 0, "Person 0002 can not be selected", kChosenNothing},
      {"a free slot", "5", 0, 0, "Person 0005 can not be selected", kChosenNothing},
      {"nothing typed or clicked", "", 0, 0, "Select a person from the list", kChosenNothing},
      {"the row clicked", "", 3, 0, "", bob},
      {"letters count as nothing typed", "abc", 1, 0, "", ann},
  };
  for (const Case& c : cases) {
    PersonSelectRequest r = parentOf(tom);
    r.scrollTo = 1;
    // The messages pile up over all the cases, so the size beforehand is also the index of the
    // first one this case brings.
    const std::size_t before = ui.messages().size();
    const int result = run(r, [&](DialogDriver& d) {
      if (c.clickRow > 0) d.click(PERSSEL_LIST, row(c.clickRow));
      d.type(PERSSEL_REFNO, c.typed);
      if (c.answer != 0) ui.answer(c.answer);
      d.press(PERSSEL_SELECT);
      if (d.isOpen()) d.press(PERSSEL_CANCEL);
    });
    if (c.message.empty()) {
      EXPECT_EQ(ui.messages().size(), before) << c.what;
    } else {
      ASSERT_GT(ui.messages().size(), before) << c.what;
      EXPECT_EQ(ui.messages()[before].text, c.message) << c.what;
    }
    EXPECT_EQ(result, c.chosen) << c.what;
  }
}

TEST_F(PersonSelectTest, DoubleClickNoOneAndCancel) {
  // One request serves three runs, so each result must also replace the one before: Bob, then
  // kChosenNoOne, then kChosenNothing. A double click does what a click and Select do, down to the
  // message for a row that cannot be chosen. In the last run Cancel drops the row already clicked.
  PersonSelectRequest r = parentOf(tom);
  r.scrollTo = 1;
  EXPECT_EQ(run(r, [&](DialogDriver& d) { d.click(PERSSEL_LIST, row(3), true); }), bob);
  EXPECT_EQ(run(r,
                [&](DialogDriver& d) {
                  ui.expectMessage(MSG_SELECT_FROM_LIST);
                  d.click(PERSSEL_LIST, row(5), true);  // a free slot
                  EXPECT_TRUE(d.isOpen());
                  d.press(PERSSEL_NO_ONE);
                }),
            kChosenNoOne);
  EXPECT_EQ(run(r,
                [&](DialogDriver& d) {
                  d.click(PERSSEL_LIST, row(1));
                  d.press(PERSSEL_CANCEL);
                }),
            kChosenNothing);
}

// With the keys on the list after a click, Enter and Escape still belong to
// the dialog: Enter selects the row clicked, Escape cancels.
TEST_F(PersonSelectTest, EnterAndEscapeAfterAClickOnTheListAreTheDialogs) {
  struct Case {
    const char* what;
    int key;
    int chosen;
  } cases[] = {
      {"Enter presses Select", kKeyReturn, bob},
      {"Escape cancels", kKeyEscape, kChosenNothing},
  };
  for (const Case& c : cases) {
    PersonSelectRequest r = parentOf(tom);
    r.scrollTo = 1;
    // Set in the script and checked after it. If Escape did nothing, the Cancel that follows would
    // give kChosenNothing all the same, so the result alone could not show it.
    bool stayed = false;
    const int result = run(r, [&](DialogDriver& d) {
      d.click(PERSSEL_LIST, row(3));
      // Where the desktop's click leaves the keys.
      setFocus(dialogItem(d.handle(), PERSSEL_LIST));
      ASSERT_EQ(d.focusedControl(), PERSSEL_LIST) << c.what;
      d.key(c.key);
      stayed = d.isOpen();
      if (stayed) d.press(PERSSEL_CANCEL);
    });
    EXPECT_FALSE(stayed) << c.what;
    EXPECT_EQ(result, c.chosen) << c.what;
  }
}

// Create: a new person dialog that made nobody leaves the selection open.
TEST_F(PersonSelectTest, CreateEntersANewPersonOrLeavesTheSelectionOpen) {
  PersonSelectRequest r = parentOf(tom, 'F');
  // Taken before the dialog runs and compared byte for byte afterwards: entering a person must not
  // leave the new record in the buffer the caller was using.
  const PersonRecord kept = f.db.PersonBuffer;
  const int used = f.db.usedPeople;
  const int chosen = run(r, [&](DialogDriver& d) {
    d.click(PERSSEL_LIST, row(1));
    ui.expectDialog("NewPersDlgBox", [&](DialogDriver& n) {
      EXPECT_EQ(n.text(NEWPERS_REFNO), "0004");
      EXPECT_TRUE(n.isChecked(NEWPERS_MALE)) << "women are excluded, so a man";
      n.press(NEWPERS_CANCEL);
    });
    d.press(PERSSEL_CREATE);
    ASSERT_TRUE(d.isOpen()) << "nobody was made";
    ui.expectDialog("NewPersDlgBox", [&](DialogDriver& n) {
      // Male was checked at the start, and pressing a checked button clears it, so neither is left
      // checked. The excluded sex only decides that first state: Eve is entered as a woman and is
      // still the one chosen.
      n.press(NEWPERS_MALE);
      EXPECT_FALSE(n.isChecked(NEWPERS_MALE) || n.isChecked(NEWPERS_FEMALE));
      n.press(NEWPERS_FEMALE);
      // There is no surname yet either, but the date is refused first, and the surname message
      // comes only once the dates hold. 13 is no month whichever of the two parts is taken for it,
      // while a year alone is accepted.
      n.type(NEWPERS_BORN, "13.13.1900");
      ui.expectMessage(MSG_BAD_DATE);
      n.press(NEWPERS_OK);
      n.type(NEWPERS_BORN, "1900");
      n.type(NEWPERS_DIED, "1970");
      ui.expectMessage(MSG_SURNAME_REQUIRED);
      n.press(NEWPERS_OK);
      EXPECT_EQ(ui.lastMessage().caption, "ERROR");
      EXPECT_TRUE(f.db.personFree(4)) << "nothing written before the checks passed";
      n.type(NEWPERS_SURNAME, "  Moor ");
      n.type(NEWPERS_FORENAMES, "Eve");
      n.press(NEWPERS_OK);
      EXPECT_FALSE(n.isOpen());
    });
    d.press(PERSSEL_CREATE);
    EXPECT_FALSE(d.isOpen());
  });
  EXPECT_EQ(chosen, 4);
  EXPECT_EQ(std::memcmp(&f.db.PersonBuffer, &kept, sizeof kept), 0) << "PersonBuffer given back";
  f.reopen();
  const PersonRecord eve = stored(4);
  EXPECT_EQ(fieldText(eve.surname), "Moor");
  EXPECT_EQ(eve.sex, 'F');
  EXPECT_EQ(eve.birthYear, 1900);
  EXPECT_EQ(eve.deathYear, 1970);
  EXPECT_GT(birthEventOf(f.db, 4), 0);
  EXPECT_GT(deathEventOf(f.db, 4), 0);
  EXPECT_EQ(f.db.usedPeople, used + 1);
}

TEST_F(PersonSelectTest, NewPersonRefusesAFullFileAndAFreeMapOutOfStep) {
  // The map has one entry per slot, at refno - 1, and nonzero means free. Create is led to slot 1,
  // which Ann still holds, and stops before a new person dialog opens. With every entry at 0 no
  // slot is left to offer, which brings the other message.
  f.db.PersonFreeMap[0] = 1;  // Ann's slot said to be free
  PersonSelectRequest r = parentOf(tom);
  run(r, [&](DialogDriver& d) {
    ui.expectMessage(MSG_INCONSISTENT);
    d.press(PERSSEL_CREATE);
    EXPECT_TRUE(d.isOpen());
    for (int refno = 1; refno <= f.db.maxPeople; ++refno) f.db.PersonFreeMap[refno - 1] = 0;
    ui.expectMessage(MSG_PEOPLE_FULL);
    d.press(PERSSEL_CREATE);
    EXPECT_TRUE(d.isOpen());
    d.press(PERSSEL_CANCEL);
  });
}

// The birth cannot be made: the person is entered all the same and chosen.
TEST_F(PersonSelectTest, NewPersonWhoseBirthCannotBeMadeIsStillChosen) {
  for (int i = 0; i < 20; ++i) f.event('A', ann);
  for (int i = 0; i < 20; ++i) f.event('A', bob);  // every event slot in use
  PersonSelectRequest r = parentOf(tom);
  const int chosen = run(r, [&](DialogDriver& d) {
    ui.expectDialog("NewPersDlgBox", [&](DialogDriver& n) {
      n.type(NEWPERS_SURNAME, "Moor");
      n.type(NEWPERS_BORN, "1900");
      ui.expectMessage(MSG_CREATE_EVENT_FAILED);
      n.press(NEWPERS_OK);
    });
    d.press(PERSSEL_CREATE);
  });
  EXPECT_EQ(chosen, 4);
  // The store reports that no event is free and the dialog adds its own message, but neither takes
  // the person back. The record must not keep a year without an event behind it, so birthYear is 0
  // although 1900 was typed.
  EXPECT_EQ(storeMessages(), std::vector<int>{MSG_NO_FREE_EVENTS});
  EXPECT_EQ(stored(4).birthYear, 0) << "no birth, so no year";
}

}  // namespace
}  // namespace tav::test
