/*
 * Gathers a person's nearest family and draws it as a diagram. collectDirectRelatives fills a
 * DirectRelatives with refnos; drawDiagram then places boxes, lines and labels from a
 * DiagramGeometry, whose measures are all multiples of the character width and line height around
 * a centre line. Names and box texts are read from the database at drawing time, which overwrites
 * PersonBuffer. The boxes that drawDiagram returns are what boxAt later searches for a click.
 */
#include "views/direct_relations.h"

#include "store/database.h"
#include "store/families.h"
#include "store/person_text.h"

namespace tav {
namespace {

constexpr int kBoxChars = 32;  // a box and a list are 32 characters wide
constexpr int kBoxLines = 5;

// On success the person is in PersonBuffer, and the callers use it from there before the next
// read.
bool readable(Database& db, int refno) {
  return db.validPerson(refno) && db.readPerson(refno) != 0;
}

// The first person of each readable event in `events`, those above 0.
std::vector<int> firstPersons(Database& db, const EventList& events, int person, bool otherSpouse) {
  std::vector<int> out;
  for (int event : events) {
    if (event <= 0 || !db.validEvent(event) || db.readEvent(event) == 0) continue;
    int who = db.EventBuffer.persons[0];
    // In a marriage the person may stand first or second. If 5 is asked about, both 5, 8 and 8, 5
    // give 8.
    if (otherSpouse && who == person) who = db.EventBuffer.persons[1];
    if (who > 0) out.push_back(who);
  }
  return out;
}

void outline(DC& dc, const Rect& r) {
  dc.selectPen({.color = kBlack});
  dc.selectBrush({.hollow = true});
  dc.rectangle(r);
}

void line(DC& dc, std::initializer_list<Point> points) {
  // Needs at least one point: the first is read without a check and only sets the start.
  const Point* p = points.begin();
  dc.moveTo(p->x, p->y);
  for (++p; p != points.end(); ++p) dc.lineTo(p->x, p->y);
}

// A box: outlined, filled when it shows the selected relative (on screen),
// and up to three lines centred at one, two and three lines below its top.
// A line wider than the box starts one pixel inside its left edge.
void drawBox(DC& dc, Database& db, const DiagramGeometry& g, const DiagramStyle& style,
             const Rect& r, int refno) {
  // An empty box has refno -1 and so has an empty selection; without the test for refno > 0 every
  // unknown parent would be drawn as selected.
  const bool selected = !style.paper && refno > 0 && refno == style.selected;
  outline(dc, r);
  // The fill stays one pixel inside the rectangle so that the outline just drawn survives.
  if (!style.paper)
    dc.fillRect({r.left + 1, r.top + 1, r.right - 1, r.bottom - 1},
                selected ? style.grayText : style.window);
  dc.selectFont(style.boxFont);
  dc.setBackgroundMode(BackgroundMode::kTransparent);
  dc.setTextColor(selected ? style.window : style.windowText);
  const std::vector<std::string> lines = relativeBoxLines(db, refno);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int width = dc.textExtent(lines[i]).cx;
    const int x = width >= r.width() ? r.left + 1 : r.left + (r.width() - width) / 2;
    dc.textOut(x, r.top + static_cast<int>(i + 1) * g.lh, lines[i]);
  }
}

// A list on paper: a frame as wide as a box, two lines taller than its
// names, with a name a line; a name too wide for it is cut to 29
// characters and "..".
void drawNameFrame(DC& dc, const DiagramGeometry& g, const DiagramStyle& style, const Rect& box,
                   const std::vector<std::string>& names) {
  const int count = static_cast<int>(names.size());
  // The two extra lines are the blank space above and below: 4 names make a frame 6 lines tall.
  outline(dc, {box.left, box.top, box.right, box.top + (count + 2) * g.lh});
  dc.selectFont(style.boxFont);
  dc.setBackgroundMode(BackgroundMode::kTransparent);
  dc.setTextColor(style.windowText);
  for (int i = 0; i < count; ++i) {
    std::string name = names[static_cast<std::size_t>(i)];
    // The name starts one character inside the frame, so that width is counted too. With cw = 10,
    // a name 299 wide is kept and one 300 wide is cut.
    if (dc.textExtent(name).cx + g.cw >= 31 * g.cw) name = name.substr(0, 29) + "..";
    dc.textOut(box.left + g.cw, box.top + (i + 1) * g.lh, name);
  }
}

}  // namespace

