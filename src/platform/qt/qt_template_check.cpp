// The tidiness check of dialog templates: every control inside the dialog,
// none overlapping another, every text fitting its control in the
// template's font.
#include <QApplication>
#include <QFontMetrics>
#include <QStyle>

#include "platform/gallery.h"
#include "platform/qt/qt_windows.h"

namespace tav {
namespace {

// Drops each '&' that marks a shortcut and keeps the character after it, so "Sa&ve" is measured as
// "Save" and "&&" as a single '&'. An '&' at the very end stays.
std::string withoutMnemonics(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '&' && i + 1 < text.size()) ++i;
    out.push_back(text[i]);
  }
  return out;
}

QRect unitsRect(const ControlTemplate& c) { return QRect(c.x, c.y, c.cx, c.cy); }

// Shared edges count as inside. A rectangle of no width would pass too, because QRect puts its
// right edge left of its left edge, so checkTemplate tests the sizes separately.
bool inside(const QRect& inner, const QRect& outer) {
  return inner.left() >= outer.left() && inner.top() >= outer.top() &&
         inner.right() <= outer.right() && inner.bottom() <= outer.bottom();
}

std::string describe(const DialogTemplate& t, const ControlTemplate& c) {
  std::string d = std::string(t.name) + ": control " + std::to_string(c.id);
  if (!c.text.empty() && c.kind != ControlKind::kIcon) d += " \"" + std::string(c.text) + "\"";
  return d;
}

// Room beside the text that the control's own drawing takes, in pixels.
int decorationWidth(ControlKind kind) {
  QStyle* style = QApplication::style();
  switch (kind) {
    case ControlKind::kPushButton:
    case ControlKind::kDefaultPushButton: return 8;
    case ControlKind::kRadioButton:
      return style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
             style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing) + 2;
    case ControlKind::kCheckBox:
      return style->pixelMetric(QStyle::PM_IndicatorWidth) +
             style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing) + 2;
    case ControlKind::kGroupBox: return 16;
    default: return 0;
  }
}

bool hasText(ControlKind kind) {
  switch (kind) {
    case ControlKind::kEdit:
    case ControlKind::kMultiLineEdit:
    case ControlKind::kListBox:
    case ControlKind::kIcon:
    case ControlKind::kCustom: return false;
    default: return true;
  }
}

}  // namespace

std::vector<std::string> checkTemplate(const DialogTemplate& t) {
  std::vector<std::string> faults;
  const QRect dialog(0, 0, t.cx, t.cy);
  const auto& controls = t.controls;
  for (const ControlTemplate& c : controls)
    if (!inside(unitsRect(c), dialog) || c.cx <= 0 || c.cy <= 0)
      faults.push_back(describe(t, c) + " lies outside the dialog");

  for (std::size_t i = 0; i < controls.size(); ++i) {
    for (std::size_t j = i + 1; j < controls.size(); ++j) {
      const ControlTemplate& a = controls[i];
      const ControlTemplate& b = controls[j];
      // One hidden control excuses the pair, so a hidden control may share the place of a visible
      // one.
      if ((a.style | b.style) & kHidden) continue;
      const QRect ra = unitsRect(a), rb = unitsRect(b);
      // Touching is no overlap: a control at x 0 with cx 10 ends at 9, and its neighbour may start
      // at 10.
      if (!ra.intersects(rb)) continue;
      // A group box may hold another control whole; one that crosses its frame is still reported.
      const bool framed = (a.kind == ControlKind::kGroupBox && inside(rb, ra)) ||
                          (b.kind == ControlKind::kGroupBox && inside(ra, rb));
      // Both descriptions begin with the template's name and ": ", so the second has that prefix
      // cut off.
      if (!framed) faults.push_back(describe(t, a) + " overlaps " + describe(t, b).substr(t.name.size() + 2));
    }
  }

  const QFontMetrics fm(qt::templateFont(t));
  const qt::DialogUnits units = qt::dialogUnits(t);
  for (const ControlTemplate& c : controls) {
    if (!hasText(c.kind) || c.text.empty()) continue;
    const QString text = qt::fromCp1252(withoutMnemonics(c.text));
    const QRect box = units.toPixels(c.x, c.y, c.cx, c.cy);
    const int room = box.width() - decorationWidth(c.kind);
    const bool isStatic = c.kind == ControlKind::kStaticLeft || c.kind == ControlKind::kStaticCenter ||
                          c.kind == ControlKind::kStaticRight;
    bool fits = true;
    // Only a static text at least two lines tall is measured with wrapping. The height of 10000
    // leaves the wrapped text free to grow, so the real height can be compared afterwards.
    if (isStatic && box.height() >= 2 * fm.height()) {
      const QRect needed = fm.boundingRect(QRect(0, 0, std::max(room, 1), 10000),
                                           Qt::TextWordWrap | Qt::AlignLeft, text);
      fits = needed.width() <= room && needed.height() <= box.height();
    } else {
      // A single line must fit by its full width. For a group box the height is not compared.
      fits = fm.horizontalAdvance(text) <= room &&
             (c.kind == ControlKind::kGroupBox || fm.height() <= box.height());
    }
    if (!fits) faults.push_back(describe(t, c) + " does not fit its control in the template's font");
  }
  return faults;
}

}  // namespace tav
