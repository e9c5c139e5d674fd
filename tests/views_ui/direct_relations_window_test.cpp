// The direct relations window through the UI driver: its ways in, the
// owner it keeps disabled, its boxes, lists and buttons, its print-out
// and how it goes.
#include "views/direct_relations_window.h"

#include <gtest/gtest.h>

#include "editing/ui/summary_dialogs.h"
#include "platform/screen.h"
#include "platform/session.h"
#include "resources/dialogue.h"
#include "resources/messages.h"
#include "support/recording_printer.h"
#include "views_ui/views_ui_fixture.h"

namespace tav::test {
namespace {

using End = PrintedDocument::End;

// Mary (1) and John (4) have Kate, Jim and Lou; Kate married Bob and Carl.
class DirectRelationsWindowTest : public PersonListFixture {
 protected:
  // The window classes have to be registered before a test opens a window. Kate is the centre of
  // the family: two spouses and two siblings give her a list of each, while her one child is shown
  // in a box.
  DirectRelationsWindowTest() {
    registerDirectRelationsClasses();
    kate = f.person("Smith", "Kate", 'F').born(1925).parents(4, 1);
    jim = f.person("Smith", "Jim", 'M').born(1927).parents(4, 1);
    lou = f.person("Smith", "Lou", 'F').born(1929).parents(4, 1);
    bob = f.person("Brown", "Bob", 'M');
    carl = f.person("Green", "Carl", 'M');
    f.marriage(kate, bob, 1945);
    // Kate is the second partner here and the first in the marriage above; both husbands must turn
    // up in her spouses list.
    f.marriage(carl, kate, 1950);
    sue = f.person("Brown", "Sue", 'F').born(1946).parents(bob, kate);
    // The summary dialog reaches the window through these two hooks: one opens it, and the other
    // tells whether one is open, on which the dialog's relations button depends.
    editing.openDirectRelations = [this](WindowHandle owner, int refno, int mode) {
      openDirectRelations(session, owner, refno, mode);
    };
    editing.directRelationsOpen = [] { return directRelationsWindow() != 0; };
    owner = createWindow({.className = "Kovabin", .caption = "owner", .style = kVisible});
  }
  // Opens the window of `person` above `owner` and learns its metrics.
  WindowHandle open(int person, int mode) {
    // A refused window gives 0 and is passed on without painting. Otherwise the window is painted
    // once and the font height of Kate's name is kept in clh, which the tests use as the row
    // height of the lists. If her name is not drawn, clh keeps its former value.
    const WindowHandle w = openDirectRelations(session, owner, person, mode);
    if (w != 0) {
      // The recording DC's text is as high as the font asks.
      const RecordingDC drawn = ui.paint(w);
      for (const DrawnText& t : drawn.texts)
        if (t.text == "Smith, Kate") clh = std::abs(t.font.height);
    }
    return w;
  }
  // The centre of the first box drawn with `text` in it.
  Point boxOf(WindowHandle w, const std::string& text) {
    const RecordingDC dc = ui.paint(w);
    for (const DrawnText& t : dc.texts)
      if (t.text == text) return {t.x + 2, t.y + 2};
    // This marks the test as failed but does not stop it, so the caller goes on with the point 0,
    // 0.
    ADD_FAILURE() << "no box shows " << text;
    return {};
  }
  int kate = 0, jim = 0, lou = 0, bob = 0, carl = 0, sue = 0;
  WindowHandle owner = 0;
  int clh = 16;
};

TEST_F(DirectRelationsWindowTest, FromTheSummaryItKeepsTheSummaryDisabledAndOpensNothing) {
  // The summary shows the person named here, so it must be set before showPersonSummary is called.
  editing.SummaryPerson = kate;
  WindowHandle w = 0;
  // The script is handed over first and runs while the dialog is open, because showPersonSummary
  // does not return until the dialog has closed.
  ui.expectDialog("ShowPersonDlgBox", [&](DialogDriver& d) {
    d.press(SHOWPERS_RELATIONS);
    w = directRelationsWindow();
    ASSERT_NE(w, 0u);
    EXPECT_EQ(ownerOf(w), d.handle());
    EXPECT_FALSE(isWindowEnabled(d.handle())) << "the owner waits for the window";
    EXPECT_TRUE(isWindowEnabled(w)) << "which takes input meanwhile";
    // A pop-up at one chart character and line from the work area's corner.
    const Rect at = windowRect(w);
    const Rect screen = screenWorkArea();
    EXPECT_GT(at.left, screen.left);
    EXPECT_GT(at.top, screen.top);
    // Mode 0: a double-click on a relative selects but opens nothing.
    ui.doubleClick(w, boxOf(w, "Jones, Mary"));
    EXPECT_EQ(ui.paint(w).findText("Jones, Mary")->color, systemColor(SystemColor::kWindow))
        << "the box is highlighted";
    ui.press(w, DIRRELS_OK);
    EXPECT_FALSE(isWindow(w));
    EXPECT_TRUE(isWindowEnabled(d.handle()));
    // Closes the summary, which lets showPersonSummary below return.
    d.press(SHOWPERS_CANCEL);
  });
  showPersonSummary(session, main);
  // w is set inside the script, so this also fails if the dialog was not opened or the script did
  // not run.
  EXPECT_NE(w, 0u);
}

TEST_F(DirectRelationsWindowTest, FromThePersonDialogADoubleClickShowsTheRelativesSummary) {
  const WindowHandle w = open(kate, 1);
  ASSERT_NE(w, 0u);
  EXPECT_FALSE(isWindowEnabled(owner));
  // Has to be in place before the double-click, which returns only after the summary has been
  // closed again.
  ui.expectDialog("ShowPersonDlgBox", [&](DialogDriver& d) {
    EXPECT_EQ(editing.SummaryPerson, 1);
    EXPECT_FALSE(d.isEnabled(SHOWPERS_RELATIONS)) << "one direct relations window at a time";
    d.press(SHOWPERS_CANCEL);
  });
  ui.doubleClick(w, boxOf(w, "Jones, Mary"));
  // The person's own box and a click beside the boxes select nobody.
  ui.doubleClick(w, boxOf(w, "Smith, Kate"));
  // The lower left corner of the window, where no box is drawn.
  ui.click(w, {2, clientSize(w).cy - 2});
  const RecordingDC drawn = ui.paint(w);
  // A highlighted box has its text in the window colour, so no name may be drawn in it. The
  // heading is left out of the check because it belongs to no box.
  for (const DrawnText& t : drawn.texts)
    if (!t.text.empty() && t.text.find("direct relations of") == std::string::npos) {
      EXPECT_NE(t.color, systemColor(SystemColor::kWindow)) << t.text << " is highlighted";
    }
  ui.closeBox(w);
  send(w, Message::close());
  EXPECT_FALSE(isWindow(w));
  EXPECT_TRUE(isWindowEnabled(owner));
  // The person buffer is shared. The summary had read Mary into it, so Kate must be back in it by
  // the time the window has gone and its owner goes on working.
  EXPECT_EQ(f.db.PersonBuffer.refno, kate) << "the dialog underneath finds its person again";
}

TEST_F(DirectRelationsWindowTest, ListsKeepOneSelectionAcrossThemAndOpenSummariesInModeOne) {
  const WindowHandle w = open(kate, 1);
  ASSERT_NE(w, 0u);
  const WindowHandle spouses = dialogItem(w, DIRRELS_SPOUSES);
  const WindowHandle siblings = dialogItem(w, DIRRELS_SIBLINGS);
  ASSERT_NE(spouses, 0u);
  ASSERT_NE(siblings, 0u);
  // A group gets a list when it has more than one member. Sue is the single child, so there is no
  // list to find.
  EXPECT_EQ(dialogItem(w, DIRRELS_CHILDREN), 0u) << "one child has a box";
  EXPECT_EQ(ui.paint(spouses).textStrings(),
            (std::vector<std::string>{"Brown, Bob", "Green, Carl"}));
  // The y values pick the row: clh + 2 is in the second row, Carl, and 2 is in the first, Jim.
  ui.click(spouses, {3, clh + 2});
  ui.click(siblings, {3, 2});
  EXPECT_TRUE(ui.paint(spouses).findText("Green, Carl")->color !=
              systemColor(SystemColor::kHighlightText))
      << "the spouses list dropped its selection";
  EXPECT_EQ(ui.paint(siblings).findText("Smith, Jim")->color,
            systemColor(SystemColor::kHighlightText));
  // The list has two entries, so five rows down lies past its end, and the click must neither
  // select nor clear.
  ui.click(siblings, {3, 5 * clh});  // below the last entry: nothing
  EXPECT_EQ(ui.paint(siblings).findText("Smith, Jim")->color,
            systemColor(SystemColor::kHighlightText));
  ui.expectDialog("ShowPersonDlgBox", [&](DialogDriver& d) {
    EXPECT_EQ(editing.SummaryPerson, lou);
    EXPECT_FALSE(isWindowEnabled(siblings)) << "the list waits for the summary";
    d.press(SHOWPERS_CANCEL);
  });
  // The second row is Lou. The list is disabled while her summary is open and must take input
  // again afterwards.
  ui.doubleClick(siblings, {3, clh + 2});
  EXPECT_TRUE(isWindowEnabled(siblings));
  // Scrolling, keys and the wheel stay within the entries.
  ui.key(siblings, kKeyEnd);
  EXPECT_EQ(scrollPosition(siblings, ScrollBar::kVertical), 0)
      << "two names leave nothing to scroll";
  ui.wheel(siblings, -kWheelNotch);
  // The list is painted before its scroll range is read, so that the range is up to date.
  ui.paint(siblings);
  // The range ends at the count less 1, even though both names fit and the position stays at 0.
  EXPECT_EQ(scrollRange(siblings, ScrollBar::kVertical).max, 1);
  ui.press(w, DIRRELS_OK);
  EXPECT_TRUE(isWindowEnabled(owner));
}

// Six children: the list scrolls by its keys, bar and wheel, no further
// than to leave three names in view; F1 opens the help.
TEST_F(DirectRelationsWindowTest, ANameListScrollsByKeysBarAndWheelAndF1OpensHelp) {
  // Together with Sue from the fixture these four make five children. The range is therefore 0 to
  // 4, and the highest top is 5 - 3 = 2.
  for (int i = 0; i < 4; ++i) f.person("Brown", "Kid " + std::to_string(i)).parents(bob, kate);
  const WindowHandle w = open(kate, 0);
  ASSERT_NE(w, 0u);
  const WindowHandle children = dialogItem(w, DIRRELS_CHILDREN);
  ASSERT_NE(children, 0u);
  // Paints first, so that the position read is the one the list has after drawing itself.
  const auto topOf = [&] {
    ui.paint(children);
    return scrollPosition(children, ScrollBar::kVertical);
  };
  EXPECT_EQ(scrollRange(children, ScrollBar::kVertical).max, 4) << "0 .. count - 1";
  // The keys follow on from one another. End goes to 2 and Down cannot pass it, Page Up returns to
  // 0, Down and Up move by one, Page Down is held at 2, and Home ends at 0.
  const struct {
    int key;
    int top;
  } keys[] = {{kKeyEnd, 2}, {kKeyDown, 2},     {kKeyPageUp, 0}, {kKeyDown, 1},
              {kKeyUp, 0},  {kKeyPageDown, 2}, {kKeyHome, 0}};
  for (const auto& k : keys) {
    ui.key(children, k.key);
    EXPECT_EQ(topOf(), k.top) << "key " << k.key;
  }
  // From 0, one notch would move to 3 and is held at 2.
  ui.wheel(children, -kWheelNotch);
  EXPECT_EQ(topOf(), 2) << "three lines a notch, kept to the bottom";
  ui.useScrollBar(children, ScrollRequest::kLineUp);
  EXPECT_EQ(topOf(), 1);
  // With the top at 1, Sue has scrolled out of view and the first of the added children leads.
  EXPECT_EQ(ui.paint(children).texts.front().text, "Brown, Kid 0") << "drawn from the first shown";
  // The folder has to be known before F1 is pressed, as the topic is looked up there.
  setHelpFolder(TAV_HELP_DIR);
  ui.key(children, kKeyF1);
  EXPECT_EQ(helpTopicShown(), "Using Taviolin");
  closeHelp();
  closeDirectRelations();
}

TEST_F(DirectRelationsWindowTest, RefusesTooLargeAChartFontAndFailedCreationsOnce) {
  struct Case {
    const char* what;
    // The window class whose creation fails; an empty name refuses none. With "RelList" the window
    // itself is already there when its list fails, so it has to be taken down again.
    std::string refused;
    int fontSize;
    int message;
  } cases[] = {
      {"chart font too large", "", -120, MSG_WINDOW_TOO_LARGE},
      {"the window refused", "DirRels", 0, MSG_CREATE_WINDOW_FAILED},
      {"a list refused", "RelList", 0, MSG_CREATE_WINDOW_FAILED},
  };
  const FontSetting stored = f.db.header.fonts[4];
  for (const Case& c : cases) {
    // Puts the chart font back for each row. Otherwise the oversized font of the first row would
    // also decide the later ones, with the wrong message.
    f.db.header.fonts[4] = stored;
    if (c.fontSize != 0) f.db.header.fonts[4].size = static_cast<std::int16_t>(c.fontSize);
    ui.refuseWindows(c.refused);
    // Messages pile up over the rows, so the count before the call is what shows that exactly one
    // was added.
    const std::size_t before = ui.messages().size();
    EXPECT_EQ(openDirectRelations(session, owner, kate, 1), 0u) << c.what;
    ASSERT_EQ(ui.messages().size(), before + 1) << c.what << ": one message";
    EXPECT_EQ(ui.lastMessage().id, c.message) << c.what;
    EXPECT_TRUE(isWindowEnabled(owner)) << c.what;
    EXPECT_EQ(directRelationsWindow(), 0u) << c.what;
  }
  ui.refuseWindows("");
  f.db.header.fonts[4] = stored;
  // The same request succeeds once the font and the window classes are back, so the failures left
  // nothing behind that blocks it.
  EXPECT_NE(open(kate, 0), 0u);
  EXPECT_EQ(openDirectRelations(session, owner, bob, 0), 0u) << "one at a time";
  closeDirectRelations();
  EXPECT_TRUE(isWindowEnabled(owner));
}

// Printing disables every window for the dialog and the page, then gives
// each the state it had: the owner stays disabled until the window goes.
TEST_F(DirectRelationsWindowTest, PrintingLeavesTheOwnerDisabledAndTheWindowUsable) {
  RecordingPrinter printer;
  const WindowHandle w = open(kate, 1);
  ASSERT_NE(w, 0u);
  struct Case {
    const char* what;
    bool cancel;
    int refusePage;
    End end;
  } cases[] = {
      {"printed", false, 0, End::kEnded},
      {"cancelled", true, 0, End::kAborted},
      {"page refused", false, 1, End::kAborted},
  };
  for (const Case& c : cases) {
    printer.documents.clear();
    printer.refusePage = c.refusePage;
    // The printer's count of abort callbacks runs on over the rows, so the cancel is set for the
    // next callback and not for a fixed number.
    if (c.cancel)
      printer.cancelAt(printer.abortCallbacks + 1, [&] {
        EXPECT_FALSE(isWindowEnabled(w)) << "no second job from the window while one spools";
        // The progress dialog does not block the print, so it is looked up among the open dialogs
        // and cancelled from within the callback.
        DialogDriver(ui.openDialog("PrintingDlgBox")).press(PRINTING_CANCEL);
      });
    ui.expectDialog("PrintPersRelsDlgBox", [&](DialogDriver& d) {
      EXPECT_FALSE(isWindowEnabled(w));
      d.press(PRINTPERSRELS_OK);
    });
    ui.press(w, DIRRELS_PRINT);
    ASSERT_EQ(printer.documents.size(), 1u) << c.what;
    // Cuts off the part before the dash, which holds the running document number.
    EXPECT_EQ(printer.documents[0].name.substr(printer.documents[0].name.find(" - ")),
              " - Relatives");
    EXPECT_EQ(printer.documents[0].end, c.end) << c.what;
    // The owner was already disabled before the print, so switching the windows on again must
    // leave it out. This holds for a finished, a cancelled and a refused print alike.
    EXPECT_FALSE(isWindowEnabled(owner)) << c.what;
    EXPECT_TRUE(isWindowEnabled(w)) << c.what;
    EXPECT_TRUE(isWindowEnabled(main)) << c.what;
    EXPECT_EQ(ui.openDialog("PrintingDlgBox"), 0u) << c.what;
  }
  ui.expectDialog("PrintPersRelsDlgBox", [](DialogDriver& d) { d.press(PRINTPERSRELS_CANCEL); });
  ui.press(w, DIRRELS_PRINT);
  // The documents are cleared at the start of each row, so the one left is from the last row, and
  // cancelling the dialog adds none.
  EXPECT_EQ(printer.documents.size(), 1u) << "Cancel prints nothing";
  ui.press(w, DIRRELS_OK);
  EXPECT_TRUE(isWindowEnabled(owner));
}

}  // namespace
}  // namespace tav::test
