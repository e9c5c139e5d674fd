// Go to refno, go to name and go to name again (F3) from the person list.
#include <gtest/gtest.h>

#include "resources/dialogue.h"
#include "resources/messages.h"
#include "views_ui/views_ui_fixture.h"

namespace tav::test {
namespace {

class GoToTest : public PersonListFixture {
 protected:
  void SetUp() override {
    w = open(20);
    ui.click(w, rowPoint(3));  // person 3: CurrentPerson and the search anchor
  }
  void goToRefno(const std::string& typed) {
    ui.expectDialog("GoRefnoDlgBox", [&](DialogDriver& d) {
      d.type(GOREFNO_REFNO, typed);
      d.press(GOREFNO_OK);
      EXPECT_FALSE(d.isOpen());
    });
    ui.command(w, CMD_GOTO_REFNO);
  }
  // Runs go to name with `typed`; the text the edit started with is returned.
  std::string goToName(const std::string& typed) {
    std::string shown;
    ui.expectDialog("GoNameDlgBox", [&](DialogDriver& d) {
      shown = d.text(GONAME_NAME);
      d.type(GONAME_NAME, typed);
      d.press(GONAME_OK);
      EXPECT_FALSE(d.isOpen());
    });
    ui.command(w, CMD_GOTO_NAME);
    return shown;
  }
  void expectAt(int refno, int top) {
    EXPECT_EQ(nav.CurrentPerson, refno);
    EXPECT_EQ(nav.searchAnchor, refno);
    EXPECT_EQ(topOf(w), top);
  }
  WindowHandle w = 0;
};

TEST_F(GoToTest, RefnoGoesToThePersonOnTheThirdLine) {
  const struct {
    const char* typed;
    int refno, top;
  } cases[] = {
      {"150", 150, 148},
      {"0150", 150, 148},  // as the list shows it
      {"200", 200, 198},
      {"2", 2, 2},  // the first two stay on the first line
      {" 7 ", 7, 5},
  };
  for (const auto& c : cases) {
    goToRefno(c.typed);
    expectAt(c.refno, c.top);
    EXPECT_EQ(ui.paint(w).findText(formatText("%04d", c.refno))->background,
              systemColor(SystemColor::kHighlight))
        << c.typed;
  }
  EXPECT_TRUE(ui.messages().empty());
}

TEST_F(GoToTest, RefnoThatIsNoSlotLeavesTheListWithoutAWord) {
  // 65537 would be person 1 if it were cut to 16 bits.
  for (const char* typed : {"65537", "201", "0", "-4", "abc", "12a", ""}) {
    goToRefno(typed);
    expectAt(3, 1);
  }
  EXPECT_TRUE(ui.messages().empty());
}

TEST_F(GoToTest, RefnoCancelledLeavesTheList) {
  ui.expectDialog("GoRefnoDlgBox", [&](DialogDriver& d) {
    d.type(GOREFNO_REFNO, "150");
    d.press(GOREFNO_CANCEL);
  });
  ui.command(w, CMD_GOTO_REFNO);
  expectAt(3, 1);
}

TEST_F(GoToTest, NameSearchesOnFromTheAnchorAndStartsFromTheLastName) {
  EXPECT_EQ(goToName("smi"), "");
  expectAt(4, 2);
  EXPECT_EQ(nav.lastNameSearched, "smi");
  EXPECT_EQ(goToName("smi"), "smi");
  expectAt(5, 3);
  // F3 searches surnames again from the anchor, wrapping to the start.
  ui.key(w, kKeyF3);
  expectAt(4, 2);
  ui.command(w, CMD_GOTO_NAME_AGAIN);
  expectAt(5, 3);
  EXPECT_TRUE(ui.messages().empty());
}

TEST_F(GoToTest, NameMatchesForenamesAfterTheAnchorOnly) {
  ui.key(w, kKeyHome);  // before the first slot: no anchor, the search starts at 1
  goToName("NMARY");    // "Green" runs into "Mary Ann"
  expectAt(3, 1);
  goToName("  ann ");
  expectAt(5, 3);
  EXPECT_EQ(nav.lastNameSearched, "ann") << "kept trimmed";
  // Round from the start again only surnames count: "Anne" is not found.
  goToName("ann");
  EXPECT_EQ(ui.messageIds(), std::vector<int>{MSG_NAME_NO_MATCH});
  expectAt(5, 3);
}

TEST_F(GoToTest, EmptyNameIsRefusedAndTheDialogStaysOpen) {
  ui.expectDialog("GoNameDlgBox", [&](DialogDriver& d) {
    d.type(GONAME_NAME, "   ");
    d.press(GONAME_OK);
    EXPECT_EQ(ui.lastMessage().id, MSG_ENTER_NAME);
    EXPECT_EQ(ui.lastMessage().text, "Enter name to search for");
    EXPECT_TRUE(d.isOpen());
    d.press(GONAME_CANCEL);
  });
  ui.command(w, CMD_GOTO_NAME);
  expectAt(3, 1);
}

TEST_F(GoToTest, NameNobodyHasSaysSoAndLeavesTheList) {
  goToName("Zebedee");
  EXPECT_EQ(ui.messageIds(), std::vector<int>{MSG_NAME_NO_MATCH});
  EXPECT_EQ(ui.lastMessage().text, "No matching names found");
  expectAt(3, 1);
  ui.key(w, kKeyF3);
  EXPECT_EQ(ui.messageIds(), (std::vector<int>{MSG_NAME_NO_MATCH, MSG_NAME_NO_MATCH}));
  expectAt(3, 1);
}

TEST_F(GoToTest, NameEditTakesThirtyOneCharacters) {
  ui.expectDialog("GoNameDlgBox", [&](DialogDriver& d) {
    d.type(GONAME_NAME, std::string(40, 'x'));
    EXPECT_EQ(d.text(GONAME_NAME), std::string(31, 'x'));
    d.press(GONAME_CANCEL);
  });
  ui.command(w, CMD_GOTO_NAME);
}

TEST_F(GoToTest, F3BeforeAnyNameDoesNothing) {
  ui.key(w, kKeyF3);
  expectAt(3, 1);
  EXPECT_TRUE(ui.messages().empty());
}

}  // namespace
}  // namespace tav::test
