// "&Extract Taviolin data..." as the user runs it: the dialog's values, its
// person buttons, its refusals (the dialog stays open), and an extract that
// leaves the open file as it was.
#include "interchange/ui/extract_dialog.h"

#include <filesystem>
#include <fstream>
#include <functional>

#include "interchange_ui/interchange_fixture.h"
#include "resources/dialogue.h"
#include "resources/messages.h"
#include "store/person_text.h"
#include "views/person_list_window.h"

namespace tav::test {
namespace {

namespace fs = std::filesystem;

// Tom and Ann Hill, their son John, his wife Kate and their daughter Lucy;
// Bob Stone belongs to nobody.
struct Hills {
  int tom, ann, john, kate, lucy, bob;
};
// Five births and two marriages make 7 events. Bob has no event and no link, so Lucy's ancestors
// come to 5 people and 7 events, and an extract of everyone to 6 people and the same 7 events.
Hills hills(Family& f) {
  Hills h{};
  h.tom = f.person("Hill", "Tom", 'M').born(1900);
  h.ann = f.person("Hill", "Ann", 'F').born(1902);
  f.marriage(h.tom, h.ann, 1924);
  h.john = f.person("Hill", "John", 'M').born(1925).parents(h.tom, h.ann).notes("Farmer");
  h.kate = f.person("Moor", "Kate", 'F').born(1927);
  f.marriage(h.john, h.kate, 1950);
  h.lucy = f.person("Hill", "Lucy & Jo", 'F').born(1952).parents(h.john, h.kate);
  h.bob = f.person("Stone", "Bob", 'M');
  return h;
}

// The people of a data file, "surname, forenames" by refno.
std::vector<std::string> peopleOf(const std::string& path) {
  // A second Database with its own host reads the file, so the database the program has open is
  // not disturbed.
  RecordingHost host;
  Database other(host);
  other.path = path;
  std::vector<std::string> names;
  // A file that does not open gives an empty list, which fails the caller's comparison instead of
  // stopping here.
  if (other.openFile(0) != 1) return names;
  for (int r = 1; r <= other.maxPeople; ++r) {
    // Slots run from 1 to maxPeople and may be free. personFree() is asked first so that a free
    // slot is not read; readPerson() leaves the record in PersonBuffer, where the next line finds
    // the name.
    if (other.personFree(r) || other.readPerson(r) == 0) continue;
    names.push_back(nameForWidth(other.PersonBuffer, 60));
  }
  other.closeDatabase();
  return names;
}

class ExtractDialogTest : public InterchangeUiTest {
 protected:
  // The two limits and the title are what the dialog is expected to offer as its first values.
  // hills() runs in the body, when f is ready to take people.
  ExtractDialogTest() : f(50, 100, "The Hills") { h = hills(f); }
  Family f;
  Hills h;
};

TEST_F(ExtractDialogTest, AnExtractOfAncestorsCopiesThemAndLeavesTheOpenFileAsItWas) {
  start(f);
  const std::string before = fileBytes(f.path());
  std::string prompt;
  // Handlers are queued before the action that opens their dialog: this one runs inside
  // ui.command() below, and the nested ones inside the press that follows them. By the time the
  // command returns, prompt has been filled.
  ui.expectDialog("ExtractDlgBox", [&](DialogDriver& d) {
    EXPECT_TRUE(programWaits());
    EXPECT_EQ(d.text(EXTRACT_PATH), "EXTRACT.KVB");
    EXPECT_EQ(d.text(EXTRACT_TITLE), "The Hills");
    EXPECT_EQ(d.text(EXTRACT_PEOPLE), "50");
    EXPECT_EQ(d.text(EXTRACT_EVENTS), "100");
    EXPECT_TRUE(d.isChecked(EXTRACT_EVERYONE));
    ui.expectDialog("PersSelDlgBox", choose(h.lucy, &prompt));
    d.press(EXTRACT_ANCESTORS);
    // The name shows its "&" as itself: the button's text doubles it.
    EXPECT_EQ(d.text(EXTRACT_ANCESTORS), "Ancestors of Hill, Lucy && Jo");
    EXPECT_TRUE(d.isChecked(EXTRACT_ANCESTORS));
    d.type(EXTRACT_TITLE, "Lucy's line");
    d.type(EXTRACT_PEOPLE, "60");
    d.type(EXTRACT_EVENTS, "120");
    ui.expectDialog("ExtDoneDlgBox", [&](DialogDriver& done) {
      EXPECT_TRUE(programWaits());
      // Lucy, her parents John and Kate, and John's parents Tom and Ann: 5 births and the
      // marriages of 1924 and 1950.
      EXPECT_EQ(done.text(EXTDONE_COUNTS), "Copied 5 people and 7 events");
      EXPECT_EQ(itemPath(done.handle(), EXTDONE_PATH), (home.path() / "EXTRACT.KVB").string())
          << "a relative path is taken from where the file dialogs start";
      EXPECT_EQ(done.text(EXTDONE_TITLE), "Lucy's line");
      done.press(EXTDONE_OK);
    });
    d.press(EXTRACT_OK);
    EXPECT_FALSE(d.isOpen());
  });
  ui.command(main, CMD_EXTRACT);
  EXPECT_EQ(prompt, "Select person for ancestors extract");
  EXPECT_FALSE(programWaits()) << "the program is given back";
  ASSERT_EQ(ui.messages().size(), 1u) << "nothing said but the selection's question";
  EXPECT_EQ(ui.messages()[0].text, "Select Hill, Lucy & Jo  (born 1952)");
  // The copy numbers its people afresh: the chosen person first, then her parents, then her
  // grandparents. The order is part of the check, as peopleOf() lists by refno.
  EXPECT_EQ(peopleOf((home.path() / "EXTRACT.KVB").string()),
            (std::vector<std::string>{"Hill, Lucy & Jo", "Hill, John", "Moor, Kate", "Hill, Tom",
                                      "Hill, Ann"}));
  EXPECT_EQ(fileBytes(f.path()), before);
}

// Each refusal shows its message and leaves the dialog open with nothing
// written; the counts are read in full, so 65586 is too many people, never
// 50 wrapped round.
TEST_F(ExtractDialogTest, RefusalsLeaveTheDialogOpenAndWriteNothing) {
  start(f);
  const std::string existing = (home.path() / "OLD.KVB").string();
  std::ofstream(existing) << "older";
  struct Case {
    const char* name;
    std::function<void(DialogDriver&)> fill;
    std::vector<int> messages;
  };
  const Case cases[] = {
      {"a chosen person who cannot be read",
       [&](DialogDriver& d) {
         // The person is chosen while reads still work and the failure begins afterwards, so it is
         // met at O&K, when the person is read again. That gives two messages, the read error and
         // then the refusal.
         ui.expectDialog("PersSelDlgBox", choose(h.john));
         d.press(EXTRACT_DESCENDANTS);
         files.failFrom(FaultyFileSystem::Op::kRead);
       },
       {MSG_READ_PERSON, MSG_NO_SUCH_PERSON}},
      {"a blank title",
       [](DialogDriver& d) { d.type(EXTRACT_TITLE, "   "); },
       {MSG_TITLE_REQUIRED}},
      {"a blank path",
       [](DialogDriver& d) { d.type(EXTRACT_PATH, "  "); },
       {MSG_FILE_NAME_REQUIRED}},
      {"the open data file",
       [&](DialogDriver& d) { d.type(EXTRACT_PATH, f.path()); },
       {MSG_CANNOT_USE_FILE}},
      {"an existing file, Cancel to overwriting it",
       [&](DialogDriver& d) {
         d.type(EXTRACT_PATH, "OLD.KVB");
         ui.answer(kIdCancel);
       },
       {MSG_FILE_EXISTS}},
      {"65586 people",
       [](DialogDriver& d) { d.type(EXTRACT_PEOPLE, "65586"); },
       {MSG_BAD_MAX_PEOPLE}},
      {"3001 events",
       [](DialogDriver& d) { d.type(EXTRACT_EVENTS, "3001"); },
       {MSG_BAD_MAX_EVENTS}},
      {"49 people", [](DialogDriver& d) { d.type(EXTRACT_PEOPLE, "49"); }, {MSG_TOO_FEW_PEOPLE}},
      {"99 events", [](DialogDriver& d) { d.type(EXTRACT_EVENTS, "99"); }, {MSG_TOO_FEW_EVENTS}},
      {"no more events than people",
       [](DialogDriver& d) {
         // 200 people and 150 events each lie inside their own limits, so it is the comparison of
         // the two that refuses them.
         d.type(EXTRACT_PEOPLE, "200");
         d.type(EXTRACT_EVENTS, "150");
       },
       {MSG_MORE_EVENTS_THAN_PEOPLE}},
  };
  bool alwaysWaited = true;
  ui.whileMessageShown = [&](const ShownMessage&) { alwaysWaited = alwaysWaited && programWaits(); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<ShownMessage> shown;
    ui.expectDialog("ExtractDlgBox", [&](DialogDriver& d) {
      c.fill(d);
      // Counted after fill, so the question asked by the person selection is left out of the
      // comparison.
      const std::size_t first = ui.messages().size();
      d.press(EXTRACT_OK);
      // Reads must work again before the next case. The dialog is still open after a refusal, so
      // the Cancel below is what lets ui.command() return.
      files.heal();
      shown.assign(ui.messages().begin() + static_cast<std::ptrdiff_t>(first), ui.messages().end());
      EXPECT_TRUE(d.isOpen());
      d.press(EXTRACT_CANCEL);
    });
    ui.command(main, CMD_EXTRACT);
    std::vector<int> ids;
    for (const ShownMessage& m : shown) ids.push_back(m.id);
    EXPECT_EQ(ids, c.messages);
    EXPECT_FALSE(fs::exists(home.path() / "EXTRACT.KVB"));
  }
  // The hook holds a reference to the local alwaysWaited, so it is taken off before the test body
  // ends.
  ui.whileMessageShown = {};
  EXPECT_TRUE(alwaysWaited) << "nothing else takes input while a message waits";
  EXPECT_EQ(fileBytes(existing), "older");
  EXPECT_TRUE(db().isOpen());
}

// Each "... of" button asks for its person and shows the name, shortened as
// the lists shorten it; Cancel in the selection goes back to everyone.
TEST_F(ExtractDialogTest, PersonButtonsShowThePersonChosen) {
  // The forenames are too long to show whole, so each is cut to its initial: A B C D E. The
  // underscore keeps the name clear of the keyword long.
  const int long_ = f.person("Hill", "Alexander Benedict Cornelius Dominic Edward", 'M');
  start(f);
  struct Case {
    int button;
    const char* prompt;
    const char* shown;
  };
  const Case cases[] = {
      {EXTRACT_ANCESTORS, "Select person for ancestors extract", "Ancestors of Hill, A B C D E"},
      {EXTRACT_DESCENDANTS, "Select person for descendants extract",
       "Descendants of Hill, A B C D E"},
      {EXTRACT_RELATIONS, "Select person for descendants extract", "Relations of Hill, A B C D E"},
  };
  const std::pair<int, const char*> plain[] = {{EXTRACT_ANCESTORS, "ancestors of ..."},
                                               {EXTRACT_DESCENDANTS, "descendants of ..."},
                                               {EXTRACT_RELATIONS, "relations of ..."}};
  ui.expectDialog("ExtractDlgBox", [&](DialogDriver& d) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.shown);
      std::string prompt;
      ui.expectDialog("PersSelDlgBox", choose(long_, &prompt));
      d.press(c.button);
      EXPECT_EQ(prompt, c.prompt);
      // All three buttons are checked after each press in the one open dialog. When descendants is
      // pressed after ancestors, the ancestors button must have gone back to its plain text and
      // lost its check.
      for (const auto& [id, text] : plain) {
        EXPECT_EQ(d.text(id), id == c.button ? std::string(c.shown) : text);
        EXPECT_EQ(d.isChecked(id), id == c.button);
      }
      EXPECT_FALSE(d.isChecked(EXTRACT_EVERYONE));
    }
    // choose(0) stands for Cancel in the selection. A person was chosen just before, so this also
    // shows that the earlier choice is dropped.
    ui.expectDialog("PersSelDlgBox", choose(0));
    d.press(EXTRACT_ANCESTORS);
    EXPECT_TRUE(d.isChecked(EXTRACT_EVERYONE)) << "nobody chosen: back to everyone";
    for (const auto& [id, text] : plain) {
      EXPECT_EQ(d.text(id), text);
      EXPECT_FALSE(d.isChecked(id));
    }
    d.press(EXTRACT_CANCEL);
  });
  ui.command(main, CMD_EXTRACT);
  EXPECT_FALSE(fs::exists(home.path() / "EXTRACT.KVB"));
}

