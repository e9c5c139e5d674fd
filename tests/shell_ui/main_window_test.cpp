// The main window as the user drives it: opening, creating and closing
// files, the recent files, what the menu offers in each state, the help bar
// and the commands that lead to the shell's dialogs.
#include "shell/ui/main_window.h"

#include <filesystem>
#include <optional>

#include "platform/session.h"
#include "resources/dialogue.h"
#include "resources/help_index.h"
#include "resources/messages.h"
#include "resources/strings.h"
#include "shell/memory_settings.h"
#include "shell_ui/shell_ui_fixture.h"
#include "views/direct_relations_window.h"
#include "views/event_list_window.h"
#include "views/find_window.h"
#include "views/index_window.h"
#include "views/person_list_window.h"
#include "views/relations_window.h"

namespace tav::test {
namespace {

namespace fs = std::filesystem;

// Starts the main window with a settings store in memory and a start directory of its own. A test
// calls start when its files are ready, and the destructor removes the window if the test has not
// closed it.
class MainWindowTest : public ShellUiTest {
 protected:
  // The window classes must be registered before createMainWindow can make a window of them. The
  // help folder is set here for the tests that open a topic.
  MainWindowTest() {
    registerWindowClasses();
    setHelpFolder(TAV_HELP_DIR);
  }
  // The main window goes while the settings it writes on the way still exist.
  ~MainWindowTest() override {
    // A handle of zero means the window has already gone, as after the exit command, and there is
    // nothing left to destroy.
    if (const WindowHandle main = ui.mainWindow()) destroyWindow(main);
  }
  // A closed data file with one person, ready to be opened.
  std::string closedFile(Family& f) {
    f.person("Smith", "Ann", 'F');
    // An open family keeps its file locked, and the program would refuse it as in use, so the file
    // is closed before its path is handed out.
    f.db.closeDatabase();
    return f.path();
  }
  // The window gets addresses of the host, the file system and the settings, not copies, so these
  // must live as long as the window does.
  WindowHandle start(const std::string& commandLineFile = "") {
    return createMainWindow({.host = &ui.host(),
                             .files = &hostFileSystem(),
                             .settings = &settings,
                             .startDirectory = dir.path(),
                             .commandLineFile = commandLineFile});
  }
  bool enabled(int command) {
    // A command missing from the menu gives an empty optional; the default state stands in for it,
    // so asking about such a command does not fail.
    return menuItem(ui.mainWindow(), command).value_or(MenuItemState{}).enabled;
  }

