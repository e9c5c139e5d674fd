// The person and event summaries as the views open them.
#include "editing/ui/summary_dialogs.h"

#include <gtest/gtest.h>

#include "editing_ui/editing_fixture.h"
#include "resources/dialogue.h"
#include "resources/messages.h"
#include "store/families.h"
#include "store/person_text.h"

namespace tav::test {
namespace {

// A mother and her child, stored without any dialog. The tests open summaries on these two and
// compare what is shown, then what is stored.
class SummaryTest : public EditingFixture {
 protected:
  SummaryTest() {
    ann = f.person("Hill", "Ann", 'F').born(1900, 3, 12).died(1970);  // 1
    // The -1 leaves the second parent unknown. Naming a parent gives Kid a birth event that has no
    // date yet, which the tests below rely on.
    kid = f.person("Hill", "Kid", 'M').parents(ann, -1);              // 2
    f.db.flushHeader();  // as the commands that entered them did
  }
  // The summary takes its person from SummaryPerson, so that is set first. The dialog's callback
  // must be registered before this call.
  void openPersonSummary(int refno) {
    editing.SummaryPerson = refno;
    showPersonSummary(session, main);
  }
  int ann = 0, kid = 0;
};

TEST_F(SummaryTest, PersonSummaryShowsThePersonAndGreysWhatIsNotThereYet) {
  f.setNotes('P', ann, "Lived by the sea");
  ui.expectDialog("ShowPersonDlgBox", [&](DialogDriver& d) {
    EXPECT_EQ(d.text(SHOWPERS_REFNO), "0001");
    EXPECT_EQ(d.text(SHOWPERS_SURNAME), "Hill");
    EXPECT_EQ(d.text(SHOWPERS_FORENAMES), "Ann");
    EXPECT_EQ(d.text(SHOWPERS_BORN), formatDate(f.db.dateStyle(), 12, 3, 1900));
    EXPECT_EQ(d.text(SHOWPERS_DIED), formatDate(f.db.dateStyle(), 0, 0, 1970));
    EXPECT_TRUE(d.isChecked(SHOWPERS_FEMALE));
    EXPECT_FALSE(d.isChecked(SHOWPERS_MALE));
    EXPECT_EQ(d.text(SHOWPERS_PARENT1), "not known");
    EXPECT_EQ(d.text(SHOWPERS_PARENT2), "not known");
    EXPECT_EQ(d.text(SHOWPERS_CHILDREN1), "Hill, Kid");
    // With one child the second line stays blank; "none" appears on the first line, and only when
    // there are no children, as for Kid below.
    EXPECT_EQ(d.text(SHOWPERS_CHILDREN2), "");
    EXPECT_EQ(d.text(SHOWPERS_NOTES), "Lived by the sea");
    EXPECT_FALSE(d.isEnabled(SHOWPERS_RELATIONS));
    EXPECT_TRUE(d.isEnabled(SHOWPERS_PRINT)) << "the person print-out";
    d.press(SHOWPERS_CANCEL);
  });
  openPersonSummary(ann);
  ui.expectDialog("ShowPersonDlgBox", [&](DialogDriver& d) {
    EXPECT_EQ(d.text(SHOWPERS_PARENT1), "Hill, Ann  (1900 - 1970)");
    EXPECT_EQ(d.text(SHOWPERS_CHILDREN1), "none");
    d.press(SHOWPERS_CANCEL);
  });
  openPersonSummary(kid);
}

TEST_F(SummaryTest, PersonSummaryOkWritesNamesSexDatesAndNotes) {
  // The fixture has already written to the file, so the tests compare write counts before and
  // after instead of expecting zero.
  const int writes = f.files.calls(FaultyFileSystem::Op::kWrite);
  ui.expectDialog("ShowPersonDlgBox", [&](DialogDriver& d) {
    d.type(SHOWPERS_SURNAME, "Dale");
    // Kid is stored as male, so this button starts out checked and pressing it leaves neither sex
    // chosen.
    d.press(SHOWPERS_MALE);  // the checked one clears the sex
    EXPECT_FALSE(d.isChecked(SHOWPERS_MALE) || d.isChecked(SHOWPERS_FEMALE));
    d.press(SHOWPERS_CANCEL);
  });
  openPersonSummary(kid);
  EXPECT_EQ(f.files.calls(FaultyFileSystem::Op::kWrite), writes) << "Cancel writes nothing";

  ui.expectDialog("ShowPersonDlgBox", [&](DialogDriver& d) {
    d.type(SHOWPERS_SURNAME, "  Dale ");
    d.press(SHOWPERS_FEMALE);
    // Kid's undated birth event already names Ann. The date has to go into that event and leave
    // its parent slots alone, which the check of persons[1] below confirms.
    d.type(SHOWPERS_BORN, "2 June 1930");
    d.type(SHOWPERS_NOTES, "Went north");
    d.press(SHOWPERS_OK);
    EXPECT_FALSE(d.isOpen());
  });
  openPersonSummary(kid);
  const PersonRecord p = stored(kid);
  EXPECT_EQ(fieldText(p.surname), "Dale");
  EXPECT_EQ(p.sex, 'F');
  EXPECT_EQ(p.birthYear, 1930);
  // Also brings the birth into EventBuffer, which the next two checks read.
  ASSERT_GT(birthEventOf(f.db, kid), 0);
  EXPECT_EQ(f.db.EventBuffer.month, 6);
  EXPECT_EQ(f.db.EventBuffer.persons[1], ann) << "the parent stays";
  ASSERT_EQ(f.db.readNotes(p.notes), 1);
  EXPECT_STREQ(f.db.NotesText.data(), "Went north");
}

TEST_F(SummaryTest, PersonSummaryRefusesBeforeWriting) {
  const struct {
    int control;
    const char* typed;
    MessageId message;
  } cases[] = {
      {SHOWPERS_SURNAME, "", MSG_SURNAME_REQUIRED},
      {SHOWPERS_BORN, "12 Smarch", MSG_BAD_DATE},
      {SHOWPERS_DIED, "99/99/99", MSG_BAD_DATE},
  };
  for (const auto& c : cases) {
    const int writes = f.files.calls(FaultyFileSystem::Op::kWrite);
    ui.expectDialog("ShowPersonDlgBox", [&](DialogDriver& d) {
      // A valid change comes first, so that a dialog storing field by field would show up in the
      // write count. In the birth-date case the bad text then replaces it.
      d.type(SHOWPERS_BORN, "1931");
      d.type(c.control, c.typed);
      ui.expectMessage(c.message);
      d.press(SHOWPERS_OK);
      // A refusal leaves the dialog open for correction, so the test has to cancel it itself.
      EXPECT_TRUE(d.isOpen());
      d.press(SHOWPERS_CANCEL);
    });
    openPersonSummary(kid);
    EXPECT_EQ(f.files.calls(FaultyFileSystem::Op::kWrite), writes) << c.typed;
  }
}

// Refno 0 names no record. No dialog is expected here, and the summary has to end without a
// message as well.
TEST_F(SummaryTest, SummaryOfARecordThatCannotBeReadClosesAtOnce) {
  openPersonSummary(0);
  editing.SummaryEvent = 0;
  showEventSummary(session, main);
  EXPECT_TRUE(ui.messages().empty());
}

TEST_F(SummaryTest, EventSummaryShowsTheEventAndItsYearReachesThePerson) {
  const int birth = birthEventOf(f.db, kid);
  f.setNotes('E', birth, "Born at home");
  editing.SummaryEvent = birth;
  ui.expectDialog("ShowEventDlgBox", [&](DialogDriver& d) {
    EXPECT_EQ(d.text(SHOWEVENT_REFNO), formatText("%04d", birth));
    EXPECT_EQ(d.text(SHOWEVENT_LINE1), "Birth of Hill, Kid");
    EXPECT_EQ(d.text(SHOWEVENT_LINE2), "First parent: Hill, Ann  (1900 - 1970)");
    EXPECT_EQ(d.text(SHOWEVENT_LINE3), "Second parent: not known");
    EXPECT_EQ(d.text(SHOWEVENT_DATE), "Unknown date");
    EXPECT_EQ(d.text(SHOWEVENT_NOTES), "Born at home");
    d.type(SHOWEVENT_DATE, "1931");
    d.type(SHOWEVENT_PLACE, "  York ");
    ui.expectMessage(MSG_BAD_DATE);
    // Replaces the good date before OK, so the first press is refused and the dialog stays open.
    // The place typed earlier survives the refusal and is stored by the second press.
    d.type(SHOWEVENT_DATE, "Smarch");
    d.press(SHOWEVENT_OK);
    d.type(SHOWEVENT_DATE, "1931");
    d.press(SHOWEVENT_OK);
    EXPECT_FALSE(d.isOpen());
  });
  showEventSummary(session, main);
  ASSERT_EQ(f.db.readEvent(birth), 1);
  EXPECT_EQ(f.db.EventBuffer.year, 1931);
  EXPECT_EQ(fieldText(f.db.EventBuffer.place), "York");
  // The person record keeps its own copy of the birth year, so saving the event has to update that
  // too.
  EXPECT_EQ(stored(kid).birthYear, 1931);
}

}  // namespace
}  // namespace tav::test
