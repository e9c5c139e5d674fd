// The two chart windows open side by side, and a chart window that cannot
// be made.
#include <gtest/gtest.h>

#include "charts_ui/charts_fixture.h"
#include "resources/messages.h"

namespace tav::test {
namespace {

class ChartsTogetherTest : public ChartsFixture {
 protected:
  // The height of the font a window's boxes are painted in.
  int paintedFontHeight(WindowHandle w, const char* text) {
    const RecordingDC dc = ui.paint(w);
    const std::optional<DrawnText> t = dc.findText(text);
    EXPECT_TRUE(t) << text;
    return t ? t->font.height : 0;
  }
};

// Zooming one chart leaves the other at the zoom its layout was made at,
// so that its text stays inside its boxes.
TEST_F(ChartsTogetherTest, EachChartKeepsItsOwnZoom) {
  const WindowHandle pedigree = ancestors();
  const WindowHandle tree = descendants();
  ASSERT_NE(pedigree, 0u);
  ASSERT_NE(tree, 0u);
  const int treeFont = paintedFontHeight(tree, "Brown, Tom");
  const int pedigreeFont = paintedFontHeight(pedigree, "Brown, Al");
  ui.command(pedigree, CMD_ZOOM_IN);
  ui.command(pedigree, CMD_ZOOM_IN);
  EXPECT_EQ(paintedFontHeight(tree, "Brown, Tom"), treeFont);
  EXPECT_EQ(std::abs(paintedFontHeight(pedigree, "Brown, Al")), 4 * std::abs(pedigreeFont));
  ui.command(tree, CMD_ZOOM_OUT);
  EXPECT_EQ(std::abs(paintedFontHeight(tree, "Brown, Tom")), std::abs(treeFont) / 2);
  EXPECT_EQ(std::abs(paintedFontHeight(pedigree, "Brown, Al")), 4 * std::abs(pedigreeFont));
  // And a chart opened now starts at natural size, whatever the other's.
  const WindowHandle again = ancestors();
  ASSERT_NE(again, 0u);
  EXPECT_EQ(paintedFontHeight(again, "Brown, Al"), pedigreeFont);
}

// Opening over a main window that has gone: the chart cannot be made, and
// says so.
TEST_F(ChartsTogetherTest, AChartWindowThatCannotBeMadeSaysSo) {
  const WindowHandle gone = createWindow({.className = "TestMain", .style = kVisible});
  destroyWindow(gone);
  ui.expectMessage(MSG_CREATE_WINDOW_FAILED);
  EXPECT_EQ(openAncestorChart(session, gone, kid), 0u);
  EXPECT_EQ(ancestorChartWindow(), 0u);
  session.mainWindow = gone;
  ui.expectMessage(MSG_CREATE_WINDOW_FAILED);
  EXPECT_EQ(openDescendantChart(session, main, tom), 0);
  EXPECT_EQ(descendantChartWindow(), 0u);
  session.mainWindow = main;
}

}  // namespace
}  // namespace tav::test
