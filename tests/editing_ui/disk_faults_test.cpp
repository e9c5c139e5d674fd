// The disk failing in the middle of an editing command: the store's message,
// nothing written after the failed write, and the dialog going without
// saying anything was done. A kill part-way through an O&K loses nothing
// stored before it, and one repair mends what it left.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "check/error_list.h"
#include "check/integrity_check.h"
#include "editing/ui/event_dialogs.h"
#include "editing/ui/new_person_dialog.h"
#include "editing/ui/person_dialog.h"
#include "editing_ui/editing_fixture.h"
#include "resources/dialogue.h"
#include "resources/messages.h"
#include "store/families.h"
#include "store/person_text.h"

namespace tav::test {
namespace {

using Op = FaultyFileSystem::Op;

class DiskFaultTest : public EditingFixture {
 protected:
  // A family of its own for every run, since a failed write loses the file.
  struct Hills {
    explicit Hills(DiskFaultTest& t)
        : session{t.ui.host(), hostFileSystem(), t.settings, f.db,
                  t.nav,       t.errors,         t.editing,  t.printing} {
      session.mainWindow = t.main;
      f.person("Hill", "Ann", 'F').notes("Ann came from the coast");  // 1
      f.person("Hill", "Tom", 'M');                                   // 2
      f.person("Hill", "Kid").notes("Kid's first notes");             // 3
      f.marriage(2, 1, 1948);
    }
    Family f{20, 40, "The Hills"};
    Session session;
  };

  // One command of a dialog: `fault` is called just before its O&K;
  // returns whether the dialog said something was stored.
  using Command = std::function<bool(Hills&, const std::function<void()>& fault)>;

  bool personOk(Hills& h, const std::function<void()>& fault) {
    bool open = true;
    ui.expectDialog("PersonDlgBox", [&](DialogDriver& d) {
      d.type(PERSON_SURNAME, "Hull");
      d.type(PERSON_NOTES, "New notes\r\nof two lines");
      fault();
      d.press(PERSON_OK);
      open = d.isOpen();
    });
    nav.CurrentPerson = 3;
    personDialog(h.session, main);
    EXPECT_FALSE(open) << "the person dialog goes";
    // The person dialog has no outcome of its own but what is stored.
    return !h.f.db.handleLost();
  }

  // A birth that names both parents (the other one by Yes) and has notes.
  bool birthOk(Hills& h, const std::function<void()>& fault) {
    ui.expectDialog("BirthDlgBox", [&](DialogDriver& d) {
      d.type(BIRTH_DATE, "1950");
      d.type(BIRTH_NOTES, "Born at home\r\nin the snow");
      ui.expectDialog("PersSelDlgBox", [&](DialogDriver& s) {
        s.type(PERSSEL_REFNO, "2");
        ui.answer(kIdYes);
        s.press(PERSSEL_SELECT);
      });
      ui.answer(kIdYes);  // "Is Hill, Ann the other parent?"
      d.press(BIRTH_CHANGE_PARENT1);
      fault();
      d.press(BIRTH_OK);
      EXPECT_FALSE(d.isOpen());
    });
    return editBirth(h.session, main, 3) > 0;
  }

  bool newPerson(Hills& h, const std::function<void()>& fault) {
    ui.expectDialog("NewPersDlgBox", [&](DialogDriver& d) {
      d.type(NEWPERS_SURNAME, "Moor");
      d.type(NEWPERS_BORN, "1920");
      d.type(NEWPERS_DIED, "1990");
      fault();
      d.press(NEWPERS_OK);
      EXPECT_FALSE(d.isOpen());
    });
    PersonSelectRequest request;
    const int made = newPersonDialog(h.session, main, request);
    return made > 0 && request.chosen == made;
  }

  // The writes the command's O&K makes, counted on a run without faults.
  int writesOfOk(const Command& command) {
    Hills h(*this);
    int start = 0;
    EXPECT_TRUE(command(h, [&] { start = h.f.files.calls(Op::kWrite); }));
    return h.f.files.calls(Op::kWrite) - start;
  }

