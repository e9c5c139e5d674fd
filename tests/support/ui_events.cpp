/*
 * Turns points, wheel turns and key codes into Qt events and hands them straight to a widget, so
 * its handlers have run by the time a mouse or wheel call returns. The scroll bar functions ask
 * the bar's style where its parts lie, from an option filled with the bar's present state. The
 * points they give are in the bar's own pixels and fit mouseClick and drag unchanged, but hold
 * only until the bar moves or changes range.
 */
#include "support/ui_events.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QWheelEvent>
#include <QtTest/QTest>

#include "platform/window.h"

namespace tav::test::ui {

int qtKeyOf(int key) {
  // Both runs of F-key codes are consecutive, so the distance from F1 carries over: kKeyF1 + 4
  // gives Qt::Key_F5.
  if (key >= kKeyF1 && key <= kKeyF12) return Qt::Key_F1 + (key - kKeyF1);
  // Qt's codes for capital letters and digits are their ASCII values.
  if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) return key;
  switch (key) {
    case kKeyBack: return Qt::Key_Backspace;
    case kKeyTab: return Qt::Key_Tab;
    case kKeyReturn: return Qt::Key_Return;
    case kKeyEscape: return Qt::Key_Escape;
    case kKeySpace: return Qt::Key_Space;
    case kKeyPageUp: return Qt::Key_PageUp;
    case kKeyPageDown: return Qt::Key_PageDown;
    case kKeyEnd: return Qt::Key_End;
    case kKeyHome: return Qt::Key_Home;
    case kKeyLeft: return Qt::Key_Left;
    case kKeyUp: return Qt::Key_Up;
    case kKeyRight: return Qt::Key_Right;
    case kKeyDown: return Qt::Key_Down;
    case kKeyInsert: return Qt::Key_Insert;
    case kKeyDelete: return Qt::Key_Delete;
    default: return Qt::Key_unknown;
  }
}

namespace {

Qt::KeyboardModifiers qtModifiers(unsigned modifiers) {
  Qt::KeyboardModifiers out = Qt::NoModifier;
  if (modifiers & kModShift) out |= Qt::ShiftModifier;
  if (modifiers & kModControl) out |= Qt::ControlModifier;
  return out;
}

// `button` is the one that changed and `held` those down after the event: left and left for a
// press, left and none for its release, none and left for a move.
void sendMouse(QWidget* widget, QEvent::Type type, Point at, Qt::MouseButton button,
               Qt::MouseButtons held, unsigned modifiers) {
  const QPointF local(at.x, at.y);
  QMouseEvent event(type, local, widget->mapToGlobal(local), button, held, qtModifiers(modifiers));
  QApplication::sendEvent(widget, &event);
}

}  // namespace

// A click may close the window it falls on (a dialog it opened closed the
// file, say): what is left of it goes nowhere.
void mouseClick(QWidget* widget, Point at, bool doubleClick, unsigned modifiers) {
  const auto left = Qt::LeftButton;
  const QPointer<QWidget> target(widget);
  // Checked before each event, because the handler of the one before may have destroyed the
  // widget; the QPointer is null from then on.
  const auto send = [&](QEvent::Type type, Qt::MouseButtons held) {
    if (!target.isNull()) sendMouse(target, type, at, left, held, modifiers);
  };
  send(QEvent::MouseButtonPress, left);
  send(QEvent::MouseButtonRelease, Qt::NoButton);
  if (!doubleClick) return;
  // Qt delivers the second press of a double-click as this event, in place of a press.
  send(QEvent::MouseButtonDblClick, left);
  send(QEvent::MouseButtonRelease, Qt::NoButton);
}

void rightClick(QWidget* widget, Point at, unsigned modifiers) {
  const auto right = Qt::RightButton;
  sendMouse(widget, QEvent::MouseButtonPress, at, right, right, modifiers);
  sendMouse(widget, QEvent::MouseButtonRelease, at, right, Qt::NoButton, modifiers);
}

