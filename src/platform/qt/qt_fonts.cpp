// Fonts from descriptions, the faces of the screen, the font-choice dialog,
// and the desktop's colours and screen area.
#include <QApplication>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPalette>
#include <QScreen>
#include <QStyle>
#include <cmath>

#include "platform/common_dialogs.h"
#include "platform/qt/qt_windows.h"

namespace tav {
namespace qt {

// Logical dots per inch of the primary screen, measured vertically and rounded. With no screen, or
// a reading that is not positive, 96 stands in, so the result is above zero.
int screenPixelsPerInch() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const int dpi = screen != nullptr ? static_cast<int>(std::lround(screen->logicalDotsPerInchY())) : 96;
  return dpi > 0 ? dpi : 96;
}

// The sign of the height says what it measures: below zero it is the em in pixels, above zero the
// whole cell (ascent plus descent), and zero takes the pixel size of the application's font. An
// empty face starts from the application's font as well.
QFont makeQFont(const FontDescription& d, QPaintDevice* device) {
  QFont font = d.face.empty() ? QApplication::font() : QFont(fromCp1252(d.face));
  font.setStyleStrategy(QFont::PreferAntialias);
  // QFont takes weights from 1 to 1000, so a description with weight 0 is drawn at 1.
  font.setWeight(static_cast<QFont::Weight>(std::clamp(d.weight, 1, 1000)));
  font.setItalic(d.italic);
  font.setUnderline(d.underline);
  if (d.height < 0) {
    font.setPixelSize(-d.height);
  } else if (d.height > 0) {
    // A cell height: find the em whose ascent plus descent comes to it.
    int em = d.height;
    // Each round measures the cell on `device` and scales the em by wanted over measured. For a
    // height of 20 whose em of 20 measures 24, the next em is 20 * 20 / 24, rounded to 17.
    // Rounding can keep the cell from ever matching exactly, hence the limit of three rounds; a
    // cell of zero or less stops the loop before the division.
    for (int i = 0; i < 3; ++i) {
      font.setPixelSize(std::max(em, 1));
      const QFontMetrics fm(font, device);
      const int cell = fm.ascent() + fm.descent();
      if (cell == d.height || cell <= 0) break;
      em = std::max(1, static_cast<int>(std::lround(static_cast<double>(em) * d.height / cell)));
    }
    // The last round may have worked out a new em without setting it, so it is set here.
    font.setPixelSize(std::max(em, 1));
  } else {
    const QFontInfo info(QApplication::font());
    font.setPixelSize(std::max(info.pixelSize(), 1));
  }
  return font;
}

}  // namespace qt

// The palette belongs to the application object. Before there is one, fixed colours answer, so
// this can be called without a running interface.
Color systemColor(SystemColor role) {
  if (QApplication::instance() == nullptr) {
    switch (role) {
      case SystemColor::kWindow:
      case SystemColor::kButtonHighlight:
      case SystemColor::kHighlightText: return kWhite;
      case SystemColor::kButtonFace: return {192, 192, 192};
      case SystemColor::kButtonShadow:
      case SystemColor::kGrayText: return {128, 128, 128};
      case SystemColor::kHighlight: return {0, 0, 128};
      default: return kBlack;
    }
  }
  const QPalette p = QApplication::palette();
  switch (role) {
    case SystemColor::kWindow: return qt::fromQColor(p.color(QPalette::Base));
    case SystemColor::kWindowText: return qt::fromQColor(p.color(QPalette::Text));
    case SystemColor::kButtonFace: return qt::fromQColor(p.color(QPalette::Button));
    case SystemColor::kButtonText: return qt::fromQColor(p.color(QPalette::ButtonText));
    case SystemColor::kButtonShadow: return qt::fromQColor(p.color(QPalette::Dark));
    case SystemColor::kButtonHighlight: return qt::fromQColor(p.color(QPalette::Light));
    // Grey text is the ordinary text colour as the palette gives it for disabled widgets.
    case SystemColor::kGrayText:
      return qt::fromQColor(p.color(QPalette::Disabled, QPalette::Text));
    case SystemColor::kHighlight: return qt::fromQColor(p.color(QPalette::Highlight));
    case SystemColor::kHighlightText: return qt::fromQColor(p.color(QPalette::HighlightedText));
  }
  return kBlack;
}

// Uses the screen of the first window from topLevelWindows, else the primary one; with no screen
// at all it answers 640 by 480.
Rect screenWorkArea() {
  QScreen* screen = QGuiApplication::primaryScreen();
  const std::vector<WindowHandle> windows = topLevelWindows();
  if (!windows.empty()) {
    if (qt::WindowRecord* r = qt::record(windows.front()); r != nullptr && r->widget->screen())
      screen = r->widget->screen();
  }
  if (screen == nullptr) return {0, 0, 640, 480};
  const QRect a = screen->availableGeometry();
  // Right and bottom lie one past the last pixel. They are summed from the size because
  // QRect::right() is left + width - 1: a screen 1920 wide from 0 gives 1920 here, not 1919.
  return {a.left(), a.top(), a.left() + a.width(), a.top() + a.height()};
}

