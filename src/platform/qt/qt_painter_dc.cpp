/*
 * Draws and measures text, shapes and images through a QPainter on a canvas, an image or another
 * paint device. Colours, pen and brush are kept as plain state and put on the painter by the
 * drawing call that needs them, while the window origin goes to the painter at once as its
 * transform. The font waits for the next textOut, which takes shaped text from a cache shared by
 * all DCs. Without a painter the DC still measures, and drawing leaves no marks. The DCs for
 * canvases and images own their painters.
 */
#include "platform/qt/qt_painter_dc.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPointer>
#include <QStaticText>
#include <QTransform>
#include <unordered_map>

#include "platform/qt/qt_windows.h"

namespace tav::qt {
namespace {

// A text shaped once for a font, with its advance. Windows repaint the same
// lines over and over, and shaping them again was most of a repaint's cost.
struct ShapedText {
  QStaticText text;
  int advance = 0;
};

// The resolution is part of the key because one font has different widths on different devices.
// The separators keep the parts apart: without them 96 followed by the text "0" would read as 960.
std::string fontKeyOf(const QFont& font, const QPaintDevice* device) {
  const int dpi = device != nullptr ? device->logicalDpiY() : 0;
  return font.key().toStdString() + '\x1f' + std::to_string(dpi) + '\x1f';
}

// The shaped texts of all DCs: a DC lives for one paint, the lines for many.
// Emptied when full rather than kept in order of use: a repaint refills what
// it needs at the cost of shaping it once.
const ShapedText& shaped(const std::string& fontKey, const QFont& font, const QFontMetrics& metrics,
                         std::string_view text) {
  static std::unordered_map<std::string, ShapedText> cache;
  constexpr std::size_t kMaxTexts = 4096;
  std::string key = fontKey;
  key.append(text);
  auto found = cache.find(key);
  if (found != cache.end()) return found->second;
  // Clearing comes before the insert, so the entry returned is never the one thrown away. A
  // reference from an earlier call may dangle after this, so use each before asking for the next.
  if (cache.size() >= kMaxTexts) cache.clear();
  const QString s = fromCp1252(text);
  ShapedText entry{QStaticText(s), metrics.horizontalAdvance(s)};
  // Plain text keeps a line such as "<b>" from being taken as markup; it must be set before the
  // text is prepared.
  entry.text.setTextFormat(Qt::PlainText);
  entry.text.prepare(QTransform(), font);
  return cache.emplace(std::move(key), std::move(entry)).first->second;
}

}  // namespace

QtPainterDC::QtPainterDC(QPainter* painter, QPaintDevice* device, Size size)
    : painter_(painter),
      device_(device),
      size_(size),
      font_(makeQFont({}, device)),
      metrics_(font_, device),
      fontKey_(fontKeyOf(font_, device)) {}

// A new painter knows neither the font nor the origin, so both are put on again. A clip set on the
// old painter does not carry over.
void QtPainterDC::setPainter(QPainter* painter) {
  painter_ = painter;
  fontSet_ = false;
  applyOrigin();
}

// The painter carries the origin, so every call (and a clip set later) is
// translated alike.
void QtPainterDC::applyOrigin() {
  // With an origin of (0, 100), a point at y 150 lands at 50. The transform replaces the last one,
  // so repeated calls do not add up.
  if (painter_ != nullptr)
    painter_->setWorldTransform(QTransform::fromTranslate(-origin_.x, -origin_.y));
}

void QtPainterDC::setWindowOrigin(Point origin) {
  StatefulDC::setWindowOrigin(origin);
  applyOrigin();
}

void QtPainterDC::selectFont(const FontDescription& font) {
  font_ = makeQFont(font, device_);
  metrics_ = QFontMetrics(font_, device_);
  fontKey_ = fontKeyOf(font_, device_);
  fontSet_ = false;
}

TextMetrics QtPainterDC::textMetrics() {
  const QFontMetrics& fm = metrics_;
  TextMetrics m;
  m.ascent = fm.ascent();
  m.descent = fm.descent();
  m.height = m.ascent + m.descent;
  // pixelSize() is -1 for a font sized in points, and the internal leading is then 0. With ascent
  // 15, descent 4 and pixel size 16 it is 19 - 16 = 3.
  const int em = font_.pixelSize() > 0 ? font_.pixelSize() : m.height;
  m.internalLeading = std::max(0, m.height - em);
  m.externalLeading = fm.leading();
  m.averageCharWidth = fm.averageCharWidth();
  m.maxCharWidth = fm.maxWidth();
  return m;
}

Size QtPainterDC::textExtent(std::string_view text) {
  return {metrics_.horizontalAdvance(fromCp1252(text)), metrics_.ascent() + metrics_.descent()};
}

void QtPainterDC::textOut(int x, int y, std::string_view text) {
  if (painter_ == nullptr) return;
  if (!fontSet_) {
    painter_->setFont(font_);
    fontSet_ = true;
  }
  const ShapedText& s = shaped(fontKey_, font_, metrics_, text);
  const QFontMetrics& fm = metrics_;
  // The point is the top left corner of the text, not its baseline, so the background box and the
  // static text share it.
  if (mode_ == BackgroundMode::kOpaque)
    painter_->fillRect(QRect(x, y, s.advance, fm.ascent() + fm.descent()), toQColor(background_));
  painter_->setPen(toQColor(text_));
  painter_->drawStaticText(QPoint(x, y), s.text);
}

QPen QtPainterDC::qtPen() const {
  if (pen_.style == PenStyle::kNone) return QPen(Qt::NoPen);
  QPen pen(toQColor(pen_.color));
  pen.setWidth(std::max(pen_.width, 1));
  pen.setCapStyle(Qt::FlatCap);
  pen.setJoinStyle(Qt::MiterJoin);
  if (pen_.style == PenStyle::kDash) pen.setStyle(Qt::DashLine);
  if (pen_.style == PenStyle::kDot) pen.setStyle(Qt::DotLine);
  return pen;
}

void QtPainterDC::lineTo(int x, int y) {
  if (painter_ != nullptr) {
    // A flat cap ends the line where it ends: its end point is not drawn.
    painter_->setPen(qtPen());
    painter_->drawLine(at_.x, at_.y, x, y);
  }
  // The position moves even without a painter, so the next line starts in the right place.
  at_ = {x, y};
}

void QtPainterDC::rectangle(const Rect& r) {
  if (painter_ == nullptr || r.empty()) return;
  // With pen width 2, a rectangle from 10 to 30 across is filled from 12 to 28 and its right edge
  // starts at 28. Without a pen the brush covers it all.
  const int w = pen_.style == PenStyle::kNone ? 0 : std::max(pen_.width, 1);
  if (!brush_.hollow)
    painter_->fillRect(QRect(r.left + w, r.top + w, r.width() - 2 * w, r.height() - 2 * w),
                       toQColor(brush_.color));
  if (w == 0) return;
  // The outline lies inside the rectangle, as the window system draws it.
  const QColor c = toQColor(pen_.color);
  painter_->fillRect(QRect(r.left, r.top, r.width(), w), c);
  painter_->fillRect(QRect(r.left, r.bottom - w, r.width(), w), c);
  painter_->fillRect(QRect(r.left, r.top, w, r.height()), c);
  painter_->fillRect(QRect(r.right - w, r.top, w, r.height()), c);
}

void QtPainterDC::fillRect(const Rect& r, Color color) {
  if (painter_ != nullptr && !r.empty())
    painter_->fillRect(QRect(r.left, r.top, r.width(), r.height()), toQColor(color));
}

void QtPainterDC::setClip(const Rect& r) {
  if (painter_ != nullptr) painter_->setClipRect(QRect(r.left, r.top, r.width(), r.height()));
}

void QtPainterDC::clearClip() {
  if (painter_ != nullptr) painter_->setClipping(false);
}

bool QtPainterDC::drawImage(int x, int y, std::string_view name) {
  // The answer tells whether the image exists, even when there is no painter to draw it.
  const QImage& image = resourceImage(name);
  if (image.isNull()) return false;
  if (painter_ != nullptr) painter_->drawImage(QPoint(x, y), image);
  return true;
}

Size QtPainterDC::imageSize(std::string_view name) {
  const QImage& image = resourceImage(name);
  return {image.width(), image.height()};
}

int QtPainterDC::pixelsPerInchX() { return device_ != nullptr ? device_->logicalDpiX() : 96; }
int QtPainterDC::pixelsPerInchY() { return device_ != nullptr ? device_->logicalDpiY() : 96; }

namespace {

class CanvasDC : public QtPainterDC {
 public:
  // The base is initialised before the members, so it takes the raw pointer before the unique_ptr
  // is moved from.
  CanvasDC(ClientArea* client, std::unique_ptr<QPainter> painter)
      : QtPainterDC(painter.get(), &client->canvas(), {client->width(), client->height()}),
        client_(client),
        painter_(std::move(painter)) {}
  ~CanvasDC() override {
    // Painting ends before the repaint is asked for, so the canvas is complete when it is shown.
    painter_->end();
    client_->update();
  }

 private:
  QPointer<ClientArea> client_;
  std::unique_ptr<QPainter> painter_;
};

}  // namespace

std::unique_ptr<DC> canvasDC(ClientArea* client) {
  auto painter = std::make_unique<QPainter>(&client->canvas());
  return std::make_unique<CanvasDC>(client, std::move(painter));
}

// The size is in logical units: 200 pixels at a ratio of 2 give 100. The owned painter is made
// after the base, which therefore starts with null and receives it through setPainter.
ImageDC::ImageDC(QImage& image)
    : QtPainterDC(nullptr, &image,
                  {static_cast<int>(image.width() / image.devicePixelRatio()),
                   static_cast<int>(image.height() / image.devicePixelRatio())}),
      owned_(std::make_unique<QPainter>(&image)) {
  setPainter(owned_.get());
}

}  // namespace tav::qt
