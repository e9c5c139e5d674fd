#include "support/ui_events.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QtTest/QTest>

#include "platform/window.h"

namespace tav::test::ui {

int qtKeyOf(int key) {
  if (key >= kKeyF1 && key <= kKeyF12) return Qt::Key_F1 + (key - kKeyF1);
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
void sendMouse(QWidget* widget, QEvent::Type type, Point at, Qt::MouseButtons held) {
  const QPointF local(at.x, at.y);
  QMouseEvent event(type, local, widget->mapToGlobal(local), Qt::LeftButton, held, Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}
}  // namespace

void mouseClick(QWidget* widget, Point at, bool doubleClick) {
  sendMouse(widget, QEvent::MouseButtonPress, at, Qt::LeftButton);
  sendMouse(widget, QEvent::MouseButtonRelease, at, Qt::NoButton);
  if (!doubleClick) return;
  sendMouse(widget, QEvent::MouseButtonDblClick, at, Qt::LeftButton);
  sendMouse(widget, QEvent::MouseButtonRelease, at, Qt::NoButton);
}

void keyClick(QWidget* widget, int virtualKey, bool alt) {
  QTest::keyClick(widget, static_cast<Qt::Key>(qtKeyOf(virtualKey)),
                  alt ? Qt::AltModifier : Qt::NoModifier);
}

}  // namespace tav::test::ui
