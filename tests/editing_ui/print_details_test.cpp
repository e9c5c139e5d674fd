// The Print buttons of the person dialog, the person summary and the event
// dialogs: their print dialogs, the progress box and what reaches the printer.
#include "editing/ui/print_details.h"

#include <gtest/gtest.h>

#include "editing/ui/event_dialogs.h"
#include "editing/ui/summary_dialogs.h"
#include "editing_ui/editing_fixture.h"
#include "resources/dialogue.h"
#include "store/dates.h"
#include "support/recording_printer.h"

namespace tav::test {
namespace {

// Callbacks given to ui.expectDialog run while the dialog is up, so each has to be registered
// before the press or call that opens its dialog.
class PrintDetailsTest : public EditingFixture {
 protected:
  PrintDetailsTest() {
    ann = f.person("Hill", "Ann", 'F').born(1900);
    f.db.flushHeader();
  }
  // Accepts the print dialog `name` and keeps what the progress box said.
  void acceptPrint(const std::string& name, int printerControl, int ok) {
    // The control ids are captured by value because this callback runs later, when the test
    // presses Print and acceptPrint has already returned.
    ui.expectDialog(name, [=, this](DialogDriver& p) {
      EXPECT_EQ(p.text(printerControl), "Recording printer");
      // Registered before OK is pressed, since that press starts the job that opens the box.
      ui.expectDialog("PrintingDlgBox",
                      [this](DialogDriver& box) { progress = box.text(PRINTING_LINE1); });
      p.press(ok);
    });
  }
  // Looks at the first page of a single document. False also covers no document or several, so a
  // check that some text is absent needs another beside it that finds text.
  bool printed(const std::string& text) {
    return printer.documents.size() == 1 &&
           printer.documents[0].pages.at(0).findText(text).has_value();
  }

  RecordingPrinter printer;
  std::string progress;
  int ann = 0;
};

TEST_F(PrintDetailsTest, PersonDialogSavesThenPrintsThePersonAndStaysOpen) {
  ui.expectDialog("PersonDlgBox", [&](DialogDriver& d) {
    EXPECT_TRUE(d.isEnabled(PERSON_PRINT));
    ui.expectDialog("PrintPersonDlgBox", [](DialogDriver& p) { p.press(PRINTPERSON_CANCEL); });
    d.press(PERSON_PRINT);
    EXPECT_TRUE(printer.documents.empty()) << "Cancel prints nothing";
    // Still unsaved when Print is pressed for the second time, so finding it on the page shows
    // that printing stores the dialog's contents first.
    d.type(PERSON_FORENAMES, "Annie");
    acceptPrint("PrintPersonDlgBox", PRINTPERSON_PRINTER, PRINTPERSON_OK);
    d.press(PERSON_PRINT);
    EXPECT_TRUE(d.isOpen());
    EXPECT_EQ(f.db.PersonBuffer.refno, ann);
    d.press(PERSON_OK);
  });
  openPerson(ann);
  EXPECT_EQ(progress, "Printing person 0001");
  ASSERT_EQ(printer.documents.size(), 1u);
  EXPECT_EQ(printer.documents[0].name, "Kovabin 1 - Person details");
  EXPECT_TRUE(printed("Hill, Annie")) << "saved before it printed";
  EXPECT_EQ(stored(ann).forenames, std::string("Annie"));
  EXPECT_TRUE(isWindowEnabled(main)) << "the windows come back after the job";
}

TEST_F(PrintDetailsTest, PersonSummaryPrintsThePersonAsStored) {
  ui.expectDialog("ShowPersonDlgBox", [&](DialogDriver& d) {
    EXPECT_TRUE(d.isEnabled(SHOWPERS_PRINT));
    // This surname exists only in the dialog: the page leaves it out, and Cancel then drops it.
    d.type(SHOWPERS_SURNAME, "Dale");
    acceptPrint("PrintPersonDlgBox", PRINTPERSON_PRINTER, PRINTPERSON_OK);
    d.press(SHOWPERS_PRINT);
    d.press(SHOWPERS_CANCEL);
  });
  editing.SummaryPerson = ann;
  showPersonSummary(session, main);
  EXPECT_TRUE(printed("Hill, Ann")) << "unsaved edits are not printed";
  EXPECT_FALSE(printed("Dale"));
}

TEST_F(PrintDetailsTest, EventDialogPrintsItsSavedWorkingCopy) {
  // The event dialog prints through this hook, passing the record it is working on.
  editing.printEvent = [&](WindowHandle owner, const EventRecord& e) {
    printEvent(session, owner, e);
  };
  int birth = 0;
  ui.expectDialog("BirthDlgBox", [&](DialogDriver& d) {
    EXPECT_TRUE(d.isEnabled(BIRTH_PRINT));
    d.type(BIRTH_DATE, "1901");
    d.type(BIRTH_PLACE, "Leeds");
    acceptPrint("PrintEventDlgBox", PRINTEVENT_PRINTER, PRINTEVENT_OK);
    d.press(BIRTH_PRINT);
    EXPECT_TRUE(d.isOpen());
    d.press(BIRTH_OK);
  });
  birth = editBirth(session, main, ann);
  ASSERT_GT(birth, 0);
  // Compared out here because the callback ran before editBirth had returned the new refno.
  EXPECT_EQ(progress, formatText("Printing event %04d", birth));
  ASSERT_EQ(printer.documents.size(), 1u);
  EXPECT_EQ(printer.documents[0].name, "Kovabin 1 - Event details");
  EXPECT_TRUE(printed("Birth of Hill, Ann"));
  // Only a year was typed, so day and month are 0.
  EXPECT_TRUE(printed(formatDate(f.db.dateStyle(), 0, 0, 1901)));
  EXPECT_TRUE(printed("Leeds"));
}

}  // namespace
}  // namespace tav::test
