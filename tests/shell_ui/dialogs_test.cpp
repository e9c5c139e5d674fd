// The shell's dialogs as the user meets them: what they show, what they
// refuse with which message, and what they store.
#include <cstdlib>
#include <cstring>

#include "resources/dialogue.h"
#include "resources/messages.h"
#include "resources/version.h"
#include "shell/font_commands.h"
#include "shell/memory_settings.h"
#include "shell/new_database.h"
#include "ui/about_dialog.h"
#include "shell/ui/details_dialog.h"
#include "shell/ui/font_command.h"
#include "shell/ui/line_width_dialog.h"
#include "shell/ui/new_database_dialog.h"
#include "shell/ui/older_format_dialog.h"
#include "shell/ui/options_dialog.h"
#include "shell_ui/shell_ui_fixture.h"
#include "store/person_text.h"

namespace tav::test {
namespace {

using NewDatabaseDialogTest = ShellUiTest;

// The dialog's script is handed over before the dialog is run, because the call to
// newDatabaseDialog gives its answer once the script has closed the dialog. The estimate shown
// belongs to the default sizes of 1500 events and 400 people.
TEST_F(NewDatabaseDialogTest, OpensWithThePathAndTheEstimateOfItsDefaults) {
  Database db(ui.host());
  ui.expectDialog("FileNewDlgBox", [&](DialogDriver& d) {
    EXPECT_EQ(d.text(NEWDB_PATH), "/home/ann/DATA.KVB");
    EXPECT_EQ(d.text(NEWDB_EVENTS), "1500");
    EXPECT_EQ(d.text(NEWDB_PEOPLE), "400");
    EXPECT_EQ(d.text(NEWDB_ESTIMATE), "(approx. 315 kilobytes)");
    d.press(NEWDB_CANCEL);
  });
  EXPECT_FALSE(newDatabaseDialog(0, ui.host(), db, "/home/ann/DATA.KVB"));
  EXPECT_TRUE(ui.messages().empty());
}

TEST_F(NewDatabaseDialogTest, TheFocusStartsInTheTitleAndTabPassesTheValuesShown) {
  Database db(ui.host());
  ui.expectDialog("FileNewDlgBox", [&](DialogDriver& d) {
    // Starts with the control focused at opening, then records five steps of Tab. The fifth comes
    // back to the title, so the path and the estimate are shown to be no stops on the way.
    std::vector<int> visited{d.focusedControl()};
    for (int i = 0; i < 5; ++i) {
      d.key(kKeyTab);
      visited.push_back(d.focusedControl());
    }
    EXPECT_EQ(visited, (std::vector<int>{NEWDB_TITLE, NEWDB_EVENTS, NEWDB_PEOPLE, NEWDB_OK,
                                         NEWDB_CANCEL, NEWDB_TITLE}));
    d.press(NEWDB_CANCEL);
  });
  EXPECT_FALSE(newDatabaseDialog(0, ui.host(), db, "/home/ann/DATA.KVB"));
}

TEST_F(NewDatabaseDialogTest, TooManyPeopleIsReplacedAndTooFewIsRefusedOnOk) {
  Database db(ui.host());
  ui.expectDialog("FileNewDlgBox", [&](DialogDriver& d) {
    d.type(NEWDB_TITLE, "Smiths");
    // A number above the limit is answered as soon as it is typed: the message appears and 300
    // takes its place, without OK being pressed.
    d.type(NEWDB_PEOPLE, "1001");
    EXPECT_EQ(ui.lastMessage().id, MSG_BAD_MAX_PEOPLE);
    EXPECT_EQ(d.text(NEWDB_PEOPLE), "300");
    // A number below the limit may be the start of a longer one, as 30 is of 300, so it is left
    // alone until OK.
    d.type(NEWDB_PEOPLE, "30");
    EXPECT_EQ(d.text(NEWDB_PEOPLE), "30") << "a small value is kept as typed";
    // The estimate already counts with the minimum of 50 people although the field still shows 30.
    EXPECT_EQ(d.text(NEWDB_ESTIMATE), newDatabaseEstimate({"", "1500", "50"}));
    d.press(NEWDB_OK);
    EXPECT_EQ(ui.lastMessage().text, "You must specify at least 50 people");
    EXPECT_TRUE(d.isOpen());
    // The events follow the same rule for large numbers: 3001 is replaced by 900 while typing. The
    // dialog is still open for this because the refused OK did not close it.
    d.type(NEWDB_EVENTS, "3001");
    EXPECT_EQ(ui.lastMessage().id, MSG_BAD_MAX_EVENTS);
    EXPECT_EQ(d.text(NEWDB_EVENTS), "900");
    d.press(NEWDB_CANCEL);
  });
  EXPECT_FALSE(newDatabaseDialog(0, ui.host(), db, "DATA.KVB"));
}

TEST_F(NewDatabaseDialogTest, OkFillsTheHeaderWithTheTrimmedTitleAndSizes) {
  Database db(ui.host());
  ui.expectDialog("FileNewDlgBox", [&](DialogDriver& d) {
    // The title is still empty at this first OK and is what gets refused, the default sizes being
    // acceptable.
    d.press(NEWDB_OK);
    EXPECT_EQ(ui.lastMessage().id, MSG_TITLE_REQUIRED) << "no title";
    d.type(NEWDB_TITLE, "  Smiths  ");
    d.type(NEWDB_PEOPLE, "200");
    // 150 events for 200 people passes while typing, since the two numbers are compared when OK is
    // pressed.
    d.type(NEWDB_EVENTS, "150");
    d.press(NEWDB_OK);
    EXPECT_EQ(ui.lastMessage().id, MSG_MORE_EVENTS_THAN_PEOPLE) << "fewer events than people";
    d.type(NEWDB_EVENTS, "600");
    d.press(NEWDB_OK);
  });
  EXPECT_TRUE(newDatabaseDialog(0, ui.host(), db, "DATA.KVB"));
  // The blanks around the title are gone, and the sizes are those of the accepted OK and not of
  // the refused one.
  EXPECT_STREQ(db.header.title, "Smiths");
  EXPECT_EQ(db.header.maxPeople, 200);
  EXPECT_EQ(db.header.maxEvents, 600);
}

using DetailsDialogTest = ShellUiTest;

TEST_F(DetailsDialogTest, ShowsTheFileAndRetitlesItOnDisk) {
  // The sizes and the title given here are the ones the dialog must show; the single person added
  // next makes the count of people 1.
  Family f(50, 100, "Smith family");
  f.person("Smith", "Ann", 'F');
  ui.expectDialog("DetailsDlgBox", [&](DialogDriver& d) {
    EXPECT_EQ(d.text(DETAILS_FILE), f.path());
    EXPECT_EQ(d.text(DETAILS_TITLE), "Smith family");
    EXPECT_EQ(d.text(DETAILS_PEOPLE), "1");
    EXPECT_EQ(d.text(DETAILS_MAX_PEOPLE), "50");
    EXPECT_EQ(d.text(DETAILS_MAX_EVENTS), "100");
    // A title of blanks alone counts as no title. The refusal keeps the dialog open, so a second
    // title can be typed.
    d.type(DETAILS_TITLE, "   ");
    d.press(DETAILS_OK);
    EXPECT_EQ(ui.lastMessage().id, MSG_TITLE_REQUIRED);
    EXPECT_TRUE(d.isOpen());
    d.type(DETAILS_TITLE, "SMITH family");
    d.press(DETAILS_OK);
  });
  detailsDialog(0, ui.host(), f.db);
  // The file is read again so that the check sees what reached the disk and not the title held in
  // memory.
  f.reopen();
  EXPECT_STREQ(f.db.title, "SMITH family") << "a change of case alone is written";
}

// Runs the options dialog on a family file, with a start directory and a settings store of its
// own.
class OptionsDialogTest : public ShellUiTest {
 protected:
  // The dialog updates directory when OK is accepted, so a test reads both that and the settings
  // afterwards. Relative names are looked up under dir.
  bool run() { return optionsDialog(0, ui.host(), f.db, directory, dir.path(), settings); }
  Family f;
  TempDir dir;
  MemorySettings settings;
  std::string directory;
};

TEST_F(OptionsDialogTest, ARefusedSeparatorIsResetAndTheDialogStays) {
  ui.expectDialog("OptionsDlgBox", [&](DialogDriver& d) {
    EXPECT_EQ(d.text(OPT_CENTURY), "20");
    EXPECT_TRUE(d.isChecked(OPT_LONG_DATES));
    EXPECT_TRUE(d.isChecked(OPT_DAY_FIRST));
    d.type(OPT_SEPARATOR, "A");
    d.press(OPT_OK);
    EXPECT_EQ(ui.lastMessage().id, MSG_BAD_SEPARATOR);
    EXPECT_EQ(d.text(OPT_SEPARATOR), "/");
    EXPECT_EQ(d.focusedControl(), OPT_SEPARATOR);
    // The refused separator was put back to "/", so the next OK gets past it and reaches the
    // century.
    d.type(OPT_CENTURY, "x");
    d.press(OPT_OK);
    EXPECT_EQ(ui.lastMessage().id, MSG_BAD_CENTURY);
    EXPECT_EQ(d.text(OPT_CENTURY), "20");
    d.press(OPT_CANCEL);
  });
  // Two refusals and a Cancel leave the database as it was: no setting is stored until an OK
  // passes all the checks.
  EXPECT_FALSE(run());
  EXPECT_EQ(f.db.dateSeparator, '/');
  EXPECT_FALSE(f.db.headerChanged);
}

TEST_F(OptionsDialogTest, OkStoresTheSettingsAndTheDirectoryAsTyped) {
  std::filesystem::create_directory(dir.path() / "family");
  const std::filesystem::path before = std::filesystem::current_path();
  ui.expectDialog("OptionsDlgBox", [&](DialogDriver& d) {
    // Short dates are the numeric ones and month first clears dayFirst, which is how the two
    // buttons turn into 1 and 0 in the database below.
    d.press(OPT_SHORT_DATES);
    d.press(OPT_MONTH_FIRST);
    d.press(OPT_INCHES);
    d.type(OPT_SEPARATOR, "-");
    d.type(OPT_CENTURY, "19");
    d.type(OPT_DESCENDANT_GENERATIONS, "1");
    d.press(OPT_OK);
    // A refusal leaves the other entries in place, so the script retypes only the field at fault
    // before pressing OK again. The values typed before the first OK are the ones stored by the
    // third.
    EXPECT_EQ(ui.lastMessage().id, MSG_BAD_DESCENDANT_GENERATIONS);
    d.type(OPT_DESCENDANT_GENERATIONS, "9");
    d.type(OPT_DIRECTORY, "nowhere");
    d.press(OPT_OK);
    EXPECT_EQ(ui.lastMessage().id, MSG_NO_SUCH_DIRECTORY);
    // The folder is found under the dialog's start directory, and its trailing slash is cut before
    // the name is stored.
    d.type(OPT_DIRECTORY, "family/");
    d.press(OPT_OK);
  });
  EXPECT_TRUE(run());
  EXPECT_EQ(f.db.numericDates, 1);
  EXPECT_EQ(f.db.dayFirst, 0);
  EXPECT_EQ(f.db.dateSeparator, '-');
  // The nineteenth century starts at (19 - 1) * 100 = 1800.
  EXPECT_EQ(f.db.defaultCentury, 1800);
  EXPECT_FALSE(f.db.unitsCentimetres);
  EXPECT_TRUE(f.db.headerChanged);
  EXPECT_EQ(directory, "family");
  EXPECT_EQ(settings.values["Initial Defaults/Directory"], "family");
  EXPECT_EQ(std::filesystem::current_path(), before) << "the current directory stays";
}

using LineWidthDialogTest = ShellUiTest;

TEST_F(LineWidthDialogTest, OpensAtTheStoredWidthOrOneAndStoresTheChoice) {
  struct Case {
    int stored, checked;
  };
  // A stored width of 3 checks its own button. Zero and 9 lie outside the four widths on offer, so
  // the first button is checked instead of none.
  for (const Case c : {Case{3, LINEWIDTH_3}, Case{0, LINEWIDTH_1}, Case{9, LINEWIDTH_1}}) {
    // A new family for each round, so the flag for a changed header cannot be left over from the
    // round before.
    Family f;
    f.db.header.chartLineWidth = static_cast<std::uint8_t>(c.stored);
    ui.expectDialog("LineWidthDlgBox", [&](DialogDriver& d) {
      EXPECT_TRUE(d.isChecked(c.checked)) << "stored " << c.stored;
      d.press(LINEWIDTH_4);
      d.press(LINEWIDTH_OK);
    });
    EXPECT_TRUE(lineWidthDialog(0, f.db));
    EXPECT_EQ(f.db.header.chartLineWidth, 4);
    EXPECT_TRUE(f.db.headerChanged);
  }
}

TEST_F(LineWidthDialogTest, EachSampleHasALineOfItsWidthAcrossItsMiddle) {
  Family f;
  ui.expectDialog("LineWidthDlgBox", [&](DialogDriver& d) {
    RecordingDC dc;
    // A paint message carrying a recording context makes the dialog draw into memory, where its
    // lines can be counted and measured.
    send(d.handle(), {.kind = MessageKind::kPaint, .rect = {0, 0, 640, 480}, .dc = &dc});
    ASSERT_EQ(dc.lines.size(), 4u);
    for (int i = 0; i < 4; ++i) {
      // The sample controls have consecutive numbers, so sample i is found by adding i to the
      // first and must show a line of width i + 1.
      const Rect sample = windowRect(dialogItem(d.handle(), LINEWIDTH_SAMPLE1 + i));
      const DrawnLine& line = dc.lines[static_cast<std::size_t>(i)];
      EXPECT_EQ(line.pen.width, i + 1);
      EXPECT_EQ(line.pen.color, kBlack);
      // The line starts at the sample's left edge, halfway down. The position comes from the
      // control's real rectangle, so it holds wherever the layout puts it.
      EXPECT_EQ(line.from, (Point{sample.left, sample.top + sample.height() / 2}));
      EXPECT_EQ(line.to.x, sample.right);
    }
    d.press(LINEWIDTH_CANCEL);
  });
  // Painting the samples and leaving with Cancel must not mark the header as changed.
  EXPECT_FALSE(lineWidthDialog(0, f.db));
  EXPECT_FALSE(f.db.headerChanged);
}

using FontCommandTest = ShellUiTest;

TEST_F(FontCommandTest, TheScreenFontTakesTheChoiceAsACharacterHeight) {
  Family f;
  ui.answerFontDialog({.face = "DejaVu Sans", .pointSize = 12, .pixelHeight = 16, .weight = 700});
  // The last argument answers whether there is a default printer. The screen font does not need
  // one, so the command works although the answer is no.
  EXPECT_TRUE(fontCommand(0, ui.host(), f.db, CMD_SCREEN_FONT, [] { return false; }));
  const FontSetting& slot = f.db.header.fonts[0];
  EXPECT_STREQ(slot.face, "DejaVu Sans");
  // A negative size is a character height in pixels, the convention of Windows font heights. The
  // test fixes the sign and leaves the exact number open.
  EXPECT_LT(slot.size, 0) << "a size chosen in points is stored negative";
  EXPECT_TRUE(slot.bold);
  EXPECT_TRUE(f.db.headerChanged);
}

TEST_F(FontCommandTest, OkWithoutAChangeKeepsEverySlotsFont) {
  struct Case {
    int size;  // as stored
    bool bold, italic;
  };
  // Different sizes are used because a size goes into the dialog and comes back, and a rounding
  // error on the way would show at some sizes and not at others. One size is stored positive to
  // cover that form too.
  const Case cases[] = {{-10, false, false}, {-9, true, false},  {-12, false, true},
                        {-15, true, true},   {-7, false, false}, {11, false, false},
                        {-24, false, false}};
  const int commands[] = {CMD_SCREEN_FONT,      CMD_PRINT_FONT, CMD_PRINT_CHART_FONT,
                          CMD_PRINT_TITLE_FONT, CMD_CHART_FONT, CMD_PRINT_FOOTER_FONT};
  for (int command : commands) {
    const int slot = fontSlotForCommand(command);
    // These two slots hold sizes in points, stored positive; the remaining slots hold character
    // heights, stored negative.
    const bool keepsPoints = slot == kPrintFont || slot == kPrintTitleFont;
    for (const char* face : {"DejaVu Sans", "DejaVu Serif"}) {
      for (const Case& c : cases) {
        Family f;
        // A reference into the header, so the checks after the command read what the command
        // stored.
        FontSetting& font = f.db.header.fonts[slot];
        setField(font.face, face);
        font.size = static_cast<std::int16_t>(c.size);
        font.bold = c.bold;
        font.italic = c.italic;
        ui.confirmFontDialogUnchanged();
        // The printer is reported present, since the print fonts are refused without one.
        ASSERT_TRUE(fontCommand(0, ui.host(), f.db, command, [] { return true; }));
        const std::string where =
            std::string(face) + " " + std::to_string(c.size) + " in slot " + std::to_string(slot);
        EXPECT_STREQ(font.face, face) << where;
        // The magnitude must survive and the sign follows the slot: -10 becomes 10 in the print
        // font slot and stays -10 in the screen font slot, while 11 becomes -11 there.
        EXPECT_EQ(font.size, keepsPoints ? std::abs(c.size) : -std::abs(c.size)) << where;
        EXPECT_EQ(font.bold != 0, c.bold) << where;
        EXPECT_EQ(font.italic != 0, c.italic) << where;
      }
    }
  }
}

TEST_F(FontCommandTest, TheDialogIsCaptionedWithTheFontItSets) {
  const std::pair<int, const char*> captions[] = {{CMD_SCREEN_FONT, "Screen font"},
                                                  {CMD_PRINT_FONT, "Print font"},
                                                  {CMD_PRINT_CHART_FONT, "Print chart font"},
                                                  {CMD_PRINT_TITLE_FONT, "Print title font"},
                                                  {CMD_CHART_FONT, "Chart font"},
                                                  {CMD_PRINT_FOOTER_FONT, "Print footer font"}};
  for (const auto& [command, caption] : captions) {
    Family f;
    // Cancelling is enough, because the caption is recorded when the dialog is shown and the
    // choice plays no part.
    ui.cancelFontDialog();
    fontCommand(0, ui.host(), f.db, command, [] { return true; });
    // Stops the test before back() is called on an empty list, which would be undefined.
    ASSERT_FALSE(ui.fontDialogsShown().empty());
    EXPECT_EQ(ui.fontDialogsShown().back().title, caption) << command;
  }
}

TEST_F(FontCommandTest, PrintFontsNeedADefaultPrinter) {
  for (int command : {CMD_PRINT_FONT, CMD_PRINT_CHART_FONT, CMD_PRINT_FOOTER_FONT}) {
    Family f;
    // Slot 1 is the one the print font command writes, as the end of this test shows. The copy is
    // compared byte by byte, so a change to its size or style counts as much as one to its face.
    const FontSetting before = f.db.header.fonts[1];
    ui.expectMessage(MSG_NO_PRINTER);
    EXPECT_FALSE(fontCommand(0, ui.host(), f.db, command, [] { return false; }));
    EXPECT_EQ(std::memcmp(&before, &f.db.header.fonts[1], sizeof before), 0);
    EXPECT_FALSE(f.db.headerChanged);
  }
  // The refusal comes before the font dialog, so the user is not asked for a choice that cannot be
  // used.
  EXPECT_TRUE(ui.fontDialogsShown().empty());
  Family f;
  ui.answerFontDialog({.face = "DejaVu Serif", .pointSize = 11, .pixelHeight = 15});
  EXPECT_TRUE(fontCommand(0, ui.host(), f.db, CMD_PRINT_FONT, [] { return true; }));
  // The choice carries 11 points and 15 pixels; the print font takes the 11 and keeps it positive.
  EXPECT_EQ(f.db.header.fonts[1].size, 11) << "print fonts keep the point size";
}

TEST_F(FontCommandTest, CancelChangesNothingAndResetShowsItsMessage) {
  Family f;
  ui.cancelFontDialog();
  EXPECT_FALSE(fontCommand(0, ui.host(), f.db, CMD_CHART_FONT, [] { return false; }));
  EXPECT_FALSE(f.db.headerChanged);
  // A face the reset has to replace. The last check shows that it was replaced, without fixing
  // which font came instead.
  std::strcpy(f.db.header.fonts[0].face, "Nothing");
  EXPECT_TRUE(fontCommand(0, ui.host(), f.db, CMD_RESET_FONTS, [] { return false; }));
  EXPECT_EQ(ui.lastMessage().id, MSG_FONTS_RESET);
  EXPECT_STRNE(f.db.header.fonts[0].face, "Nothing");
}

using NoticeDialogTest = ShellUiTest;

// Neither function returns a result to check, so the comparisons are made inside the scripts while
// the dialogs are open. Both dialogs show the same title with the program's version.
TEST_F(NoticeDialogTest, AboutAndOlderFormatShowTheTitleAndNotice) {
  ui.expectDialog("AboutDlgBox", [&](DialogDriver& d) {
    EXPECT_EQ(d.text(ABOUT_TITLE), "Taviolin 2.2");
    EXPECT_EQ(d.text(ABOUT_NOTICE), res::kLegalNotice);
    d.press(ABOUT_OK);
  });
  aboutDialog(0);
  ui.expectDialog("OldVersionDlgBox", [&](DialogDriver& d) {
    EXPECT_EQ(d.text(OLDVER_TITLE), "Taviolin 2.2");
    d.press(OLDVER_OK);
  });
  olderFormatDialog(0);
}

}  // namespace
}  // namespace tav::test
