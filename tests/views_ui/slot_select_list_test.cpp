// The person list controls of the relations-list and index dialogs, in a
// dialog of their own: what they draw, where they start, what a click
// chooses and when a double-click presses the dialog's O&K.
#include "views/slot_select_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/templates.h"
#include "views_ui/views_ui_fixture.h"

namespace tav::test {
namespace {

constexpr int kList = 10;
constexpr int kOk = 1;

// The dialog around the control: the list and an O&K that records presses.
struct Probe {
  SlotSelectList* list = nullptr;
  int currentPerson = -1;
  int okPresses = 0;
};
// PROBEDLGPROC receives only a window and a message, so it reaches the running probe through this
// pointer. run sets it before dialogBox and clears it afterwards, which allows one probe dialog at
// a time.
Probe* probe = nullptr;

std::intptr_t PROBEDLGPROC(WindowHandle dialog, const Message& message) {
  if (message.kind == MessageKind::kInitDialog) {
    startSlotSelectList(*probe->list, dialogItem(dialog, kList), probe->currentPerson);
    return 1;
  }
  // An O&K press is counted but does not end the dialog, so a script can go on after it; run
  // closes the dialog itself.
  if (message.kind == MessageKind::kCommand && message.id == kOk) ++probe->okPresses;
  return message.kind == MessageKind::kCommand ? 1 : 0;
}

class SlotSelectListTest : public PersonListFixture {
 protected:
  // Runs the probe dialog around a control of `className`, 112 dialog units
  // high, then `script`; the dialog is closed afterwards.
  void run(std::string_view className, const SlotSelectRules& rules,
           const std::function<void(DialogDriver&, SlotSelectList&)>& script) {
    SlotSelectList list(f.db, rules, kOk);
    // The start person is read from nav here, so a test has to set nav.CurrentPerson before it
    // calls run.
    Probe p{&list, nav.CurrentPerson};
    probe = &p;
    const ControlTemplate controls[] = {
        {ControlKind::kCustom, kList, "", 7, 7, 200, 112, kBorder | kVerticalScroll | kTabStop,
         className},
        {ControlKind::kDefaultPushButton, kOk, "O&K", 7, 125, 40, 14, kTabStop},
    };
    const DialogTemplate dialog{"SlotProbeDlgBox", "probe", 220, 145, "MS Sans Serif", 8, controls};
    ui.expectDialog("SlotProbeDlgBox", [&](DialogDriver& d) {
      script(d, list);
      endDialog(d.handle(), 0);
    });
    dialogBox(main, dialog, PROBEDLGPROC);
    okPresses = p.okPresses;
    probe = nullptr;
  }
  // Holds the presses of the last finished run: the count is copied from the probe once the dialog
  // has closed, and the next run overwrites it.
  int okPresses = 0;
};

TEST_F(SlotSelectListTest, BothClassesListEverySlotWithoutHintBarFreeSlotsGrey) {
  for (std::string_view cls : {kRelationsSelectClass, kIndexSelectClass}) {
    run(cls, cls == kRelationsSelectClass ? kRelationsSelectRules : kIndexSelectRules,
        [&](DialogDriver& d, SlotSelectList& list) {
          const RecordingDC dc = d.paint(kList);
          const int lh = list.selection.model().lineHeight();
          // A failed ASSERT returns from this lambda alone, so run still reaches endDialog. Six
          // texts are needed because index 5 is read below: with the list starting at slot 1,
          // index 5 is slot 6, the first after the fixture's five people.
          ASSERT_GE(dc.texts.size(), 6u) << cls;
          EXPECT_EQ(dc.texts[0].text, "0001    Jones, Mary  (born 1901)") << cls;
          EXPECT_EQ(dc.texts[0].y, lh) << cls;  // the first row stays empty
          EXPECT_EQ(dc.texts[5].text, "0006    . . .  not in use  . . .") << cls;
          EXPECT_EQ(dc.texts[5].color, systemColor(SystemColor::kGrayText)) << cls;
          EXPECT_EQ(dc.texts[0].color, systemColor(SystemColor::kWindowText)) << cls;
          // Lines run to the bottom: no line's top lies below H - lh.
          const int height = clientSize(dialogItem(d.handle(), kList)).cy;
          for (const DrawnText& t : dc.texts) EXPECT_LE(t.y, height - lh) << cls;
          // With the loop above, this pins the last line's top. For a line height of 16 and a
          // control height of 200, it must lie past 168 and at 184 at the latest; rows fall on
          // multiples of 16, so it is 176.
          EXPECT_GT(dc.texts.back().y, height - 2 * lh) << cls;
        });
  }
}

TEST_F(SlotSelectListTest, RelationsListStartsAroundCurrentPersonIndexListAtOne) {
  struct Case {
    int current;
    bool relations;
    int top;  // the first line's refno
  } cases[] = {{-1, true, 1}, {3, true, 3}, {150, true, 0}, {200, true, 0}, {150, false, 1}};
  for (const Case& c : cases) {
    nav.CurrentPerson = c.current;
    run(c.relations ? kRelationsSelectClass : kIndexSelectClass,
        c.relations ? kRelationsSelectRules : kIndexSelectRules,
        [&](DialogDriver& d, SlotSelectList& list) {
          const int v = list.selection.model().visibleRows();
          int expected = c.top;
          // The zeros in the table are replaced here, as these tops depend on the visible rows.
          // With v = 20, person 150 gives 150 - 10 = 140, while person 200 gives 183, because
          // centring it at 190 would leave too few lines below. The index list ignores the current
          // person, so its 150 case keeps 1.
          if (c.current == 150 && c.relations) expected = 150 - v / 2;
          if (c.current == 200) expected = 200 - v + 3;
          EXPECT_EQ(list.selection.model().top(), expected) << c.current;
          const RecordingDC dc = d.paint(kList);
          EXPECT_EQ(dc.texts.at(0).text.substr(0, 4), formatText("%04d", expected)) << c.current;
        });
  }
}

TEST_F(SlotSelectListTest, ClickChoosesAPersonAndAFreeSlotChoosesNobody) {
  run(kRelationsSelectClass, kRelationsSelectRules, [&](DialogDriver& d, SlotSelectList& list) {
    const int lh = list.selection.model().lineHeight();
    // Row 0 is the empty first row, so while the list starts at slot 1 a row number equals its
    // slot number. The half line aims at the middle of the row.
    auto row = [&](int r) { return Point{20, r * lh + lh / 2}; };
    d.paint(kList);
    // A click draws directly, outside a paint, so clearing the record first leaves only the
    // click's own lines to count.
    ui.directDrawing().clear();
    d.click(kList, row(4));
    EXPECT_EQ(list.selection.chosen(), 4);
    ASSERT_EQ(ui.directDrawing().texts.size(), 1u);
    EXPECT_EQ(ui.directDrawing().texts[0].background, systemColor(SystemColor::kHighlight));
    ui.directDrawing().clear();
    d.click(kList, row(7));  // slot 7 is free
    // Nobody is chosen now, yet the click still draws: person 4 loses its highlight, then slot 7
    // is drawn in grey.
    EXPECT_EQ(list.selection.chosen(), -1);
    ASSERT_EQ(ui.directDrawing().texts.size(), 2u);  // the old line plain, the new one
    EXPECT_EQ(ui.directDrawing().texts[0].text.substr(0, 4), "0004");
    EXPECT_EQ(ui.directDrawing().texts[0].background, systemColor(SystemColor::kWindow));
    EXPECT_EQ(ui.directDrawing().texts[1].color, systemColor(SystemColor::kGrayText));
    d.click(kList, row(0));  // the empty first row changes nothing
    EXPECT_EQ(list.selection.chosen(), -1);
    EXPECT_EQ(okPresses, 0);
  });
}

TEST_F(SlotSelectListTest, AFreeSlotClickedStaysHighlightedOnRepaintInTheIndexListOnly) {
  for (bool relations : {true, false}) {
    run(relations ? kRelationsSelectClass : kIndexSelectClass,
        relations ? kRelationsSelectRules : kIndexSelectRules,
        [&](DialogDriver& d, SlotSelectList& list) {
          const int lh = list.selection.model().lineHeight();
          d.paint(kList);
          ui.directDrawing().clear();
          d.click(kList, {20, 6 * lh + lh / 2});  // slot 6 is free
          ASSERT_EQ(ui.directDrawing().texts.size(), 1u);
          EXPECT_EQ(ui.directDrawing().texts[0].background, systemColor(SystemColor::kHighlight));
          // The click highlights the free slot in both lists; only a full repaint tells them
          // apart, since the relations list then drops the highlight and the index list keeps it.
          const RecordingDC dc = d.paint(kList);
          EXPECT_EQ(dc.texts.at(5).color, systemColor(SystemColor::kGrayText));
          EXPECT_EQ(dc.texts.at(5).background,
                    systemColor(relations ? SystemColor::kWindow : SystemColor::kHighlight))
              << relations;
        });
  }
}

TEST_F(SlotSelectListTest, DoubleClickPressesOkOnAPersonOrAnywhereInTheIndexList) {
  struct Case {
    bool relations;
    int row;
    bool presses;
  } cases[] = {{true, 2, true},  {true, 7, false}, {true, 0, false},
               {false, 2, true}, {false, 7, true}, {false, 0, true}};
  for (const Case& c : cases) {
    bool picked = false;
    run(c.relations ? kRelationsSelectClass : kIndexSelectClass,
        c.relations ? kRelationsSelectRules : kIndexSelectRules,
        [&](DialogDriver& d, SlotSelectList& list) {
          const int lh = list.selection.model().lineHeight();
          d.click(kList, {20, c.row * lh + lh / 2}, true);
          // Copied out here because list is destroyed when run returns, whereas okPresses is
          // filled in only by then.
          picked = list.selection.pickedInList();
        });
    EXPECT_EQ(okPresses, c.presses ? 1 : 0) << c.relations << " row " << c.row;
    if (c.relations) {
      EXPECT_EQ(picked, c.presses) << c.row;
    }
  }
}

TEST_F(SlotSelectListTest, KeysAndWheelScrollByLinesWithinTheSlots) {
  run(kIndexSelectClass, kIndexSelectRules, [&](DialogDriver& d, SlotSelectList& list) {
    const WindowHandle control = dialogItem(d.handle(), kList);
    const int v = list.selection.model().visibleRows();
    ui.wheel(control, -kWheelNotch);
    EXPECT_EQ(list.selection.model().top(), 4);  // three lines a notch
    ui.wheel(control, kWheelNotch);
    EXPECT_EQ(list.selection.model().top(), 1);
    ui.key(control, kKeyEnd);
    // For v = 20, End stops at 181, which leaves slots 181 to 200 to show, and Page Down then
    // moves just two lines, to 183, instead of a page.
    EXPECT_EQ(list.selection.model().top(), 200 - v + 1);
    ui.key(control, kKeyPageDown);
    EXPECT_EQ(list.selection.model().top(), 200 - v + 3);
    ui.key(control, kKeyHome);
    EXPECT_EQ(list.selection.model().top(), 1);
    ui.key(control, kKeyF1);  // no help from the list
    EXPECT_EQ(okPresses, 0);
    // The range ends at the family's 200 person slots, free ones included, not at its five people.
    EXPECT_EQ(scrollRange(control, ScrollBar::kVertical).max, 200);
  });
}

}  // namespace
}  // namespace tav::test
