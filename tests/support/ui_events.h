#pragma once
// Input as the desktop delivers it, for the UI driver. Modifiers are
// KeyModifier bits.
#include <QWidget>

#include "platform/gdi.h"

class QScrollBar;

namespace tav::test::ui {

// The Qt key of one of our key codes.
int qtKeyOf(int virtualKey);
// A press and release (and, for a double-click, a second press as a
// double-click and its release) of the left button at `at`.
void mouseClick(QWidget* widget, Point at, bool doubleClick, unsigned modifiers = 0);
// A press and release of the right button.
void rightClick(QWidget* widget, Point at, unsigned modifiers = 0);
// The left button pressed at `from`, moved in `steps` even steps to `to`
// and released there.
void drag(QWidget* widget, Point from, Point to, int steps = 4, unsigned modifiers = 0);
// The wheel turned by `turn` (kWheelNotch a notch, positive away from the
// user) with the mouse at `at`.
void wheel(QWidget* widget, Point at, int turn, unsigned modifiers = 0);
// A key press and release, with Alt when asked.
void keyClick(QWidget* widget, int virtualKey, bool alt, unsigned modifiers = 0);

// Where on a scroll bar its parts are, in the bar's own pixels.
struct ScrollBarParts {
  Point lineUp, lineDown;  // the arrows (left and right on a horizontal bar)
  Point pageUp, pageDown;  // the trough before and after the thumb
  Point thumb;             // the thumb's centre
};
ScrollBarParts scrollBarParts(QScrollBar* bar);
// The point to drag the thumb's centre to so that it stands at `value`.
Point thumbPointFor(QScrollBar* bar, int value);

}  // namespace tav::test::ui
