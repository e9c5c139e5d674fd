// The relations list as the user meets it: "ShowRelDlgBox" with its checks
// and questions, the "Relations" window, its menu and its print-out.
#include <gtest/gtest.h>

#include "platform/session.h"
#include "resources/dialogue.h"
#include "resources/help_index.h"
#include "resources/messages.h"
#include "support/recording_printer.h"
#include "views/slot_select.h"
#include "views_ui/views_ui_fixture.h"

namespace tav::test {
namespace {

using End = PrintedDocument::End;

// Tom Brown and Mary Jones are John Smith's parents; John and Anne Smithers
// have Jane. Every slot up to the last is used but 100.
class RelationsWindowTest : public PersonListFixture {
 protected:
  // Builds on the fixture's five people: 1 Mary Jones, 2 Tom Brown, 3 Mary Ann Green, 4 John
  // Smith, 5 Anne Smithers. Jane gets slot 6, and the fillers bear their own refno as forename, so
  // that "Select Filler, 12" tells which slot was read. Slot 100 has to be filled before it can be
  // erased.
  RelationsWindowTest() {
    PersonRef(f, 4).parents(2, 1);
    f.marriage(4, 5, 1948);
    jane = f.person("Smith", "Jane", 'F').born(1950).parents(4, 5);
    for (int r = 7; r <= 200; ++r) f.person("Filler", std::to_string(r));
    f.db.erasePerson(100);
  }
  // Runs command 63's dialog with `script`, and opens what it chose.
  WindowHandle run(std::function<void(DialogDriver&)> script) {
    // Queued first, because openRelationsList runs the dialog to its end before it returns. It
    // gives the new window, or 0 if the dialog was cancelled.
    ui.expectDialog("ShowRelDlgBox", std::move(script));
    return openRelationsList(session);
  }
  // Types `refno`, presses the buttons and O&K, and says Yes to "Select %s".
  WindowHandle openFor(int refno, std::vector<int> buttons = {}) {
    return run([this, refno, buttons](DialogDriver& d) {
      for (int id : buttons) d.press(id);
      d.type(SHOWREL_REFNO, std::to_string(refno));
      // The answer must be waiting before O&K is pressed, as the question comes up during the
      // press.
      ui.answer(kIdYes);
      d.press(SHOWREL_OK);
    });
  }
  std::vector<std::string> lines(WindowHandle w) {
    // Makes room for 20 lines of 16 dots, more than any family here needs, so that no entry is cut
    // off. The size stays, and entry() counts in the same 16 dots.
    ui.resizeClient(w, 520, 20 * 16);
    std::vector<std::string> texts = ui.paint(w).textStrings();
    if (!texts.empty()) texts.pop_back();  // the hint
    return texts;
  }
  // The middle of line i: the lines are 16 dots high and begin 4 dots down, so entry(1) is at 16 +
  // 8 + 4 = 28.
  static Point entry(int i) { return {20, i * 16 + 8 + 4}; }
  // A point on client row `row` of the "RelSel" list.
  static Point row(const DialogDriver& d, int r) {
    // Row 0 of this list is empty, so the first text's y is exactly one line height. Measuring it
    // saves the test from assuming a font. With the list at its start, row r is person r.
    const int lh = d.paint(SHOWREL_LIST).texts.at(0).y;
    return {20, r * lh + lh / 2};
  }

