#pragma once
// Input as the desktop delivers it, for the UI driver.
#include <QWidget>

#include "platform/gdi.h"

namespace tav::test::ui {

// The Qt key of one of our key codes.
int qtKeyOf(int virtualKey);
// A press and release (and, for a double-click, a second press as a
// double-click and its release) of the left button at `at`.
void mouseClick(QWidget* widget, Point at, bool doubleClick);
// A key press and release, with Alt when asked.
void keyClick(QWidget* widget, int virtualKey, bool alt);

}  // namespace tav::test::ui
