#pragma once
// The error window without a window: which lines of the report list it
// shows (every report, a blank line and the summary line), its scroll range
// and scrolling, the status bar below the lines, and what a click or a
// double-click selects and opens. The window procedure keeps one model
// over the session's ErrorList and draws what it describes.
#include <string>
#include <vector>

#include "check/error_list.h"
#include "platform/message.h"
#include "views/list_model.h"

namespace tav {

// What a double-click opens: the person or event summary of `refno`, or
// nothing (kind 0).
struct ErrorOpening {
  char kind = 0;  // 'P' the person summary, 'E' the event summary
  int refno = 0;
};

class ErrorWindowModel {
 public:
  explicit ErrorWindowModel(const ErrorList& reports) : reports_(reports) {}

  // The Screen font's average character width and line height (height plus
  // external leading), and the height of the status bar's text in it.
  void setMetrics(int charWidth, int lineHeight, int statusTextHeight);
  // The client area, on every resize and at every paint.
  void setClientSize(int width, int height);

  int count() const { return reports_.count(); }
  int top() const { return top_; }
  int selected() const { return selected_; }
  int lineHeight() const { return lineHeight_; }
  // Whole lines in the client area.
  int visibleLines() const { return height_ / lineHeight_; }
  // The status bar is there only when there are reports.
  bool hasStatusBar() const { return count() > 0; }
  // Where the list area ends: the top of the status bar, or the client's bottom.
  int listBottom() const;

  // Line `line` of the window: report, blank line (at count) or summary
  // (at count + 1).
  std::string lineText(int line) const;

  // The scroll bar: the empty range when every line fits, else 0 to
  // count + 2, the thumb at the top line.
  ScrollBarState scrollBar() const;
  // The whole paint: the scroll bar (empty, with the top back at 0, when
  // every line fits), every line that fits from the top, and the status bar.
  // The selected line is drawn inverted and becomes the highlighted one.
  ListPaint paint(const std::string& statusText);

  // Scroll requests and their keys; true when the top changed (repaint).
  bool scroll(ScrollRequest request, int thumbPosition = 0);

  // A left click at `y`: the lines to draw at once (the highlighted line
  // in normal colours when it is still in the list area, then the clicked
  // one inverted); none when the click selects nothing or falls on a row
  // under the status bar.
  std::vector<PaintLine> click(int y);
  // A double-click: selects as a click does (the lines to draw go to
  // `drawn`), then names the summary to open.
  ErrorOpening doubleClick(int y, std::vector<PaintLine>& drawn);

 private:
  int rowY(int line) const { return (line - top_) * lineHeight_; }
  // The row ends above the status bar.
  bool inListArea(int line) const;
  PaintLine paintLine(int line) const;
  // Selects the line under `y`; the report line taken in the list area
  // (its lines to draw in `drawn`), or -1.
  int select(int y, std::vector<PaintLine>& drawn);

  const ErrorList& reports_;
  int charWidth_ = 8;
  int lineHeight_ = 16;
  int statusTextHeight_ = 16;
  int width_ = 0;
  int height_ = 0;
  int top_ = 0;
  int selected_ = -1;
  int highlighted_ = -1;  // the line drawn inverted last
};

}  // namespace tav