const std::vector<int>& DirectRelatives::of(RelativeKind kind) const {
  switch (kind) {
    case RelativeKind::kSpouses:
      return spouses;
    case RelativeKind::kChildren:
      return children;
    case RelativeKind::kSiblings:
      // Siblings leave the switch for the return at the end, so there is a result on every path.
      break;
  }
  return siblings;
}

int DirectRelatives::single(RelativeKind kind) const {
  const std::vector<int>& list = of(kind);
  return list.size() == 1 ? list.front() : -1;
}

bool collectDirectRelatives(Database& db, int person, DirectRelatives& out) {
  // Cleared before the first check, so a failed call leaves the defaults and nothing of an earlier
  // person.
  out = {};
  if (!readable(db, person)) return false;
  out.person = person;
  // Sex and name are taken while PersonBuffer still holds this person; the later steps read other
  // records.
  out.sex = db.PersonBuffer.sex;
  out.name = nameForWidth(db.PersonBuffer, 32);
  if (birthEventOf(db, person) > 0) {
    out.parent1 = db.EventBuffer.persons[1];
    out.parent2 = db.EventBuffer.persons[2];
  }
  EventList events;
  childrenOf(db, person, events);
  out.children = firstPersons(db, events, person, false);
  marriagesOf(db, person, events);
  out.spouses = firstPersons(db, events, person, true);
  SiblingList siblings;
  siblingsOf(db, person, siblings);
  for (int s : siblings) {
    // The first entry below 1 ends the sibling list.
    if (s < 1) break;
    out.siblings.push_back(s);
  }
  return true;
}

std::vector<std::string> relativeNames(Database& db, const std::vector<int>& refnos) {
  std::vector<std::string> names;
  names.reserve(refnos.size());
  // An unreadable person still takes a place, so that names[i] belongs to refnos[i].
  for (int refno : refnos)
    names.push_back(readable(db, refno) ? nameForWidth(db.PersonBuffer, 40) : std::string());
  return names;
}

std::vector<std::string> relativeBoxLines(Database& db, int refno) {
  if (refno <= 0 || !readable(db, refno)) return {"(unknown)"};
  const PersonBoxLines box = personBoxLines(db.PersonBuffer);
  std::vector<std::string> lines;
  for (const std::string* text : {&box.line1, &box.line2, &box.years})
    if (!text->empty()) lines.push_back(*text);
  return lines;
}

std::string relativeLabel(Database& db, const DirectRelatives& r, RelativeKind kind, bool paper) {
  const std::vector<int>& list = r.of(kind);
  if (list.empty()) return {};
  const bool several = list.size() > 1;
  switch (kind) {
    case RelativeKind::kChildren:
      return several ? "Children" : "Child";
    case RelativeKind::kSpouses:
      if (r.sex == 'F') return several ? "Husbands" : "Husband";
      if (r.sex == 'M') return several ? "Wives" : "Wife";
      return several ? "Spouses" : "Spouse";
    case RelativeKind::kSiblings:
      break;
  }
  if (several) return "Siblings";
  // Besides testing the sibling, readable loads the record whose sex code is used next.
  if (paper || !readable(db, list.front())) return "Sibling";
  const char sex = db.PersonBuffer.sex;
  return sex == 'F' ? "Sister" : sex == 'M' ? "Brother" : "Sibling";
}

// ---- Layout

namespace {

Rect boxAtCorner(const DiagramGeometry& g, int left, int top) {
  return {left, top, left + kBoxChars * g.cw, top + kBoxLines * g.lh};
}

}  // namespace

Rect DiagramGeometry::parentBox(int which) const {
  // The boxes span mid - 37 to mid - 5 and mid + 5 to mid + 37 characters. Their centres lie 21
  // characters from the middle, where the bracket in drawDiagram meets them; the two must change
  // together.
  return boxAtCorner(*this, which == 1 ? mid - 37 * cw : mid + 5 * cw, base);
}

Rect DiagramGeometry::personBox() const {
  return boxAtCorner(*this, mid - 16 * cw, base + 9 * lh);
}

int DiagramGeometry::columnTop(RelativeKind kind) const {
  return kind == RelativeKind::kChildren ? base + 18 * lh : base + 9 * lh;
}

Rect DiagramGeometry::relativeBox(RelativeKind kind) const {
  const int top = columnTop(kind);
  switch (kind) {
    case RelativeKind::kSpouses:
      // Ends at mid - 26 characters, ten short of the person's box; the sibling column mirrors it
      // on the right.
      return boxAtCorner(*this, mid - 58 * cw, top);
    case RelativeKind::kChildren:
      return boxAtCorner(*this, mid - 16 * cw, top);
    case RelativeKind::kSiblings:
      break;
  }
  return boxAtCorner(*this, mid + 26 * cw, top);
}

