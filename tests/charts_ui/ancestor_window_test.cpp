// The ancestor chart window as the user drives it: opening it from the main
// window and the person dialog, one at a time, zooming, scrolling, clicking.
#include "charts/ancestor_window.h"

#include <gtest/gtest.h>

#include "check/error_list.h"
#include "editing/editing_state.h"
#include "platform/screen.h"
#include "platform/session.h"
#include "printing/print_job.h"
#include "resources/dialogue.h"
#include "resources/messages.h"
#include "resources/resource_set.h"
#include "shell/memory_settings.h"
#include "shell/ui/main_window.h"
#include "support/family.h"
#include "support/ui_session.h"
#include "ui/session.h"
#include "views/direct_relations_window.h"
#include "views/person_list.h"
#include "views/person_list_window.h"

namespace tav::test {
namespace {

// Four generations: Kim, her parents, grandparents and great-grandparents.
int pedigree(Family& f) {
  // On an empty file people are numbered in the order they are made: Kim is 1, her parents 2 and
  // 3, her grandparents 4 to 7 and her great-grandparents 8 to 15. A test below writes to person
  // 15 by number, so a person added in between would shift it.
  const int kim = f.person("Child", "Kim", 'F').born(2000);
  std::vector<int> row{kim};
  // `row` holds the generation whose parents come next: 1 child gives 2 parents, then 4, then 8,
  // which makes 15 people with Kim. The births go back 25 years a step: 1975, 1950, 1925.
  for (int g = 1; g < 4; ++g) {
    std::vector<int> parents;
    for (int c : row) {
      // The surname carries the generation, so "Father1" names one box, while "Father2" stands for
      // two people and "Father3" for four.
      const int father = f.person("Father" + std::to_string(g), "Al", 'M').born(2000 - 25 * g);
      const int mother = f.person("Mother" + std::to_string(g), "Bo", 'F').born(2000 - 25 * g);
      PersonRef(f, c).parents(father, mother);
      parents.push_back(father);
      parents.push_back(mother);
    }
    row = parents;
  }
  return kim;
}

// The window procedure is a plain function and cannot reach a fixture's members, so it leaves the
// commands here. The vector outlives each test, hence the clearing in the fixture and between
// cases.
std::vector<int>& mainCommands() {
  static std::vector<int> commands;
  return commands;
}

// Notes the command and still hands it to the default procedure, so the window otherwise behaves
// as an ordinary one.
std::intptr_t MAINWNDPROC(WindowHandle window, const Message& message) {
  if (message.kind == MessageKind::kCommand) mainCommands().push_back(message.id);
  return defaultWindowProc(window, message);
}

// A command that the menu lacks gives an empty result; value_or turns that into a default item
// state, so asking for it does not read an empty optional.
bool menuEnabled(WindowHandle w, int command) {
  return menuItem(w, command).value_or(MenuItemState{}).enabled;
}

// The chart over a session of its own, beside a main window that records
// the commands posted to it.
class AncestorWindowTest : public ::testing::Test {
 protected:
  // Order matters: the class must be registered before createWindow names it, and the session can
  // be given its main window only once that exists. The pedigree comes last and leaves its file
  // open for the charts.
  AncestorWindowTest() {
    installResources(res::programResources());
    registerClass({.name = "TestMain", .procedure = MAINWNDPROC});
    registerAncestorChartClass();
    mainCommands().clear();
    main = createWindow({.className = "TestMain", .caption = "Taviolin 2.2", .style = kVisible});
    session.mainWindow = main;
    kim = pedigree(f);
  }
  // Several tests leave a chart open. This body runs before the members are destroyed, so the
  // chart goes first, then the main window, while the session, the database and the user interface
  // are still there.
  ~AncestorWindowTest() override {
    closeAncestorChart();
    destroyWindow(main);
  }
  // A refused chart comes back as 0 and is passed on untouched, which the tests of refusals rely
  // on. An opened one gets a client area of 600 by 400, so that positions and page steps do not
  // depend on the screen.
  WindowHandle open(int refno) {
    const WindowHandle w = openAncestorChart(session, main, refno);
    if (w != 0) ui.resizeClient(w, 600, 400);
    return w;
  }
  // Where Kim's name stands in a fresh paint.
  Point kimAt(WindowHandle w) {
    const RecordingDC dc = ui.paint(w);
    const auto text = dc.findText("Child, Kim");
    // EXPECT lets the function go on when the name is missing, so the return must cope with an
    // empty result: it gives the origin instead of dereferencing it.
    EXPECT_TRUE(text);
    return text ? Point{text->x, text->y} : Point{};
  }

