/*
 * Gives the program message boxes, cursor shapes, the local time, the clipboard and facts about
 * the screen font by way of Qt. For a message box, buildMessageBox turns the request into a
 * widget, messageBox runs it, and resultOf turns the pressed button back into a result number. The
 * cursor lives on Qt's application-wide stack of override cursors, which setCursor and messageBox
 * share. Text mostly arrives in code page 1252 and is converted for Qt, while clipboard text goes
 * back to the caller as UTF-8.
 */
#include "platform/qt/qt_host.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDateTime>
#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>

#include "platform/gdi.h"
#include "platform/qt/qt_message_box.h"
#include "platform/qt/qt_windows.h"

namespace tav {
namespace qt {
namespace {

// Numbers not listed count as Ok; buildMessageBox then checks whether the box has that button at
// all.
QMessageBox::StandardButton buttonOf(int result) {
  switch (result) {
    case kIdCancel: return QMessageBox::Cancel;
    case kIdYes: return QMessageBox::Yes;
    case kIdNo: return QMessageBox::No;
    default: return QMessageBox::Ok;
  }
}

// A warning shares the final return with any value outside the list.
QMessageBox::Icon iconOf(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::kInformation: return QMessageBox::Information;
    case MessageIcon::kQuestion: return QMessageBox::Question;
    case MessageIcon::kStop: return QMessageBox::Critical;
    case MessageIcon::kWarning: break;
  }
  return QMessageBox::Warning;
}

// A clock face with its hand at the frame's eighth of a turn, for when the
// cursor images are missing.
QPixmap drawnClock(int frame) {
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 2));
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(16, 16), 13, 13);
  p.translate(16, 16);
  // The origin is now the centre and the hand is drawn straight up, so frame 0 points to twelve
  // and frame 2, at 90 degrees, to three.
  p.rotate(45.0 * frame);
  p.drawLine(QPointF(0, 0), QPointF(0, -10));
  p.setPen(QPen(Qt::black, 3));
  p.drawPoint(QPointF(0, 0));
  return pixmap;
}

QCursor clockCursor(int frame) {
  // Wraps the frame into 0 to 7 for negative numbers too: 9 becomes 1 and uses "Clock2", while -1
  // becomes 7 and uses "Clock8".
  const int n = ((frame % 8) + 8) % 8;
  const std::string name = "Clock" + std::to_string(n + 1);
  const QImage& image = resourceImage(name);
  const QPixmap pixmap = image.isNull() ? drawnClock(n) : QPixmap::fromImage(image);
  // The hot spot is the middle of the picture, whatever its size.
  return QCursor(pixmap, pixmap.width() / 2, pixmap.height() / 2);
}

// Changes the top cursor instead of pushing another, so an animation that calls this for every
// frame does not make the stack grow.
void overrideCursor(const QCursor& cursor) {
  if (QGuiApplication::overrideCursor() != nullptr)
    QGuiApplication::changeOverrideCursor(cursor);
  else
    QGuiApplication::setOverrideCursor(cursor);
}

}  // namespace

// Only builds the box; the caller owns it and runs it. `hostText` marks text that is UTF-8
// already, while the caption is read as code page 1252 either way.
std::unique_ptr<QMessageBox> buildMessageBox(QWidget* parent, const MessageRequest& request) {
  auto box = std::make_unique<QMessageBox>(parent);
  box->setWindowTitle(fromCp1252(request.caption));
  box->setText(request.hostText ? QString::fromStdString(request.text) : fromCp1252(request.text));
  box->setIcon(iconOf(request.icon));
  QMessageBox::StandardButtons buttons;
  // The button that Esc stands for: Cancel where there is one, No for a yes-or-no question,
  // otherwise Ok.
  QMessageBox::StandardButton escape = QMessageBox::Ok;
  switch (request.buttons) {
    case MessageButtons::kOk: buttons = QMessageBox::Ok; break;
    case MessageButtons::kOkCancel:
      buttons = QMessageBox::Ok | QMessageBox::Cancel;
      escape = QMessageBox::Cancel;
      break;
    case MessageButtons::kYesNo:
      buttons = QMessageBox::Yes | QMessageBox::No;
      escape = QMessageBox::No;
      break;
    case MessageButtons::kYesNoCancel:
      buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
      escape = QMessageBox::Cancel;
      break;
  }
  box->setStandardButtons(buttons);
  const QMessageBox::StandardButton preferred = buttonOf(request.defaultButton);
  // A default that the box does not offer, such as Cancel in a yes-or-no question, becomes
  // NoButton, which leaves the choice to Qt.
  box->setDefaultButton(buttons.testFlag(preferred) ? preferred : QMessageBox::NoButton);
  box->setEscapeButton(escape);
  return box;
}