Rect DiagramGeometry::listPlace(RelativeKind kind) const {
  const int width = kBoxChars * cw + listExtra;
  const int top = columnTop(kind);
  int left = mid + 26 * cw;
  // The scroll bar's width is added on the outer side, so the list's right edge stays at mid - 26
  // characters, where the connecting line ends. Sibling lists grow to the right, and children's
  // lists stay centred.
  if (kind == RelativeKind::kSpouses) left = mid - 58 * cw - listExtra;
  if (kind == RelativeKind::kChildren) left = mid - width / 2;
  return {left, top, left + width, top + 6 * lh};
}

// ---- Drawing

std::vector<BoxRegion> drawDiagram(DC& dc, Database& db, const DirectRelatives& r,
                                   const DiagramGeometry& g, const DiagramStyle& style) {
  std::vector<BoxRegion> boxes;
  const auto box = [&](const Rect& rect, int refno) {
    drawBox(dc, db, g, style, rect, refno);
    boxes.push_back({rect, refno});
  };
  const int mid = g.mid, b = g.base, cw = g.cw, lh = g.lh;
  box(g.parentBox(1), r.parent1);
  box(g.parentBox(2), r.parent2);
  dc.selectPen({.color = kBlack});
  // Down from the middle of each parent's bottom edge, joined one line below; the next line drops
  // from there to the top of the person's box.
  line(dc, {{mid - 21 * cw, b + 5 * lh},
            {mid - 21 * cw, b + 6 * lh},
            {mid + 21 * cw, b + 6 * lh},
            {mid + 21 * cw, b + 5 * lh}});
  line(dc, {{mid, b + 6 * lh}, {mid, b + 9 * lh}});
  box(g.personBox(), r.person);

  constexpr RelativeKind kKinds[] = {RelativeKind::kSpouses, RelativeKind::kSiblings,
                                     RelativeKind::kChildren};
  // This order also fixes the order of the returned boxes, which differs from the numbers of the
  // kinds.
  for (RelativeKind kind : kKinds) {
    const std::vector<int>& list = r.of(kind);
    if (list.empty()) continue;
    dc.selectPen({.color = kBlack});
    switch (kind) {
      case RelativeKind::kSpouses:
        line(dc, {{mid - 16 * cw, b + 11 * lh}, {mid - 26 * cw, b + 11 * lh}});
        break;
      case RelativeKind::kSiblings:
        // Branches off the parents' line one line above the person's box, passes over it and comes
        // down into the gap before the sibling column.
        line(dc, {{mid, b + 8 * lh},
                  {mid + 21 * cw, b + 8 * lh},
                  {mid + 21 * cw, b + 11 * lh},
                  {mid + 26 * cw, b + 11 * lh}});
        break;
      case RelativeKind::kChildren:
        line(dc, {{mid, b + 14 * lh}, {mid, b + 18 * lh}});
        break;
    }
    // Several relatives on screen draw nothing here, as a list window covers that place. A list
    // therefore adds no box to the result.
    if (list.size() == 1)
      box(g.relativeBox(kind), list.front());
    else if (style.paper)
      drawNameFrame(dc, g, style, g.relativeBox(kind), style.listNames[static_cast<int>(kind)]);
  }

  // The labels stand on their column, two pixels above it, at its left edge.
  dc.selectFont(style.labelFont);
  dc.setBackgroundMode(BackgroundMode::kTransparent);
  dc.setTextColor(style.windowText);
  for (RelativeKind kind : kKinds) {
    const std::string label = relativeLabel(db, r, kind, style.paper);
    if (label.empty()) continue;
    // Only a screen list can start further left than the box of its kind, so the label takes its
    // edge from whichever is shown.
    const bool asList = r.of(kind).size() > 1 && !style.paper;
    const int left = asList ? g.listPlace(kind).left : g.relativeBox(kind).left;
    dc.textOut(left, g.columnTop(kind) - 2 - dc.textExtent(label).cy, label);
  }
  return boxes;
}

// The result points into `boxes` and is good only until that vector changes.
const BoxRegion* boxAt(const std::vector<BoxRegion>& boxes, Point p) {
  for (const BoxRegion& box : boxes)
    if (box.rect.left < p.x && p.x < box.rect.right && box.rect.top < p.y && p.y < box.rect.bottom)
      return &box;
  return nullptr;
}

}  // namespace tav
