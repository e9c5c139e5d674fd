/*
 * Keeps the scrolling and highlight state of a list and works out, in items and pixels, what a
 * window has to draw, without calling any window. Size and count set the limits, scroll() and
 * setTop() move the top line, and paint() and click() describe lines whose text a LineSource
 * supplies. Both also record which item was last drawn inverted, so that a click can restore that
 * line without a repaint. The size must be current before painting, since the rows that fit are
 * worked out from it.
 */
#include "views/list_model.h"

#include <algorithm>

#include "platform/host.h"

namespace tav {

KeyAction listKeyAction(ListKey key, bool helpKey, bool searchKey) {
  const auto scrolling = [](ScrollRequest r) { return KeyAction{0, true, r}; };
  switch (key) {
    case ListKey::kF1: return helpKey ? KeyAction{30} : KeyAction{};
    case ListKey::kF3: return searchKey ? KeyAction{64} : KeyAction{};
    case ListKey::kPageUp: return scrolling(ScrollRequest::kPageUp);
    case ListKey::kPageDown: return scrolling(ScrollRequest::kPageDown);
    case ListKey::kHome: return scrolling(ScrollRequest::kTop);
    case ListKey::kEnd: return scrolling(ScrollRequest::kBottom);
    case ListKey::kUp: return scrolling(ScrollRequest::kLineUp);
    case ListKey::kDown: return scrolling(ScrollRequest::kLineDown);
    case ListKey::kOther: break;
  }
  return {};
}

// kind_ has to stay declared before top_, because firstItem() reads it while the members are being
// initialised.
ListModel::ListModel(ListKind kind, bool hintBar, bool greyUnused)
    : kind_(kind), hintBar_(hintBar), greyUnused_(greyUnused), top_(firstItem()) {}

void ListModel::setMetrics(int charWidth, int lineHeight) {
  charWidth_ = charWidth;
  // visibleRows() and itemAt() divide by this value, so it must not become zero.
  lineHeight_ = std::max(lineHeight, 1);
}

void ListModel::setClientSize(int width, int height) {
  width_ = width;
  height_ = height;
}

void ListModel::setCount(int count) {
  count_ = std::max(count, 0);
  setTop(top_);
}

int ListModel::visibleRows() const { return height_ / lineHeight_; }

void ListModel::setTop(int item) {
  // The lower bound is applied last and wins for an empty list: with no slots the last item is 0,
  // yet the top becomes 1.
  top_ = std::max(std::min(item, lastItem()), firstItem());
}

ScrollBarState ListModel::scrollBar() const { return {firstItem(), count_, top_}; }

ScrollOutcome ListModel::scroll(ScrollRequest request, int thumbPosition) {
  const int v = visibleRows();
  int wanted = top_;
  // With 20 visible rows and top 30, Page Down asks for 48 and Page Up for 12.
  switch (request) {
    case ScrollRequest::kLineUp: wanted = top_ - 1; break;
    case ScrollRequest::kLineDown: wanted = top_ + 1; break;
    case ScrollRequest::kPageUp: wanted = top_ - v + 2; break;
    case ScrollRequest::kPageDown: wanted = top_ + v - 2; break;
    case ScrollRequest::kThumbPosition: wanted = thumbPosition; break;
    case ScrollRequest::kTop: wanted = 0; break;
    case ScrollRequest::kBottom: wanted = count_ - v + 1; break;
    case ScrollRequest::kThumbTrack:
    case ScrollRequest::kEndScroll: break;
  }
  // A page of slack at the end, but never past the last item, however few
  // lines the window holds.
  const int limited = std::max(std::min({wanted, count_ - v + 3, lastItem()}), firstItem());
  // For 100 slots and 20 rows the limit is 83. A list of 5 slots gives -12, which the first item
  // overrides, so it does not scroll.
  const bool changed = limited != top_;
  top_ = limited;
  return {wanted, changed};
}

int ListModel::lineY(int item) const {
  if (kind_ == ListKind::kSlots) return (item - top_ + 1) * lineHeight_;
  return (item - top_) * lineHeight_ + lineHeight_ / 2;
}

std::vector<int> ListModel::itemsToPaint() const {
  // lineY() gives a line's upper edge, so one line height is held back for the line itself and
  // another for the hint bar: height 320 with lines of 16 gives 288.
  const int lowest = height_ - (hintBar_ ? 2 : 1) * lineHeight_;
  std::vector<int> items;
  for (int item = top_; item <= lastItem() && lineY(item) <= lowest; ++item) items.push_back(item);
  return items;
}

PaintLine ListModel::line(int item, const LineSource& lines) const {
  const LineContent content = lines(item);
  PaintLine out;
  out.item = item;
  out.at = {charWidth_, lineY(item)};
  out.text = formatText("%04d    ", content.refno) + content.text;
  const bool inverted = item == highlighted_;
  const bool grey = greyUnused_ && content.unused;
  out.textColour = grey ? SystemColour::kGrayText
                        : (inverted ? SystemColour::kWindow : SystemColour::kWindowText);
  out.background = inverted ? SystemColour::kWindowText : SystemColour::kWindow;
  return out;
}

ListPaint ListModel::paint(const LineSource& lines, std::string_view hintText, int hintTextHeight) {
  ListPaint p;
  p.scrollBar = scrollBar();
  for (int item : itemsToPaint()) p.lines.push_back(line(item, lines));
  // setHighlighted() leaves previous_ alone; the new highlight counts as drawn only once its line
  // has been described here.
  previous_ = highlighted_;
  if (hintBar_) {
    const int yb = height_ - hintTextHeight;
    p.hasHintBar = true;
    p.hintBar = {{0, yb - 2}, {width_ + 2, height_ + 2}, {1, yb - 1}, {width_ + 1, yb - 1},
                 {charWidth_, yb}, std::string(hintText)};
  }
  return p;
}

int ListModel::itemAt(int y) const {
  if (kind_ == ListKind::kSlots) {
    if (y < 0) return -1;
    // With lines of 16 and top 30, y 40 is row 2 and so item 31.
    const int row = y / lineHeight_;
    const int rowsBelow = visibleRows() - (hintBar_ ? 1 : 0);
    const int item = top_ + row - 1;
    return row > 0 && row < rowsBelow && item >= 1 && item <= count_ ? item : -1;
  }
  if (y <= lineHeight_ / 2 || y >= height_ - lineHeight_) return -1;
  // With lines of 16 and top 0, y 40 gives (40 - 8) / 16, item 2.
  const int item = (y - lineHeight_ / 2) / lineHeight_ + top_;
  return item <= lastItem() ? item : -1;
}

bool ListModel::previousStillShown(int item) const {
  if (item < firstItem() || item > lastItem() || item < top_) return false;
  const int y = lineY(item);
  if (kind_ == ListKind::kSlots) return item > 0 && y >= lineHeight_ && y < height_ - 1;
  return y < height_ - lineHeight_;
}

std::vector<PaintLine> ListModel::click(int y, const LineSource& lines) {
  const int item = itemAt(y);
  if (item < 0) return {};
  std::vector<PaintLine> drawn;
  const int previous = previous_;
  // line() takes its colours from highlighted_, so this must change before the previous line is
  // described, or that line would come out inverted again.
  highlighted_ = item;
  previous_ = item;
  if (previous != item && previousStillShown(previous)) drawn.push_back(line(previous, lines));
  drawn.push_back(line(item, lines));
  if (kind_ == ListKind::kSet) {
    for (auto& l : drawn) l.clearFirst = true;
  }
  return drawn;
}

}  // namespace tav