void drag(QWidget* widget, Point from, Point to, int steps, unsigned modifiers) {
  const auto left = Qt::LeftButton;
  sendMouse(widget, QEvent::MouseButtonPress, from, left, left, modifiers);
  for (int i = 1; i <= steps; ++i) {
    // Multiplying before dividing brings the last step exactly onto `to`: from 10 to 20 in 4 steps
    // the moves are at 12, 15, 17 and 20.
    const Point at{from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps};
    sendMouse(widget, QEvent::MouseMove, at, Qt::NoButton, left, modifiers);
  }
  sendMouse(widget, QEvent::MouseButtonRelease, to, left, Qt::NoButton, modifiers);
}

void wheel(QWidget* widget, Point at, int turn, unsigned modifiers) {
  const QPointF local(at.x, at.y);
  QWheelEvent event(local, widget->mapToGlobal(local), QPoint(), QPoint(0, turn), Qt::NoButton,
                    qtModifiers(modifiers), Qt::NoScrollPhase, false);
  QApplication::sendEvent(widget, &event);
}

void keyClick(QWidget* widget, int virtualKey, bool alt, unsigned modifiers) {
  Qt::KeyboardModifiers held = qtModifiers(modifiers);
  if (alt) held |= Qt::AltModifier;
  QTest::keyClick(widget, static_cast<Qt::Key>(qtKeyOf(virtualKey)), held);
}

namespace {

// What the bar's style draws it from (QScrollBar keeps its own copy protected).
QStyleOptionSlider sliderOption(QScrollBar* bar) {
  QStyleOptionSlider option;
  option.initFrom(bar);
  option.subControls = QStyle::SC_None;
  option.activeSubControls = QStyle::SC_None;
  option.orientation = bar->orientation();
  option.minimum = bar->minimum();
  option.maximum = bar->maximum();
  // The position can differ from the value while the thumb is being dragged, so the style needs
  // both.
  option.sliderPosition = bar->sliderPosition();
  option.sliderValue = bar->value();
  option.singleStep = bar->singleStep();
  option.pageStep = bar->pageStep();
  option.upsideDown = bar->invertedAppearance();
  if (bar->orientation() == Qt::Horizontal) option.state |= QStyle::State_Horizontal;
  return option;
}

QRect partRect(QScrollBar* bar, const QStyleOptionSlider& option, QStyle::SubControl part) {
  return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
}

Point centre(const QRect& r) {
  return {r.center().x(), r.center().y()};
}

}  // namespace

ScrollBarParts scrollBarParts(QScrollBar* bar) {
  const QStyleOptionSlider option = sliderOption(bar);
  // The order must match the fields of ScrollBarParts. With the thumb at one end the trough on
  // that side can be empty, and its centre is then no point to click.
  return {centre(partRect(bar, option, QStyle::SC_ScrollBarSubLine)),
          centre(partRect(bar, option, QStyle::SC_ScrollBarAddLine)),
          centre(partRect(bar, option, QStyle::SC_ScrollBarSubPage)),
          centre(partRect(bar, option, QStyle::SC_ScrollBarAddPage)),
          centre(partRect(bar, option, QStyle::SC_ScrollBarSlider))};
}

// The thumb's leading edge can travel the groove's length less its own, and half the thumb leads
// from that edge to its centre. With a groove from 16, 100 long, a thumb of 20 and a range of 0 to
// 100, value 50 gives 16 + 40 + 10 = 66.
Point thumbPointFor(QScrollBar* bar, int value) {
  const QStyleOptionSlider option = sliderOption(bar);
  const QRect groove = partRect(bar, option, QStyle::SC_ScrollBarGroove);
  const QRect thumb = partRect(bar, option, QStyle::SC_ScrollBarSlider);
  const bool across = bar->orientation() == Qt::Horizontal;
  const int length = across ? thumb.width() : thumb.height();
  const int span = (across ? groove.width() : groove.height()) - length;
  const int at = (across ? groove.left() : groove.top()) +
                 QStyle::sliderPositionFromValue(bar->minimum(), bar->maximum(), value, span) +
                 length / 2;
  // Across the bar's direction the point stays on the thumb's centre line.
  return across ? Point{at, thumb.center().y()} : Point{thumb.center().x(), at};
}

}  // namespace tav::test::ui
