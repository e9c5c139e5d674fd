/*
 * Computes the look of the help bar and turns mouse events into outcomes the caller acts on. A
 * press inside arms the bar and captures the mouse, moving out disarms it until the next press,
 * and a release inside while armed asks for help. Hit-testing uses the rectangle last given to
 * place; before that call nothing counts as inside.
 */
#include "shell/help_bar.h"

#include "resources/messages.h"
#include "resources/strings.h"

namespace tav {
namespace {
}  // namespace

HelpBarPaint helpBarPaint(int width, int height, int textHeight, bool pressed,
                          const std::function<int(std::string_view)>& textWidth) {
  HelpBarPaint p;
  p.text = std::string(res::stringText(MSG_HELP_BAR));
  if (textWidth(p.text) > width) p.text = "Help";
  p.top = height - textHeight - 6;
  const int textX = (width - textWidth(p.text)) / 2;
  const int textY = height - textHeight - 3;
  if (pressed) {
    p.outline = BarColour::kButtonFace;
    p.lines = {{{0, p.top}, {width, p.top}, BarColour::kBlack},
               {{0, p.top + 1}, {width, p.top + 1}, BarColour::kBlack},
               {{0, p.top}, {0, height}, BarColour::kBlack},
               {{1, p.top}, {1, height}, BarColour::kBlack}};
    p.textAt = {textX + 1, textY + 1};
  } else {
    p.lines = {{{1, p.top + 1}, {width - 1, p.top + 1}, BarColour::kWhite},
               {{1, p.top + 1}, {1, height - 1}, BarColour::kWhite}};
    p.textAt = {textX, textY};
  }
  return p;
}

BarPoint titlePicturePosition(int clientWidth, int clientHeight, int pictureWidth,
                              int pictureHeight) {
  // Scaling comes last: a client height of 400 and a picture height of 100 give (200 - 50) * 7 /
  // 10 = 105.
  return {clientWidth / 2 - pictureWidth / 2, ((clientHeight / 2 - pictureHeight / 2) * 7) / 10};
}

void HelpBar::place(int top, int width, int height) {
  top_ = top;
  width_ = width;
  height_ = height;
}

bool HelpBar::inside(int x, int y) const {
  return y >= top_ && y < height_ && x >= 0 && x < width_;
}

HelpBar::Outcome HelpBar::buttonDown(int x, int y) {
  if (!inside(x, y)) return {};
  pressed_ = true;
  return {true, true, false, false};
}

HelpBar::Outcome HelpBar::mouseMove(int x, int y) {
  if (!pressed_ || inside(x, y)) return {};
  pressed_ = false;
  return {true, false, true, false};
}

HelpBar::Outcome HelpBar::buttonUp(int x, int y) {
  // Taken before pressed_ is cleared; a pointer that left and came back no longer runs help.
  const bool run = pressed_ && inside(x, y);
  pressed_ = false;
  return {true, false, true, run};
}

}  // namespace tav
