// "Export &GEDCOM..." as the user runs it: the save dialog first, then the
// submitter and selection; what is written, what is remembered, and what a
// Cancel at each step leaves alone.
#include "interchange/ui/gedcom_export_dialog.h"

#include <filesystem>
#include <functional>
#include <map>

#include "interchange_ui/interchange_fixture.h"
#include "resources/dialogue.h"
#include "resources/messages.h"
#include "shell/ui/main_window.h"

namespace tav::test {
namespace {

namespace fs = std::filesystem;

// Three linked Hills and Bob, who is linked to nobody, with a submitter already remembered in the
// settings. The constructor fills both before a test calls start(f), so the program finds them
// when it opens.
class GedcomExportDialogTest : public InterchangeUiTest {
 protected:
  GedcomExportDialogTest() {
    ann = f.person("Hill", "Ann", 'F').born(1900, 3, 15, "Leeds");
    tom = f.person("Hill", "Tom", 'M');
    f.marriage(tom, ann, 1924);
    kid = f.person("Hill", "Kit", 'M').born(1925).parents(tom, ann);
    f.person("Stone", "Bob", 'M');
    settings.set("GEDCOM Data", "Submitter", "Ann Smith");
    settings.set("GEDCOM Data", "Phone", "0113 496 0000");
    settings.set("GEDCOM Data", "Address1", "1 High Street");
    settings.set("GEDCOM Data", "Address2", "Leeds");
    // A key the dialog has no field for, so its disappearance shows that the section is replaced
    // and not merely updated.
    settings.set("GEDCOM Data", "Other", "kept until the section is replaced");
  }
  std::string out() const { return (home.path() / "OUT.GED").string(); }
  Family f;
  int ann = 0, tom = 0, kid = 0;
};

TEST_F(GedcomExportDialogTest, WritesTheFileWithTheRememberedSubmitter) {
  start(f);
  // The save dialog comes before the export dialog, so its answer is queued first; both are used
  // up inside ui.command().
  ui.answerSaveDialog(out());
  ui.expectDialog("ExtractGCDlgBox", [&](DialogDriver& d) {
    EXPECT_TRUE(programWaits());
    EXPECT_EQ(d.text(EXPORTGC_SUBMITTER), "Ann Smith");
    EXPECT_EQ(d.text(EXPORTGC_PHONE), "0113 496 0000");
    EXPECT_EQ(d.text(EXPORTGC_ADDRESS), "1 High Street\r\nLeeds");
    EXPECT_EQ(d.text(EXPORTGC_COMMENTS), "");
    EXPECT_TRUE(d.isChecked(EXPORTGC_EVERYONE));
    // A lone line feed is enough to split the address: York becomes a CONT line in the file and
    // Address2 in the settings.
    d.type(EXPORTGC_ADDRESS, "2 Low Lane\nYork");
    d.type(EXPORTGC_COMMENTS, "For the cousins");
    ui.expectDialog("ExtGCDoneDlgBox", [&](DialogDriver& done) {
      EXPECT_EQ(itemPath(done.handle(), EXPORTGCDONE_PATH), out());
      // Ann, Tom, Kit and Bob; the one family is Tom and Ann's, with Kit as its child.
      EXPECT_EQ(done.text(EXPORTGCDONE_INDIVIDUALS), "4");
      EXPECT_EQ(done.text(EXPORTGCDONE_FAMILIES), "1");
      done.press(EXPORTGCDONE_OK);
    });
    d.press(EXPORTGC_OK);
  });
  ui.command(main, CMD_EXPORT_GEDCOM);
  EXPECT_FALSE(programWaits());

  ASSERT_EQ(ui.fileDialogsShown().size(), 1u);
  const FileDialogRequest& shown = ui.fileDialogsShown()[0];
  EXPECT_EQ(shown.title, "Create GEDCOM extract file");
  EXPECT_EQ(shown.filterName, "PAF GEDCOM file");
  EXPECT_EQ(shown.pattern, "*.ged");
  EXPECT_EQ(shown.defaultExtension, "GED");
  EXPECT_EQ(shown.initialDirectory, home.path().string());
  // OUT.GED is only the answer given to the dialog; the name proposed is made from the data
  // file's, FAMILY.KVB.
  EXPECT_EQ(shown.proposedName, "FAMILY.GED");
  EXPECT_TRUE(shown.confirmOverwrite);

  const std::string text = fileBytes(out());
  // Name and phone come from the settings untouched, the address and comments from what was typed.
  // The second address line is written one level down, as 2 CONT.
  EXPECT_NE(text.find("1 NAME Ann Smith\r\n1 PHON 0113 496 0000\r\n1 ADDR 2 Low Lane\r\n"
                      "2 CONT York\r\n1 COMM For the cousins\r\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("1 NAME Bob /Stone/\r\n"), std::string::npos);
  EXPECT_TRUE(text.ends_with("0 TRLR \r\n"));
  // The section is replaced: the address as split, no comments, nothing else.
  EXPECT_EQ(settings.get("GEDCOM Data", "Address1"), "2 Low Lane");
  EXPECT_EQ(settings.get("GEDCOM Data", "Address2"), "York");
  EXPECT_EQ(settings.get("GEDCOM Data", "Other"), "");
}

TEST_F(GedcomExportDialogTest, TheNameProposedIsTheDataFilesAsTheHostSpellsIt) {
  // The name is cut at its first dot, so hills.v2.kvb gives hills.GED and not hills.v2.GED; spaces
  // and letter case stay as they are.
  struct Case {
    const char* file;
    const char* proposed;
  } const cases[] = {
      {"FAMILY.KVB", "FAMILY.GED"},
      {"Hill family tree.kvb", "Hill family tree.GED"},
      {"hills.v2.kvb", "hills.GED"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    Family family;
    // The file is closed before it is renamed; the window below then opens it under the new name
    // from its command line.
    family.db.closeDatabase();
    const std::string path = (family.dir.path() / c.file).string();
    if (path != family.path()) fs::rename(family.path(), path);
    const WindowHandle window = createMainWindow({.host = &ui.host(),
                                                  .files = &files,
                                                  .settings = &settings,
                                                  .startDirectory = home.path(),
                                                  .commandLineFile = path});
    // The request is recorded even when the dialog is cancelled, so a Cancel is enough to see the
    // name proposed, and nothing is exported.
    ui.cancelFileDialog();
    ui.command(window, CMD_EXPORT_GEDCOM);
    EXPECT_EQ(ui.fileDialogsShown().back().proposedName, c.proposed);
    // The window goes before family, which is declared in the loop and ends with each turn of it.
    destroyWindow(window);
  }
}

// Cancel in the save dialog or the export dialog writes nothing: no file,
// and the settings as they were.
TEST_F(GedcomExportDialogTest, CancelAtEveryStepWritesNothing) {
  start(f);
  // The whole map is kept, so a key added, changed or removed by a cancelled export would show.
  const std::map<std::string, std::string> before = settings.values;
  struct Case {
    const char* name;
    std::function<void()> queue;
  };
  const Case cases[] = {
      {"the save dialog", [&] { ui.cancelFileDialog(); }},
      {"the export dialog",
       [&] {
         ui.answerSaveDialog(out());
         ui.expectDialog("ExtractGCDlgBox", [](DialogDriver& d) {
           // Something is typed first, so that the comparison would catch a Cancel that still
           // stored the fields.
           d.type(EXPORTGC_SUBMITTER, "Someone Else");
           d.press(EXPORTGC_CANCEL);
         });
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.queue();
    ui.command(main, CMD_EXPORT_GEDCOM);
    EXPECT_FALSE(fs::exists(out()));
    EXPECT_EQ(settings.values, before);
    EXPECT_FALSE(programWaits());
  }
  EXPECT_TRUE(ui.messageIds().empty());
}

// The open data file named in the save dialog is refused and the dialog
// comes back; its bytes stay as they were.
TEST_F(GedcomExportDialogTest, TheOpenDataFileIsRefusedAndTheSaveDialogComesBack) {
  start(f);
  const std::string before = fileBytes(f.path());
  // Two answers in a row: the refusal brings the save dialog back, and the Cancel then ends the
  // command.
  ui.answerSaveDialog(f.path());
  ui.cancelFileDialog();
  ui.command(main, CMD_EXPORT_GEDCOM);
  EXPECT_EQ(ui.messageIds(), std::vector<int>{MSG_CANNOT_USE_FILE});
  EXPECT_EQ(ui.fileDialogsShown().size(), 2u);
  EXPECT_EQ(fileBytes(f.path()), before);
  EXPECT_TRUE(db().isOpen());
}

// A chosen group: the descendants of Ann with their spouses, not Bob.
TEST_F(GedcomExportDialogTest, ExportsThePeopleOfTheButtonChosen) {
  start(f);
  ui.answerSaveDialog(out());
  ui.expectDialog("ExtractGCDlgBox", [&](DialogDriver& d) {
    std::string prompt;
    ui.expectDialog("PersSelDlgBox", choose(ann, &prompt));
    d.press(EXPORTGC_DESCENDANTS);
    EXPECT_EQ(prompt, "Select person for descendants extract");
    EXPECT_EQ(d.text(EXPORTGC_DESCENDANTS), "Descendants of Hill, Ann");
    EXPECT_EQ(d.text(EXPORTGC_RELATIONS), "relations of ...");
    ui.expectDialog("ExtGCDoneDlgBox", [](DialogDriver& done) {
      // Ann, her son Kit, and Tom as her spouse.
      EXPECT_EQ(done.text(EXPORTGCDONE_INDIVIDUALS), "3");
      done.press(EXPORTGCDONE_OK);
    });
    d.press(EXPORTGC_OK);
  });
  ui.command(main, CMD_EXPORT_GEDCOM);
  const std::string text = fileBytes(out());
  EXPECT_EQ(text.find("Stone"), std::string::npos);
  EXPECT_NE(text.find("1 NAME Kit /Hill/\r\n"), std::string::npos);
}

// A person chosen who can no longer be read is refused at O&K and the
// dialog stays; an export that cannot finish shows no completion box.
TEST_F(GedcomExportDialogTest, RefusalsAndFailuresShowNoCompletion) {
  start(f);
  ui.answerSaveDialog(out());
  ui.expectDialog("ExtractGCDlgBox", [&](DialogDriver& d) {
    ui.expectDialog("PersSelDlgBox", choose(kid));
    d.press(EXPORTGC_ANCESTORS);
    // Reads fail only after the person was chosen, so it is O&K that cannot find him.
    files.failFrom(FaultyFileSystem::Op::kRead);
    d.press(EXPORTGC_OK);
    files.heal();
    EXPECT_EQ(ui.lastMessage().id, MSG_NO_SUCH_PERSON);
    EXPECT_TRUE(d.isOpen());
    // Everyone names no person to look up, so the same dialog now gets as far as writing, which is
    // made to fail next. No handler is queued for the completion box.
    d.press(EXPORTGC_EVERYONE);
    files.failFrom(FaultyFileSystem::Op::kWrite);
    d.press(EXPORTGC_OK);
  });
  ui.command(main, CMD_EXPORT_GEDCOM);
  files.heal();
  EXPECT_EQ(ui.lastMessage().id, MSG_WRITE_ERROR);
  EXPECT_FALSE(fs::exists(out())) << "a file not finished does not take the name";
}

}  // namespace
}  // namespace tav::test
