/*
 * Drives the person list without a real window: it builds a list over a small family, calls its
 * click, key, scroll, paint and search methods directly, and checks what they return and leave
 * behind. The list shares a navigation record with the dialogs around it, which holds the
 * highlighted person, the place a search starts from and the last name searched. Building the list
 * resets these values, so a test opens the list first and sets them afterwards. The messages a
 * search shows are collected by the family's host. Reading a typed refno and placing the window
 * are tested as plain functions.
 */
#include "views/person_list.h"

#include <gtest/gtest.h>

#include "resources/messages.h"
#include "support/family.h"

namespace tav::test {
namespace {

constexpr int kLine = 16;

class PersonListTest : public ::testing::Test {
 protected:
  // The four people take slots 1 to 4 in this order, which leaves 5 to 50 free. Clearing the host
  // drops messages from the set-up, so a test sees those of the list alone.
  PersonListTest() {
    f.person("Jones", "Mary", 'F').born(1901);  // 1
    f.person("Brown", "Tom", 'M');              // 2
    f.person("Green", "Mary Ann", 'F');         // 3
    f.person("Smith", "John", 'M').born(1920).died(1990);  // 4
    f.host.clear();
  }
  PersonList& open(int rows = 20) {
    // Building the list again replaces the old one and resets the shared values once more.
    list.emplace(f.db, nav, 7, kLine);
    list->resize(300, rows * kLine);
    return *list;
  }
  // Row 0 is the blank row above the names. While the list shows slot 1 first, row n is slot n:
  // row 3 is hit at y = 3 * 16 + 2 = 50.
  int rowY(int row) const { return row * kLine + 2; }

