// The ancestor chart's engine on the recording DC: who is in the chart and
// where, the box texts, the brackets between the boxes, hits and scrolling.
#include "charts/ancestor_chart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "resources/messages.h"
#include "support/family.h"
#include "support/recording_dc.h"

namespace tav::test {
namespace {

// The recording DC's font of height 16: characters 8 wide, lines 16 high.
constexpr int kCw = 8;
constexpr int kLh = 16;

// The height scales the character width along with the line height, so height 8 gives characters 4
// wide. Tests that compare fonts or need huge positions pass a height of their own.
RecordingDC chartDC(int height = kLh) {
  RecordingDC dc;
  FontDescription font;
  font.height = height;
  dc.selectFont(font);
  return dc;
}

// Takes a list through the three steps that painting relies on: build, sort, index. `result`
// receives what the build returned, either the number of people or one of its refusal codes, so
// tests of refusals use the same path.
AncestorList built(Family& f, int refno, int generations, int* result = nullptr) {
  RecordingDC dc = chartDC();
  AncestorList list;
  const int count = buildAncestorList(f.db, dc, refno, generations, list);
  if (result != nullptr) *result = count;
  // A person without recorded parents gives a count of 1. Such a list is neither sorted nor
  // indexed, so its generation spans must not be read.
  if (count > 1) {
    // The index describes each generation as a first entry and a count, which works only once the
    // entries of a generation stand together; sorting therefore comes first.
    sortAncestorList(list);
    buildGenerationIndex(list);
  }
  return list;
}

// A complete pedigree `depth` generations deep above the person returned:
// every father and mother recorded, each generation born 25 years earlier.
int pedigree(Family& f, int depth, int year = 2000) {
  // The tree grows one row at a time: `row` holds the people whose parents are still to be made,
  // and each gets a father and then a mother. Depth 3 gives 1 + 2 + 4 = 7 people, born in 2000,
  // 1975 and 1950. Depth 1 is the child alone.
  const int child = f.person("Child", "Kim", 'F').born(year);
  std::vector<int> row{child};
  for (int g = 1; g < depth; ++g) {
    std::vector<int> parents;
    for (int c : row) {
      const int father = f.person("Father" + std::to_string(g), "Al", 'M').born(year - 25 * g);
      const int mother = f.person("Mother" + std::to_string(g), "Bo", 'F').born(year - 25 * g);
      f.db.readPerson(c);
      PersonRef(f, c).parents(father, mother);
      parents.push_back(father);
      parents.push_back(mother);
    }
    row = parents;
  }
  return child;
}

// Surname and forename share a line only while they are short together: "Case" and "Anna" make 8
// characters and do, "Abcdef" and "Ghijkl" make 12 and do not. The years, when there are any, take
// a line of their own, worded by which of the two is known; a year of 0 means unknown.
TEST(AncestorBoxText, NamesAndYearsAreLaidOutOnOneToThreeLines) {
  struct Case {
    const char* surname;
    const char* forenames;
    int born, died;
    std::vector<std::string> lines;
  } cases[] = {
      {"Case", "Anna", 1900, 1960, {"Case, Anna", "(1900 - 1960)"}},
      // Forenames far longer than the surname keep only the first of them.
      {"Smith", "Elizabeth Mary Joanna", 1900, 0, {"Smith,", "Elizabeth", "(born 1900)"}},
      {"Smith", "Elizabeth,Mary Joanna", 0, 1950, {"Smith,", "Elizabeth", "(died 1950)"}},
      {"Brown", "Johnathan", 0, 0, {"Brown,", "Johnathan"}},
      {"Featherstonehaugh", "", 1800, 0, {"Featherstonehaugh", "(born 1800)"}},
      {"Featherstonehaugh", "", 0, 0, {"Featherstonehaugh"}},
      {"Lee", "Jo", 0, 0, {"Lee, Jo"}},
      // Twelve characters together no longer fit one line.
      {"Abcdef", "Ghijkl", 1901, 1902, {"Abcdef,", "Ghijkl", "(1901 - 1902)"}},
  };
  RecordingDC dc = chartDC();
  for (const Case& c : cases) {
    AncestorEntry e;
    e.surname = c.surname;
    e.chartForenames = c.forenames;
    e.birthYear = c.born;
    e.deathYear = c.died;
    const BoxText box = ancestorBoxText(e, dc);
    // The count has to be asserted, not just expected, because the loop below indexes the box's
    // lines by the expected ones.
    ASSERT_EQ(box.lineCount(), static_cast<int>(c.lines.size())) << c.surname << c.forenames;
    std::size_t widest = 0;
    for (std::size_t j = 0; j < c.lines.size(); ++j) {
      EXPECT_EQ(box.lines[j], c.lines[j]) << c.surname;
      widest = std::max(widest, c.lines[j].size());
    }
    // Making the text also stores the width of its widest line in the entry. For "Case, Anna" over
    // "(1900 - 1960)" that is the 13 characters of the years, 13 * 8 = 104.
    EXPECT_EQ(e.textWidth, static_cast<int>(widest) * kCw) << c.surname;
  }
}

// At most 31 characters are kept. The 31st falls inside "Amalia" in the long name, so the text
// goes back to the end of "Walburga", 27 characters in. With no separator to go back to, as in the
// row of 40 letters, the cut is made at 31 exactly.
TEST(AncestorBoxText, LongForenamesAreCutBackToASeparator) {
  const struct {
    std::string forenames, shown;
  } cases[] = {
      {"Mary Ann", "Mary Ann"},
      {std::string(31, 'a'), std::string(31, 'a')},
      {std::string(40, 'a'), std::string(31, 'a')},
      {"Anna Maria Theresa Walburga Amalia Christina", "Anna Maria Theresa Walburga"},
      {"Anna-Maria-Theresa-Walburga,Amalia", "Anna-Maria-Theresa-Walburga"},
  };
  for (const auto& c : cases) EXPECT_EQ(chartForenames(c.forenames), c.shown) << c.forenames;
}

// The second font is the smaller one on purpose: a maximum carried over from the first measuring
// would be twice too large and would show in the result.
TEST(AncestorBoxText, MeasuringInAnotherFontStartsTheWidthsAfresh) {
  Family f;
  const int kim = pedigree(f, 3);
  AncestorList list = built(f, kim, 4);
  const int screenWidest = list.maxText;
  RecordingDC small = chartDC(8);
  const int printWidest = measureAncestorList(list, small);
  EXPECT_EQ(printWidest * 2, screenWidest) << "half the font, half the width";
  for (const AncestorEntry& e : list.entries) EXPECT_LE(e.textWidth, printWidest);
}

TEST(AncestorList, ShowsTheGenerationsOfTheSettingAndNoMore) {
  Family f(300, 400);
  // The pedigree is one generation deeper than the largest chart, so the limit seen at a stored 9
  // comes from the setting and not from a lack of ancestors.
  const int kim = pedigree(f, 8);
  // Stored values 2 to 7 are used as they are, 0 and 1 fall back to 4 generations, and a larger
  // value is brought down to 7.
  const struct {
    int stored, generations;
  } cases[] = {{0, 4}, {1, 4}, {2, 2}, {3, 3}, {4, 4}, {7, 7}, {9, 7}};
  for (const auto& c : cases) {
    const int g = ancestorGenerations(c.stored);
    EXPECT_EQ(g, c.generations) << c.stored;
    int count = 0;
    const AncestorList list = built(f, kim, g, &count);
    EXPECT_EQ(count, (1 << g) - 1) << c.stored;
    EXPECT_EQ(list.deepest, g - 1) << c.stored;
    ASSERT_EQ(list.generations.size(), static_cast<std::size_t>(g)) << c.stored;
    for (int k = 0; k < g; ++k) {
      const GenerationSpan span = list.generations[static_cast<std::size_t>(k)];
      // In a full pedigree generation k starts after the 2^k - 1 people before it: generation 3
      // begins at entry 7 and holds 8 people.
      EXPECT_EQ(span.first, (1 << k) - 1);
      EXPECT_EQ(span.count, 1 << k);
      for (int p = 0; p < span.count; ++p) {
        const AncestorEntry& e = list.entries[static_cast<std::size_t>(span.first + p)];
        EXPECT_EQ(e.generation, k);
        EXPECT_EQ(e.position, p);
        // Within a pair the father has the even position and the mother the odd one. Generation 0
        // is Kim herself, so it is tested apart.
        EXPECT_EQ(e.sex, k == 0 ? 'F' : p % 2 == 0 ? 'M' : 'F');
      }
    }
  }
}

TEST(AncestorList, IsSizedByTheDeepestGenerationFoundAndKeepsEmptySlots) {
  Family f;
  const int kim = f.person("Child", "Kim", 'F').born(2000);
  const int mother = f.person("Mum", "Ann", 'F').born(1970).died(2020);
  const int granny = f.person("Gran", "Eve", 'F').born(1940);
  // The mother is given as the first parent here, yet she still belongs in position 1: the
  // recorded sex decides the place, not the order of the two references. -1 stands for no parent.
  PersonRef(f, kim).parents(mother, -1);
  PersonRef(f, mother).parents(-1, granny);
  int count = 0;
  const AncestorList list = built(f, kim, 7, &count);
  ASSERT_EQ(count, 3);
  EXPECT_EQ(list.deepest, 2);
  EXPECT_EQ(list.entries[1].refno, mother);
  EXPECT_EQ(list.entries[1].position, 1) << "a mother takes the lower slot";
  // The parents of position p stand at 2p and 2p + 1, so the mother of the person at 1 is at 2 * 1
  // + 1 = 3. Missing people get no entry, which is why entry 2 can have position 3.
  EXPECT_EQ(list.entries[2].position, 3);
  EXPECT_EQ(list.entries[1].birthYear, 1970);
  EXPECT_EQ(list.entries[1].deathYear, 2020);
}

// One person alone is returned as a count of 1, while an unknown sex has its own code, since that
// person could not be given a father's or a mother's place. Only ancestors within the requested
// generations are looked at: the unknown one is in the fourth, so 3 generations still succeed.
TEST(AncestorList, RefusesNobodyAndAnAncestorOfUnknownSexAnyDepthBack) {
  Family f(100, 200);
  const int alone = f.person("Alone", "Al", 'M').born(1950);
  const int orphan = f.person("Orphan", "Ola", 'F');
  const int kim = pedigree(f, 4);
  // A great-grandparent whose sex was never recorded.
  const int unknown = f.person("Nobody", "Knows");
  const int granny = f.person("Gran", "Di", 'F');
  const int mother = f.person("Mum", "Jo", 'F');
  const int child = f.person("Child", "Pat", 'M');
  PersonRef(f, child).parents(kim, mother);
  PersonRef(f, mother).parents(-1, granny);
  PersonRef(f, granny).parents(unknown, -1);
  const struct {
    int refno, generations, result;
  } cases[] = {
      {alone, 4, 1},
      {orphan, 4, 1},
      {child, 3, 1 + 2 + 3},            // the unknown stands beyond the limit
      {child, 4, kAncestorSexUnknown},  // and here within it
      {child, 7, kAncestorSexUnknown},
  };
  for (const auto& c : cases) {
    int count = 0;
    built(f, c.refno, c.generations, &count);
    EXPECT_EQ(count, c.result) << c.refno << " " << c.generations;
  }
  // Neither refusal puts up a message from within the build, unlike a failed read, which does.
  EXPECT_TRUE(f.host.messages.empty()) << "the caller says why";
}

// Ann is recorded first and gets the mother's place, 1; Bea takes the father's place, 0, although
// she is a woman. Their own parents follow from those places: Ann's mother goes to 2 * 1 + 1 = 3
// and Bea's father to 2 * 0 = 0.
TEST(AncestorList, TwoParentsOfOneSexEachHaveTheirOwnBoxAndAncestors) {
  Family f;
  const int kim = f.person("Child", "Kim", 'F');
  const int ann = f.person("Mum", "Ann", 'F');
  const int bea = f.person("Mum", "Bea", 'F');
  const int annsMother = f.person("Gran", "Cat", 'F');
  const int beasFather = f.person("Gramps", "Dan", 'M');
  PersonRef(f, kim).parents(ann, bea);
  PersonRef(f, ann).parents(-1, annsMother);
  PersonRef(f, bea).parents(beasFather, -1);
  AncestorList list = built(f, kim, 4);
  std::map<int, std::pair<int, int>> place;  // refno: generation, position
  for (const AncestorEntry& e : list.entries) place[e.refno] = {e.generation, e.position};
  EXPECT_EQ(place[ann], std::make_pair(1, 1));
  EXPECT_EQ(place[bea], std::make_pair(1, 0)) << "the free place of the pair";
  EXPECT_EQ(place[annsMother], std::make_pair(2, 3));
  EXPECT_EQ(place[beasFather], std::make_pair(2, 0));
  RecordingDC dc = chartDC();
  const AncestorGeometry g = ancestorGeometry(dc, list.maxText, list.deepest);
  // A click in the middle of each box must find that box's own person, which would fail if two
  // people had been given the same place.
  const std::vector<BoxHit> hits = paintAncestorChart(dc, list, g, {});
  for (const BoxHit& h : hits)
    EXPECT_EQ(ancestorHit(hits, {(h.left + h.right) / 2, (h.top + h.bottom) / 2}), h.refno);
}

TEST(AncestorList, FindsTheBirthBehindAFullRowOfEvents) {
  Family f(60, 100);
  const int kim = f.person("Child", "Kim", 'F');
  for (int i = 0; i < kEventsPerPerson - 1; ++i)
    f.marriage(kim, f.person("Spouse", std::to_string(i), 'M'), 1990 + i);
  // The parents are linked only after the marriages, so the build has to look past
  // kEventsPerPerson - 1 other events to find them. Had it stopped early, the count would be 1 and
  // not 3.
  PersonRef(f, kim).parents(f.person("Dad", "Al", 'M'), f.person("Mum", "Bo", 'F'));
  int count = 0;
  built(f, kim, 4, &count);
  EXPECT_EQ(count, 3);
}

// Each round makes a later read fail, the first, then the second and so on, until the build
// finishes before the fault is reached. That round has no message and counts all 7 people, which
// ends the loop, and n - 1 is then the number of reads a whole build takes.
TEST(AncestorList, AFailedReadAnywhereEndsTheBuildAsACorruptFile) {
  Family f;
  const int kim = pedigree(f, 3);
  int reads = 0;
  for (int n = 1;; ++n) {
    // Messages left from the round before would hide that a build went through, and the loop would
    // not end.
    f.host.clear();
    f.files.failOn(FaultyFileSystem::Op::kRead, n);
    int count = 0;
    built(f, kim, 4, &count);
    if (f.host.messages.empty()) {
      EXPECT_EQ(count, 7) << "the fault came after the last read";
      reads = n - 1;
      break;
    }
    EXPECT_EQ(count, kAncestorReadFailed) << "read " << n;
    EXPECT_EQ(f.host.messageIds().back(), MSG_FILE_CORRUPT) << "read " << n;
    // The next round starts from a freshly opened file, so the failure just provoked cannot affect
    // it.
    f.reopen();
  }
  EXPECT_GE(reads, 7) << "every person is read";
}

// The three-generation pedigree at natural size, unscrolled: where its boxes
// stand and how the brackets join them.
class AncestorLayout : public ::testing::Test {
 protected:
  AncestorLayout() {
    kim = pedigree(f, 3);
    list = built(f, kim, 4);
    // Measuring uses a DC of its own; `dc` is kept for what paint() draws.
    RecordingDC measure = chartDC();
    g = ancestorGeometry(measure, list.maxText, list.deepest);
  }
  // Earlier drawing is cleared first, so `dc` holds the latest painting only. Tests that look at
  // its lines, texts or rectangles must do so before painting again.
  std::vector<BoxHit> paint(const AncestorPaint& view = {}) {
    dc.clear();
    return paintAncestorChart(dc, list, g, view);
  }
  Family f;
  int kim = 0;
  AncestorList list;
  AncestorGeometry g;
  RecordingDC dc = chartDC();
};

TEST_F(AncestorLayout, BoxesStandInSlotsHalvingWithEachGeneration) {
  EXPECT_EQ(g.cw, kCw);
  EXPECT_EQ(g.lh, kLh);
  // The widest texts, such as "(born 2000)", have 11 characters, so maxText is 88 and W is 88 * 6
  // / 5 = 105 in whole units.
  EXPECT_EQ(g.W, list.maxText * 6 / 5);
  const std::vector<BoxHit> hits = paint();
  ASSERT_EQ(hits.size(), 7u);
  // Base lines: 3.5 lh + 2 lh, then each slot's middle.
  const int base[] = {208, 128, 288, 88, 168, 248, 328};
  const int generation[] = {0, 1, 1, 2, 2, 2, 2};
  for (std::size_t i = 0; i < hits.size(); ++i) {
    const BoxHit& h = hits[i];
    EXPECT_EQ(h.refno, list.entries[i].refno);
    // Slots of the last generation are 80 apart, starting from a base line of 88. Generation 1 has
    // slots of 160 and is centred on its pairs: (88 + 168) / 2 = 128. Generation 0 follows in the
    // same way: (128 + 288) / 2 = 208.
    EXPECT_EQ(h.bottom, base[i]) << i;
    EXPECT_EQ(h.top, base[i] - 5 * kLh / 2) << "two lines: name and years";
    EXPECT_EQ(h.left, 4 * kCw + generation[i] * g.W) << i;
    EXPECT_EQ(h.right, h.left + g.W);
  }
  // The names stand at the top of their boxes, a line apart.
  const auto name = dc.findText("Child, Kim");
  ASSERT_TRUE(name);
  EXPECT_EQ(name->x, hits[0].left);
  EXPECT_EQ(name->y, hits[0].top);
  EXPECT_EQ(dc.findText("(born 2000)")->y, hits[0].top + kLh);
}

// Seven boxes give seven horizontal lines, and the three people with parents give three vertical
// ones. The underline may begin or end up to one character width inside its box.
TEST_F(AncestorLayout, EveryBoxIsUnderlinedAndEachBracketMeetsBothParentsLines) {
  const std::vector<BoxHit> hits = paint();
  std::vector<DrawnLine> across, down;
  for (const DrawnLine& l : dc.lines) (l.from.y == l.to.y ? across : down).push_back(l);
  ASSERT_EQ(across.size(), 7u);
  ASSERT_EQ(down.size(), 3u);
  for (std::size_t i = 0; i < hits.size(); ++i) {
    const bool underlined = std::any_of(across.begin(), across.end(), [&](const DrawnLine& l) {
      return l.from.y == hits[i].bottom && l.from.x <= hits[i].left + kCw &&
             l.to.x >= hits[i].right - kCw;
    });
    EXPECT_TRUE(underlined) << i;
  }
  const auto startsALine = [&](Point p) {
    return std::any_of(across.begin(), across.end(),
                       [&](const DrawnLine& l) { return l.from == p; });
  };
  const auto endsALine = [&](Point p) {
    return std::any_of(across.begin(), across.end(), [&](const DrawnLine& l) { return l.to == p; });
  };
  // Vertical lines run from the father down to the mother, and the child's line must end exactly
  // halfway: between 128 and 288 that is 208, Kim's own base line.
  for (const DrawnLine& l : down) {
    EXPECT_TRUE(endsALine({l.from.x, (l.from.y + l.to.y) / 2})) << "from the child's line";
    EXPECT_TRUE(startsALine(l.from)) << "to the father's line";
    EXPECT_TRUE(startsALine(l.to)) << "to the mother's line";
  }
}

TEST_F(AncestorLayout, TheSelectedBoxIsFilledGreyWithTextInTheWindowColour) {
  const Color grey{128, 128, 128};
  // Entry 2 is Mother1 because the list is sorted: entry 0 is Kim, entry 1 her father. The
  // selection is given as a reference number, not as an index.
  paint({.selected = list.entries[2].refno, .selectedFill = grey});
  const auto filled = std::find_if(dc.rects.begin(), dc.rects.end(),
                                   [&](const DrawnRect& r) { return r.fill && r.color == grey; });
  ASSERT_NE(filled, dc.rects.end());
  EXPECT_EQ(std::count_if(dc.rects.begin(), dc.rects.end(),
                          [&](const DrawnRect& r) { return r.color == grey; }),
            1);
  const auto text = dc.findText("Mother1");
  ASSERT_TRUE(text);
  EXPECT_EQ(text->color, kWhite);
  EXPECT_EQ(text->background, grey);
  EXPECT_EQ(dc.findText("Father1")->color, kBlack);
}

// All four edges are outside. A box's right edge is also the left edge of the next generation's
// column, so a click there belongs to neither; 0 means that nobody was hit.
TEST_F(AncestorLayout, AClickHitsOnlyStrictlyInsideABox) {
  const std::vector<BoxHit> hits = paint();
  const BoxHit& b = hits[1];
  const struct {
    Point at;
    int refno;
  } cases[] = {
      {{b.left + 1, b.top + 1}, b.refno},
      {{b.right - 1, b.bottom - 1}, b.refno},
      {{b.left, b.top + 5}, 0},
      {{b.right, b.top + 5}, 0},
      {{b.left + 5, b.top}, 0},
      {{b.left + 5, b.bottom}, 0},
      {{1, 1}, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ancestorHit(hits, c.at), c.refno) << c.at.x << "," << c.at.y;
}

TEST_F(AncestorLayout, ScrollingMovesByQuarterBoxesAndSlotsAndSkipsGenerationsLeftOfView) {
  const std::vector<BoxHit> home = paint();
  const std::vector<BoxHit> moved = paint({.h = 2, .v = 3});
  ASSERT_EQ(moved.size(), home.size());
  EXPECT_EQ(moved[0].left, home[0].left - 2 * g.W / 4);
  EXPECT_EQ(moved[0].bottom, home[0].bottom - 3 * g.T / 4);
  // Eight quarter steps move the chart by 2 * 105 = 210. Kim's right edge goes from 137 to -73 and
  // she is dropped, while her parents' boxes still reach to 32.
  EXPECT_EQ(paint({.h = 8}).size(), 6u) << "generation 0 is out of view";
  EXPECT_EQ(paint({.h = 12}).size(), 4u) << "only the grandparents";
  EXPECT_TRUE(paint({.h = 16}).empty());
  // This looks at the painting just made at 16 steps: with no box in view no bracket may be drawn
  // either.
  EXPECT_TRUE(dc.lines.empty());
}

TEST(AncestorGeometry, HoldsPositionsFarBeyondSixteenBits) {
  // A large font on a fine printer, the deepest chart: the last slot lies
  // far below 32767.
  RecordingDC dc = chartDC(2000);
  const AncestorGeometry g = ancestorGeometry(dc, 30000, 6);
  EXPECT_EQ(g.W, 36000);
  const AncestorSlot last = ancestorSlot(g, 6, 63, 0, 0);
  EXPECT_EQ(last.baseLine, 7 * 2000 / 2 + 63 * g.T + 2 * 2000);
  // The column alone lies at 216000, before the left margin is added.
  EXPECT_EQ(last.x, 6 * 36000 + g.L);
  // Generation 0 has the whole height to itself, the 2^6 = 64 slots of the deepest generation.
  EXPECT_EQ(ancestorSlot(g, 0, 0, 0, 0).slotHeight, 64 * g.T);
}

// Scrolling counts in quarters, four to a generation across and four to a slot of the deepest
// generation down, plus one: deepest 3 gives 4 * 3 + 1 = 13 and 4 * 8 + 1 = 33. The bottom
// positions lie 3 further. From deepest 3 on the view starts halfway down, at 16 of 32, and
// otherwise at the top.
TEST(AncestorScroll, RangesStartsAndStepsByTheDeepestGeneration) {
  const struct {
    int deepest, hMax, vMax, vStart, hBottom, vBottom;
  } ranges[] = {
      {1, 5, 9, 0, 8, 12},
      {2, 9, 17, 0, 12, 20},
      {3, 13, 33, 16, 16, 36},
      {6, 25, 257, 128, 28, 260},
  };
  for (const auto& r : ranges) {
    const AncestorScrollRange got = ancestorScrollRange(r.deepest);
    EXPECT_EQ(got.hMax, r.hMax);
    EXPECT_EQ(got.vMax, r.vMax);
    EXPECT_EQ(got.hStart, 0);
    EXPECT_EQ(got.vStart, r.vStart);
    EXPECT_EQ(got.hBottom, r.hBottom);
    EXPECT_EQ(got.vBottom, r.vBottom);
  }
  using R = ScrollRequest;
  // A line is one step and a page four, and moving up stops at 0. Moving down has no limit here:
  // 40 goes on to 41 although the bottom is 36. Only a released thumb takes the position passed
  // in, 7; tracking and the end of scrolling leave things as they are.
  const struct {
    int from;
    R request;
    int to;
  } steps[] = {
      {5, R::kLineUp, 4},  {5, R::kLineDown, 6},      {5, R::kPageUp, 1},     {3, R::kPageUp, 0},
      {1, R::kLineUp, 0},  {5, R::kPageDown, 9},      {40, R::kLineDown, 41}, {5, R::kTop, 0},
      {5, R::kBottom, 36}, {5, R::kThumbPosition, 7}, {5, R::kThumbTrack, 5}, {5, R::kEndScroll, 5},
  };
  for (const auto& s : steps)
    EXPECT_EQ(ancestorScroll(s.from, s.request, 7, 36), s.to) << s.from << " " << int(s.request);
}

}  // namespace
}  // namespace tav::test