  const struct Case {
    const char* what;
    Command command;
  } cases_[3] = {
      {"the person dialog's O&K", [this](Hills& h, auto& fault) { return personOk(h, fault); }},
      {"a birth dialog's O&K", [this](Hills& h, auto& fault) { return birthOk(h, fault); }},
      {"the new person's O&K", [this](Hills& h, auto& fault) { return newPerson(h, fault); }},
  };
};

TEST_F(DiskFaultTest, AFailedWriteIsTheLastAndTheDialogGoesWithNothingDone) {
  for (const Case& c : cases_) {
    const int writes = writesOfOk(c.command);
    ASSERT_GT(writes, 0) << c.what;
    for (int n = 1; n <= writes; ++n) {
      SCOPED_TRACE(std::string(c.what) + ", write " + std::to_string(n) + " fails");
      Hills h(*this);
      std::size_t shown = 0;
      int start = 0;
      const bool done = c.command(h, [&] {
        shown = ui.messages().size();
        start = h.f.files.calls(Op::kWrite);
        h.f.files.failOn(Op::kWrite, n);
      });
      EXPECT_FALSE(done);
      EXPECT_EQ(h.f.files.calls(Op::kWrite) - start, n) << "nothing written after it";
      EXPECT_EQ(h.f.host.messageIds(), std::vector<int>{MSG_WRITE_ERROR});
      EXPECT_EQ(ui.messages().size(), shown) << "the dialog says nothing more";
      EXPECT_TRUE(h.f.db.handleLost());
    }
  }
}

// The file lost while a new parent is stored, four dialogs deep: the store
// says so once, and every dialog goes instead of trying to write again.
TEST_F(DiskFaultTest, AFileLostUnderTheSelectionClosesEveryDialogWithOneMessage) {
  Hills h(*this);
  bool selectionOpen = true, birthOpen = true, personOpen = true;
  std::size_t shown = 0;
  ui.expectDialog("PersonDlgBox", [&](DialogDriver& p) {
    ui.expectDialog("BirthDlgBox", [&](DialogDriver& b) {
      ui.expectDialog("PersSelDlgBox", [&](DialogDriver& s) {
        ui.expectDialog("NewPersDlgBox", [&](DialogDriver& n) {
          n.type(NEWPERS_SURNAME, "Moor");
          shown = ui.messages().size();
          h.f.files.failOn(Op::kWrite);
          n.press(NEWPERS_OK);
        });
        s.press(PERSSEL_CREATE);
        selectionOpen = s.isOpen();
      });
      b.press(BIRTH_CHANGE_PARENT1);
      birthOpen = b.isOpen();
    });
    p.press(PERSON_BIRTH_DETAILS);
    personOpen = p.isOpen();
  });
  nav.CurrentPerson = 3;
  personDialog(h.session, main);
  EXPECT_FALSE(selectionOpen);
  EXPECT_FALSE(birthOpen);
  EXPECT_FALSE(personOpen);
  EXPECT_EQ(h.f.host.messageIds(), std::vector<int>{MSG_WRITE_ERROR});
  EXPECT_EQ(ui.messages().size(), shown);
}

// What a reopened file must still hold of what was on it before the O&K.
struct Confirmed {
  std::string surname, forenames, notes;
  char sex = 0;
};

std::vector<Confirmed> confirmedPeople(Database& db) {
  std::vector<Confirmed> people;
  for (int refno = 1; refno <= 3; ++refno) {
    EXPECT_EQ(db.readPerson(refno), 1);
    const PersonRecord p = db.PersonBuffer;
    Confirmed c{fieldText(p.surname), fieldText(p.forenames), "", p.sex};
    if (p.notes > 0 && db.readNotes(p.notes) != 0) c.notes = db.NotesText.data();
    people.push_back(c);
  }
  return people;
}

TEST_F(DiskFaultTest, ABirthOkKilledAtAnyWriteLosesNothingStoredBefore) {
  const Command birth = cases_[1].command;
  const int writes = writesOfOk(birth);
  for (int n = 0; n <= writes; ++n) {
    SCOPED_TRACE("writes kept: " + std::to_string(n));
    std::vector<Confirmed> before;
    Hills h(*this);
    birth(h, [&] {
      before = confirmedPeople(h.f.db);
      h.f.files.stopWritesAfter(n);
    });
    h.f.db.closeDatabase();
    h.f.files.heal();
    RecordingHost host;
    Database db(host);
    db.path = h.f.path();
    ASSERT_EQ(db.openFile(0), 1);
    const std::vector<Confirmed> after = confirmedPeople(db);
    for (std::size_t i = 0; i < before.size(); ++i) {
      EXPECT_EQ(after[i].surname, before[i].surname) << i + 1;
      EXPECT_EQ(after[i].forenames, before[i].forenames) << i + 1;
      EXPECT_EQ(after[i].sex, before[i].sex) << i + 1;
      EXPECT_EQ(after[i].notes, before[i].notes) << i + 1;
    }
    EventList marriages;
    marriagesOf(db, 1, marriages);
    ASSERT_GT(marriages[0], 0) << "the parents' marriage";
    ASSERT_EQ(db.readEvent(marriages[0]), 1);
    EXPECT_EQ(db.EventBuffer.year, 1948);
    if (n == writes) {
      // Every write made it: the O&K's birth is there in full.
      const int born = birthEventOf(db, 3);
      ASSERT_GT(born, 0);
      const EventRecord e = db.EventBuffer;
      EXPECT_EQ(e.year, 1950);
      EXPECT_EQ(e.persons[1], 2);
      EXPECT_EQ(e.persons[2], 1);
      ASSERT_NE(db.readNotes(e.notes), 0);
      EXPECT_EQ(std::string(db.NotesText.data()), "Born at home\r\nin the snow");
    }
    auto first = std::make_unique<ErrorList>();
    ASSERT_EQ(integrityCheck(db, true, *first), 1);
    auto second = std::make_unique<ErrorList>();
    ASSERT_EQ(integrityCheck(db, true, *second), 1);
    EXPECT_EQ(second->count(), 0) << (second->count() > 0 ? second->lineText(0) : "");
    db.closeDatabase();
  }
}

}  // namespace
}  // namespace tav::test
