/*
 * Turns a test's requests into Qt events on the widgets of one dialog. An action looks its control
 * up by number, reports a test failure if it cannot be used, sends the event and then calls
 * deliver() so that the consequences have happened before the test goes on. The driver keeps only
 * the dialog's handle and looks records up afresh on each call, because an action may end or
 * destroy the dialog.
 */
#include "support/dialog_driver.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QtTest/QTest>

#include "platform/qt/qt_dialogs.h"
#include "support/ui_events.h"

namespace tav::test {
namespace {

// processEvents() does not by itself run deferred deletions posted at this loop level, so they are
// sent explicitly. Widget pointers taken before this call may dangle after it.
void deliver() {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The control's record when it exists, is enabled and is shown; otherwise
// the test fails and null is returned.
qt::WindowRecord* usable(WindowHandle dialog, int id, const char* action) {
  qt::WindowRecord* c = qt::control(dialog, id);
  if (c == nullptr) {
    ADD_FAILURE() << action << ": dialog " << dialogName(dialog) << " has no control " << id;
    return nullptr;
  }
  // isHidden() is true only for a control hidden itself, not for one whose dialog is not on
  // screen, whereas isEnabled() also takes disabled parents into account.
  if (!c->widget->isEnabled() || c->widget->isHidden()) {
    ADD_FAILURE() << action << ": control " << id << " of " << dialogName(dialog)
                  << " is disabled or hidden";
    return nullptr;
  }
  return c;
}

// The list box `id` when it is usable and has line `index`.
QListWidget* listWithLine(WindowHandle dialog, int id, int index, const char* action) {
  qt::WindowRecord* c = usable(dialog, id, action);
  // A control that is not a list casts to null and ends in the same failure as an index out of
  // range.
  auto* l = c != nullptr ? qobject_cast<QListWidget*>(c->widget) : nullptr;
  if (l != nullptr && index >= 0 && index < l->count()) return l;
  ADD_FAILURE() << action << ": no line " << index << " in list " << id;
  return nullptr;
}

// Enter needs its real key code; other characters travel as the event's text with an unknown key,
// so no key code has to be found for them.
void sendText(QWidget* widget, QChar c) {
  const bool enter = c == u'\n';
  const int key = enter ? Qt::Key_Return : Qt::Key_unknown;
  const QString text = enter ? QStringLiteral("\r") : QString(c);
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(widget, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(widget, &release);
}

}  // namespace

bool DialogDriver::isOpen() const {
  qt::WindowRecord* r = qt::record(dialog_);
  return r != nullptr && r->dialog != nullptr && !r->dialog->outcome->ended;
}

// Gives -1 when the record is gone or is not a dialog's.
int DialogDriver::result() const {
  qt::WindowRecord* r = qt::record(dialog_);
  return r != nullptr && r->dialog != nullptr ? r->dialog->outcome->result : -1;
}

void DialogDriver::type(int id, std::string_view text) {
  qt::WindowRecord* c = usable(dialog_, id, "type");
  if (c == nullptr) return;
  QWidget* w = c->widget;
  w->setFocus(Qt::OtherFocusReason);
  if (auto* e = qobject_cast<QLineEdit*>(w)) {
    e->selectAll();
  } else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
    m->selectAll();
  } else {
    ADD_FAILURE() << "type: control " << id << " is not an edit";
    return;
  }
  // Deleting the selection by key takes the edit's own input path, and it means that an empty text
  // leaves the edit empty.
  QTest::keyClick(w, Qt::Key_Delete);
  for (QChar ch : qt::fromCp1252(text)) sendText(w, ch);
  deliver();
}

void DialogDriver::press(int id) {
  qt::WindowRecord* c = usable(dialog_, id, "press");
  if (c == nullptr) return;
  if (!qt::clickButton(dialog_, id)) ADD_FAILURE() << "press: control " << id << " is not a button";
  deliver();
}

void DialogDriver::setChecked(int id, bool checked) {
  // A press can toggle, so the state is read first; when it already matches, no click is sent and
  // no notification follows.
  if (isButtonChecked(dialog_, id) != checked) press(id);
}

void DialogDriver::choose(int id, int index) {
  QListWidget* l = listWithLine(dialog_, id, index, "choose");
  if (l == nullptr) return;
  l->setFocus(Qt::MouseFocusReason);
  l->setCurrentRow(index);
  deliver();
}

void DialogDriver::choose(int id, std::string_view text) {
  const std::vector<std::string> lines = items(id);
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i] == text) return choose(id, static_cast<int>(i));
  ADD_FAILURE() << "choose: list " << id << " has no line \"" << text << "\"";
}

void DialogDriver::doubleClickItem(int id, int index) {
  QListWidget* l = listWithLine(dialog_, id, index, "double-click");
  if (l == nullptr) return;
  // Scrolling comes first because visualItemRect() is relative to the viewport, and the centre of
  // a line out of view would lie outside the widget that gets the click.
  l->scrollToItem(l->item(index));
  const QPoint at = l->visualItemRect(l->item(index)).center();
  ui::mouseClick(l->viewport(), {at.x(), at.y()}, true);
  deliver();
}

void DialogDriver::key(int virtualKey, bool alt) {
  qt::WindowRecord* r = qt::record(dialog_);
  if (r == nullptr) {
    ADD_FAILURE() << "key: the dialog is gone";
    return;
  }
  QApplication::setActiveWindow(r->widget);
  QWidget* target = QApplication::focusWidget();
  // Without focus inside this dialog the key goes to the dialog's own window, so it cannot land in
  // another window.
  if (target == nullptr || target->window() != r->widget) target = r->widget;
  ui::keyClick(target, virtualKey, alt);
  deliver();
}

void DialogDriver::closeBox() {
  // A dialog that is already gone is passed over without a failure.
  if (qt::WindowRecord* r = qt::record(dialog_)) r->widget->close();
  deliver();
}

bool DialogDriver::isEnabled(int id) const {
  qt::WindowRecord* c = qt::control(dialog_, id);
  // A missing control counts as not enabled instead of failing the test, unlike in the actions.
  return c != nullptr && c->widget->isEnabled();
}

bool DialogDriver::isVisible(int id) const {
  qt::WindowRecord* c = qt::control(dialog_, id);
  return c != nullptr && !c->widget->isHidden();
}

std::vector<std::string> DialogDriver::items(int id) const {
  std::vector<std::string> out;
  // A line without text becomes an empty string, which keeps positions here equal to the list's
  // indexes, as choose() by text relies on.
  for (int i = 0; i < listCount(dialog_, id); ++i) out.push_back(listText(dialog_, id, i).value_or(""));
  return out;
}

int DialogDriver::focusedControl() const { return controlId(focusWindow()); }

RecordingDC DialogDriver::paint(int id) const {
  const WindowHandle c = dialogItem(dialog_, id);
  const Size size = clientSize(c);
  RecordingDC dc(size);
  // The paint message goes straight to the control with its whole client area as the rectangle, so
  // the recording does not depend on what Qt thinks needs repainting.
  send(c, {.kind = MessageKind::kPaint, .rect = {0, 0, size.cx, size.cy}, .dc = &dc});
  return dc;
}

void DialogDriver::click(int id, Point at, bool doubleClick) {
  qt::WindowRecord* c = usable(dialog_, id, "click");
  // The point is relative to the client widget, so a control without one cannot be clicked this
  // way.
  if (c == nullptr || c->client == nullptr) {
    ADD_FAILURE() << "click: control " << id << " is not of a registered class";
    return;
  }
  ui::mouseClick(c->client, at, doubleClick);
  deliver();
}

}  // namespace tav::test
