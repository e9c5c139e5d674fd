// The index window and its dialog through the UI driver: the dialog's
// checks and messages, the window it opens, clicks, and refused creation.
#include "views/index_window.h"

#include <gtest/gtest.h>

#include "resources/dialogue.h"
#include "resources/messages.h"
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