  Family f{60, 100, "The Childs"};
  UiSession ui;
  PersonNavigation nav;
  MemorySettings settings;
  ErrorList errors;
  EditingState editing;
  PrintJob printing;
  WindowHandle main = 0;
  // Built from the members above, which must therefore stay declared before it. The main window is
  // left out here, being created only in the constructor's body, and is filled in there.
  Session session{ui.host(), hostFileSystem(), settings, f.db, nav, errors, editing, printing};
  int kim = 0;
};

TEST_F(AncestorWindowTest, OpensWithItsMenuCaptionAndTheMiddleOfThePedigreeInView) {
  const WindowHandle w = open(kim);
  ASSERT_NE(w, 0u);
  EXPECT_EQ(windowClassName(w), "Ancestor");
  EXPECT_EQ(caption(w), "The Childs  -  ancestor chart");
  EXPECT_TRUE(menuEnabled(w, CMD_ZOOM_IN));
  EXPECT_TRUE(menuEnabled(w, CMD_ZOOM_OUT));
  EXPECT_TRUE(menuEnabled(w, CMD_PRINT));
  EXPECT_EQ(scrollRange(w, ScrollBar::kHorizontal).max, 13);
  EXPECT_EQ(scrollRange(w, ScrollBar::kVertical).max, 33);
  EXPECT_EQ(scrollPosition(w, ScrollBar::kHorizontal), 0);
  // The vertical bar counts quarter slots. Eight great-grandparents take eight slots, their middle
  // lies four slots down, and 4 x 4 = 16.
  EXPECT_EQ(scrollPosition(w, ScrollBar::kVertical), 16);
  const Rect screen = screenWorkArea();
  const Rect at = windowRect(w);
  EXPECT_NEAR(at.left, screen.left + screen.width() / 20, 2);
  EXPECT_NEAR(at.top, screen.top + screen.height() / 20, 40) << "the frame's title bar aside";
  const RecordingDC dc = ui.paint(w);
  // 1 + 2 + 4 + 8 boxes for the four generations, each with two texts.
  EXPECT_EQ(dc.texts.size(), 15u * 2) << "fifteen boxes of name and years";
}

// Two refusals: Al has no parents at all, while Jo has one parent recorded without a sex, which
// leaves open whether the box belongs on the father's or the mother's side. The -1 stands for the
// parent not given.
TEST_F(AncestorWindowTest, NobodyToShowOpensNoWindowAndSaysWhy) {
  const int alone = f.person("Alone", "Al", 'M');
  const int unknown = f.person("Unknown", "Sex");
  const int child = f.person("Child", "Jo", 'M');
  PersonRef(f, child).parents(unknown, -1);
  ui.expectMessage(MSG_NO_ANCESTORS);
  EXPECT_EQ(open(alone), 0u);
  ui.expectMessage(MSG_ANCESTOR_SEX_UNKNOWN);
  EXPECT_EQ(open(child), 0u);
  EXPECT_EQ(ancestorChartWindow(), 0u);
}

TEST_F(AncestorWindowTest, OpeningAnotherChartClosesTheFirst) {
  const WindowHandle first = open(kim);
  // Sam needs a parent, or his chart would be refused and the second window would never come.
  const int father = f.person("Dad", "Ed", 'M');
  const int son = f.person("Son", "Sam", 'M');
  PersonRef(f, son).parents(father, -1);
  const WindowHandle second = open(son);
  ASSERT_NE(second, 0u);
  EXPECT_FALSE(isWindow(first));
  EXPECT_EQ(ancestorChartWindow(), second);
  EXPECT_TRUE(ui.paint(second).findText("Son, Sam"));
}

TEST_F(AncestorWindowTest, ZoomsInPowersOfTwoAndGreysEachItemAtItsLimit) {
  const WindowHandle w = open(kim);
  const int natural = std::abs(ui.paint(w).texts.at(0).font.height);
  // Four doublings from the natural 64 reach 1024, hence the factor of 16 in the font height. The
  // heights are compared without their sign, since only the size matters here.
  for (int step = 0; step < 4; ++step) ui.command(w, CMD_ZOOM_IN);
  EXPECT_FALSE(menuEnabled(w, CMD_ZOOM_IN));
  EXPECT_TRUE(menuEnabled(w, CMD_ZOOM_OUT));
  EXPECT_EQ(std::abs(ui.paint(w).texts.at(0).font.height), 16 * natural);
  // The command can still arrive when its menu item is grey, so the window itself has to ignore a
  // step beyond the limit.
  ui.command(w, CMD_ZOOM_IN);
  EXPECT_EQ(std::abs(ui.paint(w).texts.at(0).font.height), 16 * natural);
  for (int step = 0; step < 9; ++step) ui.command(w, CMD_ZOOM_OUT);
  EXPECT_FALSE(menuEnabled(w, CMD_ZOOM_OUT));
  EXPECT_TRUE(menuEnabled(w, CMD_ZOOM_IN));
  EXPECT_EQ(std::abs(ui.paint(w).texts.at(0).font.height), 4) << "never below four units";
  // Positions are counted in quarter slots, which grow and shrink with the chart, so the same
  // number stands for the same place at every zoom.
  EXPECT_EQ(scrollPosition(w, ScrollBar::kVertical), 16) << "the view stays where it was";
}

// The direct relations window draws in its own chart font at natural size:
// a chart zoomed meanwhile keeps its zoom, its font and its boxes.
TEST_F(AncestorWindowTest, TheDirectRelationsWindowLeavesAZoomedChartAsItWas) {
  registerDirectRelationsClasses();
  const WindowHandle w = open(kim);
  ui.command(w, CMD_ZOOM_IN);
  ui.command(w, CMD_ZOOM_IN);  // 256
  const RecordingDC before = ui.paint(w);
  const WindowHandle relations = openDirectRelations(session, main, kim, 0);
  ASSERT_NE(relations, 0u);
  // Stays 0 if Kim's box is not drawn, and the comparison below then fails, as 0 x 4 cannot equal
  // a real font height.
  int boxFont = 0;
  const RecordingDC drawn = ui.paint(relations);
  for (const DrawnText& t : drawn.texts)
    if (t.text == "Child, Kim") boxFont = std::abs(t.font.height);
  EXPECT_EQ(boxFont * 4, std::abs(before.texts.at(0).font.height))
      << "the window at natural size, the chart at four times it";
  closeDirectRelations();
  const RecordingDC after = ui.paint(w);
  EXPECT_EQ(after.textStrings(), before.textStrings());
  EXPECT_EQ(after.texts.at(0).font, before.texts.at(0).font);
  EXPECT_EQ(after.texts.at(0).x, before.texts.at(0).x);
  EXPECT_EQ(after.texts.at(0).y, before.texts.at(0).y);
  EXPECT_TRUE(menuEnabled(w, CMD_ZOOM_IN)) << "256 can still be doubled";
  ui.command(w, CMD_ZOOM_IN);
  ui.command(w, CMD_ZOOM_IN);  // 1024, the largest
  // From 256 two doublings give 1024 and the item greys. Had the other window put the chart back
  // to 64, the same two steps would only reach 256 and the item would still be enabled.
  EXPECT_FALSE(menuEnabled(w, CMD_ZOOM_IN)) << "the chart went on from 256";
}

TEST_F(AncestorWindowTest, AZoomThatCannotBeBuiltKeepsTheChartAndItsZoom) {
  const WindowHandle w = open(kim);
  const RecordingDC before = ui.paint(w);
  // A great-grandparent's sex is lost while the chart is open.
  const int last = 15;  // the last great-grandmother made
  // The record goes through the database's one buffer: read it in, change the field, write it
  // back. Zooming collects the people again, so the change comes to light at the next step, not in
  // the chart already on show.
  ASSERT_EQ(f.db.readPerson(last), 1);
  f.db.PersonBuffer.sex = 0;
  ASSERT_EQ(f.db.writePerson(last, false), 1);
  ui.expectMessage(MSG_ANCESTOR_SEX_UNKNOWN);
  ui.command(w, CMD_ZOOM_IN);
  const RecordingDC after = ui.paint(w);
  EXPECT_EQ(after.textStrings(), before.textStrings());
  EXPECT_EQ(after.texts.at(0).font, before.texts.at(0).font);
  // The item would be grey only at the largest zoom, so it shows that the failed step was not
  // counted.
  EXPECT_TRUE(menuEnabled(w, CMD_ZOOM_IN));
}

TEST_F(AncestorWindowTest, ScrollsByBarsKeysAndWheelAndMayGoBeyondTheRange) {
  const WindowHandle w = open(kim);
  const Point start = kimAt(w);
  ui.key(w, kKeyHome);
  EXPECT_EQ(scrollPosition(w, ScrollBar::kVertical), 0);
  const Point top = kimAt(w);
  // Scrolling back to 0 moves the picture down, so Kim stands lower than at the opening position
  // of 16.
  EXPECT_GT(top.y, start.y);
  ui.key(w, kKeyPageDown);
  EXPECT_EQ(scrollPosition(w, ScrollBar::kVertical), 4);
  // One page is 4 units, a whole slot, so this measured distance serves as the yardstick for the
  // positions that follow.
  const int slot = top.y - kimAt(w).y;  // four quarter slots
  EXPECT_GT(slot, 0);
  ui.key(w, kKeyUp);
  EXPECT_EQ(scrollPosition(w, ScrollBar::kVertical), 3);
  ui.key(w, kKeyEnd);
  // With n = 3 End goes to (8 + 1) x 4 = 36, nine slots from the top, although the bar's range
  // stops at 33. That is why the drawn name is measured here and not the bar's position.
  EXPECT_EQ(kimAt(w).y, top.y - 9 * slot) << "to (2^n + 1) x 4";
  ui.key(w, kKeyDown);
  ui.key(w, kKeyPageDown);
  // 36 + 1 + 4 = 41 quarter slots, which is ten slots and a quarter.
  EXPECT_EQ(kimAt(w).y, top.y - 10 * slot - slot / 4) << "beyond the range";
  ui.useScrollBar(w, ScrollRequest::kThumbPosition, 8);
  EXPECT_EQ(kimAt(w).y, top.y - 2 * slot);
  ui.wheel(w, -kWheelNotch, {50, 50});
  EXPECT_EQ(scrollPosition(w, ScrollBar::kVertical), 11) << "three line steps a notch";
  ui.key(w, kKeyRight);
  // The right arrow has already moved one unit, and the notch adds three.
  ui.wheel(w, -kWheelNotch, {50, 50}, kModShift);
  EXPECT_EQ(scrollPosition(w, ScrollBar::kHorizontal), 4) << "Shift: sideways";
  ui.useScrollBar(w, ScrollRequest::kPageUp, 0, ScrollBar::kHorizontal);
  EXPECT_EQ(scrollPosition(w, ScrollBar::kHorizontal), 0);
  ui.key(w, kKeyLeft);
  EXPECT_EQ(scrollPosition(w, ScrollBar::kHorizontal), 0) << "never below 0";
}

TEST_F(AncestorWindowTest, AClickSelectsAndADoubleClickOpensThePersonSummary) {
  const WindowHandle w = open(kim);
  const Point name = kimAt(w);
  // The text's origin is its top left corner; three units in from it lies well within the box,
  // while {2, 2} in the window's corner meets no box.
  const Point inside{name.x + 3, name.y + 3};
  ui.click(w, inside);
  RecordingDC dc = ui.paint(w);
  const Color grey = systemColor(SystemColor::kGrayText);
  EXPECT_EQ(dc.findText("Child, Kim")->background, grey);
  EXPECT_EQ(dc.findText("Child, Kim")->color, systemColor(SystemColor::kWindow));
  EXPECT_NE(dc.findText("Father1")->background, grey);
  ui.click(w, {2, 2});
  EXPECT_NE(ui.paint(w).findText("Child, Kim")->background, grey) << "nobody selected";
  // The dialog runs inside the double click, so what to do with it must be laid down beforehand.
  // Cancel lets the click return.
  ui.expectDialog("ShowPersonDlgBox", [&](DialogDriver& d) {
    EXPECT_EQ(d.text(SHOWPERS_SURNAME), "Child");
    d.press(SHOWPERS_CANCEL);
  });
  ui.doubleClick(w, inside);
  EXPECT_EQ(editing.SummaryPerson, kim);
  ui.doubleClick(w, {2, 2});  // no box: no summary
}

TEST_F(AncestorWindowTest, ViewCommandsGoToTheMainWindowAndSomeCloseTheChart) {
  const struct {
    int command;
    bool closes;
  } cases[] = {
      {CMD_PERSON_LIST, false},  {CMD_EVENT_LIST, false}, {CMD_DESCENDANT_CHART, false},
      {CMD_RELATIVE_LIST, true}, {CMD_INDEX, true},
  };
  for (const auto& c : cases) {
    mainCommands().clear();
    const WindowHandle w = open(kim);
    ui.command(w, c.command);
    // The chart posts these commands instead of calling the main window, so they reach MAINWNDPROC
    // only when the queue is pumped.
    ui.pump();
    EXPECT_EQ(mainCommands(), std::vector<int>{c.command});
    // A chart that stays open is replaced by the next round's open(), so each case starts with a
    // fresh window.
    EXPECT_EQ(isWindow(w), !c.closes) << c.command;
  }
  const WindowHandle w = open(kim);
  ui.command(w, CMD_CLOSE);
  EXPECT_FALSE(isWindow(w));
  // The main window comes forward in the chart's place.
  const WindowHandle forward = open(kim);
  ui.command(forward, CMD_MAIN_WINDOW);
  EXPECT_FALSE(isWindow(forward));
  EXPECT_TRUE(isWindowVisible(main));
  // Exit asks first, then goes to the main window.
  mainCommands().clear();
  // The same window serves for both answers: after No it must still be there to take the second
  // Exit.
  const WindowHandle exit = open(kim);
  ui.expectMessage(MSG_CONFIRM_EXIT, kIdNo);
  ui.command(exit, CMD_EXIT);
  ui.pump();
  EXPECT_TRUE(mainCommands().empty());
  ui.expectMessage(MSG_CONFIRM_EXIT, kIdYes);
  ui.command(exit, CMD_EXIT);
  ui.pump();
  EXPECT_EQ(mainCommands(), std::vector<int>{CMD_EXIT});
}

// The whole program: the main window's command and the person dialog's
// button.
class AncestorFromMainWindowTest : public ::testing::Test {
 protected:
  AncestorFromMainWindowTest() {
    installResources(res::programResources());
    registerWindowClasses();
    kim = pedigree(f);
    // The program opens the file through a database of its own, so the one that wrote the family
    // lets go of it first.
    f.db.closeDatabase();
    createMainWindow({.host = &ui.host(),
                      .files = &hostFileSystem(),
                      .settings = &settings,
                      .startDirectory = dir.path(),
                      .commandLineFile = ""});
    // The answer is lined up before the command, because the file dialog comes up while the
    // command is still being handled.
    ui.answerOpenDialog(f.path());
    ui.command(ui.mainWindow(), CMD_OPEN);
  }
  ~AncestorFromMainWindowTest() override {
    if (const WindowHandle main = ui.mainWindow()) destroyWindow(main);
  }
  // The title goes out through a pointer kept until the dialog runs, so the caller's string must
  // live until then. It is read before Select is pressed, while the dialog is sure to be open, and
  // the Yes is queued for the question that Select brings up.
  std::function<void(DialogDriver&)> pick(int refno, std::string* title) {
    return [this, refno, title](DialogDriver& d) {
      *title = d.text(PERSSEL_TITLE);
      d.type(PERSSEL_REFNO, std::to_string(refno));
      ui.answer(kIdYes);
      d.press(PERSSEL_SELECT);
    };
  }

