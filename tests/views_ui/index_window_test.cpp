// The index window and its dialog through the UI driver: the dialog's
// checks and messages, the window it opens, clicks, and refused creation.
#include "views/index_window.h"

#include <gtest/gtest.h>

#include "platform/session.h"
#include "resources/dialogue.h"
#include "resources/messages.h"
#include "support/recording_printer.h"
#include "views/slot_select_list.h"
#include "views_ui/views_ui_fixture.h"

namespace tav::test {
namespace {

class IndexWindowTest : public PersonListFixture {
 protected:
  IndexWindowTest() {
    registerIndexClass();
    registerSlotSelectClasses();
  }
};

TEST_F(IndexWindowTest, ANonEverybodyIndexNeedsAPersonAndEverybodyOpensTheWindow) {
  ui.expectDialog("IndexDlgBox", [&](DialogDriver& d) {
    EXPECT_TRUE(d.isChecked(INDEX_EVERYBODY));
    EXPECT_TRUE(d.isChecked(INDEX_CHILDREN));
    EXPECT_FALSE(d.isChecked(INDEX_SORT));
    d.press(INDEX_ANCESTORS);
    d.press(INDEX_OK);
    EXPECT_EQ(ui.lastMessage().id, MSG_SELECT_FROM_LIST);
    EXPECT_TRUE(d.isOpen());
    d.press(INDEX_EVERYBODY);
    d.press(INDEX_SORT);
    d.press(INDEX_OK);
  });
  const WindowHandle w = openIndex(session);
  ASSERT_NE(w, 0u);
  EXPECT_EQ(caption(w).substr(caption(w).find(" - ")), " - full index");
  ui.resizeClient(w, 700, 400);
  RecordingDC dc = ui.paint(w);
  EXPECT_TRUE(dc.findText("Children").has_value());
  const auto brown = dc.findText("Brown, Tom");
  ASSERT_TRUE(brown.has_value()) << "sorted: Brown first";
  EXPECT_EQ(dc.findText("0002)")->y, brown->y);
  ui.click(w, {brown->x + 2, brown->y + 2});
  EXPECT_EQ(editing.SummaryPerson, 2);
  ui.expectDialog("ShowPersonDlgBox", [](DialogDriver& d) { d.press(SHOWPERS_CANCEL); });
  ui.doubleClick(w, {brown->x + 2, brown->y + 2});
  ui.click(w, {2, 399});
  EXPECT_EQ(editing.SummaryPerson, 0) << "nobody under the click";
  ui.command(w, CMD_PERSON_LIST);
  EXPECT_TRUE(isWindow(w)) << "the index stays open after forwarding";
  EXPECT_EQ(mainCommands().back(), CMD_PERSON_LIST);
  // Command 58 again closes it before its dialog.
  ui.expectDialog("IndexDlgBox", [&](DialogDriver& d) {
    EXPECT_FALSE(isWindow(w));
    d.press(INDEX_CANCEL);
  });
  EXPECT_EQ(openIndex(session), 0u);
}

// Brown, Tom (2) has no children: his descendants are one entry of three
// lines. A double-click on his line in the list picks him and presses O&K.
TEST_F(IndexWindowTest, AShortIndexPaintsAndScrollsWithinItsLinesInAnyWindow) {
  ui.expectDialog("IndexDlgBox", [&](DialogDriver& d) {
    d.press(INDEX_DESCENDANTS);
    d.press(INDEX_PARENTS);
    d.click(INDEX_LIST, {20, 2 * 16 + 8}, true);
  });
  const WindowHandle w = openIndex(session);
  ASSERT_NE(w, 0u);
  EXPECT_NE(caption(w).find(" - descendants of Brown, Tom"), std::string::npos);
  ui.resizeClient(w, 700, 900);  // far taller than the index
  RecordingDC dc = ui.paint(w);
  EXPECT_TRUE(dc.findText("Parents").has_value());
  EXPECT_TRUE(dc.findText("0002)").has_value());
  EXPECT_EQ(scrollRange(w, ScrollBar::kVertical).min, 0);
  EXPECT_EQ(scrollRange(w, ScrollBar::kVertical).max, 2) << "0 .. lines - 1 at every paint";
  EXPECT_EQ(scrollPosition(w, ScrollBar::kVertical), 0) << "the thumb at the top shows line 0";
  // A window one line high, scrolled to its end: the top stays on a line.
  const int lh =
      dc.findText("0002)")->font.height == 0 ? 16 : std::abs(dc.findText("0002)")->font.height);
  ui.resizeClient(w, 700, lh);
  for (ScrollRequest r :
       {ScrollRequest::kBottom, ScrollRequest::kPageDown, ScrollRequest::kLineDown})
    ui.scroll(w, r);
  ui.paint(w);
  EXPECT_LE(scrollPosition(w, ScrollBar::kVertical), 2);
  ui.wheel(w, kWheelNotch);
  ui.paint(w);
  EXPECT_EQ(scrollPosition(w, ScrollBar::kVertical), 0) << "the wheel scrolls by lines";
  setHelpFolder(TAV_HELP_DIR);
  ui.key(w, kKeyF1);
  EXPECT_EQ(helpTopicShown(), "Using Taviolin");
  closeHelp();
}

// The dialog first with every window disabled, then the pages; each
// window has its state back afterwards.
TEST_F(IndexWindowTest, PrintsThroughItsDialogWithTheWindowsDisabledMeanwhile) {
  RecordingPrinter printer;
  ui.expectDialog("IndexDlgBox", [](DialogDriver& d) { d.press(INDEX_OK); });
  const WindowHandle w = openIndex(session);
  ASSERT_NE(w, 0u);
  ui.expectDialog("PrintIndexDlgBox", [&](DialogDriver& d) {
    EXPECT_FALSE(isWindowEnabled(w));
    EXPECT_FALSE(isWindowEnabled(main));
    d.press(PRINTINDEX_OK);
  });
  ui.command(w, CMD_PRINT);
  ASSERT_EQ(printer.documents.size(), 1u);
  const PrintedDocument& doc = printer.documents[0];
  EXPECT_EQ(doc.end, PrintedDocument::End::kEnded);
  EXPECT_NE(doc.name.find(" - Index"), std::string::npos);
  EXPECT_TRUE(doc.pages.at(0).findText("The Joneses").has_value()) << "everybody: the file's title";
  EXPECT_TRUE(doc.pages.at(0).findText("Jones, Mary").has_value());
  EXPECT_TRUE(isWindowEnabled(w));
  EXPECT_TRUE(isWindowEnabled(main));
  ui.expectDialog("PrintIndexDlgBox", [](DialogDriver& d) { d.press(PRINTINDEX_CANCEL); });
  ui.command(w, CMD_PRINT);
  EXPECT_EQ(printer.documents.size(), 1u);
}

TEST_F(IndexWindowTest, ARefusedWindowFreesTheIndexOnceWithOneMessage) {
  ui.refuseWindows("Index");
  ui.expectDialog("IndexDlgBox", [&](DialogDriver& d) { d.press(INDEX_OK); });
  const std::size_t before = ui.messages().size();
  EXPECT_EQ(openIndex(session), 0u);
  ASSERT_EQ(ui.messages().size(), before + 1);
  EXPECT_EQ(ui.lastMessage().id, MSG_CREATE_WINDOW_FAILED);
}

}  // namespace
}  // namespace tav::test
