/*
 * Checks how a letter, a resolution and a zoom turn a table of font slots into a font description.
 * The fixture gives the filled slots distinct faces and sizes, so the expected result shows which
 * slot a letter chose. A negative stored size comes out as a positive height and a positive one as
 * a negative height.
 */
#include "settings/font_maker.h"

#include <gtest/gtest.h>

#include "store/person_text.h"

namespace tav::test {
namespace {

// Distinct sizes per slot, so that a wrong slot shows in the height.
class FontMakerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const int sizes[kFontSlots] = {-12, 10, -14, 15, -20, -8, 0, 0, 0, 0};
    for (int i = 0; i < kFontSlots; ++i) {
      setField(slots[i].face, "Face" + std::to_string(i));
      slots[i].size = static_cast<std::int16_t>(sizes[i]);
    }
    slots[kPrintTitleFont].bold = 1;
    slots[kPrintFont].italic = 1;
  }
  FontSetting slots[kFontSlots] = {};
};

// Heights are size * ppi / 72 with the fraction dropped: 20 * 96 / 72 = 26.67 gives 26. D is bold
// although its slot is not, so that weight comes from the letter.
TEST_F(FontMakerTest, LettersPickTheirSlotAndVariant) {
  struct Case {
    char letter;
    FontDescription font;
  };
  const Case cases[] = {
      {'A', {16, 400, false, false, "Face0"}},  {'Y', {16, 700, false, false, "Face0"}},
      {'X', {19, 700, false, false, "Face0"}},  {'Z', {19, 700, false, true, "Face0"}},
      {'P', {-13, 400, true, false, "Face1"}},  {'T', {-20, 700, false, false, "Face3"}},
      {'F', {10, 400, false, false, "Face5"}},  {'D', {26, 700, false, false, "Face4"}},
      {'C', {26, 400, false, false, "Face4"}},  {'Q', {18, 400, false, false, "Face2"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(makeFontDescription(slots, c.letter, 96, kZoomUnity), c.font) << c.letter;
  }
}

TEST_F(FontMakerTest, ZoomScalesChartFontsOnlyWithAFloorOfFour) {
  EXPECT_EQ(makeFontDescription(slots, 'C', 96, 32).height, 13);
  // The height is cut to whole pixels before it is zoomed: 18.67 becomes 18, then doubles to 36,
  // not 37.
  EXPECT_EQ(makeFontDescription(slots, 'Q', 96, 128).height, 36);
  EXPECT_EQ(makeFontDescription(slots, 'C', 96, 4).height, 4);
  EXPECT_EQ(makeFontDescription(slots, 'D', 96, 4).height, 26);
  EXPECT_EQ(makeFontDescription(slots, 'A', 96, 4).height, 16);
  // A size stored in points keeps its sign when it reaches the floor.
  slots[kChartFont].size = 10;
  EXPECT_EQ(makeFontDescription(slots, 'C', 96, 64).height, -13);
  EXPECT_EQ(makeFontDescription(slots, 'C', 96, 4).height, -4);
}

// 32000 * 600 / 72 is about 266666, too large for 16 bits, so the height stops at 32767 and keeps
// its sign.
TEST_F(FontMakerTest, HeightsNeverWrap) {
  slots[kChartFont].size = -32000;
  slots[kScreenFont].size = -32000;
  EXPECT_EQ(makeFontDescription(slots, 'C', 600, 64 * 50).height, 32767);
  EXPECT_EQ(makeFontDescription(slots, 'X', 600, 64).height, 32767);
  slots[kChartFont].size = 32000;
  EXPECT_EQ(makeFontDescription(slots, 'C', 600, 64 * 50).height, -32767);
}

}  // namespace
}  // namespace tav::test
