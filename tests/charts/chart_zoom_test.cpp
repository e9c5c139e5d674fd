/*
 * Steps a zoom from its natural size of 64 to either limit, where a further step is refused and
 * changes nothing, and checks a table of pen widths.
 */
#include "charts/chart_zoom.h"

#include <gtest/gtest.h>

namespace tav::test {
namespace {

TEST(ChartZoom, DoublesAndHalvesBetweenTwoAnd1024FromNaturalSize) {
  for (const bool in : {true, false}) {
    ChartZoom zoom;
    EXPECT_EQ(zoom.value(), 64);
    // From 64, four doublings reach 1024 (128, 256, 512, 1024) and five halvings reach 2, so the
    // loop stops exactly on the limit under test.
    for (int step = 0; step < (in ? 4 : 5); ++step)
      EXPECT_TRUE(in ? zoom.zoomIn() : zoom.zoomOut());
    EXPECT_EQ(zoom.value(), in ? 1024 : 2);
    EXPECT_EQ(in ? zoom.canZoomIn() : zoom.canZoomOut(), false);
    EXPECT_EQ(in ? zoom.canZoomOut() : zoom.canZoomIn(), true);
    EXPECT_FALSE(in ? zoom.zoomIn() : zoom.zoomOut());
    EXPECT_EQ(zoom.value(), in ? 1024 : 2) << "nothing changes at the limit";
  }
}

TEST(ChartZoom, LinesThickenWithTheZoomBetweenOneAndFourUnits) {
  const struct {
    int lineWidth, zoom, pen;
  } cases[] = {
      {4, 2, 1},  {4, 4, 1},   {8, 4, 2},   {4, 8, 2},   {4, 16, 2},   {2, 16, 1},   {2, 32, 2},
      {2, 64, 2}, {2, 128, 2}, {1, 256, 2}, {1, 512, 2}, {1, 1024, 4}, {3, 1024, 4}, {0, 64, 1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(chartPenWidth(c.lineWidth, c.zoom), c.pen) << c.lineWidth << " at " << c.zoom;
}

}  // namespace
}  // namespace tav::test
