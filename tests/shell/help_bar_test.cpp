/*
 * Checks the help bar at the foot of the window: its text and bevel, its answer to the mouse, and
 * the place of the title picture. Painting is computed from the window size and a measuring
 * function, so no real font or window is needed. The mouse methods share the pressed state and
 * return what the caller has to do, such as capture, redraw or run help.
 */
#include "shell/help_bar.h"

#include <gtest/gtest.h>

namespace tav::test {
namespace {

// Seven pixels a character, as a fixed-pitch font would measure.
int sevenEach(std::string_view text) { return 7 * static_cast<int>(text.size()); }

TEST(HelpBarPaint, ShowsTheFullTextOrHelpInANarrowWindow) {
  const std::string full = "Click here or enter F1 for information or help";
  const int fullWidth = sevenEach(full);
  struct Case {
    int width;
    const char* text;
  };
  // The full text has 46 characters and needs 322 pixels; one pixel less brings "Help". At width
  // 10 even "Help" (28 pixels) does not fit, but there is no shorter text.
  for (const Case& c : {Case{fullWidth, full.c_str()}, Case{fullWidth - 1, "Help"}, Case{10, "Help"}}) {
    EXPECT_EQ(helpBarPaint(c.width, 300, 16, false, sevenEach).text, c.text) << c.width;
  }
}

TEST(HelpBarPaint, RaisedAndPressedBevels) {
  const HelpBarPaint raised = helpBarPaint(490, 300, 16, false, sevenEach);
  // The bar is the text height plus 6 pixels: 300 - 16 - 6 = 278, with the text 3 pixels below its
  // top.
  EXPECT_EQ(raised.top, 278);
  EXPECT_EQ(raised.outline, BarColour::kBlack);
  EXPECT_EQ(raised.textAt, (BarPoint{(490 - 322) / 2, 281}));
  EXPECT_EQ(raised.lines, (std::vector<BarLine>{{{1, 279}, {489, 279}, BarColour::kWhite},
                                                {{1, 279}, {1, 299}, BarColour::kWhite}}));
  const HelpBarPaint pressed = helpBarPaint(490, 300, 16, true, sevenEach);
  EXPECT_EQ(pressed.top, 278);
  EXPECT_EQ(pressed.outline, BarColour::kButtonFace);
  EXPECT_EQ(pressed.textAt, (BarPoint{raised.textAt.x + 1, raised.textAt.y + 1}));
  for (const auto& line : pressed.lines) EXPECT_EQ(line.colour, BarColour::kBlack);
}

TEST(HelpBarMouse, ReleasingInsideAfterPressingRunsHelp) {
  HelpBar bar;
  // The bar must be placed before the mouse is tested, since these bounds decide what counts as
  // inside. Row 278 belongs to the bar.
  bar.place(278, 490, 300);
  EXPECT_FALSE(bar.buttonDown(100, 277).capture);  // above the bar
  EXPECT_FALSE(bar.pressed());

  auto down = bar.buttonDown(100, 278);
  EXPECT_TRUE(down.capture && down.redraw && bar.pressed());
  EXPECT_FALSE(bar.mouseMove(200, 290).redraw);  // still inside
  EXPECT_TRUE(bar.buttonUp(200, 290).runHelp);
  EXPECT_FALSE(bar.pressed());

  bar.buttonDown(100, 290);
  // Leaving the bar cancels the press for good, so coming back before the release does not run
  // help.
  const auto out = bar.mouseMove(100, 100);
  EXPECT_TRUE(out.redraw && out.releaseCapture);
  EXPECT_FALSE(bar.pressed());
  const auto up = bar.buttonUp(100, 290);  // back inside, but no longer pressed
  EXPECT_FALSE(up.runHelp);
  EXPECT_TRUE(up.releaseCapture);

  bar.buttonDown(100, 290);
  EXPECT_FALSE(bar.buttonUp(600, 290).runHelp);  // released outside the client area
}

TEST(TitlePicture, SitsCentredAcrossAndHighInTheWindow) {
  // Across, (490 - 200) / 2 = 145; down, 70 lies above the centred 100.
  EXPECT_EQ(titlePicturePosition(490, 300, 200, 100), (BarPoint{145, 70}));
}

}  // namespace
}  // namespace tav::test
