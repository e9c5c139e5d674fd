#pragma once
// A DC for tests: fixed, predictable metrics and a record of everything
// drawn, so that a test can say which texts stand where in which colours,
// and in which order things were drawn.
//
// Metrics: a font of height h (|h|, 16 when 0) is h pixels high with an
// ascent of h - h / 4, no leading, and every character h / 2 wide.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/gdi.h"

namespace tav::test {

// Coordinates are recorded as the call gave them, in window coordinates;
// `origin` is the window origin then in effect, so on the device the
// drawing stands at the coordinates less the origin.
struct DrawnText {
  int x = 0, y = 0;
  std::string text;
  Color color, background;
  BackgroundMode mode = BackgroundMode::kOpaque;
  FontDescription font;
  Point origin;
  friend bool operator==(const DrawnText&, const DrawnText&) = default;
};

struct DrawnLine {
  Point from, to;
  Pen pen;
  Point origin;
  friend bool operator==(const DrawnLine&, const DrawnLine&) = default;
};

struct DrawnRect {
  Rect rect;
  Pen pen;
  Brush brush;
  bool fill = false;  // fillRect (no outline) rather than rectangle
  Color color;        // fillRect's colour
  Point origin;
  friend bool operator==(const DrawnRect&, const DrawnRect&) = default;
};

struct DrawnImage {
  int x = 0, y = 0;
  std::string name;
  Point origin;
  friend bool operator==(const DrawnImage&, const DrawnImage&) = default;
};

struct DrawnClip {
  Rect rect;  // empty for clearClip
  Point origin;
  friend bool operator==(const DrawnClip&, const DrawnClip&) = default;
};

// One call that drew, in the order of the calls.
using Drawn = std::variant<DrawnText, DrawnLine, DrawnRect, DrawnImage, DrawnClip>;

// What was drawn on one surface: a window's paint, what was drawn straight
// on windows, a printed page. Each kind can be read on its own, in the order
// drawn, or everything in one list.
class Drawing {
 public:
  Drawing() = default;
  Drawing(const Drawing& other) { *this = other; }
  Drawing& operator=(const Drawing& other);

  // Everything drawn, in the order drawn.
  std::vector<Drawn> drawing() const;
  // The first text drawn that contains `part`, or nothing.
  std::optional<DrawnText> findText(std::string_view part) const;
  // The texts in the order drawn.
  std::vector<std::string> textStrings() const;
  // Adds what `other` drew after what is here.
  void append(const Drawing& other);
  void clear();

 private:
  std::vector<DrawnText> texts_;
  std::vector<DrawnLine> lines_;
  std::vector<DrawnRect> rects_;
  std::vector<DrawnImage> images_;
  std::vector<DrawnClip> clips_;
  struct Entry {
    std::size_t kind;   // the alternative of Drawn
    std::size_t index;  // in the vector of that kind
  };
  std::vector<Entry> order_;

 public:
  // Each kind in the order drawn.
  const std::vector<DrawnText>& texts = texts_;
  const std::vector<DrawnLine>& lines = lines_;
  const std::vector<DrawnRect>& rects = rects_;
  const std::vector<DrawnImage>& images = images_;
  const std::vector<DrawnClip>& clips = clips_;

 protected:
  void add(const Drawn& drawn);
};

class RecordingDC : public StatefulDC, public Drawing {
 public:
  explicit RecordingDC(Size device = {640, 480}, int pixelsPerInch = 96)
      : RecordingDC(device, pixelsPerInch, pixelsPerInch) {}
  RecordingDC(Size device, int pixelsPerInchX, int pixelsPerInchY)
      : device_(device), ppiX_(pixelsPerInchX), ppiY_(pixelsPerInchY) {}
  // A copy keeps what was drawn (tests take the record of a paint by value).
  RecordingDC(const RecordingDC& other)
      : StatefulDC(other),
        Drawing(other),
        device_(other.device_),
        ppiX_(other.ppiX_),
        ppiY_(other.ppiY_),
        font_(other.font_) {}

  void selectFont(const FontDescription& font) override { font_ = font; }
  TextMetrics textMetrics() override;
  Size textExtent(std::string_view text) override;
  void textOut(int x, int y, std::string_view text) override;
  void lineTo(int x, int y) override;
  void rectangle(const Rect& r) override;
  void fillRect(const Rect& r, Color color) override;
  void setClip(const Rect& r) override { add(DrawnClip{r, origin_}); }
  void clearClip() override { add(DrawnClip{{}, origin_}); }
  bool drawImage(int x, int y, std::string_view name) override;
  Size imageSize(std::string_view name) override;
  int pixelsPerInchX() override { return ppiX_; }
  int pixelsPerInchY() override { return ppiY_; }
  Size deviceSize() override { return device_; }
  // A printer whose set-up turned its paper measures the new page.
  void setDevice(Size device, int pixelsPerInchX, int pixelsPerInchY) {
    device_ = device;
    ppiX_ = pixelsPerInchX;
    ppiY_ = pixelsPerInchY;
  }

 private:
  int height() const;
  Size device_;
  int ppiX_, ppiY_;
  FontDescription font_;
};

}  // namespace tav::test
