/*
 * Keeps the chart line width within 1 to 4 both ways, with 1 standing in for anything else.
 */
#include "shell/line_width.h"

namespace tav {

int lineWidthAtOpen(const Database& db) {
  const int stored = db.header.chartLineWidth;
  return stored >= 1 && stored <= 4 ? stored : 1;
}

void storeLineWidth(Database& db, int width) {
  db.header.chartLineWidth = static_cast<std::uint8_t>(width >= 1 && width <= 4 ? width : 1);
  db.headerChanged = true;
}

}  // namespace tav