// The path edit takes a path as long as the host's (here a folder deep
// below the start directory, far beyond the 127 characters of old).
TEST_F(ExtractDialogTest, ALongPathIsTakenWhole) {
  fs::path folder = home.path();
  // Six folder names of 40 letters with a separator each add 246 characters, and the file name
  // with its separator 13 more. The target is thus at least 259 long, whatever the start
  // directory.
  for (int i = 0; i < 6; ++i) folder /= std::string(40, char('a' + i));
  fs::create_directories(folder);
  const std::string target = (folder / "EVERYONE.KVB").string();
  ASSERT_GT(target.size(), 250u);
  start(f);
  ui.expectDialog("ExtractDlgBox", [&](DialogDriver& d) {
    d.type(EXTRACT_PATH, target);
    EXPECT_EQ(d.text(EXTRACT_PATH), target);
    ui.expectDialog("ExtDoneDlgBox", [&](DialogDriver& done) {
      EXPECT_EQ(done.text(EXTDONE_COUNTS), "Copied 6 people and 7 events");
      EXPECT_EQ(itemPath(done.handle(), EXTDONE_PATH), target);
      done.press(EXTDONE_OK);
    });
    d.press(EXTRACT_OK);
  });
  ui.command(main, CMD_EXTRACT);
  EXPECT_EQ(peopleOf(target).size(), 6u);
}

}  // namespace
}  // namespace tav::test