  TempDir dir;
  MemorySettings settings;
};

// The commands that need an open file. Tests check them as a group: off without a file, on with
// one, and off again after closing.
const std::vector<int> kFileCommandsBuilt = {CMD_CLOSE,
                                             CMD_BACKUP,
                                             CMD_DETAILS,
                                             CMD_PERSON_LIST,
                                             CMD_EVENT_LIST,
                                             CMD_ANCESTOR_CHART,
                                             CMD_DESCENDANT_CHART,
                                             CMD_RELATIVE_LIST,
                                             CMD_PREFERENCES,
                                             CMD_SCREEN_FONT,
                                             CMD_RESET_FONTS,
                                             CMD_LINE_WIDTH,
                                             CMD_CHECK_DATA,
                                             CMD_CHECK_INTEGRITY,
                                             CMD_EXTRACT,
                                             CMD_EXPORT_GEDCOM,
                                             CMD_IMPORT_GEDCOM,
                                             CMD_INDEX};

TEST_F(MainWindowTest, WithoutAFileOnlyOpenNewExitHelpAndAboutAreOffered) {
  const WindowHandle main = start();
  ASSERT_NE(main, 0u);
  EXPECT_EQ(caption(main), "Taviolin 2.2");
  for (int id : {CMD_OPEN, CMD_NEW, CMD_EXIT, CMD_HELP_USING, CMD_ABOUT})
    EXPECT_TRUE(enabled(id)) << id;
  for (int id : kFileCommandsBuilt) EXPECT_FALSE(enabled(id)) << id;
  // The window is painted into a recording context, which shows both the picture and that the full
  // help text fits the bar at the window's first width.
  const RecordingDC dc = ui.paint(main);
  ASSERT_EQ(dc.images.size(), 1u);
  EXPECT_EQ(dc.images[0].name, "title");
  EXPECT_TRUE(dc.findText(res::stringText(MSG_HELP_BAR)));
}

TEST_F(MainWindowTest, OpeningAFileOpensThePersonListAndTurnsTheMenuOver) {
  Family f;
  const std::string path = closedFile(f);
  const WindowHandle main = start();
  // The answer is given before the command, because the file dialog is shown and answered while
  // the command runs.
  ui.answerOpenDialog(path);
  ui.command(main, CMD_OPEN);
  ASSERT_EQ(ui.fileDialogsShown().size(), 1u);
  const FileDialogRequest& shown = ui.fileDialogsShown()[0];
  EXPECT_EQ(shown.title, "Open a Taviolin file");
  EXPECT_EQ(shown.filterName, "Taviolin data file");
  EXPECT_EQ(shown.pattern, "*.kvb");
  EXPECT_EQ(shown.defaultExtension, "KVB");
  EXPECT_TRUE(shown.mustExist);
  // The settings hold no directory yet, so the dialog begins in the program's start directory.
  EXPECT_EQ(shown.initialDirectory, dir.path().string());

  EXPECT_EQ(caption(main), "Taviolin 2.2  -  FAMILY.KVB");
  EXPECT_NE(personListWindow(), 0u);
  // One file is open at a time: Open and New stay off until it is closed.
  EXPECT_FALSE(enabled(CMD_OPEN));
  EXPECT_FALSE(enabled(CMD_NEW));
  for (int id : kFileCommandsBuilt) EXPECT_TRUE(enabled(id)) << id;
  EXPECT_EQ(ui.paint(main).images.size(), 1u) << "the title picture stays with a file open";
}

TEST_F(MainWindowTest, AFileThatCannotBeOpenedForWritingIsRefused) {
  const WindowHandle main = start();
  // The scripted answer names a file that does not exist, which gets past the dialog's own
  // mustExist, so the refusal has to come from opening the file.
  ui.answerOpenDialog(dir.path() / "GONE.KVB");
  ui.command(main, CMD_OPEN);
  EXPECT_EQ(ui.messageIds(), (std::vector<int>{MSG_CANNOT_OPEN}));
  EXPECT_EQ(caption(main), "Taviolin 2.2");
  EXPECT_TRUE(enabled(CMD_OPEN));
}

TEST_F(MainWindowTest, AFileOfAnEarlierFormatIsRefusedWithTheOlderFormatNotice) {
  Family f;
  const std::string path = closedFile(f);
  // Changed on disk while the file is closed, so that the program meets an earlier format when it
  // reads the header.
  pokeBytes(path, 16, "1", 1);
  const WindowHandle main = start();
  ui.answerOpenDialog(path);
  // Set inside the script, so the test can tell that the notice was shown and not silently left
  // out.
  bool shown = false;
  ui.expectDialog("OldVersionDlgBox", [&](DialogDriver& d) {
    shown = true;
    d.press(OLDVER_OK);
  });
  ui.command(main, CMD_OPEN);
  EXPECT_TRUE(shown);
  EXPECT_TRUE(ui.messageIds().empty()) << "the notice is the only word said";
  EXPECT_EQ(caption(main), "Taviolin 2.2");
  EXPECT_TRUE(enabled(CMD_OPEN));
}

TEST_F(MainWindowTest, AFileHeldByAnotherProgramIsRefusedSayingSo) {
  Family f;
  const WindowHandle main = start();
  ui.answerOpenDialog(f.path());  // the family keeps it open and locked
  ui.command(main, CMD_OPEN);
  // A locked file has a message of its own, different from the one for a file that cannot be
  // opened.
  EXPECT_EQ(ui.messageIds(), (std::vector<int>{MSG_FILE_IN_USE}));
  EXPECT_EQ(ui.lastMessage().text, "The specified file is in use by another program");
  EXPECT_EQ(caption(main), "Taviolin 2.2");
}

TEST_F(MainWindowTest, AFileWhoseTablesCannotBeBuiltEndsTheProgram) {
  Family f;
  const std::string path = closedFile(f);
  // This object goes before the fixture's destructor runs. That is in order because the main
  // window, which holds its address, has closed by the end of the test.
  FaultyFileSystem files;
  // Built by hand because start passes the real file system, and this test needs one whose reads
  // can be made to fail.
  const WindowHandle main = createMainWindow({.host = &ui.host(),
                                              .files = &files,
                                              .settings = &settings,
                                              .startDirectory = dir.path(),
                                              .commandLineFile = {}});
  ASSERT_NE(main, 0u);
  ui.answerOpenDialog(path);
  // Armed after the window exists, so the count starts with the reads of this open: the first
  // succeeds and the second fails.
  files.failOn(FaultyFileSystem::Op::kRead, 2);  // the header reads, the person slots do not
  ui.command(main, CMD_OPEN);
  // Handles the messages still waiting, so that the closing of the window is finished before it is
  // checked.
  ui.pump();
  EXPECT_EQ(ui.messageIds(), (std::vector<int>{MSG_READ_ERROR}));
  EXPECT_FALSE(isWindow(main)) << "the main window closes";
}

TEST_F(MainWindowTest, ClosingFlushesTheHeaderAndMakesTheFileTheMostRecent) {
  Family f;
  const std::string path = closedFile(f);
  const WindowHandle main = start(path);
  ASSERT_NE(personListWindow(), 0u) << "the command-line file opens at start";
  // The change is made in memory and marked, as a dialog would do it, and has not reached the file
  // when Close is chosen.
  mainDatabase()->header.chartLineWidth = 3;
  mainDatabase()->headerChanged = true;
  ui.command(main, CMD_CLOSE);

  EXPECT_EQ(personListWindow(), 0u);
  EXPECT_EQ(caption(main), "Taviolin 2.2");
  EXPECT_EQ(settings.values["Recently Used Files/File1"], path);
  // The menu shows the file directly after closing, without the program having to start again.
  const auto item = menuItem(main, CMD_RECENT_FILE1);
  ASSERT_TRUE(item);
  EXPECT_EQ(item->text, "1  " + path);
  EXPECT_TRUE(item->enabled);
  EXPECT_TRUE(enabled(CMD_OPEN));
  for (int id : kFileCommandsBuilt) EXPECT_FALSE(enabled(id)) << id;
  // Opening the family again reads the header from the disk, so the 3 found there must have been
  // written by the close. It also works only because the program has let go of the file.
  f.reopen();
  EXPECT_EQ(f.db.header.chartLineWidth, 3);
}

TEST_F(MainWindowTest, TheEventListTakesThePersonListsPlaceAndGoesWithTheFile) {
  Family f;
  const WindowHandle main = start(closedFile(f));
  // The two lists replace each other: opening one closes the other, in both directions.
  ui.command(main, CMD_EVENT_LIST);
  const WindowHandle events = eventListWindow();
  EXPECT_NE(events, 0u);
  EXPECT_EQ(personListWindow(), 0u);
  ui.command(events, CMD_PERSON_LIST);  // forwarded to the main window
  ui.pump();
  EXPECT_FALSE(isWindow(events));
  EXPECT_NE(personListWindow(), 0u);
  // The event list is opened again so that Close finds it, and not the person list, as the window
  // to take away.
  ui.command(main, CMD_EVENT_LIST);
  ui.command(main, CMD_CLOSE);
  EXPECT_EQ(eventListWindow(), 0u);
  EXPECT_FALSE(enabled(CMD_EVENT_LIST));
}

// The index, a summary it opened and the direct relations window above that
// summary all go before the file closes.
TEST_F(MainWindowTest, TheIndexAndTheDirectRelationsGoBeforeTheFileCloses) {
  Family f;
  f.person("Smith", "Ann", 'F').born(1900);
  const WindowHandle main = start(closedFile(f));
  ui.expectDialog("IndexDlgBox", [](DialogDriver& d) { d.press(INDEX_OK); });
  ui.command(main, CMD_INDEX);
  const WindowHandle index = indexWindow();
  ASSERT_NE(index, 0u);
  ui.resizeClient(index, 700, 400);
  // The place to double-click is taken from the painted text, so the test does not depend on the
  // layout. Adding 2 both ways puts the point inside the text.
  const auto ann = ui.paint(index).findText("Smith, Ann");
  ASSERT_TRUE(ann.has_value());
  // This script runs inside the double-click further down, so its steps happen while the summary
  // is open.
  ui.expectDialog("ShowPersonDlgBox", [&](DialogDriver& d) {
    d.press(SHOWPERS_RELATIONS);
    ASSERT_NE(directRelationsWindow(), 0u);
    // The summary is disabled while the direct relations window is above it, so the user has to
    // deal with that window first.
    EXPECT_FALSE(isWindowEnabled(d.handle()));
    // Close arrives while a dialog is still running. The windows above the list must be gone by
    // the time the command returns, because they show people from the file being closed.
    ui.command(main, CMD_CLOSE);
    EXPECT_EQ(directRelationsWindow(), 0u);
    EXPECT_EQ(indexWindow(), 0u);
    EXPECT_FALSE(d.isOpen()) << "the summary went with the index it belonged to";
  });
  ui.doubleClick(index, {ann->x + 2, ann->y + 2});
  EXPECT_EQ(caption(main), "Taviolin 2.2");
  EXPECT_FALSE(enabled(CMD_INDEX));
}

// "&Relations" saves the person as Go to does, then shows the relatives
// with double-clicks opening their summaries (mode 1).
TEST_F(MainWindowTest, ThePersonDialogsRelationsSavesAndOpensSummariesOfRelatives) {
  Family f;
  // The mother is added first because her number is needed for the child; the second parent is
  // given as -1.
  const int mum = f.person("Smith", "Ann", 'F').born(1900);
  f.person("Smith", "Kate", 'F').born(1925).parents(mum, -1);
  // closedFile adds another Smith, Ann, so the file holds three people. The test looks for Kate by
  // name, which is unique in the list.
  const WindowHandle main = start(closedFile(f));
  const WindowHandle list = personListWindow();
  ASSERT_NE(list, 0u);
  const auto kate = ui.paint(list).findText("Smith, Kate");
  ASSERT_TRUE(kate.has_value());
  ui.expectDialog("PersonDlgBox", [&](DialogDriver& d) {
    // Typed but not confirmed with OK, so finding "Smyth" in the next window proves that the
    // Relations button saved it.
    d.type(PERSON_SURNAME, "Smyth");
    d.press(PERSON_RELATIONS);
    const WindowHandle w = directRelationsWindow();
    ASSERT_NE(w, 0u);
    EXPECT_FALSE(isWindowEnabled(d.handle()));
    bool saved = false;
    std::optional<DrawnText> ann;
    const RecordingDC drawn = ui.paint(w);
    // One pass over the painted texts looks for both names: the new surname as proof of saving,
    // and the mother's place for the double-click.
    for (const DrawnText& t : drawn.texts) {
      saved |= t.text == "Smyth, Kate";
      if (t.text == "Smith, Ann") ann = t;
    }
    EXPECT_TRUE(saved) << "the new surname was saved first";
    ASSERT_TRUE(ann.has_value());
    // Given while the outer script is still running, because the summary opens on top of the
    // person dialog and the relations window.
    ui.expectDialog("ShowPersonDlgBox", [&](DialogDriver& summary) {
      EXPECT_EQ(summary.text(SHOWPERS_SURNAME), "Smith");
      summary.press(SHOWPERS_CANCEL);
    });
    ui.doubleClick(w, {ann->x + 2, ann->y + 2});
    // OK closes the relations window and makes the person dialog usable again, which it must be
    // before its own OK can be pressed.
    ui.press(w, DIRRELS_OK);
    EXPECT_TRUE(isWindowEnabled(d.handle()));
    d.press(PERSON_OK);
  });
  ui.doubleClick(list, {kate->x + 2, kate->y + 2});
  ui.command(main, CMD_CLOSE);
}

TEST_F(MainWindowTest, ClosingTheFileClosesTheFindAndRelationsWindowsFirst) {
  Family f;
  const WindowHandle main = start(closedFile(f));
  ui.expectDialog("ShowRelDlgBox", [&](DialogDriver& d) {
    // Ann is the first and only person in the file, so her number is 1.
    d.type(SHOWREL_REFNO, "1");
    // Pressing OK raises a question, so its answer has to be waiting beforehand. With Yes the
    // window lists descendants, as its caption shows.
    ui.answer(kIdYes);
    d.press(SHOWREL_OK);
  });
  ui.command(main, CMD_RELATIVE_LIST);
  const WindowHandle relations = relationsListWindow();
  ASSERT_NE(relations, 0u);
  EXPECT_EQ(caption(relations), "Taviolin 2.2 - descendants of Smith, Ann");
  ui.expectDialog("FindDlgBox", [](DialogDriver& d) {
    d.type(FIND_TEXT, "smith");
    d.press(FIND_OK);
  });
  // Find is sent to the person list and not to the main window, so this also covers a window that
  // did not come from a main menu command.
  ui.command(personListWindow(), CMD_FIND);
  const WindowHandle found = findWindow();
  ASSERT_NE(found, 0u);
  ui.command(main, CMD_CLOSE);
  EXPECT_FALSE(isWindow(relations));
  EXPECT_FALSE(isWindow(found));
  // The database object outlives the file and can still be asked whether it is open.
  EXPECT_FALSE(mainDatabase()->isOpen());
  EXPECT_FALSE(enabled(CMD_RELATIVE_LIST));
}

TEST_F(MainWindowTest, RecentFilesCloseUpAndTheOneOpenedMovesToTheTop) {
  Family a, b;
  // Both files have the same name in different folders, so the checks below compare whole paths to
  // tell them apart.
  const std::string pathA = closedFile(a), pathB = closedFile(b);
  settings.values["Recently Used Files/File1"] = pathA;
  settings.values["Recently Used Files/File3"] = pathB;
  const WindowHandle main = start();
  EXPECT_EQ(menuItem(main, CMD_RECENT_FILE2).value_or(MenuItemState{}).text, "2  " + pathB)
      << "the empty File2 closes up";
  EXPECT_FALSE(menuItem(main, CMD_RECENT_FILE3));

  // The second item stands for pathB although it was stored as File3, because commands follow the
  // closed-up list.
  ui.command(main, CMD_RECENT_FILE2);
  EXPECT_EQ(mainDatabase()->path, pathB);
  EXPECT_FALSE(enabled(CMD_RECENT_FILE1)) << "recent files are greyed while a file is open";
  ui.command(main, CMD_CLOSE);
  // Closing moves pathB to the top and pathA down to the second place, in the settings and in the
  // menu alike.
  EXPECT_EQ(settings.values["Recently Used Files/File1"], pathB);
  EXPECT_EQ(settings.values["Recently Used Files/File2"], pathA);
  EXPECT_EQ(menuItem(main, CMD_RECENT_FILE1)->text, "1  " + pathB);
}

TEST_F(MainWindowTest, NewCreatesTheFileFromTheDialogAndOpensIt) {
  const WindowHandle main = start();
  const std::string path = ui.tempPath("DATA.KVB");
  ui.answerSaveDialog(path);
  ui.expectDialog("FileNewDlgBox", [&](DialogDriver& d) {
    // The path chosen in the save dialog is passed on to the second dialog, which asks for the
    // title and sizes.
    EXPECT_EQ(d.text(NEWDB_PATH), path);
    d.type(NEWDB_TITLE, "Smiths");
    d.press(NEWDB_OK);
  });
  ui.command(main, CMD_NEW);
  ASSERT_EQ(ui.fileDialogsShown().size(), 1u);
  EXPECT_EQ(ui.fileDialogsShown()[0].proposedName, "DATA.KVB");
  EXPECT_TRUE(ui.fileDialogsShown()[0].confirmOverwrite);
  // The file is there after one command, already opened and with its person list, so the user does
  // not have to open it separately.
  EXPECT_TRUE(fs::exists(path));
  EXPECT_EQ(caption(main), "Taviolin 2.2  -  DATA.KVB");
  EXPECT_NE(personListWindow(), 0u);
  EXPECT_STREQ(mainDatabase()->title, "Smiths");
}

TEST_F(MainWindowTest, CancellingTheNewDatabaseDialogCreatesNothing) {
  const WindowHandle main = start();
  ui.answerSaveDialog(ui.tempPath("DATA.KVB"));
  ui.expectDialog("FileNewDlgBox", [&](DialogDriver& d) { d.press(NEWDB_CANCEL); });
  ui.command(main, CMD_NEW);
  // Choosing a name in the save dialog does not create the file; that waits for OK in the second
  // dialog.
  EXPECT_FALSE(fs::exists(ui.tempPath("DATA.KVB")));
  EXPECT_TRUE(enabled(CMD_OPEN));
}

TEST_F(MainWindowTest, EveryWayOutClosesTheFileFirst) {
  struct Case {
    const char* name;
    Message how;
  };
  for (const Case& c :
       {Case{"exit command", Message::command(CMD_EXIT)}, Case{"close box", Message::close()}}) {
    // A new family and a new window for each way out, since the first round ends with its window
    // gone.
    Family f;
    const std::string path = closedFile(f);
    const WindowHandle main = start(path);
    mainDatabase()->header.chartLineWidth = 2;
    mainDatabase()->headerChanged = true;
    send(main, c.how);
    ui.pump();
    EXPECT_FALSE(isWindow(main)) << c.name;
    EXPECT_EQ(personListWindow(), 0u) << c.name;
    // The settings are shared by the two rounds, but the path differs in each, so an entry left
    // from the first cannot satisfy the second.
    EXPECT_EQ(settings.values["Recently Used Files/File1"], path) << c.name;
    // Opening the file again shows both that the header was written and that the lock was
    // released.
    f.reopen();
    EXPECT_EQ(f.db.header.chartLineWidth, 2) << c.name << ": the header reached the file";
  }
}

TEST_F(MainWindowTest, BackupCopiesTheOpenFileBesideIt) {
  Family f;
  const std::string path = closedFile(f);
  const WindowHandle main = start(path);
  ui.command(main, CMD_BACKUP);
  // The backup keeps the file's name and folder and takes the extension BAK in place of KVB.
  const std::string backup = f.dir.file("FAMILY.BAK");
  EXPECT_EQ(ui.lastMessage().id, MSG_BACKED_UP);
  EXPECT_EQ(ui.lastMessage().text, "File backed up to " + backup);
  EXPECT_TRUE(fs::exists(backup));
  // The sizes are compared while the data file is still open, so the copy does not depend on
  // closing it first.
  EXPECT_EQ(fs::file_size(backup), fs::file_size(path));
}

// A path as the host gives it, UTF-8, with letters outside ASCII and long
// enough that the dialogs and the menu show only its ends.
TEST_F(MainWindowTest, HostPathsAreShownAsTheyAreAndElidedWhereTheyDoNotFit) {
  const fs::path folder = dir.path() / "Famille \u00E9 test" / std::string(60, 'x');
  fs::create_directories(folder);
  const std::string path = (folder / "G\u00E9n\u00E9alogie.KVB").string();
  // The literal is split because a hexadecimal escape takes as many digits as follow it, and the
  // "a" of "alogie" would be read as one of them.
  const std::string shownName =
      "G\xE9n\xE9"
      "alogie.KVB";  // as the dialogs give it back, code page 1252
  const auto endsWith = [](const std::string& text, const std::string& end) {
    // The length is compared first; without that the subtraction would wrap round for a text
    // shorter than the ending.
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
  };
  // What a control shows: the ends of the path, its middle elided ("\x85" is the ellipsis).
  const auto elided = [&](DialogDriver& d, int id) {
    // The control shows a shortened text but still gives back the full path, so code that needs
    // the path must not read the text.
    EXPECT_EQ(itemPath(d.handle(), id), path);
    EXPECT_TRUE(endsWith(d.text(id), shownName)) << d.text(id);
    EXPECT_NE(d.text(id).find('\x85'), std::string::npos) << d.text(id);
  };
  const WindowHandle main = start();
  ui.answerSaveDialog(path);
  ui.expectDialog("FileNewDlgBox", [&](DialogDriver& d) {
    elided(d, NEWDB_PATH);
    d.type(NEWDB_TITLE, "Famille");
    d.press(NEWDB_OK);
  });
  ui.command(main, CMD_NEW);
  // The caption uses the file name in code page 1252, whereas the menu and the backup message
  // below keep the path in UTF-8.
  EXPECT_EQ(caption(main), "Taviolin 2.2  -  " + shownName);
  ui.expectDialog("DetailsDlgBox", [&](DialogDriver& d) {
    elided(d, DETAILS_FILE);
    d.press(DETAILS_OK);
  });
  ui.command(main, CMD_DETAILS);
  ui.command(main, CMD_BACKUP);
  EXPECT_EQ(ui.lastMessage().text,
            "File backed up to " + (folder / "G\u00E9n\u00E9alogie.BAK").string());
  EXPECT_TRUE(ui.lastMessage().hostText) << "the message holds a path: it is shown as UTF-8";
  ui.command(main, CMD_CLOSE);
  // The menu item's text holds the whole path; what is cut to fit is how it is shown, not what is
  // stored.
  EXPECT_EQ(menuItem(main, CMD_RECENT_FILE1)->text, "1  " + path);
}

TEST_F(MainWindowTest, TheDialogCommandsRunTheirDialogs) {
  // Each script is given just before the command that opens its dialog. Reaching the script and
  // closing the dialog is the check, as the dialogs' own behaviour is tested elsewhere.
  Family f;
  const WindowHandle main = start(closedFile(f));
  ui.expectDialog("DetailsDlgBox", [](DialogDriver& d) { d.press(DETAILS_OK); });
  ui.command(main, CMD_DETAILS);
  ui.expectDialog("OptionsDlgBox", [](DialogDriver& d) { d.press(OPT_CANCEL); });
  ui.command(main, CMD_PREFERENCES);
  ui.expectDialog("LineWidthDlgBox", [](DialogDriver& d) { d.press(LINEWIDTH_CANCEL); });
  ui.command(main, CMD_LINE_WIDTH);
  ui.expectDialog("AboutDlgBox", [](DialogDriver& d) { d.press(ABOUT_OK); });
  ui.command(main, CMD_ABOUT);
  ui.answerFontDialog({.face = "DejaVu Sans", .pointSize = 10, .pixelHeight = 13});
  ui.command(main, CMD_SCREEN_FONT);
  // Shows that the font command works on the database of the main window and not on a copy of it.
  EXPECT_STREQ(mainDatabase()->header.fonts[0].face, "DejaVu Sans");
}

// Adds nothing to the main window's fixture and gives the help bar tests a suite name of their
// own.
class HelpBarTest : public MainWindowTest {};

TEST_F(HelpBarTest, ReadsHelpWhenTheWindowIsTooNarrowForTheFullText) {
  const WindowHandle main = start();
  // At 60 pixels the full text does not fit, so the bar falls back on the single word.
  ui.resizeClient(main, 60, 200);
  RecordingDC dc = ui.paint(main);
  EXPECT_FALSE(dc.findText(res::stringText(MSG_HELP_BAR)));
  const auto help = dc.findText("Help");
  ASSERT_TRUE(help);
  EXPECT_EQ(help->text, "Help");
  EXPECT_LT(help->y, 200);
  // The client area is 200 high, so the word must start in its lowest part, less than two text
  // lines and 6 pixels from the bottom.
  EXPECT_GT(help->y, 200 - 2 * dc.textMetrics().height - 6);
}

TEST_F(HelpBarTest, AClickOnTheBarOrF1OpensUsingTaviolin) {
  const WindowHandle main = start();
  const Size client = clientSize(main);
  ui.paint(main);
  // Three pixels above the lower edge is inside the bar; the later click at half the height is
  // above it.
  ui.click(main, {client.cx / 2, client.cy - 3});
  EXPECT_EQ(helpTopicShown(), res::kHelpUsing);
  // Closed so that the next check sees what the next click opens and not the topic left from this
  // one.
  closeHelp();
  ui.click(main, {client.cx / 2, client.cy / 2});
  EXPECT_EQ(helpTopicShown(), "") << "a click above the bar does nothing";
  ui.key(main, kKeyF1);
  EXPECT_EQ(helpTopicShown(), res::kHelpUsing);
  // The topic is changed while help is still open, so a second command replaces what is shown
  // without a close in between.
  ui.command(main, CMD_HELP_INTRODUCTION);
  EXPECT_EQ(helpTopicShown(), res::kHelpIntroduction);
}

}  // namespace
}  // namespace tav::test