  int jane = 0;
};

TEST_F(RelationsWindowTest, DialogOpensOnDescendantsByRefnoAroundCurrentPerson) {
  nav.CurrentPerson = 150;
  EXPECT_EQ(run([](DialogDriver& d) {
              EXPECT_TRUE(d.isChecked(SHOWREL_DESCENDANTS));
              EXPECT_FALSE(d.isChecked(SHOWREL_ANCESTORS));
              EXPECT_FALSE(d.isChecked(SHOWREL_INCLUDE_SPOUSES));
              EXPECT_TRUE(d.isChecked(SHOWREL_BY_REFNO));
              EXPECT_EQ(d.text(SHOWREL_REFNO), "");
              const RecordingDC dc = d.paint(SHOWREL_LIST);
              // The current person should stand in the middle: with ten rows in view, for
              // instance, the list would start at 150 - 5 = 145.
              const int v = clientSize(dialogItem(d.handle(), SHOWREL_LIST)).cy / dc.texts.at(0).y;
              EXPECT_EQ(dc.texts.at(0).text.substr(0, 4), formatText("%04d", 150 - v / 2));
              d.press(SHOWREL_CANCEL);
            }),
            0u);
  EXPECT_EQ(relationsListWindow(), 0u);
}

// Whatever is typed is read whole: no number wraps round to a person.
TEST_F(RelationsWindowTest, TheRefnoTypedIsReadInFull) {
  struct Case {
    const char* typed;
    int message;           // 0: the question "Select %s"
    const char* question;  // its text
  } cases[] = {
      {"", MSG_SELECT_FROM_LIST, nullptr},        {"abc", MSG_SELECT_FROM_LIST, nullptr},
      {"0", MSG_SELECT_FROM_LIST, nullptr},       {"12x", 0, "Select Filler, 12"},
      {"200", 0, "Select Filler, 200"},           {"201", MSG_BAD_REFNO, nullptr},
      {"65537", MSG_BAD_REFNO, nullptr},          {"12345678901234567890", MSG_BAD_REFNO, nullptr},
      {"100", MSG_CANNOT_SELECT_PERSON, nullptr},
  };
  // An empty field, letters and 0 all count as no number, while "12x" is read as 12. 65537 would
  // become person 1 if it were cut to 16 bits, and the twenty digits do not even fit a signed
  // 64-bit number; both must be refused as 201 is.
  for (const Case& c : cases) {
    run([&](DialogDriver& d) {
      d.type(SHOWREL_REFNO, c.typed);
      // The question is answered with No, so the dialog stays open in every case and the script
      // ends it with Cancel.
      if (c.message != 0)
        ui.expectMessage(c.message);
      else
        ui.answer(kIdNo);
      d.press(SHOWREL_OK);
      EXPECT_TRUE(d.isOpen()) << c.typed;
      if (c.question != nullptr) {
        EXPECT_EQ(ui.lastMessage().text, c.question);
      }
      if (c.message == MSG_CANNOT_SELECT_PERSON) {
        EXPECT_EQ(ui.lastMessage().text, "Person 0100 can not be selected");
      }
      d.press(SHOWREL_CANCEL);
    });
  }
  EXPECT_EQ(relationsListWindow(), 0u);
}

TEST_F(RelationsWindowTest, YesToTheQuestionListsThatPersonsDescendantsByRefno) {
  const WindowHandle w = openFor(2);
  ASSERT_NE(w, 0u);
  EXPECT_EQ(windowClassName(w), "Relations");
  EXPECT_EQ(caption(w), "Taviolin 2.2 - descendants of Brown, Tom");
  EXPECT_EQ(lines(w),
            (std::vector<std::string>{"0002    Brown, Tom", "0004    Smith, John  (1920 - 1990)",
                                      "0006    Smith, Jane  (born 1950)"}));
  EXPECT_EQ(ui.paint(w).texts.back().text, "Select a person and double-click to show details");
  // The bar here counts the entries listed, not the 200 slots of the file.
  EXPECT_EQ(scrollRange(w, ScrollBar::kVertical).max, 3);
}

TEST_F(RelationsWindowTest, KindAndOrderButtonsDecideWhatIsListed) {
  struct Case {
    std::vector<int> buttons;
    int person;
    const char* title;
    std::vector<int> refnos;
  } cases[] = {
      {{SHOWREL_ANCESTORS, SHOWREL_BY_AGE}, 6, "ancestors of Smith, Jane", {6, 4, 1, 5, 2}},
      {{SHOWREL_DESCENDANTS, SHOWREL_BY_AGE}, 1, "descendants of Jones, Mary", {1, 4, 6}},
      {{SHOWREL_DESCENDANTS, SHOWREL_INCLUDE_SPOUSES, SHOWREL_BY_NAME},
       2,
       "descendants of Brown, Tom",
       {2, 6, 4, 5}},
      {{SHOWREL_RELATIONS}, 5, "relatives of Smithers, Anne", {1, 2, 4, 5, 6}},
      {{SHOWREL_ANCESTORS}, 3, "ancestors of Green, Mary Ann", {3}},
  };
  // By age, ancestors run from the youngest (1950, 1920, 1901, then 5 and 2, whose lines show no
  // birth year) and descendants from the oldest. With spouses, Anne (5) joins Tom's descendants
  // through her marriage to John. Somebody without parents on file, such as 3, is listed alone.
  for (const Case& c : cases) {
    const WindowHandle w = openFor(c.person, c.buttons);
    ASSERT_NE(w, 0u) << c.title;
    EXPECT_EQ(caption(w), std::string("Taviolin 2.2 - ") + c.title);
    std::vector<int> shown;
    for (const std::string& line : lines(w)) shown.push_back(std::stoi(line.substr(0, 4)));
    EXPECT_EQ(shown, c.refnos) << c.title;
  }
}

TEST_F(RelationsWindowTest, SpousesBoxIsTickedForRelationsAndKeepsItsOwnValueOtherwise) {
  run([](DialogDriver& d) {
    d.press(SHOWREL_RELATIONS);
    EXPECT_TRUE(d.isChecked(SHOWREL_INCLUDE_SPOUSES));
    EXPECT_TRUE(d.isChecked(SHOWREL_RELATIONS));
    EXPECT_FALSE(d.isChecked(SHOWREL_DESCENDANTS));
    d.press(SHOWREL_INCLUDE_SPOUSES);  // cannot be unticked for relations
    EXPECT_TRUE(d.isChecked(SHOWREL_INCLUDE_SPOUSES));
    // The tick shown for relations is forced and does not replace the user's own choice. That was
    // still off, so it shows again as off here; once ticked by hand, it outlasts the next visit to
    // relations.
    d.press(SHOWREL_ANCESTORS);
    EXPECT_FALSE(d.isChecked(SHOWREL_INCLUDE_SPOUSES));
    d.press(SHOWREL_INCLUDE_SPOUSES);
    EXPECT_TRUE(d.isChecked(SHOWREL_INCLUDE_SPOUSES));
    d.press(SHOWREL_RELATIONS);
    d.press(SHOWREL_DESCENDANTS);
    EXPECT_TRUE(d.isChecked(SHOWREL_INCLUDE_SPOUSES));
    d.press(SHOWREL_BY_NAME);
    EXPECT_TRUE(d.isChecked(SHOWREL_BY_NAME));
    EXPECT_FALSE(d.isChecked(SHOWREL_BY_REFNO));
    d.press(SHOWREL_CANCEL);
  });
}

TEST_F(RelationsWindowTest, DoubleClickWithoutAKindAsksForTheDescendants) {
  const WindowHandle w = run([&](DialogDriver& d) {
    // No kind button has been pressed, although Descendants is shown as checked, so a double-click
    // asks first. No keeps the dialog open and Yes opens the window.
    d.click(SHOWREL_LIST, row(d, 2));
    ui.answer(kIdNo);
    d.click(SHOWREL_LIST, row(d, 2), true);
    EXPECT_TRUE(d.isOpen());
    EXPECT_EQ(ui.lastMessage().text, "Select descendants of Brown, Tom");
    EXPECT_TRUE(d.isChecked(SHOWREL_DESCENDANTS));
    ui.answer(kIdYes);
    d.click(SHOWREL_LIST, row(d, 2), true);
  });
  ASSERT_NE(w, 0u);
  EXPECT_EQ(caption(w), "Taviolin 2.2 - descendants of Brown, Tom");
}

TEST_F(RelationsWindowTest, APersonClickedIsTakenWhenNoRefnoIsTyped) {
  const WindowHandle w = run([&](DialogDriver& d) {
    d.click(SHOWREL_LIST, row(d, 4));
    // 0 counts as nothing typed, so the person clicked is taken, and without a question: an
    // unexpected one would have no answer waiting.
    d.type(SHOWREL_REFNO, "0");
    d.press(SHOWREL_OK);  // no question: the list chose
  });
  ASSERT_NE(w, 0u);
  EXPECT_EQ(caption(w), "Taviolin 2.2 - descendants of Smith, John");
  EXPECT_EQ(lines(w).size(), 2u);
}

TEST_F(RelationsWindowTest, AfterADoubleClickTheRefnoTypedIsIgnored) {
  const WindowHandle w = run([&](DialogDriver& d) {
    d.type(SHOWREL_REFNO, "5");
    d.press(SHOWREL_ANCESTORS);
    // The list wins over the 5 in the field. As Ancestors was pressed beforehand, the double-click
    // needs no question either.
    d.click(SHOWREL_LIST, row(d, 6));
    d.click(SHOWREL_LIST, row(d, 6), true);  // closes at once: a kind was chosen
  });
  ASSERT_NE(w, 0u);
  EXPECT_EQ(caption(w), "Taviolin 2.2 - ancestors of Smith, Jane");
}

TEST_F(RelationsWindowTest, ClickingAFreeSlotChoosesNobody) {
  run([&](DialogDriver& d) {
    d.key(kKeyDown);
    ui.scroll(dialogItem(d.handle(), SHOWREL_LIST), ScrollRequest::kThumbPosition, 99);
    d.click(SHOWREL_LIST, row(d, 1));  // slot 99
    // A click on the free slot also takes back the choice of 99, which is why O&K then asks for a
    // selection instead of opening a window.
    d.click(SHOWREL_LIST, row(d, 2));  // slot 100, free
    d.click(SHOWREL_LIST, row(d, 2), true);
    EXPECT_TRUE(d.isOpen()) << "a double-click on a free slot presses nothing";
    ui.expectMessage(MSG_SELECT_FROM_LIST);
    d.press(SHOWREL_OK);
    d.press(SHOWREL_CANCEL);
  });
}

TEST_F(RelationsWindowTest, ClicksHighlightAndADoubleClickShowsTheSummary) {
  const WindowHandle w = openFor(2);
  // Called only for the window size it sets, which the points from entry() rely on.
  lines(w);
  ui.click(w, entry(1));
  EXPECT_EQ(ui.paint(w).texts.at(1).background, systemColor(SystemColor::kHighlight));
  EXPECT_EQ(nav.CurrentPerson, -1) << "the window's highlight is its own";
  ui.expectDialog("ShowPersonDlgBox", [](DialogDriver& d) {
    EXPECT_EQ(d.text(SHOWPERS_FORENAMES), "Jane");
    d.press(SHOWPERS_OK);
  });
  ui.doubleClick(w, entry(2));
  EXPECT_EQ(editing.SummaryPerson, 6);
  // The list has three entries, so entry(8) lies below the last. No dialog is queued because none
  // may open, and Jane's line must lose its highlight.
  ui.doubleClick(w, entry(8));  // below the entries: nothing, and no highlight
  EXPECT_NE(ui.paint(w).texts.at(2).background, systemColor(SystemColor::kHighlight));
}

TEST_F(RelationsWindowTest, MenuForwardsViewCommandsAndClosesAndF1OpensHelp) {
  for (int command : {CMD_PERSON_LIST, CMD_EVENT_LIST, CMD_ANCESTOR_CHART, CMD_DESCENDANT_CHART,
                      CMD_INDEX, CMD_RELATIVE_LIST, CMD_CLOSE}) {
    mainCommands().clear();
    // Opened anew each round, since every one of these commands closes the window. All but
    // CMD_CLOSE are then passed on to the main window, which opens the view.
    const WindowHandle w = openFor(2);
    ui.command(w, command);
    EXPECT_FALSE(isWindow(w)) << command;
    EXPECT_EQ(mainCommands(),
              command == CMD_CLOSE ? std::vector<int>{} : std::vector<int>{command});
  }
  setHelpFolder(TAV_HELP_DIR);
  const WindowHandle w = openFor(2);
  ui.key(w, kKeyF1);
  EXPECT_EQ(helpTopicShown(), res::kHelpUsing);
  closeHelp();
  ui.closeBox(w);
  EXPECT_EQ(relationsListWindow(), 0u);
}

TEST_F(RelationsWindowTest, OpeningAgainClosesTheOldWindowFirst) {
  const WindowHandle old = openFor(2);
  ASSERT_NE(old, 0u);
  run([&](DialogDriver& d) {
    // The old window goes before the dialog appears, not when a new one replaces it. Cancelling
    // therefore leaves no relations window at all.
    EXPECT_FALSE(isWindow(old));
    d.press(SHOWREL_CANCEL);
  });
  EXPECT_EQ(relationsListWindow(), 0u);
}

class RelationsPrintWindowTest : public RelationsWindowTest {
 protected:
  // Constructed after the base class has filled the file but before the test body runs, so it is
  // in place for the first print command.
  RecordingPrinter printer;
};

TEST_F(RelationsPrintWindowTest, PrintsTheWindowsPeopleInSummaryOrFull) {
  const WindowHandle w = openFor(2);
  ui.expectDialog("PrintRelDlgBox", [](DialogDriver& d) {
    EXPECT_EQ(d.text(PRINTREL_HEADING), "Print descendants of Brown, Tom");
    EXPECT_EQ(d.text(PRINTREL_PRINTER), "Recording printer");
    EXPECT_TRUE(d.isChecked(PRINTREL_SUMMARY));
    EXPECT_FALSE(d.isChecked(PRINTREL_FULL));
    d.press(PRINTREL_OK);
  });
  ui.command(w, CMD_PRINT);
  ASSERT_EQ(printer.documents.size(), 1u);
  const PrintedDocument& summary = printer.documents[0];
  EXPECT_EQ(summary.end, End::kEnded);
  EXPECT_TRUE(summary.name.ends_with(" - Relations List")) << summary.name;
  EXPECT_TRUE(summary.pages.at(0).findText("Descendants of Brown, Tom"));
  // The print-out puts two spaces after the surname's comma, where the window's lines have one.
  EXPECT_TRUE(summary.pages.at(0).findText("Smith,  Jane  (born 1950)"));
  EXPECT_FALSE(summary.pages.at(0).findText("Born:"));
  ui.expectDialog("PrintRelDlgBox", [](DialogDriver& d) {
    // Full is pressed only after this check, so the second job prints "Born:" because of that
    // press and not because of anything kept from the first.
    EXPECT_TRUE(d.isChecked(PRINTREL_SUMMARY)) << "summary again every time";
    d.press(PRINTREL_FULL);
    d.press(PRINTREL_OK);
  });
  ui.command(w, CMD_PRINT);
  ASSERT_EQ(printer.documents.size(), 2u);
  EXPECT_TRUE(printer.documents[1].pages.at(0).findText("Born:"));
  EXPECT_TRUE(isWindowEnabled(w));
  EXPECT_TRUE(isWindowEnabled(main));
}

TEST_F(RelationsPrintWindowTest, CancelPrintsNothingAndNoPrinterPrintsNothing) {
  const WindowHandle w = openFor(2);
  ui.expectDialog("PrintRelDlgBox", [](DialogDriver& d) { d.press(PRINTREL_CANCEL); });
  ui.command(w, CMD_PRINT);
  EXPECT_TRUE(printer.documents.empty());
  EXPECT_EQ(printer.printersOpened, 1) << "the printer comes before the dialog";
  printer.available = false;
  // With no printer the command stops at the message. No dialog script is queued, as the printer
  // is opened before the dialog would be shown.
  ui.expectMessage(MSG_NO_PRINTER);
  ui.command(w, CMD_PRINT);
  EXPECT_TRUE(printer.documents.empty());
  EXPECT_TRUE(isWindowEnabled(w));
}

}  // namespace
}  // namespace tav::test
