#pragma once
// The zoom of a chart window, in 64ths of the natural size, and what depends
// on it alone. Each chart window keeps its own: zooming one chart must not
// change the font another chart was laid out in.
#include "settings/font_maker.h"

namespace tav {

class ChartZoom {
 public:
  static constexpr int kSmallest = 2;
  static constexpr int kLargest = 1024;

  int value() const { return value_; }
  bool canZoomIn() const { return value_ < kLargest; }
  bool canZoomOut() const { return value_ > kSmallest; }
  // Doubles (halves) the zoom; false, with nothing changed, at the limit.
  bool zoomIn();
  bool zoomOut();
  // Back to a value seen before (a zoom step whose rebuild failed).
  void restore(int value);

 private:
  int value_ = kZoomUnity;  // a chart opens at natural size
};

// The width of the chart's lines in device units for the line-width setting
// `lineWidth` at `zoom`: thinner when zoomed out, thicker when zoomed in,
// never below 1 or above 4.
int chartPenWidth(int lineWidth, int zoom);

}  // namespace tav
