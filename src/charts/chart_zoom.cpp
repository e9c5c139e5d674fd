/*
 * Doubles and halves a chart's zoom within its limits and derives the line width from it.
 */
#include "charts/chart_zoom.h"

#include <algorithm>

namespace tav {

bool ChartZoom::zoomIn() {
  if (!canZoomIn()) return false;
  value_ *= 2;
  return true;
}

bool ChartZoom::zoomOut() {
  if (!canZoomOut()) return false;
  value_ /= 2;
  return true;
}

void ChartZoom::restore(int value) {
  value_ = std::clamp(value, kSmallest, kLargest);
}

// The clamp comes last: setting 1 at zoom 4 gives 0 and is raised to 1; setting 3 at 1024 gives 12
// and is cut to 4.
int chartPenWidth(int lineWidth, int zoom) {
  int width = lineWidth;
  if (zoom < 8)
    width = lineWidth / 4;
  else if (zoom < 32)
    width = lineWidth / 2;
  else if (zoom > 512)
    width = lineWidth * 4;
  else if (zoom > 128)
    width = lineWidth * 2;
  return std::clamp(width, 1, 4);
}

}  // namespace tav
