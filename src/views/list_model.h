#pragma once
// The list window framework without a window: the scrolling state of a list
// of lines (top line, lines per page, highlighted line), what each scroll
// request, key and click does to it, and the description of what to paint.
// A list window procedure keeps one ListModel, feeds it the window's size,
// scroll requests, keys and clicks, and draws the ListPaint and PaintLine
// values it gets back with its DC; it repaints only when told to.
//
// Two kinds of list share it. A slot list shows every slot of the file,
// items are refnos 1 .. N, and item r is drawn at y = (r - top + 1) * lh so
// that the first row stays empty. A set list shows the entries of a refno
// array, items are indexes 0 .. N - 1, and entry i is drawn at
// y = (i - top) * lh + lh / 2.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/message.h"

namespace tav {

enum class ListKind { kSlots, kSet };

enum class ListKey { kF1, kF3, kPageUp, kPageDown, kHome, kEnd, kUp, kDown, kOther };

// Colours are the user's system colours; the window procedure maps these.
enum class SystemColour { kWindow, kWindowText, kGrayText, kButtonFace, kButtonText, kBlack, kWhite };

// Where a list window stands on the screen's work area.
struct ListRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const ListRect&) const = default;
};

struct ListPoint {
  int x = 0, y = 0;
  bool operator==(const ListPoint&) const = default;
};

// One line of text to draw: opaque, text colour on background.
struct PaintLine {
  int item = 0;
  ListPoint at;
  std::string text;
  SystemColour textColour = SystemColour::kWindowText;
  SystemColour background = SystemColour::kWindow;
  // Set lists clear the line (x 0 to the client width, one line high) to
  // the window colour before drawing it again after a click.
  bool clearFirst = false;
};

// The one-line hint bar at the bottom of a list window: a button-face
// rectangle outlined in black from `fillFrom` to `fillTo`, a white line from
// `lineFrom` to `lineTo`, and the text at `textAt` in button-text colour on
// button face.
struct HintBarPaint {
  ListPoint fillFrom, fillTo, lineFrom, lineTo, textAt;
  std::string text;
};

struct ScrollBarState {
  int minimum = 0, maximum = 0, position = 0;
  bool operator==(const ScrollBarState&) const = default;
};

// Everything a paint of the window draws, in order: scroll bar first, then
// the lines on the window colour, then the hint bar when the list has one.
struct ListPaint {
  ScrollBarState scrollBar;
  std::vector<PaintLine> lines;
  bool hasHintBar = false;
  HintBarPaint hintBar;
};

// What a line shows after its refno, as the window's own rules give it.
struct LineContent {
  int refno = 0;      // the refno shown, "%04d"
  std::string text;   // the item text
  bool unused = false;  // drawn in grey when the list greys unused slots
};
using LineSource = std::function<LineContent(int item)>;

// What a key asks for: a command to run (30 help, 64 go to name again), a
// scroll, or nothing.
struct KeyAction {
  int command = 0;
  bool scrolls = false;
  ScrollRequest scroll = ScrollRequest::kEndScroll;
};

// The key table of the lists. `helpKey`: F1 runs command 30 (all lists but
// the find window); `searchKey`: F3 runs command 64 (the person list).
KeyAction listKeyAction(ListKey key, bool helpKey, bool searchKey);

struct ScrollOutcome {
  // The top the request asked for before it was limited; below the first
  // item means the request went past the start (the person list then drops
  // its search anchor).
  int requested = 0;
  bool changed = false;  // repaint
};

class ListModel {
 public:
  // `hintBar`: the list has a hint bar (every list window; the selection
  // lists inside dialogs have none). `greyUnused`: unused slots are drawn in
  // the grey-text colour.
  ListModel(ListKind kind, bool hintBar, bool greyUnused = false);

  // The screen font's average character width and line height (height plus
  // external leading), taken when the window is created.
  void setMetrics(int charWidth, int lineHeight);
  // The client area, on every resize and at the start of every paint.
  void setClientSize(int width, int height);
  void setCount(int count);

  int count() const { return count_; }
  int top() const { return top_; }
  int lineHeight() const { return lineHeight_; }
  // Whole lines in the client area.
  int visibleRows() const;
  // Puts `item` on the first line, kept within the items.
  void setTop(int item);

  int highlighted() const { return highlighted_; }
  // The item drawn inverted from the next paint on (-1 or 0: none). The
  // line drawn inverted until then is still known, so that a click can
  // redraw it in normal colours.
  void setHighlighted(int item) { highlighted_ = item; }

  ScrollBarState scrollBar() const;
  // Scroll-bar requests and their key equivalents; `thumbPosition` for
  // kThumbPosition. Repaint when the outcome says changed.
  ScrollOutcome scroll(ScrollRequest request, int thumbPosition = 0);

  // The y of an item's line.
  int lineY(int item) const;
  // The items a paint draws from `top`, every one that fits above the hint
  // bar (or the bottom).
  std::vector<int> itemsToPaint() const;
  // The whole paint: scroll bar, lines and hint bar. `hintTextHeight` is the
  // hint text's height in the screen font.
  ListPaint paint(const LineSource& lines, std::string_view hintText, int hintTextHeight);

  // The item a left click at `y` falls on, or -1 when it falls on none (the
  // empty first row, the hint bar, below the last item).
  int itemAt(int y) const;
  // A single click at `y`: the clicked item becomes the highlighted one and
  // the lines to draw are returned (the previous highlight in normal colours
  // when still on screen, then the clicked one inverted) instead of a
  // repaint. Nothing changes and nothing is drawn when the click falls on
  // no item.
  std::vector<PaintLine> click(int y, const LineSource& lines);

  // The line of `item` in the colours its state gives it.
  PaintLine line(int item, const LineSource& lines) const;

 private:
  int firstItem() const { return kind_ == ListKind::kSlots ? 1 : 0; }
  int lastItem() const { return kind_ == ListKind::kSlots ? count_ : count_ - 1; }
  bool previousStillShown(int item) const;

  ListKind kind_;
  bool hintBar_;
  bool greyUnused_;
  int charWidth_ = 8;
  int lineHeight_ = 16;
  int width_ = 0;
  int height_ = 0;
  int count_ = 0;
  int top_;
  int highlighted_ = -1;
  int previous_ = -1;  // the item drawn inverted last
};

}  // namespace tav
