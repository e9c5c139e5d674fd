// The personal details dialog: what it shows, the save rule, the sex
// buttons, notes, erasing, and the ways it is left.
#include <gtest/gtest.h>

#include <string>

#include "editing_ui/editing_fixture.h"
#include "resources/dialogue.h"
#include "resources/messages.h"
#include "store/dates.h"
#include "store/families.h"
#include "store/person_text.h"

namespace tav::test {
namespace {

using PersonDialogTest = EditingFixture;

// The script given to expectDialog runs only inside openPerson, so the records have to be in place
// first. A baptism with just a source counts as recorded, the earlier of two marriages is shown
// whichever was entered first, and a death event with nothing in it reads as if there were none.
TEST_F(PersonDialogTest, OpeningShowsTheRecordAndOneLinePerEvent) {
  const int ann = f.person("Hill", "Ann", 'F').born(1900, 3, 12);
  f.event('A', ann, -1, -1, {.place = "", .source = "Parish book"});  // no date: still recorded
  const int tom = f.person("Dale", "Tom", 'M');
  const int bob = f.person("Oak", "Bob", 'M');
  f.marriage(ann, tom, 1930);
  f.marriage(ann, bob, 1925);  // entered later, dated earlier
  f.event('D', ann);           // nothing in it
  ui.expectDialog("PersonDlgBox", [&](DialogDriver& d) {
    EXPECT_EQ(d.text(PERSON_REFNO), "0001");
    EXPECT_EQ(d.text(PERSON_SURNAME), "Hill");
    EXPECT_EQ(d.text(PERSON_FORENAMES), "Ann");
    EXPECT_TRUE(d.isChecked(PERSON_FEMALE));
    EXPECT_FALSE(d.isChecked(PERSON_MALE) || d.isChecked(PERSON_UNKNOWN_SEX));
    const struct {
      int id;
      std::string starts;
    } lines[] = {
        {PERSON_BORN, formatDate(f.db.dateStyle(), 12, 3, 1900)},
        {PERSON_BAPTISED, "Unknown date"},
        {PERSON_MARRIED, formatDate(f.db.dateStyle(), 0, 0, 1925)},
        {PERSON_DIED, "(not recorded)"},
    };
    for (const auto& line : lines) {
      const std::string shown = d.text(line.id);
      EXPECT_EQ(shown, padWithDashes(line.starts, 64)) << line.id;
      // The expected text is built with padWithDashes too, so a leader that came out short there
      // would pass the check above. The length is checked on its own for that reason.
      EXPECT_GE(shown.size(), 61u) << "the leader fills the line: " << shown;
    }
    d.press(PERSON_OK);
  });
  openPerson(ann);
  EXPECT_EQ(nav.GoToRefno, -1);
}

// What the user does before O&K, and what the file then holds.
TEST_F(PersonDialogTest, OkWritesOnlyAChangedPersonAndANewOneCounts) {
  const int kept = f.person("Hill", "Ann", 'F');
  const int freeSlot = 2;
  // The cases share one file and depend on their order. Slot 2 has to be opened untouched before
  // the second case puts Dale in it, and Ann has to be seen unwritten as Hill before the last case
  // makes her Hull. usedDelta is 1 only where a free slot becomes a person.
  struct Case {
    const char* what;
    int refno;
    std::string surname;  // typed; "-" leaves the edit alone
    bool written;
    std::string storedSurname;
    int usedDelta;
  } cases[] = {
      {"a free slot left alone closes and stays free", freeSlot, "-", false, "", 0},
      {"a surname typed for a free slot enters a person", freeSlot, "  Dale  ", true, "Dale", 1},
      {"an unchanged person is not rewritten", kept, "-", false, "Hill", 0},
      {"a changed surname is written, trimmed", kept, " Hull", true, "Hull", 0},
  };
  for (const Case& c : cases) {
    const int used = f.db.usedPeople;
    const int writes = f.files.calls(FaultyFileSystem::Op::kWrite);
    ui.expectDialog("PersonDlgBox", [&](DialogDriver& d) {
      if (c.surname != "-") d.type(PERSON_SURNAME, c.surname);
      d.press(PERSON_OK);
      EXPECT_FALSE(d.isOpen()) << c.what;
    });
    openPerson(c.refno);
    EXPECT_EQ(f.files.calls(FaultyFileSystem::Op::kWrite) > writes, c.written) << c.what;
    EXPECT_EQ(fieldText(stored(c.refno).surname), c.storedSurname) << c.what;
    EXPECT_EQ(f.db.usedPeople, used + c.usedDelta) << c.what;
  }
  f.reopen();
  EXPECT_EQ(fieldText(stored(freeSlot).surname), "Dale") << "on the disk after O&K";
}

// One dialog goes through several refusals in turn, which also shows that a refused O&K leaves it
// usable. Each expectMessage has to come before the press that raises the message.
TEST_F(PersonDialogTest, NoSurnameStopsOkAndTheCloseBoxAlikeAndTheDialogStays) {
  const int ann = f.person("Hill", "Ann", 'F');
  ui.expectDialog("PersonDlgBox", [&](DialogDriver& d) {
    d.type(PERSON_SURNAME, "  ");
    ui.expectMessage(MSG_SURNAME_REQUIRED);
    d.press(PERSON_OK);
    EXPECT_EQ(ui.lastMessage().caption, "ERROR");
    EXPECT_TRUE(d.isOpen());
    ui.expectMessage(MSG_SURNAME_REQUIRED);
    d.closeBox();
    EXPECT_TRUE(d.isOpen()) << "the close box is O&K, its check included";
    d.key(kKeyEscape);
    EXPECT_TRUE(d.isOpen()) << "Escape does nothing: there is no Cancel";
    // A surname that starts with a full stop is refused just as a blank one is, although there are
    // letters after it.
    d.type(PERSON_SURNAME, ".Hill");
    ui.expectMessage(MSG_SURNAME_REQUIRED);
    d.press(PERSON_OK);
    d.type(PERSON_SURNAME, "Hill");
    d.type(PERSON_FORENAMES, "Anne");
    d.closeBox();
    EXPECT_FALSE(d.isOpen());
  });
  openPerson(ann);
  EXPECT_EQ(fieldText(stored(ann).forenames), "Anne") << "the close box saved";
}

TEST_F(PersonDialogTest, SexButtonsAreCheckedByTheDialogAndStored) {
  // Ann starts as F and F comes last in the list, so each round presses a button other than the
  // one stored: F to M, M to unknown, unknown to F. Unknown is stored as a zero character, not as
  // a letter.
  const int ann = f.person("Hill", "Ann", 'F');
  for (const auto& [button, sex] :
       {std::pair{PERSON_MALE, 'M'}, std::pair{PERSON_UNKNOWN_SEX, '\0'},
        std::pair{PERSON_FEMALE, 'F'}}) {
    // Captured by value: clang 14 cannot capture a structured binding.
    ui.expectDialog("PersonDlgBox", [&, button = button](DialogDriver& d) {
      d.press(button);
      for (int other : {PERSON_MALE, PERSON_FEMALE, PERSON_UNKNOWN_SEX})
        EXPECT_EQ(d.isChecked(other), other == button) << button << " " << other;
      d.press(PERSON_OK);
    });
    openPerson(ann);
    EXPECT_EQ(stored(ann).sex, sex) << button;
  }
}

// Builds n numbered lines with a break between them and none after the last, so lines(3) has two
// breaks and the line count is exactly n. For n = 0 the text is empty.
std::string lines(int n) {
  std::string text;
  for (int i = 1; i <= n; ++i)
    text += (i > 1 ? "\r\n" : "") + std::string("line ") + std::to_string(i);
  return text;
}

TEST_F(PersonDialogTest, FortyLinesOfNotesAreStoredAndFortyOneRefused) {
  const int ann = f.person("Hill", "Ann", 'F');
  ui.expectDialog("PersonDlgBox", [&](DialogDriver& d) {
    d.type(PERSON_NOTES, lines(41));
    ui.expectMessage(MSG_TOO_MANY_NOTE_LINES);
    d.press(PERSON_OK);
    EXPECT_TRUE(d.isOpen());
    // A record without notes has 0 or less here; a value above 0 is what readNotes takes to find
    // them. The check comes while the dialog is still open, so it sees what the refused O&K left.
    EXPECT_LE(stored(ann).notes, 0) << "nothing written";
    d.type(PERSON_NOTES, lines(40));
    d.press(PERSON_OK);
    EXPECT_FALSE(d.isOpen());
  });
  openPerson(ann);
  ASSERT_GT(stored(ann).notes, 0);
  ASSERT_NE(f.db.readNotes(stored(ann).notes), 0);
  EXPECT_EQ(std::string(f.db.NotesText.data()), lines(40));
}

// A stored notes line holds 62 characters and the rest of a longer one is
// lost, so the edit wraps by then and marks each wrap as a soft break.
TEST_F(PersonDialogTest, NotesWrapWithinAStoredLineAndKeepEveryCharacter) {
  const int ann = f.person("Hill", "Ann", 'F');
  std::string typed;
  // Ten words of 6 characters and twenty of 7, blanks included, make 200 characters without a
  // break. At 62 to a line that needs at least four stored lines, so the edit must wrap.
  for (int i = 0; i < 30; ++i) typed += "word" + std::to_string(i) + " ";
  ui.expectDialog("PersonDlgBox", [&](DialogDriver& d) {
    d.type(PERSON_NOTES, typed);
    d.press(PERSON_OK);
  });
  openPerson(ann);
  ASSERT_NE(f.db.readNotes(stored(ann).notes), 0);
  const std::string notes = f.db.NotesText.data();
  std::string joined;
  std::size_t start = 0;
  while (start < notes.size()) {
    std::size_t end = std::min(notes.find('\r', start), notes.size());
    EXPECT_LE(end - start, 62u) << notes;
    joined += notes.substr(start, end - start);
    while (end < notes.size() && (notes[end] == '\r' || notes[end] == '\n')) ++end;
    // The whole run of CR and LF has been passed over, so a soft break and a plain one both count
    // as one line end. No break was typed, so the joined pieces must equal the typed text exactly,
    // blanks at the wraps included.
    start = end;
  }
  EXPECT_EQ(joined, typed);
}

// Paste takes no more than the edit holds, so NotesText is never overrun;
// what does not fit in 40 lines is refused when it is to be stored.
TEST_F(PersonDialogTest, CopyAndPasteNotesKeepToTheEditAndTheFortyLines) {
  const int ann = f.person("Hill", "Ann", 'F');
  ui.expectDialog("PersonDlgBox", [&](DialogDriver& d) {
    d.type(PERSON_NOTES, "Came from\r\nthe coast");
    d.press(PERSON_COPY_NOTES);
    EXPECT_EQ(f.host.clipboardText().value_or(""), "Came from\r\nthe coast");
    // 600 lines come to 5890 characters, well over the 2400 allowed below. Even what fits in 2400
    // is about 250 lines, so the line limit still has something to refuse.
    f.host.setClipboardText(lines(600));
    d.press(PERSON_PASTE_NOTES);
    EXPECT_LE(d.text(PERSON_NOTES).size(), 2400u);
    ui.expectMessage(MSG_TOO_MANY_NOTE_LINES);
    d.press(PERSON_OK);
    EXPECT_TRUE(d.isOpen());
    f.host.setClipboardText(lines(3));
    d.press(PERSON_PASTE_NOTES);
    d.press(PERSON_OK);
  });
  openPerson(ann);
  ASSERT_NE(f.db.readNotes(stored(ann).notes), 0);
  EXPECT_EQ(std::string(f.db.NotesText.data()), lines(3)) << "a paste counts as a change";
}

// A save that keeps the dialog open (before an event dialog) leaves the
// working copy holding the stored record: the next save writes no freed
// notes offset back, and notes typed once are rewritten every time.
TEST_F(PersonDialogTest, AfterASaveThatStaysOpenTheNextSaveKeepsTheNotesChain) {
  const int ann = f.person("Hill", "Ann", 'F');
  ui.expectDialog("PersonDlgBox", [&](DialogDriver& d) {
    d.type(PERSON_NOTES, "first");
    // The Details sequence saves before it opens the event's dialog.
    ui.expectDialog("BirthDlgBox", [](DialogDriver& e) { e.press(BIRTH_CANCEL); });
    send(d.handle(), Message::command(PERSON_BIRTH_DETAILS));
    // The first save stored a chain for "first", and this text replaces it. A working copy that
    // still held an older offset would hand the store a chain already freed, which would show up
    // in storeMessages.
    d.type(PERSON_NOTES, "second");
    ui.expectDialog("DeathDlgBox", [](DialogDriver& e) { e.press(DEATH_CANCEL); });
    send(d.handle(), Message::command(PERSON_DEATH_DETAILS));
    d.press(PERSON_OK);
  });
  openPerson(ann);
  EXPECT_TRUE(storeMessages().empty()) << "no freed chain was written again";
  ASSERT_NE(f.db.readNotes(stored(ann).notes), 0);
  EXPECT_EQ(std::string(f.db.NotesText.data()), "second");
}

TEST_F(PersonDialogTest, DetailsNeedASurnameEvenWhenNothingChanged) {
  // With nothing typed, O&K closes the free slot without a message, but an event needs a person to
  // belong to. No event dialog is expected here, so each button has to stop at the message.
  ui.expectDialog("PersonDlgBox", [&](DialogDriver& d) {
    for (int id : {PERSON_BIRTH_DETAILS, PERSON_BAPTISM_DETAILS, PERSON_MARRIAGE_DETAILS,
                   PERSON_DEATH_DETAILS}) {
      ui.expectMessage(MSG_SURNAME_REQUIRED);
      send(d.handle(), Message::command(id));
    }
    d.press(PERSON_OK);
  });
  openPerson(3);  // a free slot
  EXPECT_TRUE(f.db.personFree(3));
}

TEST_F(PersonDialogTest, EraseAsksFirstAndKeepsTheChildsBirth) {
  const int ann = f.person("Hill", "Ann", 'F');
  const int tom = f.person("Hill", "Tom", 'M').parents(ann, -1);
  ui.expectDialog("PersonDlgBox", [&](DialogDriver& d) {
    ui.expectMessage(MSG_ERASE_PERSON, kIdCancel);
    d.press(PERSON_ERASE);
    EXPECT_EQ(ui.lastMessage().caption, "WARNING");
    EXPECT_EQ(ui.lastMessage().defaultButton, kIdCancel);
    EXPECT_TRUE(d.isOpen());
    d.type(PERSON_SURNAME, "Changed");
    ui.expectMessage(MSG_ERASE_PERSON, kIdOk);
    d.press(PERSON_ERASE);
    EXPECT_FALSE(d.isOpen());
  });
  // The script has not run yet, so this is the count before the erasing, although it stands below
  // the presses.
  const int used = f.db.usedPeople;
  openPerson(ann);
  EXPECT_TRUE(f.db.personFree(ann));
  EXPECT_EQ(f.db.usedPeople, used - 1);
  f.reopen();
  EXPECT_TRUE(f.db.personFree(ann)) << "on the disk";
  EXPECT_EQ(birthEventOf(f.db, tom) > 0, true) << "the child keeps the birth";

  ui.expectDialog("PersonDlgBox", [&](DialogDriver& d) {
    d.press(PERSON_ERASE);  // a free slot: nothing to ask about
    EXPECT_FALSE(d.isOpen());
  });
  openPerson(ann);
}

// The dialog keeps to the person it opened on, whatever CurrentPerson
// becomes while it is open.
TEST_F(PersonDialogTest, WorksOnThePersonItOpenedFor) {
  const int ann = f.person("Hill", "Ann", 'F');
  const int tom = f.person("Dale", "Tom", 'M');
  ui.expectDialog("PersonDlgBox", [&](DialogDriver& d) {
    // A save that took its refno from CurrentPerson would put Annie into Tom's record; the two
    // checks after the dialog tell these apart.
    nav.CurrentPerson = tom;
    d.type(PERSON_FORENAMES, "Annie");
    d.press(PERSON_OK);
  });
  openPerson(ann);
  EXPECT_EQ(fieldText(stored(ann).forenames), "Annie");
  EXPECT_EQ(fieldText(stored(tom).forenames), "Tom");
}

}  // namespace
}  // namespace tav::test