  Family f{50, 100, "The Joneses"};
  // The record starts with values unlike the reset ones, so that a value the list fails to reset
  // shows up.
  PersonNavigation nav{12, 5, 9, "old"};
  // Held as an optional so that a test can change the family, such as its title, before the list
  // is built.
  std::optional<PersonList> list;
};

TEST_F(PersonListTest, CreationResetsTheSharedValues) {
  PersonList& l = open();
  EXPECT_EQ(nav.CurrentPerson, -1);
  EXPECT_EQ(nav.searchAnchor, -1);
  EXPECT_EQ(nav.lastNameSearched, "");
  EXPECT_EQ(nav.GoToRefno, 5);  // the person dialog's hand-over outlives the list
  EXPECT_EQ(l.model().top(), 1);
  EXPECT_EQ(l.model().count(), 50);
  EXPECT_EQ(l.caption(), "The Joneses");
  EXPECT_EQ(l.hintText(), "Select a person and double-click to show or edit details");
}

TEST_F(PersonListTest, CaptionFallsBackToTheProgramTitle) {
  // A zero in the first character makes the title an empty string.
  f.db.title[0] = 0;
  EXPECT_EQ(open().caption(), "Taviolin 2.2");
}

TEST_F(PersonListTest, PaintsEverySlotWithFreeSlotsInNormalColours) {
  PersonList& l = open(10);
  nav.CurrentPerson = 4;
  const ListPaint p = l.paint(14);
  // Ten rows give eight lines of names: the blank first row and the hint bar take up the rest.
  ASSERT_EQ(p.lines.size(), 8u);
  const char* texts[] = {
      "0001    Jones, Mary  (born 1901)",
      "0002    Brown, Tom",
      "0003    Green, Mary Ann",
      "0004    Smith, John  (1920 - 1990)",
      "0005    . . .  not in use  . . .",
  };
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(p.lines[i].text, texts[i]);
    EXPECT_EQ(p.lines[i].at, (ListPoint{7, (i + 1) * kLine}));
    // Index 3 is person 4, the highlighted one, who is drawn with the two window colours swapped.
    const bool current = i == 3;
    EXPECT_EQ(p.lines[i].textColour, current ? SystemColour::kWindow : SystemColour::kWindowText);
    EXPECT_EQ(p.lines[i].background, current ? SystemColour::kWindowText : SystemColour::kWindow);
  }
  EXPECT_EQ(p.scrollBar, (ScrollBarState{1, 50, 1}));
  EXPECT_TRUE(p.hasHintBar);
}

TEST_F(PersonListTest, ClicksAndScrollsMoveTheSearchAnchor) {
  PersonList& l = open();
  EXPECT_EQ(l.click(rowY(3)).size(), 1u);
  EXPECT_EQ(nav.CurrentPerson, 3);
  EXPECT_EQ(nav.searchAnchor, 3);
  EXPECT_TRUE(l.click(rowY(0)).empty());  // the empty first row
  EXPECT_EQ(nav.CurrentPerson, 3);

  struct Step {
    ScrollRequest request;
    int anchor;
  };
  // The steps build on one another: top 1, down to 2, the bottom at 31, up to 30, back to the top,
  // then a page of 18 lines from 1 to 19. At the top the anchor is -1 and not 1, because a search
  // starts after its anchor and 1 would pass over the first person.
  for (const Step& s : {Step{ScrollRequest::kLineDown, 2}, Step{ScrollRequest::kBottom, 31},
                        Step{ScrollRequest::kLineUp, 30}, Step{ScrollRequest::kTop, -1},
                        Step{ScrollRequest::kPageDown, 19}, Step{ScrollRequest::kEndScroll, 19}}) {
    l.scroll(s.request);
    EXPECT_EQ(nav.searchAnchor, s.anchor) << static_cast<int>(s.request);
  }
  l.scroll(ScrollRequest::kTop);
  l.scroll(ScrollRequest::kLineUp);  // asks for a slot before the first
  EXPECT_EQ(nav.searchAnchor, -1);
  EXPECT_EQ(nav.CurrentPerson, 3);  // scrolling never moves the highlight
}

TEST_F(PersonListTest, KeysScrollAndRunHelpAndSearchAgain) {
  PersonList& l = open();
  // Starts at -1 so that the 0 expected after a scrolling key shows that key() wrote it. The
  // result is true for a key that scrolled and false for one that hands back a command to run.
  int command = -1;
  EXPECT_TRUE(l.key(ListKey::kDown, command));
  EXPECT_EQ(command, 0);
  EXPECT_EQ(l.model().top(), 2);
  EXPECT_EQ(nav.searchAnchor, 2);
  EXPECT_FALSE(l.key(ListKey::kF3, command));
  EXPECT_EQ(command, 64);
  EXPECT_FALSE(l.key(ListKey::kF1, command));
  EXPECT_EQ(command, 30);
  EXPECT_TRUE(l.key(ListKey::kHome, command));
  EXPECT_EQ(nav.searchAnchor, -1);
  EXPECT_EQ(l.model().top(), 1);
}

TEST_F(PersonListTest, DoubleClickOpensThePersonDialogEvenOnAFreeSlot) {
  PersonList& l = open();
  EXPECT_TRUE(l.doubleClick(rowY(2)));
  EXPECT_EQ(nav.CurrentPerson, 2);
  // Row 7 is a free slot, and it is highlighted and opened like a used one. The blank row 0 leaves
  // the highlight where it was.
  EXPECT_TRUE(l.doubleClick(rowY(7)));
  EXPECT_EQ(nav.CurrentPerson, 7);
  EXPECT_FALSE(l.doubleClick(rowY(0)));
  EXPECT_EQ(nav.CurrentPerson, 7);
  // When the person cannot be read, the result is false and no dialog should open.
  f.files.failOn(FaultyFileSystem::Op::kRead);
  EXPECT_FALSE(l.doubleClick(rowY(4)));
}

TEST_F(PersonListTest, ThePersonDialogHandsOverThroughGoToRefno) {
  PersonList& l = open();
  nav.CurrentPerson = 2;
  // -1 means that the dialog handed nobody over, so the highlight stays.
  nav.GoToRefno = -1;
  EXPECT_FALSE(l.personDialogClosed());
  EXPECT_EQ(nav.CurrentPerson, 2);

  nav.GoToRefno = 30;
  EXPECT_TRUE(l.personDialogClosed());
  EXPECT_EQ(nav.CurrentPerson, 30);
  // The hand-over is used up once taken, so a later close of the dialog does not jump there again.
  EXPECT_EQ(nav.GoToRefno, -1);
  EXPECT_TRUE(l.openFollowOn());
  EXPECT_EQ(l.model().top(), 28);

  nav.CurrentPerson = 2;
  EXPECT_TRUE(l.openFollowOn());
  EXPECT_EQ(l.model().top(), 2);
  nav.CurrentPerson = -1;
  EXPECT_FALSE(l.openFollowOn());
}

TEST_F(PersonListTest, ShowCurrentScrollsToThePersonTheFindWindowLeft) {
  PersonList& l = open();
  // From person 3 on the top is the refno less 2, which puts the person on the third line: 40
  // gives 38. Persons 1 and 2 have no two slots above them and become the top themselves, so 2
  // gives a higher top than 3 does.
  const int cases[][2] = {{1, 1}, {2, 2}, {3, 1}, {40, 38}};
  for (const auto& c : cases) {
    nav.CurrentPerson = c[0];
    EXPECT_TRUE(l.showCurrent());
    EXPECT_EQ(l.model().top(), c[1]) << c[0];
  }
  nav.CurrentPerson = 0;
  EXPECT_FALSE(l.showCurrent());
}

// The tops follow the same rule as showCurrent, but goTo also sets the highlight and the search
// anchor, so a search afterwards goes on from this person.
TEST_F(PersonListTest, GoToPutsThePersonOnTheThirdLine) {
  PersonList& l = open();
  const int cases[][2] = {{1, 1}, {2, 2}, {3, 1}, {10, 8}, {50, 48}};
  for (const auto& c : cases) {
    l.goTo(c[0]);
    EXPECT_EQ(l.model().top(), c[1]) << c[0];
    EXPECT_EQ(nav.CurrentPerson, c[0]);
    EXPECT_EQ(nav.searchAnchor, c[0]);
  }
}

TEST(GoToRefno, ReadsTheWholeNumber) {
  struct Case {
    const char* typed;
    std::optional<int> refno;
  };
  // Numbers above the limit of 1000 are refused at their full size. Cut to 16 bits, 65537 would
  // become 1, and so would 4294967297 cut to 32 bits. Blanks around the number and a plus sign are
  // accepted, but letters after the digits are not.
  const Case cases[] = {
      {"7", 7},        {"0123", 123},   {" 12 ", 12},        {"1000", 1000},
      {"1001", {}},    {"65537", {}},   {"4294967297", {}},  {"0", {}},
      {"-3", {}},      {"abc", {}},     {"12ab", {}},        {"", {}},
      {"+5", 5},       {"-", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(goToRefnoResult(c.typed, 1000), c.refno) << c.typed;
}

TEST_F(PersonListTest, GoToNameSearchesForenamesOnlyBeforeWrapping) {
  PersonList& l = open();
  struct Case {
    int anchor;
    const char* typed;
    int found;
  };
  // The first pass runs from the slot after the anchor to the end and compares surname and
  // forenames run together, ignoring case. The wrap then goes from slot 1 up to the anchor with
  // surnames alone. For "mary" after 3, the first pass sees Smith, John and free slots, and the
  // wrap sees Jones, Brown and Green, so nobody is found.
  const Case cases[] = {
      {2, "mary", 3},       // forenames, after the anchor
      {3, "mary", -1},      // the wrap looks at surnames only
      {-1, "MARY", 1},      // no anchor: from the first slot
      {50, "mary", 1},      // anchor on the last slot: from the first
      {1, "sthan", -1},     // matches nobody
      {1, "thjo", 4},       // "SMITH" + "JOHN"
      {4, "jones", 1},      // surname, found on the wrap
      {4, "smith", 4},      // the wrap includes the anchor itself
  };
  for (const auto& c : cases) {
    nav.searchAnchor = c.anchor;
    f.host.clear();
    const GoToNameOutcome out = l.pressGoToNameOk(f.host, 0, c.typed);
    // The window closes whether or not somebody was found; a failed search adds its message.
    EXPECT_TRUE(out.close) << c.typed;
    EXPECT_EQ(out.found, c.found) << c.typed << " after " << c.anchor;
    EXPECT_EQ(f.host.messageIds(),
              c.found > 0 ? std::vector<int>{} : std::vector<int>{MSG_NAME_NO_MATCH})
        << c.typed;
    EXPECT_EQ(nav.lastNameSearched, c.typed);
  }
}

TEST_F(PersonListTest, GoToNameNeedsANameAndKeepsItAsTyped) {
  PersonList& l = open();
  const GoToNameOutcome empty = l.pressGoToNameOk(f.host, 0, "   ");
  // Blanks alone keep the window open and leave the last name searched untouched.
  EXPECT_FALSE(empty.close);
  EXPECT_EQ(f.host.messageIds(), std::vector<int>{MSG_ENTER_NAME});
  EXPECT_EQ(nav.lastNameSearched, "");

  l.pressGoToNameOk(f.host, 0, "  Green  ");
  EXPECT_EQ(nav.lastNameSearched, "Green");
  EXPECT_EQ(l.goToNameStartText(), "Green");
  // The name is kept to 31 characters, so 9 of these 40 are cut off.
  l.pressGoToNameOk(f.host, 0, std::string(40, 'x'));
  EXPECT_EQ(nav.lastNameSearched, std::string(31, 'x'));
}

TEST_F(PersonListTest, SearchAgainLooksAtSurnamesAndWraps) {
  PersonList& l = open();
  EXPECT_EQ(l.searchAgain(f.host, 0), -1);  // no name searched yet: nothing at all
  EXPECT_TRUE(f.host.messages.empty());

  l.pressGoToNameOk(f.host, 0, "o");  // Jones, Brown
  struct Case {
    int anchor;
    int found;
  };
  // After anchor 2 come Green and Smith, neither with an "o"; the one in John is a forename and
  // does not count, so the search wraps to Jones. Anchors 0 and 70 lie outside the 50 slots, and
  // the search starts at slot 1.
  for (const Case& c : {Case{0, 1}, Case{1, 2}, Case{2, 1}, Case{50, 1}, Case{70, 1}}) {
    nav.searchAnchor = c.anchor;
    EXPECT_EQ(l.searchAgain(f.host, 0), c.found) << c.anchor;
  }
  f.host.clear();
  nav.lastNameSearched = "mary";  // only in forenames
  EXPECT_EQ(l.searchAgain(f.host, 0), -1);
  EXPECT_EQ(f.host.messageIds(), std::vector<int>{MSG_NAME_NO_MATCH});
}

TEST_F(PersonListTest, AFailedReadEndsTheSearchWithoutFurtherMessages) {
  PersonList& l = open();
  nav.searchAnchor = 2;
  f.files.failOn(FaultyFileSystem::Op::kRead);
  // No one matches this name, so a search that ran on after the failed read would add the no-match
  // message to the read's own.
  const GoToNameOutcome out = l.pressGoToNameOk(f.host, 0, "nobody");
  EXPECT_TRUE(out.close);
  EXPECT_EQ(out.found, -1);
  ASSERT_EQ(f.host.messages.size(), 1u);
  EXPECT_NE(f.host.messageIds()[0], MSG_NAME_NO_MATCH);
}

TEST(PersonListPlacement, FollowsTheScreenAndTheMainWindowsFont) {
  // The first two values are a fortieth of the screen: 1920 / 40 = 48 and 1080 / 40 = 27. The last
  // is the screen's height less twice the second: 1080 - 54 = 1026, and 480 - 24 = 456.
  EXPECT_EQ(personListPlacement(1920, 1080, 8), (ListRect{48, 27, 560, 1026}));
  EXPECT_EQ(personListPlacement(640, 480, 10), (ListRect{16, 12, 592, 456}));
}

}  // namespace
}  // namespace tav::test
