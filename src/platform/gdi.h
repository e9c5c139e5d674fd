#pragma once
// Drawing: an abstract device context that window procedures, print-outs and
// the engines that measure text draw through. Text crosses this interface as
// code page 1252 bytes. The desktop implements it with a painter (screen,
// image, printer); the tests implement it with fixed metrics and a record
// of every call.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tav {

struct Point {
  int x = 0, y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
  int cx = 0, cy = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

// Right and bottom are outside the rectangle, as in the window system.
struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;
  int width() const { return right - left; }
  int height() const { return bottom - top; }
  bool empty() const { return right <= left || bottom <= top; }
  bool contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

struct Color {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Color&, const Color&) = default;
};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kWhite{255, 255, 255};

// The desktop's colours, by role.
enum class SystemColor {
  kWindow,          // background of windows and lists
  kWindowText,
  kButtonFace,
  kButtonText,
  kButtonShadow,
  kButtonHighlight,
  kGrayText,        // disabled or unused items
  kHighlight,
  kHighlightText,
};

// What a font is made from. The height follows the sign rule of the data
// file's font slots: negative asks for a character height (the em) of -height
// pixels, positive for a cell height (ascent plus descent) of height pixels,
// 0 for the desktop's default size.
struct FontDescription {
  int height = 0;
  int weight = 400;  // 400 normal, 700 bold
  bool italic = false;
  bool underline = false;
  std::string face;  // code page 1252; empty: the desktop's default face
  friend bool operator==(const FontDescription&, const FontDescription&) = default;
};

// Measurements of the selected font, in device units.
struct TextMetrics {
  int height = 0;            // ascent + descent
  int ascent = 0;
  int descent = 0;
  int internalLeading = 0;   // height minus the em
  int externalLeading = 0;   // extra space the font asks for between lines (may be 0)
  int averageCharWidth = 0;
  int maxCharWidth = 0;
  // The line step lists use: the height plus the external leading when that is positive.
  int lineHeight() const { return height + (externalLeading > 0 ? externalLeading : 0); }
};

enum class PenStyle { kSolid, kDash, kDot, kNone };
struct Pen {
  Color color = kBlack;
  int width = 1;
  PenStyle style = PenStyle::kSolid;
  friend bool operator==(const Pen&, const Pen&) = default;
};

struct Brush {
  Color color = kWhite;
  bool hollow = false;  // outlines only
  friend bool operator==(const Brush&, const Brush&) = default;
};

enum class BackgroundMode { kOpaque, kTransparent };

class DC {
 public:
  DC() = default;
  DC(const DC&) = delete;
  DC& operator=(const DC&) = delete;
  virtual ~DC() = default;

  // Selects the font that text calls use from now on. A face the device does
  // not have is replaced by the nearest one it has.
  virtual void selectFont(const FontDescription& font) = 0;
  virtual TextMetrics textMetrics() = 0;
  // Width and height of `text` (code page 1252) in the selected font.
  virtual Size textExtent(std::string_view text) = 0;

  virtual void setTextColor(Color color) = 0;
  virtual void setBackgroundColor(Color color) = 0;
  // Opaque: text is drawn on a box of the background colour; transparent:
  // only the letters are drawn.
  virtual void setBackgroundMode(BackgroundMode mode) = 0;
  // Draws `text` with the top of its cell at `y` and its left at `x`.
  virtual void textOut(int x, int y, std::string_view text) = 0;

  virtual void selectPen(const Pen& pen) = 0;
  virtual void selectBrush(const Brush& brush) = 0;
  virtual void moveTo(int x, int y) = 0;
  // Draws a line with the pen from the current position to (x, y), which
  // becomes the current position; the end point itself is not drawn.
  virtual void lineTo(int x, int y) = 0;
  // Outlines `r` with the pen and fills its inside with the brush.
  virtual void rectangle(const Rect& r) = 0;
  // Fills `r` with `color`, without an outline.
  virtual void fillRect(const Rect& r, Color color) = 0;

  // Coordinates of all drawing calls (and of clips) are window coordinates:
  // the point `origin` lands on the device's top left, so a chart can draw in
  // its own coordinates and scroll or page by moving the origin. {0, 0} until
  // set.
  virtual void setWindowOrigin(Point origin) = 0;
  virtual Point windowOrigin() = 0;

  // Restricts all further drawing to `r` (in window coordinates at the time
  // of the call; the restriction stays where it is on the device when the
  // origin moves), or lifts the restriction.
  virtual void setClip(const Rect& r) = 0;
  virtual void clearClip() = 0;

  // Draws the image resource `name` with its top left at (x, y); false when
  // there is no such image. `imageSize` is {0, 0} for an unknown one.
  virtual bool drawImage(int x, int y, std::string_view name) = 0;
  virtual Size imageSize(std::string_view name) = 0;

  // Device units per inch across and down (the screen's logical resolution,
  // the printer's dots).
  virtual int pixelsPerInchX() = 0;
  virtual int pixelsPerInchY() = 0;
  // Size of the drawing surface in device units (a window's client area,
  // an image, a printer's printable page).
  virtual Size deviceSize() = 0;
};

// The drawing state that every DC keeps the same way: the text and
// background colours, the background mode, the pen, the brush, the current
// point and the window origin. A DC derives from it and reads the state as
// it draws.
class StatefulDC : public DC {
 public:
  void setTextColor(Color color) override { text_ = color; }
  void setBackgroundColor(Color color) override { background_ = color; }
  void setBackgroundMode(BackgroundMode mode) override { mode_ = mode; }
  void selectPen(const Pen& pen) override { pen_ = pen; }
  void selectBrush(const Brush& brush) override { brush_ = brush; }
  void moveTo(int x, int y) override { at_ = {x, y}; }
  void setWindowOrigin(Point origin) override { origin_ = origin; }
  Point windowOrigin() override { return origin_; }

 protected:
  StatefulDC() = default;
  // For DCs that keep a copy of what was drawn: the state is copied too.
  StatefulDC(const StatefulDC& other)
      : DC(),
        text_(other.text_),
        background_(other.background_),
        mode_(other.mode_),
        pen_(other.pen_),
        brush_(other.brush_),
        at_(other.at_),
        origin_(other.origin_) {}

  Color text_ = kBlack;
  Color background_ = kWhite;
  BackgroundMode mode_ = BackgroundMode::kOpaque;
  Pen pen_;
  Brush brush_;
  Point at_;
  Point origin_;
};

// One face the machine offers.
struct FontFace {
  enum class Family { kRoman, kSwiss, kModern, kOther };  // serif, sans-serif, monospace
  std::string name;        // code page 1252
  bool scalable = false;   // smoothly scalable: what the data file calls TrueType
  bool bitmapOnly = false; // raster: only fixed bitmap sizes
  Family family = Family::kOther;
};

// The generic family of a face, from the desktop's font configuration (its
// serif, sans-serif and monospace lists) and then from the name.
FontFace::Family fontFamilyOf(std::string_view face);

// The face a new file's fonts use: scalable faces first (raster faces never),
// then roman, swiss, modern, then any other; the first of equal rank wins. A
// name that does not fit a 31-byte face field is never chosen. Empty when
// nothing qualifies.
std::string preferredFontFace(const std::vector<FontFace>& faces);

}  // namespace tav