int scrollBarWidth() {
  if (QApplication::instance() == nullptr) return 16;
  return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

std::vector<FontFace> enumerateFonts() {
  std::vector<FontFace> out;
  for (const QString& family : QFontDatabase::families()) {
    // A face is kept by its code page 1252 name, so a family whose name does not fit that page is
    // left out, as are the families Qt marks as private.
    if (QFontDatabase::isPrivateFamily(family) || !qt::fitsCp1252(family)) continue;
    FontFace face;
    face.name = qt::toCp1252(family);
    face.scalable = QFontDatabase::isSmoothlyScalable(family);
    face.bitmapOnly = !face.scalable;
    // Fixed pitch decides first; only a proportional face is classed by its name.
    face.family = QFontDatabase::isFixedPitch(family) ? FontFace::Family::kModern
                                                      : fontFamilyOf(face.name);
    out.push_back(std::move(face));
  }
  return out;
}

namespace {

// The face's own name for its style nearest to `weight` and `italic` (an
// upright style of normal weight is "Book" in some faces, "Regular" or
// "Roman" in others; a slanted one "Italic" or "Oblique"), so that the dialog
// opens on it rather than on the first style of its list. Of styles equally
// near, the one with the shortest name is the plain one ("Book" rather than
// "Condensed"). Empty for a face the machine does not have.
QString nearestStyle(const QString& family, int weight, bool italic) {
  QString best;
  int bestDistance = 0;
  for (const QString& style : QFontDatabase::styles(family)) {
    const QFont font = QFontDatabase::font(family, style, 12);
    const bool slanted = font.style() != QFont::StyleNormal;
    // Weights lie between 1 and 1000, so a wrong slant, at 10000, outweighs any difference in
    // weight. For an upright 400, an upright 700 is 300 away and an italic 400 is 10000 away, so
    // the bold wins.
    const int distance = std::abs(font.weight() - weight) + (slanted != italic ? 10000 : 0);
    // The empty check lets the first style in whatever its distance, since bestDistance starts at
    // 0 and means nothing until then.
    if (best.isEmpty() || distance < bestDistance ||
        (distance == bestDistance && style.size() < best.size())) {
      best = style;
      bestDistance = distance;
    }
  }
  return best;
}

}  // namespace

// Opens on the style nearest to `initial` and repeats until the user cancels (nullopt) or picks a
// face whose name can be stored. A fontDialog hook answers instead of all this.
std::optional<FontChoice> fontDialog(WindowHandle owner, const FontChoice& initial) {
  if (qt::UiHooks* hooks = qt::uiHooks(); hooks != nullptr && hooks->fontDialog)
    return hooks->fontDialog(initial);
  qt::WindowRecord* r = qt::record(owner);
  QWidget* parent = r != nullptr ? r->widget : nullptr;
  const QString title = qt::fromCp1252(initial.title.empty() ? "Font" : initial.title);
  QFont font(qt::fromCp1252(initial.face));
  font.setPointSize(std::max(initial.pointSize, 1));
  font.setWeight(static_cast<QFont::Weight>(std::clamp(initial.weight, 1, 1000)));
  font.setItalic(initial.italic);
  // An empty name, for a face that is not installed, leaves the matching to the weight and slant
  // set above.
  font.setStyleName(nearestStyle(font.family(), initial.weight, initial.italic));
  for (;;) {
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, font, parent, title);
    if (!ok) return std::nullopt;
    // The name must fit code page 1252 and come to at most 31 there: 31 passes, 32 is refused.
    // After a refusal the dialog opens again on the refused font, so the user goes on from that
    // choice.
    if (!qt::fitsCp1252(chosen.family()) || qt::toCp1252(chosen.family()).size() > 31) {
      QMessageBox::warning(parent, title,
                           QObject::tr("The name of this font is too long to be kept in the "
                                       "data file. Please choose another font."));
      font = chosen;
      continue;
    }
    FontChoice out;
    out.face = qt::toCp1252(chosen.family());
    // pointSizeF() is -1 for a font sized in pixels; the initial size is kept then.
    const int points = static_cast<int>(std::lround(chosen.pointSizeF()));
    out.pointSize = points > 0 ? points : initial.pointSize;
    // Points to pixels at 72 points to the inch; adding 36, half of 72, rounds to the nearest. At
    // 96 dots per inch, 11 points give (1056 + 36) / 72 = 15.
    out.pixelHeight = (out.pointSize * qt::screenPixelsPerInch() + 36) / 72;
    out.weight = chosen.weight();
    out.italic = chosen.italic();
    return out;
  }
}

}  // namespace tav