  Family f{60, 100, "The Childs"};
  UiSession ui;
  TempDir dir;
  MemorySettings settings;
  int kim = 0;
};

TEST_F(AncestorFromMainWindowTest, Command42AsksForThePersonAndOpensOneChartAtATime) {
  const WindowHandle main = ui.mainWindow();
  ASSERT_NE(personListWindow(), 0u);
  EXPECT_TRUE(menuEnabled(main, CMD_ANCESTOR_CHART));
  std::string title;
  ui.expectDialog("PersSelDlgBox", pick(kim, &title));
  ui.command(main, CMD_ANCESTOR_CHART);
  EXPECT_EQ(title, "Select the person whose ancestors you want");
  const WindowHandle first = ancestorChartWindow();
  ASSERT_NE(first, 0u);
  EXPECT_TRUE(ui.paint(first).findText("Child, Kim"));
  // Asking again closes the chart before the question; Cancel opens none.
  ui.expectDialog("PersSelDlgBox", [&](DialogDriver& d) {
    // Checked inside the dialog, since afterwards it could not be told whether the chart went
    // before or after the question.
    EXPECT_FALSE(isWindow(first));
    d.press(PERSSEL_CANCEL);
  });
  ui.command(main, CMD_ANCESTOR_CHART);
  EXPECT_EQ(ancestorChartWindow(), 0u);
  // Closing the file closes the chart.
  ui.expectDialog("PersSelDlgBox", pick(kim, &title));
  ui.command(main, CMD_ANCESTOR_CHART);
  ASSERT_NE(ancestorChartWindow(), 0u);
  // Sent to the main window, this command closes the file; sent to a chart window, it closes just
  // the chart.
  ui.command(main, CMD_CLOSE);
  EXPECT_EQ(ancestorChartWindow(), 0u);
}

TEST_F(AncestorFromMainWindowTest, ThePersonDialogsButtonOpensTheChartOfThePersonShown) {
  const WindowHandle list = personListWindow();
  ASSERT_NE(list, 0u);
  const auto row = ui.paint(list).findText("Child");
  ASSERT_TRUE(row);
  // The dialog is modal, so everything done with its button has to happen in here, before the
  // double click at the end returns. That click is made on Kim's row, the one with the surname
  // "Child".
  ui.expectDialog("PersonDlgBox", [&](DialogDriver& d) {
    EXPECT_TRUE(isWindowEnabled(dialogItem(d.handle(), PERSON_ANCESTOR_CHART)));
    d.press(PERSON_ANCESTOR_CHART);
    const WindowHandle first = ancestorChartWindow();
    ASSERT_NE(first, 0u);
    EXPECT_TRUE(ui.paint(first).findText("Child, Kim"));
    d.press(PERSON_ANCESTOR_CHART);
    EXPECT_FALSE(isWindow(first)) << "the open chart goes first";
    EXPECT_NE(ancestorChartWindow(), 0u);
    // Ends the dialog; without it the double click would not come back.
    d.press(PERSON_OK);
  });
  ui.doubleClick(list, {row->x + 2, row->y + 2});
}

}  // namespace
}  // namespace tav::test
