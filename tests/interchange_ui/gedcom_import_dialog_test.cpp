// "Import G&EDCOM..." as the user runs it: the lists close, question 206
// comes first and once, the open dialog, the file's header, the import and
// its counts, and the person list again; Cancel at any step stores nothing.
#include "interchange/ui/gedcom_import_dialog.h"

#include <fstream>
#include <functional>

#include "interchange_ui/interchange_fixture.h"
#include "resources/dialogue.h"
#include "resources/messages.h"
#include "store/person_text.h"
#include "views/event_list_window.h"
#include "views/person_list_window.h"

namespace tav::test {
namespace {

// A family of three with a header that gives no phone and no comments.
constexpr char kSmiths[] =
    "0 HEAD\r\n1 SOUR Other & Co 5\r\n1 DATE 1 JAN 2020\r\n0 @S1@ SUBM\r\n1 NAME Ann Smith\r\n"
    "1 ADDR 1 Lane\r\n2 CONT Town\r\n0 @I1@ INDI\r\n1 NAME John /Smith/\r\n1 SEX M\r\n"
    "1 BIRT\r\n2 DATE 1900\r\n0 @I2@ INDI\r\n1 NAME Mary /Smith/\r\n1 SEX F\r\n"
    "0 @I3@ INDI\r\n1 NAME Kit /Smith/\r\n0 @F1@ FAM\r\n1 HUSB @I1@\r\n1 WIFE @I2@\r\n"
    "1 CHIL @I3@\r\n0 TRLR\r\n";

class GedcomImportDialogTest : public InterchangeUiTest {
 protected:
  std::string gedcom(const std::string& text, const std::string& name = "SMITHS.GED") {
    const std::string path = (home.path() / name).string();
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  // The header dialog answered O&K, then the completion box.
  void acceptHeader() {
    ui.expectDialog("GCHeaderDlgBox", [&](DialogDriver& d) {
      ui.expectDialog("LoadGCDoneDlgBox", [](DialogDriver& done) { done.press(IMPORTGCDONE_OK); });
      d.press(IMPORTGC_OK);
    });
  }
};

TEST_F(GedcomImportDialogTest, ImportsAfterShowingTheHeaderAndOpensThePersonList) {
  Family f;
  start(f);
  ui.command(main, CMD_EVENT_LIST);
  ASSERT_NE(eventListWindow(), 0u);
  const std::string path = gedcom(kSmiths);
  ui.answerOpenDialog(path);
  ui.expectDialog("GCHeaderDlgBox", [&](DialogDriver& d) {
    EXPECT_TRUE(programWaits());
    EXPECT_EQ(personListWindow(), 0u);
    EXPECT_EQ(eventListWindow(), 0u) << "the lists close before the import";
    EXPECT_EQ(itemPath(d.handle(), IMPORTGC_PATH), path);
    EXPECT_EQ(d.text(IMPORTGC_SOURCE), "Other & Co 5") << "an \"&\" shows as itself";
    EXPECT_EQ(d.text(IMPORTGC_DATE), "1 JAN 2020");
    EXPECT_EQ(d.text(IMPORTGC_SUBMITTER), "Ann Smith");
    EXPECT_EQ(d.text(IMPORTGC_ADDRESS1), "1 Lane");
    EXPECT_EQ(d.text(IMPORTGC_ADDRESS2), "Town");
    EXPECT_EQ(d.text(IMPORTGC_PHONE), "(not supplied)");
    EXPECT_EQ(d.text(IMPORTGC_COMMENTS1), "(not supplied)");
    EXPECT_EQ(d.text(IMPORTGC_COMMENTS2), "");
    EXPECT_EQ(d.text(IMPORTGC_INDIVIDUALS), "3");
    ui.expectDialog("LoadGCDoneDlgBox", [&](DialogDriver& done) {
      EXPECT_EQ(itemPath(done.handle(), IMPORTGCDONE_PATH), path);
      EXPECT_EQ(done.text(IMPORTGCDONE_INDIVIDUALS), "3");
      EXPECT_EQ(done.text(IMPORTGCDONE_FAMILIES), "1");
      EXPECT_EQ(db().usedPeople, 3) << "the people are stored before the counts are shown";
      done.press(IMPORTGCDONE_OK);
    });
    d.press(IMPORTGC_OK);
  });
  ui.command(main, CMD_IMPORT_GEDCOM);
  EXPECT_TRUE(ui.messageIds().empty()) << "an empty file is not asked about";
  ASSERT_EQ(ui.fileDialogsShown().size(), 1u);
  const FileDialogRequest& shown = ui.fileDialogsShown()[0];
  EXPECT_EQ(shown.title, "Open GEDCOM import file");
  EXPECT_EQ(shown.filterName, "PAF GEDCOM file");
  EXPECT_EQ(shown.pattern, "*.ged");
  EXPECT_EQ(shown.defaultExtension, "GED");
  EXPECT_EQ(shown.initialDirectory, home.path().string());
  EXPECT_TRUE(shown.mustExist);
  EXPECT_NE(personListWindow(), 0u);
  EXPECT_FALSE(programWaits());
  EXPECT_EQ(db().usedPeople, 3);
}

// Question 206 comes before the open dialog, and only once; Cancel at each
// step stores nothing and the person list stays closed.
TEST_F(GedcomImportDialogTest, TheQuestionComesFirstAndCancelAnywhereStoresNothing) {
  Family f;
  f.person("Old", "Owner");
  start(f);
  const std::string path = gedcom(kSmiths);
  struct Case {
    const char* name;
    int answer;  // to question 206
    std::function<void()> queue;
    std::size_t fileDialogs;
    int people;
  };
  const Case cases[] = {
      {"Cancel to the question", kIdCancel, [] {}, 0, 1},
      {"Cancel in the open dialog", kIdOk, [&] { ui.cancelFileDialog(); }, 1, 1},
      {"Cancel in the header dialog", kIdOk,
       [&] {
         ui.answerOpenDialog(path);
         ui.expectDialog("GCHeaderDlgBox", [](DialogDriver& d) { d.press(IMPORTGC_CANCEL); });
       },
       1, 1},
      {"O&K throughout", kIdOk,
       [&] {
         ui.answerOpenDialog(path);
         acceptHeader();
       },
       1, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::size_t dialogsBefore = ui.fileDialogsShown().size();
    const std::size_t messagesBefore = ui.messages().size();
    bool waited = false;
    ui.whileMessageShown = [&](const ShownMessage&) { waited = programWaits(); };
    ui.expectMessage(MSG_FILE_NOT_EMPTY, c.answer);
    c.queue();
    ui.command(main, CMD_IMPORT_GEDCOM);
    ui.whileMessageShown = {};
    EXPECT_TRUE(waited) << "nothing else takes input while the question waits";
    EXPECT_EQ(ui.fileDialogsShown().size() - dialogsBefore, c.fileDialogs);
    EXPECT_EQ(ui.messages().size() - messagesBefore, 1u) << "the question, once";
    EXPECT_EQ(db().usedPeople, c.people);
    EXPECT_EQ(personListWindow() != 0, c.people > 1);
    EXPECT_FALSE(programWaits());
  }
  EXPECT_EQ(db().readPerson(2), 1);
  EXPECT_EQ(fieldText(db().PersonBuffer.surname), "Smith") << "after the people already there";
}

// Files refused: not a GEDCOM file (205, before any header), and one whose
// people do not fit the data file (52, after the header).
TEST_F(GedcomImportDialogTest, AFileNotGedcomOrTooBigIsRefused) {
  Family f;
  for (int i = 0; i < 47; ++i) f.person("Full", std::to_string(i));
  start(f);
  ui.expectMessage(MSG_FILE_NOT_EMPTY, kIdOk);
  ui.answerOpenDialog(gedcom("1 NOT A HEAD\r\n", "NOTES.GED"));
  ui.command(main, CMD_IMPORT_GEDCOM);
  EXPECT_EQ(ui.lastMessage().id, MSG_NOT_GEDCOM);

  ui.expectMessage(MSG_FILE_NOT_EMPTY, kIdOk);
  ui.answerOpenDialog(gedcom(kSmiths));
  ui.expectDialog("GCHeaderDlgBox", [](DialogDriver& d) { d.press(IMPORTGC_OK); });
  ui.command(main, CMD_IMPORT_GEDCOM);
  EXPECT_EQ(ui.lastMessage().id, MSG_NO_ROOM);
  EXPECT_EQ(db().usedPeople, 47);
  EXPECT_EQ(personListWindow(), 0u);
  EXPECT_FALSE(programWaits());
}

// An import the data file stops part-way says so and shows no completion
// box, and the person list stays closed.
TEST_F(GedcomImportDialogTest, AnImportStoppedPartWayShowsNoCompletion) {
  Family f;
  start(f);
  ui.answerOpenDialog(gedcom(kSmiths));
  ui.expectDialog("GCHeaderDlgBox", [&](DialogDriver& d) {
    files.failFrom(FaultyFileSystem::Op::kWrite);
    d.press(IMPORTGC_OK);
  });
  ui.command(main, CMD_IMPORT_GEDCOM);
  files.heal();
  ASSERT_FALSE(ui.messages().empty());
  EXPECT_NE(ui.lastMessage().text.find("The import stopped"), std::string::npos)
      << ui.lastMessage().text;
  EXPECT_EQ(personListWindow(), 0u);
  EXPECT_FALSE(programWaits());
}

}  // namespace
}  // namespace tav::test
