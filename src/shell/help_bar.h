#pragma once
// The main window's clickable help bar along the bottom of its client area,
// and where the title picture sits above it. WNDPROC keeps one HelpBar,
// draws what helpBarPaint describes, and passes it the mouse; it posts
// command 30 when release() says so and captures or releases the mouse as
// the result says.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tav {

struct BarPoint {
  int x = 0, y = 0;
  bool operator==(const BarPoint&) const = default;
};

enum class BarColour { kButtonFace, kButtonText, kBlack, kWhite };

struct BarLine {
  BarPoint from, to;
  BarColour colour = BarColour::kBlack;
  bool operator==(const BarLine&) const = default;
};

struct HelpBarPaint {
  int top = 0;                 // the bar covers from here to the bottom, full width
  BarColour outline = BarColour::kBlack;  // the rectangle's outline; filled in button face
  std::vector<BarLine> lines;  // the bevel, drawn after the fill
  std::string text;            // in button text on button face
  BarPoint textAt;
};

// The bar for a client area of `width` x `height`: the text of string 193,
// or "Help" when that is wider than the client area. `textWidth` measures a
// text in the window's font, whose height is `textHeight`.
HelpBarPaint helpBarPaint(int width, int height, int textHeight, bool pressed,
                          const std::function<int(std::string_view)>& textWidth);

// The title picture's top left corner: centred across, seven tenths of the
// way down to where it would be centred.
BarPoint titlePicturePosition(int clientWidth, int clientHeight, int pictureWidth,
                              int pictureHeight);

class HelpBar {
 public:
  struct Outcome {
    bool redraw = false;          // draw the bar again (pressed() tells how)
    bool capture = false;         // capture the mouse
    bool releaseCapture = false;  // release it
    bool runHelp = false;         // post command 30
  };

  // The bar's top as last painted, and the client size, for hit-testing.
  void place(int top, int width, int height);
  bool pressed() const { return pressed_; }

  Outcome buttonDown(int x, int y);
  Outcome mouseMove(int x, int y);
  Outcome buttonUp(int x, int y);

 private:
  bool inside(int x, int y) const;

  int top_ = 0, width_ = 0, height_ = 0;
  bool pressed_ = false;
};

}  // namespace tav
