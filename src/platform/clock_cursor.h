#pragma once
// The animated clock cursor of long loops: frame 0 when the loop starts, the
// next of the eight frames after every `step` items, the arrow again when done.
#include <algorithm>

#include "platform/host.h"

namespace tav {

class ClockCursor {
 public:
  ClockCursor(Host& host, int step) : host_(host), step_(std::max(1, step)) {
    host_.setCursor(CursorShape::kClock, 0);
  }
  ~ClockCursor() { host_.setCursor(CursorShape::kArrow); }
  ClockCursor(const ClockCursor&) = delete;
  ClockCursor& operator=(const ClockCursor&) = delete;

  // One more item done.
  void tick() {
    if (++done_ % step_ == 0) host_.setCursor(CursorShape::kClock, frame_ = (frame_ + 1) % 8);
  }

 private:
  Host& host_;
  int step_;
  int done_ = 0;
  int frame_ = 0;
};

}  // namespace tav
