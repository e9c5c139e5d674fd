// Commands 53 and 54 from the main window: the level dialog, the question
// before correcting, what the error window then lists, and what the checks
// leave of the file and of the program's windows.
#include "check/ui/check_commands.h"

#include <cstddef>

#include "check/file_poke.h"
#include "check_ui/check_ui_fixture.h"
#include "platform/session.h"
#include "resources/messages.h"
#include "views/person_list_window.h"

namespace tav::test {
namespace {

using Op = FaultyFileSystem::Op;

// One small family: a couple, their child with one parent recorded and no
// sex, and a man nobody is related to and who has no forenames.
class CheckCommandsTest : public CheckUiTest {
 protected:
  CheckCommandsTest() {
    const int ann = f.person("Smith", "Ann", 'F').born(1900);  // 1, birth 1
    const int tom = f.person("Brown", "Tom", 'M').born(1895);  // 2, birth 2
    f.marriage(ann, tom, 1920);                                // event 3
    f.person("Brown", "Jo").born(1925).parents(ann, 0);        // 3, birth 4
    f.person("Lone", "", 'M');                                 // 4
  }
  Family f{50, 100, "The Smiths"};
};

TEST_F(CheckCommandsTest, EachLevelListsItsFindingsInTheDataCheckWindow) {
  start(f);
  const struct {
    int button;
    std::vector<std::string> lines;
  } levels[] = {
      {CHECK_MINIMUM, {"Person 3 is of unknown sex", "", "The check reported 1 error or warning"}},
      {CHECK_STANDARD,
       {"Person 3 is of unknown sex", "Person 1 has birth details with no parents",
        "Person 2 has birth details with no parents", "",
        "The check reported 3 errors and warnings"}},
      {CHECK_FULL,
       {"Person 3 is of unknown sex", "Person 4 has no forenames",
        "Person 1 has birth details with no parents", "Person 2 has birth details with no parents",
        "Person 3 has birth details with only one parent",
        "Person 4 is not related to any other person", "Person 4 has no birth details", "",
        "The check reported 7 errors and warnings"}},
  };
  for (const auto& level : levels) {
    SCOPED_TRACE(level.button);
    const WindowHandle w = dataCheck(level.button);
    ASSERT_NE(w, 0u);
    EXPECT_EQ(caption(w), "Taviolin 2.2 - Data check results");
    EXPECT_EQ(lines(w), level.lines);
    ui.command(w, CMD_CLOSE);
    EXPECT_EQ(errorWindow(), 0u);
  }
}

TEST_F(CheckCommandsTest, TheLevelDialogOpensAtStandardHoldsTheProgramAndCancelChecksNothing) {
  // An event that holds nothing but its person: any data check erases it.
  f.event(kEventBaptism, 4);
  start(f);
  const std::string before = fileBytes(f.path());
  const WindowHandle people = personListWindow();
  ASSERT_NE(people, 0u);
  ui.expectDialog("CheckDlgBox", [&](DialogDriver& d) {
    EXPECT_EQ(caption(d.handle()), "Taviolin - check data");
    EXPECT_TRUE(d.isChecked(CHECK_STANDARD));
    EXPECT_FALSE(d.isChecked(CHECK_FULL));
    EXPECT_FALSE(d.isChecked(CHECK_MINIMUM));
    EXPECT_FALSE(isWindowEnabled(main)) << "nothing else takes input meanwhile";
    EXPECT_FALSE(isWindowEnabled(people));
    d.press(CHECK_FULL);
    EXPECT_FALSE(d.isChecked(CHECK_STANDARD)) << "a level is chosen alone";
    d.press(CHECK_CANCEL);
  });
  ui.command(main, CMD_CHECK_DATA);
  EXPECT_EQ(errorWindow(), 0u);
  EXPECT_TRUE(isWindowEnabled(main));
  EXPECT_TRUE(isWindowEnabled(people));
  send(main, Message::command(CMD_CLOSE));
  EXPECT_EQ(fileBytes(f.path()), before) << "Cancel checked nothing";
  destroyWindow(main);

  // O&K without a choice checks at the standard level.
  Family g;
  g.person("Nosex").born(1900);
  start(g);
  ui.expectDialog("CheckDlgBox", [](DialogDriver& d) { d.press(CHECK_OK); });
  ui.command(main, CMD_CHECK_DATA);
  ASSERT_NE(errorWindow(), 0u);
  EXPECT_EQ(lines(errorWindow()).front(), "Person 1 is of unknown sex");
  EXPECT_EQ(lines(errorWindow()).size(), 4u) << "88 too: standard, not minimum";
}

// The count of used people is wrong in the file's header.
TEST_F(CheckCommandsTest, CorrectingIsAskedAndOnlyYesChangesTheFile) {
  f.db.closeDatabase();
  poke<std::int16_t>(f.path(), headerField(offsetof(FileHeader, usedPeople)), 9);
  const struct {
    int answer;
    std::int16_t usedPeopleAfter;
  } answers[] = {{kIdNo, 9}, {kIdYes, 4}};
  for (const auto& a : answers) {
    SCOPED_TRACE(a.answer);
    start(f);
    const std::string before = fileBytes(f.path());
    const WindowHandle w = integrityCheck(a.answer);
    ASSERT_NE(w, 0u);
    EXPECT_EQ(caption(w), "Taviolin 2.2 - Integrity check results");
    EXPECT_EQ(lines(w), (std::vector<std::string>{"The count of used people slots was wrong", "",
                                                  "The check reported 1 error or warning"}));
    if (a.answer == kIdNo) {
      EXPECT_EQ(fileBytes(f.path()), before) << "untouched";
    }
    ui.command(w, CMD_CLOSE);
    send(main, Message::command(CMD_CLOSE));
    EXPECT_EQ(peek<std::int16_t>(f.path(), headerField(offsetof(FileHeader, usedPeople))),
              a.usedPeopleAfter);
    destroyWindow(main);
  }
}

TEST_F(CheckCommandsTest, NeitherCheckStartsWhileAnErrorWindowIsOpen) {
  start(f);
  const WindowHandle w = dataCheck(CHECK_MINIMUM);
  ASSERT_NE(w, 0u);
  // No dialog and no question is expected: the session fails on either.
  send(main, Message::command(CMD_CHECK_DATA));
  send(main, Message::command(CMD_CHECK_INTEGRITY));
  ui.pump();
  EXPECT_EQ(errorWindow(), w);
  EXPECT_EQ(lines(w).size(), 3u) << "the same reports";
}

// A read that fails ends the check at once: no error window, and the
// program is given back whole.
TEST_F(CheckCommandsTest, ACheckThatFailsOnTheDiskOpensNoWindowAndLeavesTheWindowsEnabled) {
  const struct {
    const char* what;
    bool integrity;
  } checks[] = {{"data check", false}, {"integrity check", true}};
  for (const auto& c : checks) {
    SCOPED_TRACE(c.what);
    Family g(50, 100, "Faults");
    g.person("Smith", "Ann");
    start(g, &g.files);
    const WindowHandle people = personListWindow();
    g.files.failFrom(Op::kRead, 1);
    const WindowHandle w = c.integrity ? integrityCheck(kIdNo) : dataCheck(CHECK_FULL);
    g.files.heal();
    EXPECT_EQ(w, 0u);
    EXPECT_EQ(errorWindow(), 0u);
    EXPECT_FALSE(ui.messageIds().empty()) << "the store said what failed";
    EXPECT_TRUE(isWindowEnabled(main));
    if (isWindow(people)) {
      EXPECT_TRUE(isWindowEnabled(people));
    }
    destroyWindow(main);
  }
}

}  // namespace
}  // namespace tav::test