// The four known buttons translate directly. Anything else gets the answer that fits the box's
// set: Ok when that is the only button, No for yes-or-no, otherwise Cancel.
int resultOf(QMessageBox::StandardButton button, MessageButtons buttons) {
  switch (button) {
    case QMessageBox::Ok: return kIdOk;
    case QMessageBox::Cancel: return kIdCancel;
    case QMessageBox::Yes: return kIdYes;
    case QMessageBox::No: return kIdNo;
    default: break;
  }
  switch (buttons) {
    case MessageButtons::kOk: return kIdOk;
    case MessageButtons::kYesNo: return kIdNo;
    default: return kIdCancel;
  }
}

}  // namespace qt

int QtHost::messageBox(WindowHandle owner, const MessageRequest& request) {
  qt::WindowRecord* r = qt::record(owner);
  auto box = qt::buildMessageBox(r != nullptr ? r->widget->window() : nullptr, request);
  // The arrow, whatever a long operation left, so that the user can answer.
  const bool overridden = QGuiApplication::overrideCursor() != nullptr;
  // Pushed on top rather than exchanged, so that the single restore after the box brings back the
  // wait or clock cursor. Without an override there is nothing to cover, and nothing is pushed.
  if (overridden) QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
  const auto pressed = static_cast<QMessageBox::StandardButton>(box->exec());
  if (overridden) QGuiApplication::restoreOverrideCursor();
  return qt::resultOf(pressed, request.buttons);
}

// The wait and clock shapes replace whatever override is on top. The arrow instead empties the
// whole stack, so that each widget's own cursor shows again.
void QtHost::setCursor(CursorShape shape, int frame) {
  switch (shape) {
    case CursorShape::kArrow:
      while (QGuiApplication::overrideCursor() != nullptr) QGuiApplication::restoreOverrideCursor();
      break;
    case CursorShape::kWait: qt::overrideCursor(QCursor(Qt::WaitCursor)); break;
    case CursorShape::kClock: qt::overrideCursor(qt::clockCursor(frame)); break;
  }
}

LocalTime QtHost::now() {
  // Read once, so that the date and the time belong to the same moment even around midnight.
  const QDateTime t = QDateTime::currentDateTime();
  return {t.date().year(), t.date().month(), t.date().day(),
          t.time().hour(), t.time().minute(), t.time().second()};
}

bool QtHost::setClipboardText(std::string_view text) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (clipboard == nullptr) return false;
  // Empty text clears the clipboard and counts as success; false means that there is no clipboard.
  if (text.empty()) {
    clipboard->clear();
    return true;
  }
  clipboard->setText(qt::fromCp1252(qt::newlineBreaks(text)));
  return true;
}

std::optional<std::string> QtHost::clipboardText() {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (clipboard == nullptr) return std::nullopt;
  const QString text = clipboard->text();
  // A clipboard that holds no text, a picture for instance, gives the same answer as an empty one:
  // nullopt.
  if (text.isEmpty()) return std::nullopt;
  // What the code page cannot hold is for the caller to decide about.
  const QByteArray bytes = text.toUtf8();
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

ScreenFontFacts QtHost::screenFontFacts() {
  ScreenFontFacts facts;
  facts.face = preferredFontFace(enumerateFonts());
  // When no listed face is preferred, the application's own font gives the name. The height is
  // taken from that font in either case, not from the chosen face.
  if (facts.face.empty()) facts.face = qt::toCp1252(QApplication::font().family());
  facts.systemFontHeight = QFontMetrics(QApplication::font()).height();
  facts.pixelsPerInch = qt::screenPixelsPerInch();
  return facts;
}

}  // namespace tav
