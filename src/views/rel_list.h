#pragma once
// The name list of the direct relations window ("RelList") without its
// window: its first visible entry, its selected entry and what its scroll
// requests, keys and clicks do to them. It shows four names a page and
// scrolls no further than to leave three in view.
#include "platform/message.h"
#include "views/list_model.h"

namespace tav {

class RelListModel {
 public:
  explicit RelListModel(int count) : count_(count) {}

  int count() const { return count_; }
  int top() const { return top_; }
  int selected() const { return selected_; }
  void setSelected(int entry) { selected_ = entry; }

  // A scroll request; true when the first visible entry changed.
  bool scroll(ScrollRequest request, int thumbPosition = 0);
  // The entry a click `y` pixels down falls on with lines `lineHeight`
  // high, or -1 below the last.
  int entryAt(int y, int lineHeight) const;

 private:
  int count_;
  int top_ = 0;
  int selected_ = -1;
};

}  // namespace tav
