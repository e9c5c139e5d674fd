/*
 * Records drawing calls instead of putting them on a surface. RecordingDC adds the state a call
 * depends on, such as pen, font or origin, and hands it to Drawing::add, which stores it by kind
 * and notes its kind and position in order_. From that list drawing() rebuilds the sequence across
 * all kinds. Text sizes follow from the font height alone, so they do not vary with the fonts
 * installed.
 */
#include "support/recording_dc.h"

#include <cstdlib>

#include "platform/templates.h"

namespace tav::test {

namespace {
template <class T>
std::size_t push(std::vector<T>& records, const T& drawn) {
  records.push_back(drawn);
  return records.size() - 1;
}
}  // namespace

// The public reference members cannot be reseated, so only the vectors are copied and each
// object's references keep naming its own. The copy constructor relies on this too.
Drawing& Drawing::operator=(const Drawing& other) {
  texts_ = other.texts_;
  lines_ = other.lines_;
  rects_ = other.rects_;
  images_ = other.images_;
  clips_ = other.clips_;
  order_ = other.order_;
  return *this;
}

void Drawing::add(const Drawn& drawn) {
  std::size_t index = 0;
  // The case numbers are the positions of the alternatives in Drawn, and drawing() uses the same
  // ones, so they must change together. Two texts and then a line give the entries {0, 0}, {0, 1},
  // {1, 0}.
  switch (drawn.index()) {
    case 0:
      index = push(texts_, std::get<0>(drawn));
      break;
    case 1:
      index = push(lines_, std::get<1>(drawn));
      break;
    case 2:
      index = push(rects_, std::get<2>(drawn));
      break;
    case 3:
      index = push(images_, std::get<3>(drawn));
      break;
    default:
      index = push(clips_, std::get<4>(drawn));
      break;
  }
  order_.push_back({drawn.index(), index});
}

std::vector<Drawn> Drawing::drawing() const {
  std::vector<Drawn> out;
  out.reserve(order_.size());
  for (const Entry& e : order_) {
    switch (e.kind) {
      case 0:
        out.emplace_back(texts_[e.index]);
        break;
      case 1:
        out.emplace_back(lines_[e.index]);
        break;
      case 2:
        out.emplace_back(rects_[e.index]);
        break;
      case 3:
        out.emplace_back(images_[e.index]);
        break;
      default:
        out.emplace_back(clips_[e.index]);
        break;
    }
  }
  return out;
}

void Drawing::append(const Drawing& other) {
  // drawing() returns a separate list, so a drawing can even be appended to itself.
  for (const Drawn& d : other.drawing()) add(d);
}

std::optional<DrawnText> Drawing::findText(std::string_view part) const {
  for (const DrawnText& t : texts_)
    if (t.text.find(part) != std::string::npos) return t;
  return std::nullopt;
}

std::vector<std::string> Drawing::textStrings() const {
  std::vector<std::string> out;
  for (const DrawnText& t : texts_) out.push_back(t.text);
  return out;
}

void Drawing::clear() {
  texts_.clear();
  lines_.clear();
  rects_.clear();
  images_.clear();
  clips_.clear();
  order_.clear();
}

int RecordingDC::height() const {
  // A font height may be negative, so its size is what counts.
  return font_.height == 0 ? 16 : std::abs(font_.height);
}

TextMetrics RecordingDC::textMetrics() {
  TextMetrics m;
  m.height = height();
  m.ascent = m.height - m.height / 4;
  // Taken as the remainder, so that ascent and descent add up to the height despite rounding: 17
  // gives 13 and 4.
  m.descent = m.height - m.ascent;
  m.averageCharWidth = m.height / 2;
  m.maxCharWidth = m.height / 2;
  return m;
}

Size RecordingDC::textExtent(std::string_view text) {
  // The width counts bytes, and half the height is rounded down: three bytes at height 17 are 3 *
  // 8 = 24 wide.
  return {static_cast<int>(text.size()) * (height() / 2), height()};
}

void RecordingDC::textOut(int x, int y, std::string_view text) {
  add(DrawnText{x, y, std::string(text), text_, background_, mode_, font_, origin_});
}

void RecordingDC::lineTo(int x, int y) {
  add(DrawnLine{at_, {x, y}, pen_, origin_});
  // The end becomes the current position, so successive calls draw a connected path.
  at_ = {x, y};
}

void RecordingDC::rectangle(const Rect& r) {
  add(DrawnRect{r, pen_, brush_, false, {}, origin_});
}

void RecordingDC::fillRect(const Rect& r, Color color) {
  // Pen and brush stay at their defaults, so comparing two fills does not depend on what was
  // selected.
  add(DrawnRect{r, {}, {}, true, color, origin_});
}

bool RecordingDC::drawImage(int x, int y, std::string_view name) {
  // Recorded even when no image has this name; only the result tells the difference.
  add(DrawnImage{x, y, std::string(name), origin_});
  return findImage(name) != nullptr;
}

// Images have no decoder here; tests that place pictures give them 32 x 32.
Size RecordingDC::imageSize(std::string_view name) {
  return findImage(name) != nullptr ? Size{32, 32} : Size{};
}

}  // namespace tav::test
