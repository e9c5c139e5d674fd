#pragma once
// The DC over a Qt painter: windows, images and printers draw through it.
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <memory>
#include <string>

#include "platform/gdi.h"

namespace tav::qt {

class ClientArea;

class QtPainterDC : public StatefulDC {
 public:
  // Draws with `painter` (null: measures only) on `device`, whose drawing
  // surface is `size` device units.
  QtPainterDC(QPainter* painter, QPaintDevice* device, Size size);

  void selectFont(const FontDescription& font) override;
  TextMetrics textMetrics() override;
  Size textExtent(std::string_view text) override;
  void textOut(int x, int y, std::string_view text) override;
  void lineTo(int x, int y) override;
  void rectangle(const Rect& r) override;
  void fillRect(const Rect& r, Color color) override;
  void setWindowOrigin(Point origin) override;
  void setClip(const Rect& r) override;
  void clearClip() override;
  bool drawImage(int x, int y, std::string_view name) override;
  Size imageSize(std::string_view name) override;
  int pixelsPerInchX() override;
  int pixelsPerInchY() override;
  Size deviceSize() override { return size_; }

  // Points the DC at another painter (a printer's next page); the window
  // origin carries over.
  void setPainter(QPainter* painter);
  void setSize(Size size) { size_ = size; }

 private:
  QPen qtPen() const;
  void applyOrigin();
  QPainter* painter_;
  QPaintDevice* device_;
  Size size_;
  QFont font_;
  QFontMetrics metrics_;  // of font_ on the device
  std::string fontKey_;   // font_ on the device, as the shaped-text cache knows it
  bool fontSet_ = false;  // font_ is the painter's font
};

// A DC that draws on a client area's canvas and shows the result when it goes.
std::unique_ptr<DC> canvasDC(ClientArea* client);

// A DC that owns a painter on `image` (which must outlive it).
class ImageDC : public QtPainterDC {
 public:
  explicit ImageDC(QImage& image);

 private:
  std::unique_ptr<QPainter> owned_;
};

}  // namespace tav::qt
