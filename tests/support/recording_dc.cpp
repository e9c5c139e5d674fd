#include "support/recording_dc.h"

#include <cstdlib>

#include "platform/templates.h"

namespace tav::test {

int RecordingDC::height() const { return font_.height == 0 ? 16 : std::abs(font_.height); }

TextMetrics RecordingDC::textMetrics() {
  TextMetrics m;
  m.height = height();
  m.ascent = m.height - m.height / 4;
  m.descent = m.height - m.ascent;
  m.averageCharWidth = m.height / 2;
  m.maxCharWidth = m.height / 2;
  return m;
}

Size RecordingDC::textExtent(std::string_view text) {
  return {static_cast<int>(text.size()) * (height() / 2), height()};
}

void RecordingDC::textOut(int x, int y, std::string_view text) {
  texts.push_back({x, y, std::string(text), text_, background_, mode_, font_});
}

void RecordingDC::lineTo(int x, int y) {
  lines.push_back({at_, {x, y}, pen_});
  at_ = {x, y};
}

void RecordingDC::rectangle(const Rect& r) { rects.push_back({r, pen_, brush_, false, {}}); }

void RecordingDC::fillRect(const Rect& r, Color color) { rects.push_back({r, {}, {}, true, color}); }

bool RecordingDC::drawImage(int x, int y, std::string_view name) {
  images.push_back({x, y, std::string(name)});
  return findImage(name) != nullptr;
}

// Images have no decoder here; tests that place pictures give them 32 x 32.
Size RecordingDC::imageSize(std::string_view name) {
  return findImage(name) != nullptr ? Size{32, 32} : Size{};
}

std::optional<DrawnText> RecordingDC::findText(std::string_view part) const {
  for (const DrawnText& t : texts)
    if (t.text.find(part) != std::string::npos) return t;
  return std::nullopt;
}

std::vector<std::string> RecordingDC::textStrings() const {
  std::vector<std::string> out;
  for (const DrawnText& t : texts) out.push_back(t.text);
  return out;
}

void RecordingDC::clear() {
  texts.clear();
  lines.clear();
  rects.clear();
  images.clear();
  clips.clear();
}

}  // namespace tav::test
