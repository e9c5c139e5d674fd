/*
 * Works out what the error window shows from the reports, the scroll position and the sizes last
 * set, and hands back lines and colours for the caller to draw. A click sets selected_, while
 * highlighted_ remembers which line was last drawn inverted, so that the next click can restore
 * it. Metrics and client size must be current before painting or clicking, since row positions
 * depend on them.
 */
#include "check/error_window_model.h"

#include <algorithm>

namespace tav {

void ErrorWindowModel::setMetrics(int charWidth, int lineHeight, int statusTextHeight) {
  charWidth_ = charWidth;
  // At least 1, because visibleLines and select divide by it.
  lineHeight_ = std::max(lineHeight, 1);
  statusTextHeight_ = statusTextHeight;
}

void ErrorWindowModel::setClientSize(int width, int height) {
  width_ = width;
  height_ = height;
}

int ErrorWindowModel::listBottom() const {
  return hasStatusBar() ? height_ - statusTextHeight_ - 2 : height_;
}

std::string ErrorWindowModel::lineText(int line) const {
  if (line >= 0 && line < count()) return reports_.lineText(line);
  if (line == count() + 1) return reports_.summaryText();
  return {};
}

bool ErrorWindowModel::inListArea(int line) const {
  return line >= top_ && rowY(line) + lineHeight_ <= listBottom();
}

PaintLine ErrorWindowModel::paintLine(int line) const {
  PaintLine out;
  out.item = line;
  out.at = {charWidth_, rowY(line)};
  out.text = lineText(line);
  const bool inverted = line == selected_;
  out.textColour = inverted ? SystemColour::kWindow : SystemColour::kWindowText;
  out.background = inverted ? SystemColour::kWindowText : SystemColour::kWindow;
  return out;
}

ScrollBarState ErrorWindowModel::scrollBar() const {
  const int lines = count() + 2;
  if (lines < visibleLines()) return {0, 0, 0};
  return {0, lines, top_};
}

ListPaint ErrorWindowModel::paint(const std::string& statusText) {
  ListPaint p;
  const int lines = count() + 2;
  // Must precede scrollBar, which reports top_ as the thumb position.
  if (lines < visibleLines()) top_ = 0;
  p.scrollBar = scrollBar();
  // Every line that fits is drawn: a tall window shows as many as it holds.
  for (int line = top_; line < lines && rowY(line) <= height_ - lineHeight_; ++line)
    p.lines.push_back(paintLine(line));
  highlighted_ = selected_ >= top_ && selected_ < lines ? selected_ : -1;
  if (hasStatusBar()) {
    const int y = height_ - statusTextHeight_;
    p.hasHintBar = true;
    p.hintBar = {{0, y - 2},          {width_ + 2, height_ + 2}, {1, y - 1},
                 {width_ + 1, y - 1}, {charWidth_, y},           statusText};
  }
  return p;
}

bool ErrorWindowModel::scroll(ScrollRequest request, int thumbPosition) {
  const int v = visibleLines();
  const int n = count();
  int t = top_;
  switch (request) {
    case ScrollRequest::kLineUp:
      if (t > 0) --t;
      break;
    case ScrollRequest::kLineDown:
      if (t < n + 2) ++t;
      break;
    case ScrollRequest::kPageUp:
      t = std::max(t - v, 0);
      break;
    case ScrollRequest::kPageDown:
      t += v;
      if (t > n - v + 2) t = std::max(n - v + 3, 0);
      break;
    case ScrollRequest::kTop:
      t = 0;
      break;
    case ScrollRequest::kBottom:
      t = std::max(n - v + 3, 0);
      break;
    case ScrollRequest::kThumbPosition:
      t = std::clamp(thumbPosition, 0, n + 2);
      break;
    case ScrollRequest::kThumbTrack:
    case ScrollRequest::kEndScroll:
      break;
  }
  const bool changed = t != top_;
  top_ = t;
  return changed;
}

int ErrorWindowModel::select(int y, std::vector<PaintLine>& drawn) {
  drawn.clear();
  if (y < 0) return -1;
  const int row = y / lineHeight_;
  // The last whole row takes no clicks and leaves the selection as it was; a click on the blank or
  // summary line clears it.
  if (row >= visibleLines() - 1) return -1;
  const int line = top_ + row;
  if (line < 0 || line >= count()) {
    selected_ = -1;
    return -1;
  }
  // Set before any paintLine call, because the colours follow selected_: the previous line comes
  // out normal and this one inverted.
  selected_ = line;
  if (!inListArea(line)) return -1;
  const int previous = highlighted_;
  if (previous != line && previous >= 0 && previous < count() && inListArea(previous))
    drawn.push_back(paintLine(previous));
  drawn.push_back(paintLine(line));
  highlighted_ = line;
  return line;
}

std::vector<PaintLine> ErrorWindowModel::click(int y) {
  std::vector<PaintLine> drawn;
  select(y, drawn);
  return drawn;
}

ErrorOpening ErrorWindowModel::doubleClick(int y, std::vector<PaintLine>& drawn) {
  const int line = select(y, drawn);
  if (line < 0) return {};
  const ErrorReport& r = reports_[line];
  // Reports on the whole file and the "too many" entry carry -1 and open nothing.
  if (r.refno <= 0) return {};
  return {r.kind == 'P' ? 'P' : 'E', r.refno};
}

}  // namespace tav
