#pragma once
// A DC for tests: fixed, predictable metrics and a record of everything
// drawn, so that a test can say which texts stand where in which colours.
//
// Metrics: a font of height h (|h|, 16 when 0) is h pixels high with an
// ascent of h - h / 4, no leading, and every character h / 2 wide.
#include <optional>
#include <string>
#include <vector>

#include "platform/gdi.h"

namespace tav::test {

struct DrawnText {
  int x = 0, y = 0;
  std::string text;
  Color color, background;
  BackgroundMode mode = BackgroundMode::kOpaque;
  FontDescription font;
};

struct DrawnLine {
  Point from, to;
  Pen pen;
};

struct DrawnRect {
  Rect rect;
  Pen pen;
  Brush brush;
  bool fill = false;  // fillRect (no outline) rather than rectangle
  Color color;        // fillRect's colour
};

struct DrawnImage {
  int x = 0, y = 0;
  std::string name;
};

class RecordingDC : public StatefulDC {
 public:
  explicit RecordingDC(Size device = {640, 480}, int pixelsPerInch = 96)
      : device_(device), ppi_(pixelsPerInch) {}
  // A copy keeps what was drawn (tests take the record of a paint by value).
  RecordingDC(const RecordingDC& other)
      : StatefulDC(other),
        texts(other.texts),
        lines(other.lines),
        rects(other.rects),
        images(other.images),
        clips(other.clips),
        device_(other.device_),
        ppi_(other.ppi_),
        font_(other.font_) {}

  void selectFont(const FontDescription& font) override { font_ = font; }
  TextMetrics textMetrics() override;
  Size textExtent(std::string_view text) override;
  void textOut(int x, int y, std::string_view text) override;
  void lineTo(int x, int y) override;
  void rectangle(const Rect& r) override;
  void fillRect(const Rect& r, Color color) override;
  void setClip(const Rect& r) override { clips.push_back(r); }
  void clearClip() override { clips.push_back({}); }
  bool drawImage(int x, int y, std::string_view name) override;
  Size imageSize(std::string_view name) override;
  int pixelsPerInchX() override { return ppi_; }
  int pixelsPerInchY() override { return ppi_; }
  Size deviceSize() override { return device_; }

  // The first text drawn that contains `part`, or nothing.
  std::optional<DrawnText> findText(std::string_view part) const;
  // The texts in the order drawn.
  std::vector<std::string> textStrings() const;
  void clear();

  std::vector<DrawnText> texts;
  std::vector<DrawnLine> lines;
  std::vector<DrawnRect> rects;
  std::vector<DrawnImage> images;
  std::vector<Rect> clips;  // an empty Rect stands for clearClip

 private:
  int height() const;
  Size device_;
  int ppi_;
  FontDescription font_;
};

}  // namespace tav::test
