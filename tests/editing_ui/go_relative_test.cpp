// Going to a relative: the lines, who each leads to, the list dialogs,
// and the person dialog's Go to handing over to the person list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editing/ui/relative_dialogs.h"
#include "editing_ui/relatives_fixture.h"
#include "resources/dialogue.h"
#include "resources/messages.h"
#include "resources/show_message.h"

namespace tav::test {
namespace {

// The values are the positions of the lines in the dialog's list, from 0 for the parent to 3 for
// the spouse, so they can be passed to choose as they are.
enum Line { kParent, kChild, kSibling, kSpouse };

// The controls of one of the four list dialogs.
struct ListIds {
  // The name finds the script for the dialog, and the ids below let one test body drive whichever
  // of the four lists a case opens.
  const char* name;
  int nameLine, list, ok, cancel;
};
constexpr ListIds kParents{"GoParentDlgBox", GOPARENT_NAME, GOPARENT_LIST, GOPARENT_OK,
                           GOPARENT_CANCEL};
constexpr ListIds kChildren{"GoChildDlgBox", GOCHILD_NAME, GOCHILD_LIST, GOCHILD_OK,
                            GOCHILD_CANCEL};
constexpr ListIds kSiblings{"GoSibDlgBox", GOSIB_NAME, GOSIB_LIST, GOSIB_OK, GOSIB_CANCEL};
constexpr ListIds kSpouses{"GoSpouseDlgBox", GOSPOUSE_NAME, GOSPOUSE_LIST, GOSPOUSE_OK,
                           GOSPOUSE_CANCEL};

class GoRelativeTest : public RelativesFixture {
 protected:
  // Entries are made out of order on purpose where a list is sorted: Joe, born 1925, comes before
  // Sue, born 1922. A list that merely kept the order of entry would fail.
  GoRelativeTest() {
    mum = f.person("Hill", "Ann", 'F').born(1900).died(1970);
    dad = f.person("Hill", "Tom", 'M').born(1898);
    joe = f.person("Hill", "Joe", 'M').born(1925).parents(mum, dad);
    sue = f.person("Hill", "Sue", 'F').born(1922).parents(dad, mum);  // parents either way round
    // Lyn has a mother and no second parent, so she counts among Ann's children but not among the
    // full siblings of Joe, Sue and Amy.
    lyn = f.person("Oak", "Lyn", 'F').parents(mum, -1);
    max = f.person("Oak", "Max", 'M').parents(lyn, -1);
    amy = f.person("Hill", "Amy", 'F').parents(mum, dad);
    ed = f.person("Dale", "Ed", 'M');
    flo = f.person("Dale", "Flo", 'F');
    al = f.person("Dale", "Al", 'M').parents(ed, flo);
    bo = f.person("Dale", "Bo", 'M').parents(ed, flo);
    rob = f.person("Rees", "Rob", 'M');
    f.marriage(mum, dad, 1921);
    // The marriage of 1950 is made before the one of 1940, so the list must put Rob ahead of Ed by
    // year.
    f.marriage(flo, ed, 1950);
    f.marriage(flo, rob, 1940);
    // Sue thus has a marriage but no spouse to go to, which is a different case from having no
    // marriage: it brings no message, and the dialog stays open.
    f.event('M', sue);  // a marriage without a husband
  }
  int mum, dad, joe, sue, lyn, max, amy, ed, flo, al, bo, rob;
};

TEST_F(GoRelativeTest, EachLineGoesToTheOneRelativeListsSeveralOrSaysThereIsNone) {
  struct Case {
    const char* what;
    int person;
    Line line;
    int message;                     // shown instead of a choice; 0 none
    const ListIds* list;             // the list dialog opened; null none
    std::vector<std::string> lines;  // its lines
    int pick;                        // the list line chosen
    int goesTo;                      // GoToRefno after O&K; -1 the dialog stays
  } cases[] = {
      {"one parent: straight to her", lyn, kParent, 0, nullptr, {}, 0, mum},
      {"two parents: parent 1 first",
       joe,
       kParent,
       0,
       &kParents,
       {"Hill, Ann  (1900 - 1970)", "Hill, Tom  (born 1898)"},
       1,
       dad},
      {"no birth", mum, kParent, MSG_NO_PARENTS, nullptr, {}, 0, -1},
      {"one child", lyn, kChild, 0, nullptr, {}, 0, max},
      {"children earliest born first",
       mum,
       kChild,
       0,
       &kChildren,
       {"Hill, Sue  (born 1922)", "Hill, Joe  (born 1925)", "Oak, Lyn", "Hill, Amy"},
       2,
       lyn},
      {"no children", joe, kChild, MSG_NO_CHILDREN, nullptr, {}, 0, -1},
      {"one brother", al, kSibling, 0, nullptr, {}, 0, bo},
      {"sisters of both parents' children",
       joe,
       kSibling,
       0,
       &kSiblings,
       {"Hill, Sue  (born 1922)", "Hill, Amy"},
       1,
       amy},
      {"one parent: no full siblings", lyn, kSibling, MSG_NO_SIBLINGS, nullptr, {}, 0, -1},
      {"one marriage", mum, kSpouse, 0, nullptr, {}, 0, dad},
      {"spouses earliest married first",
       flo,
       kSpouse,
       0,
       &kSpouses,
       {"Rees, Rob", "Dale, Ed"},
       0,
       rob},
      {"no marriage", joe, kSpouse, MSG_NO_MARRIAGES, nullptr, {}, 0, -1},
      {"a marriage without a husband: no word", sue, kSpouse, 0, nullptr, {}, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Messages pile up over the cases, so the count is taken first and a case that expects none
    // compares with it afterwards.
    const std::size_t shown = ui.messages().size();
    ui.expectDialog("GoRelDlgBox", [&](DialogDriver& d) {
      d.choose(GOREL_LIST, c.line);
      if (c.message != 0) ui.expectMessage(c.message);
      // Queued before OK is pressed, since that press opens the list; with a single relative no
      // list opens and no script is queued.
      if (c.list != nullptr)
        ui.expectDialog(c.list->name, [&](DialogDriver& list) {
          EXPECT_EQ(list.text(c.list->nameLine), d.text(GOREL_NAME));
          EXPECT_EQ(list.items(c.list->list), c.lines);
          list.choose(c.list->list, c.pick);
          list.press(c.list->ok);
        });
      d.press(GOREL_OK);
      // Ann's missing birth comes right after the case that chose Tom, so the -1 expected there
      // also shows that an earlier choice does not linger.
      EXPECT_EQ(nav.GoToRefno, c.goesTo);
      EXPECT_EQ(d.isOpen(), c.goesTo < 0) << "the dialog closes once someone is chosen";
      // A dialog with nobody chosen has to be cancelled, or the call that opened it would not be
      // finished.
      if (d.isOpen()) d.press(GOREL_CANCEL);
    });
    goRelativeDialog(session, main, c.person);
    if (c.message == 0) {
      EXPECT_EQ(ui.messages().size(), shown) << "no message";
    }
  }
}

// The go-to and create dialogs ask alike: the spouse line by the person's sex.
TEST_F(GoRelativeTest, TheLinesNameTheSpouseByThePersonsSex) {
  const int nobody = f.person("Dale", "Kim");
  // The spouse line depends on the sex on file: 'F' gives Husband, 'M' gives Wife, and Kim, who
  // has none, gets both words.
  for (const auto& [person, spouse] :
       {std::pair{mum, "Husband"}, std::pair{dad, "Wife"}, std::pair{nobody, "Husband or Wife"}}) {
    const std::vector<std::string> lines{"Parent", "Child", "Full Brother or Sister", spouse};
    ui.expectDialog("GoRelDlgBox", [&](DialogDriver& d) {
      EXPECT_EQ(d.text(GOREL_PROGRAM_TITLE), programTitle());
      EXPECT_EQ(d.items(GOREL_LIST), lines);
      d.press(GOREL_CANCEL);
    });
    goRelativeDialog(session, main, person);
    ui.expectDialog("CreateRelDlgBox", [&](DialogDriver& d) {
      EXPECT_EQ(d.text(CREATEREL_PROGRAM_TITLE), programTitle());
      EXPECT_EQ(d.items(CREATEREL_LIST), lines);
      d.press(CREATEREL_CANCEL);
    });
    createRelativeDialog(session, main, person);
  }
  ui.expectDialog("GoRelDlgBox", [&](DialogDriver& d) {
    EXPECT_EQ(d.text(GOREL_NAME), "Hill, Ann");
    d.press(GOREL_CANCEL);
  });
  goRelativeDialog(session, main, mum);
}

// Joe has two parents, so the parent line opens a list each time: first confirmed without a line,
// then cancelled, then double-clicked.
TEST_F(GoRelativeTest, NothingChosenLeavesTheDialogOpenAndDoubleClicksChoose) {
  ui.expectDialog("GoRelDlgBox", [&](DialogDriver& d) {
    ui.expectMessage(MSG_SELECT_ENTRY);
    d.press(GOREL_OK);
    EXPECT_TRUE(d.isOpen());
    ui.expectDialog("GoParentDlgBox", [&](DialogDriver& list) { list.press(GOPARENT_OK); });
    d.choose(GOREL_LIST, kParent);
    d.press(GOREL_OK);
    EXPECT_TRUE(d.isOpen()) << "O&K in the list without a line chooses nobody";
    EXPECT_EQ(nav.GoToRefno, -1);
    ui.expectDialog("GoParentDlgBox", [&](DialogDriver& list) {
      list.choose(GOPARENT_LIST, 0);
      // The list sets GoToRefno as soon as a line is chosen, before OK; that is why Cancel has to
      // put it back to -1.
      EXPECT_EQ(nav.GoToRefno, mum) << "a line chosen is the relative at once";
      list.press(GOPARENT_CANCEL);
    });
    d.press(GOREL_OK);
    EXPECT_TRUE(d.isOpen());
    EXPECT_EQ(nav.GoToRefno, -1) << "Cancel chooses nobody";
    ui.expectDialog("GoParentDlgBox", [&](DialogDriver& list) {
      list.doubleClickItem(GOPARENT_LIST, 1);
      EXPECT_FALSE(list.isOpen());
    });
    d.doubleClickItem(GOREL_LIST, kParent);
    EXPECT_FALSE(d.isOpen());
  });
  goRelativeDialog(session, main, joe);
  EXPECT_EQ(nav.GoToRefno, dad);
}

// Go to saves the person, and a relative chosen closes the person dialog so
// that the person list opens the relative's.
TEST_F(GoRelativeTest, GoToFromThePersonDialogSavesAndHandsTheRelativeOver) {
  ui.expectDialog("PersonDlgBox", [&](DialogDriver& d) {
    EXPECT_TRUE(d.isEnabled(PERSON_GOTO));
    d.type(PERSON_FORENAMES, "Joseph");
    ui.expectDialog("GoRelDlgBox", [&](DialogDriver& go) {
      // The new forename was typed but OK not pressed, so seeing it here shows that Go to stored
      // the person before opening this dialog.
      EXPECT_EQ(go.text(GOREL_NAME), "Hill, Joseph") << "saved before";
      ui.expectDialog("GoSibDlgBox",
                      [&](DialogDriver& list) { list.doubleClickItem(GOSIB_LIST, 0); });
      go.doubleClickItem(GOREL_LIST, kSibling);
      EXPECT_FALSE(go.isOpen());
    });
    d.press(PERSON_GOTO);
    // No button but Go to was pressed in the person dialog, so it is the chosen relative that
    // closes it.
    EXPECT_FALSE(d.isOpen()) << "the person list goes on to the relative";
  });
  openPerson(joe);
}

}  // namespace
}  // namespace tav::test
