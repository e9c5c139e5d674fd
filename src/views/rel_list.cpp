/*
 * Keeps a name list's first visible entry within bounds and turns a click's height into an entry;
 * redrawing is left to the caller.
 */
#include "views/rel_list.h"

#include <algorithm>

namespace tav {

bool RelListModel::scroll(ScrollRequest request, int thumbPosition) {
  int top = top_;
  switch (request) {
    case ScrollRequest::kLineUp:
      top -= 1;
      break;
    case ScrollRequest::kLineDown:
      top += 1;
      break;
    case ScrollRequest::kPageUp:
      top -= 4;
      break;
    case ScrollRequest::kPageDown:
      top += 4;
      break;
    case ScrollRequest::kThumbPosition:
      top = thumbPosition;
      break;
    case ScrollRequest::kTop:
      top = 0;
      break;
    case ScrollRequest::kBottom:
      top = count_ - 3;
      break;
    default:
      return false;
  }
  // The outer max decides for short lists: with 2 names count_ - 3 is -1 and the top stays 0,
  // while with 10 names it stops at 7.
  top = std::max(std::min(top, count_ - 3), 0);
  if (top == top_) return false;
  top_ = top;
  return true;
}

int RelListModel::entryAt(int y, int lineHeight) const {
  if (y < 0 || lineHeight <= 0) return -1;
  const int entry = top_ + y / lineHeight;
  return entry < count_ ? entry : -1;
}

}  // namespace tav
