// Linking two people on file: the link-to dialog with its "LinkSel" list,
// the new person made there, the link types, and the four kinds of link.
#include "editing/link_person.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

#include "editing/ui/relative_dialogs.h"
#include "editing_ui/relatives_fixture.h"
#include "resources/dialogue.h"
#include "resources/messages.h"
#include "resources/show_message.h"
#include "store/dates.h"
#include "store/families.h"
#include "store/person_text.h"

namespace tav::test {
namespace {

enum Line { kParent, kChild, kSibling, kSpouse };

class LinkPersonTest : public RelativesFixture {
 protected:
  // Links `to` to `from` as the `line` kind, `to` typed by refno; `answers`
  // answer the questions the link asks, in order.
  void link(int from, int to, Line line, std::vector<int> answers = {}, int message = 0) {
    expectLink(to, line, std::move(answers), message);
    linkPerson(session, main, from);
  }
  // The scripts of the two dialogs of such a link.
  void expectLink(int to, Line line, std::vector<int> answers = {}, int message = 0) {
    ui.expectDialog("LinkToDlgBox", [=, this](DialogDriver& d) {
      d.type(LINKTO_REFNO, std::to_string(to));
      ui.answer(kIdYes);
      d.press(LINKTO_SELECT);
      EXPECT_FALSE(d.isOpen());
    });
    ui.expectDialog("LinkTypeDlgBox", [=, this](DialogDriver& d) {
      for (int a : answers) ui.answer(a);
      if (message != 0) ui.expectMessage(message);
      d.choose(LINKTYPE_LIST, line);
      d.press(LINKTYPE_OK);
      EXPECT_FALSE(d.isOpen());
    });
  }
  // The link itself, for people the link-to dialog would not offer.
  bool linkDirectly(int from, int to, Line line) {
    static constexpr LinkKind kinds[] = {kLinkParent, kLinkChild, kLinkSibling, kLinkSpouse};
    return performLink(f.db, ui.host(), main, from, to, kinds[line]);
  }
  // The questions asked, from the `from`-th message on.
  std::vector<std::string> textsFrom(std::size_t from) const {
    std::vector<std::string> texts;
    for (std::size_t i = from; i < ui.messages().size(); ++i)
      texts.push_back(ui.messages()[i].text);
    return texts;
  }
  static Point row(int r) { return {20, r * kLine + kLine / 2}; }
  static constexpr int kLine = 16;  // the recording DC's line height
};

TEST_F(LinkPersonTest, ParentChildAndSpouseLinksFillTheEventsTheyNeed) {
  const int len = f.person("Cole", "Len", 'M');
  const int eve = f.person("Cole", "Eve", 'F');
  f.marriage(len, eve, 1950);
  const int pat = f.person("Cole", "Pat", 'F');
  const int kim = f.person("Ash", "Kim", 'M').parents(eve, -1);
  const int joy = f.person("Ash", "Joy", 'F');
  f.event('B', joy);  // a birth naming no parent
  const int ivy = f.person("Ash", "Ivy", 'F');
  const int una = f.person("Fry", "Una", 'F');
  const int lonely = f.event('M', una);  // a marriage without a husband
  const int ray = f.person("Fry", "Ray", 'M');
  const int sam = f.person("Gale", "Sam", 'M');
  struct Case {
    const char* what;
    int from, to;
    Line line;
    std::vector<int> answers;
    std::vector<std::string> asked;
    int person;                  // whose links are looked at
    std::array<int, 2> parents;  // theirs afterwards
    std::vector<int> spouses;    // theirs afterwards
  } cases[] = {
      {"a child of a man married once: his wife is asked about",
       len,
       pat,
       kChild,
       {kIdYes},
       {"Link to Cole, Pat", "Is Cole, Eve the other parent?"},
       pat,
       {len, eve},
       {}},
      {"a parent beside the one recorded: no question",
       kim,
       len,
       kParent,
       {},
       {"Link to Cole, Len"},
       kim,
       {eve, len},
       {}},
      {"a parent of a birth naming none: the parent's spouse is asked about",
       joy,
       len,
       kParent,
       {kIdNo},
       {"Link to Cole, Len", "Is Cole, Eve the other parent?"},
       joy,
       {len, -1},
       {}},
      {"a parent of a person without a birth: made, with them in slot 1",
       ivy,
       eve,
       kParent,
       {},
       {"Link to Cole, Eve"},
       ivy,
       {eve, -1},
       {}},
      {"a husband for the marriage that has none",
       una,
       ray,
       kSpouse,
       {},
       {"Link to Fry, Ray"},
       una,
       {-2, -2},
       {ray}},
      {"no marriage to fill: a new one",
       sam,
       ivy,
       kSpouse,
       {},
       {"Link to Ash, Ivy"},
       sam,
       {-2, -2},
       {ivy}},
      {"a sister with one other parent: both end with both",
       ivy,
       joy,
       kSibling,
       {},
       {"Link to Ash, Joy"},
       joy,
       {len, eve},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::size_t shown = ui.messages().size();
    // Left in NotesText by whatever ran before: no link may store it.
    std::snprintf(f.db.NotesText.data(), f.db.NotesText.size(), "someone else's notes");
    link(c.from, c.to, c.line, c.answers);
    EXPECT_EQ(textsFrom(shown), c.asked);
    EXPECT_EQ(parentsOf(c.person), c.parents);
    EXPECT_EQ(spousesOf(c.person), c.spouses);
  }
  // The link-to dialog greys a spouse, but the link itself knows them too.
  const std::size_t shown = ui.messages().size();
  EXPECT_TRUE(linkDirectly(ray, una, kSpouse));
  EXPECT_EQ(ui.messages().size(), shown) << "married already: nothing is said";
  EXPECT_EQ(spousesOf(una), std::vector{ray}) << "nor changed";
  for (int e = 1; e <= f.db.maxEvents; ++e) {
    if (f.db.eventFree(e) || f.db.readEvent(e) == 0) continue;
    EXPECT_LE(f.db.EventBuffer.notes, 0) << "event " << e << " took notes";
  }
  ASSERT_NE(f.db.readEvent(lonely), 0);
  EXPECT_EQ(f.db.EventBuffer.persons[1], ray) << "the marriage without a husband was filled";
  const auto written = events();
  f.reopen();
  EXPECT_EQ(events(), written) << "on the disk";
}

TEST_F(LinkPersonTest, SpousesOfOneSexAreRefused) {
  const int ann = f.person("Hill", "Ann", 'F');
  const int bea = f.person("Oak", "Bea", 'F');
  link(ann, bea, kSpouse, {}, MSG_SPOUSE_SAME_SEX);
  EXPECT_TRUE(spousesOf(ann).empty());
}

// Brothers and sisters share the parents of their births: one table of the
// parent sets each side starts with.
TEST_F(LinkPersonTest, BrotherOrSisterLinksShareTheParentsTheyCan) {
  const int x = f.person("Par", "X", 'M');
  const int y = f.person("Par", "Y", 'F');
  const int z = f.person("Par", "Z", 'M');
  constexpr int kNoBirth = -3;  // the side has no birth event at all
  struct Case {
    std::array<int, 2> a, b;  // from's and to's parents; {kNoBirth} no birth
    int message;              // 0 none
    std::array<int, 2> aAfter, bAfter;
  } cases[] = {
      {{x, y}, {-1, -1}, 0, {x, y}, {x, y}},
      {{x, y}, {x, -1}, 0, {x, y}, {x, y}},
      {{x, y}, {y, -1}, 0, {x, y}, {y, x}},
      {{x, y}, {-1, y}, 0, {x, y}, {x, y}},
      {{x, y}, {z, -1}, MSG_CANNOT_BE_SIBLINGS, {x, y}, {z, -1}},
      {{x, y}, {y, x}, MSG_ALREADY_SIBLINGS, {x, y}, {y, x}},
      {{x, y}, {x, z}, MSG_CANNOT_BE_SIBLINGS, {x, y}, {x, z}},
      {{kNoBirth, 0}, {x, y}, 0, {x, y}, {x, y}},
      {{x, -1}, {x, y}, 0, {x, y}, {x, y}},
      {{-1, -1}, {x, -1}, 0, {x, -1}, {x, -1}},
      {{x, -1}, {kNoBirth, 0}, 0, {x, -1}, {x, -1}},
      {{x, -1}, {x, -1}, MSG_ALREADY_SIBLINGS, {x, -1}, {x, -1}},
      {{x, -1}, {y, -1}, 0, {x, y}, {y, x}},
      {{kNoBirth, 0}, {kNoBirth, 0}, MSG_NEITHER_HAS_PARENTS, {-1, -1}, {-1, -1}},
      // Copied from a birth with a hole, the parent still goes first: a hole
      // before a parent is what the integrity check calls a corrupt list.
      {{kNoBirth, 0}, {-1, y}, 0, {y, -1}, {-1, y}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "A " << c.a[0] << "," << c.a[1] << " B " << c.b[0] << "," << c.b[1]);
    const int a = f.person("Sib", "A");
    const int b = f.person("Sib", "B");
    if (c.a[0] != kNoBirth) f.event('B', a, c.a[0], c.a[1]);
    if (c.b[0] != kNoBirth) f.event('B', b, c.b[0], c.b[1]);
    const std::size_t shown = ui.messages().size();
    linkDirectly(a, b, kSibling);
    std::vector<int> said;
    for (std::size_t i = shown; i < ui.messages().size(); ++i)
      if (ui.messages()[i].id != 0) said.push_back(ui.messages()[i].id);
    EXPECT_EQ(said, c.message != 0 ? std::vector{c.message} : std::vector<int>{});
    EXPECT_EQ(parentsOf(a), c.aAfter) << "births made before a refusal stay";
    EXPECT_EQ(parentsOf(b), c.bAfter);
    f.db.erasePerson(a);
    f.db.erasePerson(b);
  }
}

// The list greys free slots, the from-person and the family already
// linked; a grey row or refno cannot be chosen.
TEST_F(LinkPersonTest, TheLinkToDialogRefusesWhoIsLinkedAlready) {
  const int mum = f.person("Hill", "Ann", 'F');                   // 1
  const int tom = f.person("Hill", "Tom", 'M').parents(mum, -1);  // 2, the from-person
  const int wife = f.person("Oak", "Eve", 'F');                   // 3
  f.marriage(tom, wife, 1950);
  const int kid = f.person("Hill", "Kit", 'M').parents(tom, -1);  // 4
  const int other = f.person("Dale", "Bo", 'M');                  // 5
  ui.expectDialog("LinkToDlgBox", [&](DialogDriver& d) {
    EXPECT_EQ(d.text(LINKTO_FROM_NAME), "Hill, Tom");
    const Color text = systemColor(SystemColor::kWindowText);
    const Color grey = systemColor(SystemColor::kGrayText);
    const RecordingDC dc = d.paint(LINKTO_LIST);
    ASSERT_GE(dc.texts.size(), 6u);
    EXPECT_EQ(dc.texts[0].text, "0001    Hill, Ann");
    for (int r : {mum, tom, wife, kid, 6}) EXPECT_EQ(dc.texts[r - 1].color, grey) << r;
    EXPECT_EQ(dc.texts[other - 1].color, text);
    for (int r : {tom, wife, kid}) {
      d.type(LINKTO_REFNO, std::to_string(r));
      d.press(LINKTO_SELECT);
      EXPECT_EQ(ui.lastMessage().text, formatText("Person %04d can not be selected", r));
    }
    d.type(LINKTO_REFNO, "99999999999");
    ui.expectMessage(MSG_BAD_REFNO);
    d.press(LINKTO_SELECT);
    d.type(LINKTO_REFNO, "");
    ui.expectMessage(MSG_SELECT_FROM_LIST);
    d.press(LINKTO_SELECT);
    d.click(LINKTO_LIST, row(mum));
    ui.expectMessage(MSG_SELECT_FROM_LIST);
    d.press(LINKTO_SELECT);
    d.type(LINKTO_REFNO, "0005");
    ui.answer(kIdNo);
    d.press(LINKTO_SELECT);
    EXPECT_EQ(ui.lastMessage().text, "Link to Dale, Bo");
    EXPECT_EQ(ui.lastMessage().caption, programTitle());
    EXPECT_TRUE(d.isOpen()) << "No stays";
    d.type(LINKTO_REFNO, "");
    d.click(LINKTO_LIST, row(other));
    d.press(LINKTO_SELECT);
    EXPECT_FALSE(d.isOpen()) << "the row clicked is taken";
  });
  EXPECT_EQ(linkToDialog(session, main, tom), other);
  ui.expectDialog("LinkToDlgBox", [&](DialogDriver& d) {
    d.click(LINKTO_LIST, row(other), true);
    EXPECT_FALSE(d.isOpen()) << "a double-click chooses";
  });
  EXPECT_EQ(linkToDialog(session, main, tom), other);
  ui.expectDialog("LinkToDlgBox", [&](DialogDriver& d) {
    d.click(LINKTO_LIST, row(other));
    d.press(LINKTO_CANCEL);
  });
  EXPECT_EQ(linkToDialog(session, main, tom), -1);
}

// Crea&te makes the person to link to; without one the dialog stays.
TEST_F(LinkPersonTest, ANewPersonMadeInTheLinkToDialogIsLinkedTo) {
  const int tom = f.person("Hill", "Tom", 'M');
  ASSERT_NE(f.db.readPerson(tom), 0);
  ui.expectDialog("LinkToDlgBox", [&](DialogDriver& d) {
    ui.expectDialog("NewLinkDlgBox", [&](DialogDriver& n) { n.press(NEWLINK_CANCEL); });
    d.press(LINKTO_CREATE);
    EXPECT_TRUE(d.isOpen());
    ui.expectDialog("NewLinkDlgBox", [&](DialogDriver& n) {
      EXPECT_EQ(n.text(NEWLINK_REFNO), "0002");
      EXPECT_FALSE(n.isChecked(NEWLINK_MALE) || n.isChecked(NEWLINK_FEMALE));
      n.type(NEWLINK_SURNAME, " Oak ");
      n.type(NEWLINK_BORN, "1900");
      n.press(NEWLINK_FEMALE);
      n.press(NEWLINK_OK);
    });
    d.press(LINKTO_CREATE);
    EXPECT_FALSE(d.isOpen());
  });
  EXPECT_EQ(linkToDialog(session, main, tom), 2);
  EXPECT_EQ(f.db.PersonBuffer.refno, tom) << "the caller's person stays in PersonBuffer";
  const PersonRecord made = stored(2);
  EXPECT_EQ(fieldText(made.surname), "Oak");
  EXPECT_EQ(made.sex, 'F');
  EXPECT_EQ(made.birthYear, 1900);
  EXPECT_GT(birthEventOf(f.db, 2), 0);
}

TEST_F(LinkPersonTest, TheLinkTypesFollowTheSexesAndRefuseAThirdParent) {
  const int tom = f.person("Hill", "Tom", 'M');
  const int ann = f.person("Oak", "Ann", 'F');
  const int kim = f.person("Dale", "Kim");
  const int both = f.person("Hill", "Bo", 'M').parents(tom, ann);
  const struct {
    int from, to;
    std::vector<std::string> lines;
  } sexes[] = {
      {tom, ann, {"Parent", "Child", "Sister", "Wife"}},
      {ann, tom, {"Parent", "Child", "Brother", "Husband"}},
      {kim, kim, {"Parent", "Child", "Full brother or sister", "Husband or Wife"}},
  };
  for (const auto& c : sexes) {
    ui.expectDialog("LinkTypeDlgBox", [&](DialogDriver& d) {
      EXPECT_EQ(d.items(LINKTYPE_LIST), c.lines);
      d.press(LINKTYPE_CANCEL);
    });
    EXPECT_EQ(linkTypeDialog(session, main, c.from, c.to), kLinkCancelled);
  }
  ui.expectDialog("LinkTypeDlgBox", [&](DialogDriver& d) {
    EXPECT_EQ(d.text(LINKTYPE_OF_FROM), "of Hill, Bo");
    EXPECT_EQ(d.text(LINKTYPE_TO_NAME), "Dale, Kim");
    ui.expectMessage(MSG_SELECT_ENTRY);
    d.press(LINKTYPE_OK);
    ui.expectMessage(MSG_HAS_TWO_PARENTS);
    d.doubleClickItem(LINKTYPE_LIST, kParent);
    EXPECT_TRUE(d.isOpen());
    d.doubleClickItem(LINKTYPE_LIST, kChild);
  });
  EXPECT_EQ(linkTypeDialog(session, main, both, kim), kLinkChild);
  ui.expectDialog("LinkTypeDlgBox", [&](DialogDriver& d) {
    ui.expectMessage(MSG_HAS_TWO_PARENTS);
    d.doubleClickItem(LINKTYPE_LIST, kChild);
    d.choose(LINKTYPE_LIST, kSpouse);
    d.press(LINKTYPE_OK);
  });
  EXPECT_EQ(linkTypeDialog(session, main, kim, both), kLinkSpouse);
}

// Either side of a link whose row is full: 38 before anything is written,
// no birth or marriage made for a link that cannot be.
TEST_F(LinkPersonTest, AFullRowOfTwentyOnEitherSideWritesNothing) {
  const int full = f.person("Hill", "Ann", 'F');
  fillRow(full);
  const int bob = f.person("Dale", "Bob", 'M');
  f.db.flushHeader();  // as the last command left it
  const int writes = f.files.calls(FaultyFileSystem::Op::kWrite);
  for (const auto& [from, to, line] :
       {std::tuple{bob, full, kParent}, std::tuple{full, bob, kChild},
        std::tuple{bob, full, kSpouse}, std::tuple{full, bob, kSpouse}}) {
    SCOPED_TRACE(testing::Message() << from << " " << to << " " << line);
    link(from, to, line, {}, MSG_TOO_MANY_PERSON_EVENTS);
  }
  EXPECT_EQ(birthEventOf(f.db, bob), -1);
  EXPECT_TRUE(spousesOf(bob).empty());
  EXPECT_EQ(f.files.calls(FaultyFileSystem::Op::kWrite), writes) << "nothing written";
}

// Link to from the person dialog: it stays open on the stored person, whose
// lines show what the link made.
TEST_F(LinkPersonTest, LinkToFromThePersonDialogShowsTheLinkMade) {
  const int ann = f.person("Hill", "Ann", 'F');
  const int bob = f.person("Dale", "Bob", 'M');
  f.marriage(bob, -1, 1940);
  ui.expectDialog("PersonDlgBox", [&](DialogDriver& d) {
    EXPECT_EQ(d.text(PERSON_MARRIED).substr(0, 14), "(not recorded)");
    expectLink(bob, kSpouse);
    d.press(PERSON_LINK);
    EXPECT_TRUE(d.isOpen());
    EXPECT_EQ(d.text(PERSON_MARRIED), padWithDashes(formatDate(f.db.dateStyle(), 0, 0, 1940), 64))
        << "Bob's marriage without a wife was filled";
    d.press(PERSON_OK);
  });
  openPerson(ann);
}

}  // namespace
}  // namespace tav::test
