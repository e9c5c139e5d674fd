// The application object, the message loop, posted messages and the text
// and colour conversions at the widget boundary.
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QHash>
#include <QScreen>
#include <cstdio>
#include <cstdlib>

#include "platform/cp1252.h"
#include "platform/qt/qt_windows.h"

namespace tav {
namespace qt {
namespace {

// Not owned: whoever installs the hooks keeps them alive until others, or null, are set.
UiHooks* installedHooks = nullptr;

// A posted message waiting in Qt's event queue.
class MessageEvent : public QEvent {
 public:
  // The number is registered once, on first use, and then shared by all posted messages.
  static QEvent::Type type() {
    static const auto t = static_cast<QEvent::Type>(QEvent::registerEventType());
    return t;
  }
  MessageEvent(WindowHandle target, const Message& message)
      : QEvent(type()), target(target), message(message) {}
  WindowHandle target;
  Message message;
};

class PostOffice : public QObject {
 public:
  bool event(QEvent* e) override {
    if (e->type() != MessageEvent::type()) return QObject::event(e);
    auto* m = static_cast<MessageEvent*>(e);
    // The window may have been destroyed while the message waited in the queue; its message is
    // then dropped but still counts as handled.
    if (record(m->target) != nullptr) dispatch(m->target, m->message);
    return true;
  }
};

PostOffice& postOffice() {
  static PostOffice* office = new PostOffice;  // lives as long as the application
  return *office;
}

// Asked before QApplication is made, since Qt ends the process when it cannot connect to a
// display. A platform chosen through QT_QPA_PLATFORM counts as a display, because some, such as
// offscreen, need none.
bool hasDisplay() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (platform != nullptr && *platform != '\0') return true;
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return true;
  }
  return false;
}

}  // namespace

void setUiHooks(UiHooks* hooks) { installedHooks = hooks; }
UiHooks* uiHooks() { return installedHooks; }

QString fromCp1252(std::string_view text) {
  QString out;
  out.reserve(static_cast<qsizetype>(text.size()));
  // Read as unsigned char, so that bytes from 0x80 up do not turn negative before the lookup.
  for (unsigned char c : text) out.append(QChar(static_cast<char16_t>(cp1252ToUnicode(c))));
  return out;
}

std::string toCp1252(const QString& text) {
  std::string out;
  out.reserve(static_cast<std::size_t>(text.size()));
  // Whole code points rather than UTF-16 units, so a character stored as a surrogate pair becomes
  // one "?" and not two.
  for (char32_t code : text.toUcs4()) {
    auto byte = unicodeToCp1252(code);
    out.push_back(byte ? static_cast<char>(*byte) : '?');
  }
  return out;
}

// True when toCp1252 would put no "?" in place of a character; empty text fits.
bool fitsCp1252(const QString& text) {
  for (char32_t code : text.toUcs4())
    if (!unicodeToCp1252(code)) return false;
  return true;
}

// Turns "\r", "\r\n" and "\r\r\n" each into one "\n"; a "\n" on its own stays. For example,
// "a\r\r\nb" becomes "a\nb".
std::string newlineBreaks(std::string_view text) {
  std::string lines;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      if (i + 1 < text.size() && text[i + 1] == '\r') ++i;
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
      lines.push_back('\n');
    } else {
      lines.push_back(text[i]);
    }
  }
  return lines;
}

QColor toQColor(Color c) { return QColor(c.r, c.g, c.b); }
Color fromQColor(const QColor& c) {
  return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
          static_cast<std::uint8_t>(c.blue())};
}

// The result refers into the cache, so a caller that keeps the image past the next call should
// copy it. An unknown name gives a null image.
const QImage& resourceImage(std::string_view name) {
  static QHash<QString, QImage> cache;
  static const QImage none;
  const ImageResource* image = findImage(name);
  if (image == nullptr) return none;
  // Keyed by the bytes' address too, so that a newly installed set is seen.
  const QString key = QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())) +
                      QString::number(reinterpret_cast<quintptr>(image->png.data()));
  auto it = cache.find(key);
  if (it == cache.end()) {
    // An image that fails to decode is cached as a null image and not tried again.
    QImage decoded;
    decoded.loadFromData(image->png.data(), static_cast<int>(image->png.size()), "PNG");
    it = cache.insert(key, decoded);
  }
  return *it;
}

}  // namespace qt

bool startWindowSystem(int& argc, char** argv) {
  if (QApplication::instance() != nullptr) return true;
  if (!qt::hasDisplay()) {
    std::fprintf(stderr,
                 "taviolin: there is no display to show windows on (DISPLAY is not set).\n"
                 "Start the program from a desktop session, or run it under a virtual "
                 "display:\n  xvfb-run -a taviolin [FILE.KVB]\n");
    return false;
  }
  // QApplication keeps references to argc and argv, so both must outlive it.
  new QApplication(argc, argv);  // lives until the process ends
  // Closing the last window does not end the loop; quitMessageLoop does.
  QApplication::setQuitOnLastWindowClosed(false);
  return true;
}

int runMessageLoop() { return QApplication::exec(); }
// Has an effect only while the loop runs; runMessageLoop then returns exitCode.
void quitMessageLoop(int exitCode) { QApplication::exit(exitCode); }
// Handles what is waiting and returns without waiting for more.
void pumpMessages() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

// Returns before the window sees the message. The message is copied, but what its dc or param
// points to must stay valid until delivery.
void post(WindowHandle window, const Message& message) {
  if (qt::record(window) == nullptr) return;
  // The event must come from new: Qt's queue takes it over and deletes it after delivery.
  QCoreApplication::postEvent(&qt::postOffice(), new qt::MessageEvent(window, message));
}

}  // namespace tav
