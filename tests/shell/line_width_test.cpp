/*
 * Checks that a stored chart line width outside 1 to 4 opens as 1, and that storing a width sets
 * it in the header and marks the header changed.
 */
#include "shell/line_width.h"

#include <gtest/gtest.h>

#include "support/family.h"

namespace tav::test {
namespace {

TEST(LineWidth, AStoredWidthOutsideOneToFourOpensAsOne) {
  Family f;
  const int cases[][2] = {{1, 1}, {2, 2}, {4, 4}, {0, 1}, {5, 1}, {255, 1}};
  for (const auto& c : cases) {
    f.db.header.chartLineWidth = static_cast<std::uint8_t>(c[0]);
    EXPECT_EQ(lineWidthAtOpen(f.db), c[1]) << c[0];
  }
  storeLineWidth(f.db, 3);
  EXPECT_EQ(f.db.header.chartLineWidth, 3);
  EXPECT_TRUE(f.db.headerChanged);
}

}  // namespace
}  // namespace tav::test
