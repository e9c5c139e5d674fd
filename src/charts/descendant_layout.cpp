// Placing, painting and hitting the descendant chart's boxes. All geometry
// is in 32 bits: at high zoom or printer resolution it outgrows 16.
#include <algorithm>

#include "charts/descendant_chart.h"
#include "resources/show_message.h"

namespace tav {
namespace {

// Stands in for a missing text. It lives as long as the program because textAt hands out
// references to it.
const DescendantBoxText kNoText{};

const DescendantBoxText& textAt(const DescendantChart& chart, int index) {
  return index < 0 ? kNoText : chart.texts[static_cast<std::size_t>(index)];
}

// Entries are in display order and nodes in the order they were collected, so a box number has to
// go through its entry to reach the node.
const DescendantNode& nodeOf(const DescendantChart& chart, int entry) {
  return chart.nodes[static_cast<std::size_t>(chart.entries[static_cast<std::size_t>(entry)].node)];
}

int widest(DC& dc, const DescendantBoxText& t) {
  return std::max(
      {dc.textExtent(t.line1).cx, dc.textExtent(t.line2).cx, dc.textExtent(t.dates).cx});
}

// Measures one box without placing it; x and y are set by the layout. With a person 60 wide, " = "
// 18 and a spouse 50, the box is 128 wide, the sign starts at 60, the spouse at 78, and the line
// to the children leaves at 69.
BoxLayout measureBox(const DescendantChart& chart, DC& dc, int entry) {
  const DisplayEntry& e = chart.entries[static_cast<std::size_t>(entry)];
  const DescendantNode& node = nodeOf(chart, entry);
  const DescendantBoxText& person = textAt(chart, node.personText);
  const DescendantBoxText& spouse = textAt(chart, node.spouseText);
  const int p = widest(dc, person);
  const int q = widest(dc, spouse);
  // Only -1 means there is no partner; an unknown partner still gets the sign and a column.
  const int equals = e.spouse == -1 ? 0 : dc.textExtent(" = ").cx;
  BoxLayout box;
  box.generation = e.generation;
  box.width = p + equals + q;
  // The middle of the person's column, not of the box. A further couple of the same person has an
  // empty column, so this is 0 and no line up is drawn for it.
  box.upLink = entry == 0 ? -1 : p / 2;
  if (equals >= 1) {
    box.equalsLeft = p;
    box.spouseLeft = p + equals;
    box.downLink = p + equals / 2;
  }
  // Both columns share one height: a second name line or a dates line in either one adds a line
  // for the whole box, giving one to three.
  int lines = 1;
  if (!person.line2.empty() || !spouse.line2.empty()) ++lines;
  if (!person.dates.empty() || !spouse.dates.empty()) ++lines;
  box.height = chart.lh * lines;
  return box;
}

// Where the line to a couple's children leaves its box.
int hangPoint(const BoxLayout& b) {
  // Under the equals sign for a couple, otherwise under the middle of the box.
  return b.x + (b.downLink > 0 ? b.downLink : b.width / 2);
}

// Shifts boxes `from` up to but not including `to`. Callers pass the end of a row as `to`, so the
// gaps inside the moved part stay as they were and none closes up.
void moveRight(DescendantChart& chart, int from, int to, int by) {
  for (int k = from; k < to; ++k) chart.boxes[static_cast<std::size_t>(k)].x += by;
}

// One sweep over the rows, deepest first, bringing each sibling group under
// its parents' hang point. Returns whether anything moved.
bool centringSweep(DescendantChart& chart) {
  bool moved = false;
  // Going upwards, a shift of the parents' row is already in place when that row is centred under
  // its own parents. Row 0 has no parents and is skipped.
  for (int r = static_cast<int>(chart.rows.size()) - 1; r > 0; --r) {
    const ChartRow& row = chart.rows[static_cast<std::size_t>(r)];
    const int end = row.first + row.count;
    for (int first = row.first; first < end;) {
      const int parent = chart.entries[static_cast<std::size_t>(first)].parentEntry;
      // Entries of a row are sorted by parent, so the children of one couple stand side by side
      // and a run of equal parents is the whole group.
      int last = first;
      while (last + 1 < end &&
             chart.entries[static_cast<std::size_t>(last + 1)].parentEntry == parent)
        ++last;
      const BoxLayout& a = chart.boxes[static_cast<std::size_t>(first)];
      const BoxLayout& b = chart.boxes[static_cast<std::size_t>(last)];
      // Halfway between the first and last up links. With links at 100 and 200 this is 150:
      // parents hanging at 120 move right by 30, while for parents hanging at 180 the children
      // move right by 30.
      const int v = (a.x + a.upLink + b.x + b.upLink) / 2;
      if (parent >= 0) {
        const int h = hangPoint(chart.boxes[static_cast<std::size_t>(parent)]);
        const ChartRow& above = chart.rows[static_cast<std::size_t>(r - 1)];
        if (v > h) {
          // For the first group of a row the whole row above moves. For later groups the boxes
          // left of the parent stay, since their children have been centred already in this sweep.
          const int from = first == row.first ? above.first : parent;
          moveRight(chart, from, above.first + above.count, v - h);
          moved = true;
        } else if (v < h) {
          // The rest of the row moves along with the group, or the group would run into its right
          // neighbour.
          moveRight(chart, first, end, h - v);
          moved = true;
        }
      }
      first = last + 1;
    }
  }
  return moved;
}

}  // namespace

// Expects the chart font to be selected in `dc` and the entries to be in display order. Packs each
// row to the left, then widens it by sweeps until parents and children line up. False means the
// tree was refused and the chart left without boxes.
bool layoutDescendantChart(Host& host, WindowHandle owner, DescendantChart& chart, DC& dc) {
  const TextMetrics m = dc.textMetrics();
  chart.cw = m.averageCharWidth;
  chart.lh = m.height + m.externalLeading;
  chart.boxes.clear();
  chart.rows.clear();
  chart.sweeps = 0;
  const int count = static_cast<int>(chart.entries.size());
  for (int k = 0; k < count; ++k) {
    BoxLayout box = measureBox(chart, dc, k);
    if (box.generation >= kMostChartRows) {
      // Nothing half laid out is left to paint.
      chart.boxes.clear();
      chart.rows.clear();
      chart.width = chart.height = chart.rootMiddle = 0;
      showMessage(host, owner, MSG_TOO_MANY_GENERATIONS);
      return false;
    }
    // Entries come sorted by generation, so the first one of a generation opens its row: with two
    // rows present, that is generation 2. Each row starts at a left margin of four characters.
    if (box.generation >= static_cast<int>(chart.rows.size())) {
      chart.rows.push_back({k, 0});
      box.x = 4 * chart.cw;
    } else {
      // Packs the box four characters after its neighbour. This is the smallest gap, as later
      // moves can only widen it.
      const BoxLayout& left = chart.boxes.back();
      box.x = left.x + left.width + 4 * chart.cw;
    }
    // Rows are five text lines apart below a margin of four. With a line height of 10, generation
    // 0 is at 40 and generation 2 at 140.
    box.y = 4 * chart.lh + box.generation * 5 * chart.lh;
    ++chart.rows.back().count;
    chart.boxes.push_back(box);
  }
  // Boxes only move right, so the sweeps settle; the bound keeps a tree the
  // rule cannot settle from holding the window forever.
  const int most = static_cast<int>(chart.rows.size()) * count;
  while (chart.sweeps < most && centringSweep(chart)) ++chart.sweeps;

  chart.width = chart.height = chart.rootMiddle = 0;
  // An empty tree counts as laid out, with all its sizes at 0.
  if (count == 0) return true;
  // Any row can reach furthest right, so every box is looked at.
  for (const BoxLayout& b : chart.boxes) chart.width = std::max(chart.width, b.x + b.width);
  chart.width += 4 * chart.cw;
  // The last box belongs to the deepest row, so its y is the largest.
  chart.height = chart.boxes.back().y + 5 * chart.lh;
  chart.rootMiddle = chart.boxes[0].x + chart.boxes[0].width / 2;
  return true;
}

namespace {

// Edges that merely touch do not count: a box ending at 100 is outside a view starting at 100.
bool overlaps(const Rect& view, int left, int top, int right, int bottom) {
  return left < view.right && right > view.left && top < view.bottom && bottom > view.top;
}

// Takes chart coordinates and draws in those of the view. The extra 1 gives an upright or level
// line some thickness; without it, one lying exactly on the view's left or top edge would be
// dropped.
void line(DC& dc, const Rect& view, int x1, int y1, int x2, int y2) {
  if (!overlaps(view, std::min(x1, x2), std::min(y1, y2), std::max(x1, x2) + 1,
                std::max(y1, y2) + 1))
    return;
  dc.moveTo(x1 - view.left, y1 - view.top);
  dc.lineTo(x2 - view.left, y2 - view.top);
}

void drawColumn(DC& dc, int x, int y, int lh, const DescendantBoxText& t) {
  dc.textOut(x, y, t.line1);
  // Moves y down only when there is a second line, so the dates close up otherwise: from y 100
  // with line height 10 they land at 120 with a second line and at 110 without.
  if (!t.line2.empty()) dc.textOut(x, y += lh, t.line2);
  if (!t.dates.empty()) dc.textOut(x, y + lh, t.dates);
}

void paintBox(DescendantChart& chart, DC& dc, const DescendantPaint& paint, int k) {
  const BoxLayout& b = chart.boxes[static_cast<std::size_t>(k)];
  const DisplayEntry& e = chart.entries[static_cast<std::size_t>(k)];
  const DescendantNode& node = nodeOf(chart, k);
  const int x = b.x - paint.view.left, y = b.y - paint.view.top;
  const Rect box{x, y, x + b.width, y + b.height};
  if (paint.fill) {
    dc.fillRect(box, paint.colours.window);
    // Marks only the chosen person's column. That is the part before the equals sign, or the whole
    // box when there is no partner; a chosen spouse gets the right-hand column.
    if (paint.selected > 0 && paint.selected == e.person)
      dc.fillRect({x, y, b.equalsLeft < 0 ? box.right : x + b.equalsLeft, box.bottom},
                  paint.colours.selected);
    else if (paint.selected > 0 && paint.selected == e.spouse && b.spouseLeft >= 0)
      dc.fillRect({x + b.spouseLeft, y, box.right, box.bottom}, paint.colours.selected);
  }
  const DescendantBoxText& person = textAt(chart, node.personText);
  if (!person.line1.empty()) drawColumn(dc, x, y, chart.lh, person);
  const DescendantBoxText& spouse = textAt(chart, node.spouseText);
  if (b.equalsLeft >= 0 && !spouse.line1.empty()) {
    dc.textOut(x + b.equalsLeft, y, " =");
    drawColumn(dc, x + b.spouseLeft, y, chart.lh, spouse);
  }
  // Stored relative to the view, so it can be compared directly with a mouse position until the
  // next paint.
  chart.hits.push_back({k, box});
}

// The bar over a sibling group: from its first up line to that of its last
// person (a person's further couples have no up line of their own), and on
// to the parents' down line when that falls outside.
void paintSiblingBar(const DescendantChart& chart, DC& dc, const Rect& view, int first, int end) {
  // For persons 5, 7, 7 this stops at the first 7, because the second is only another couple of
  // the same person.
  int lastPerson = first;
  for (int k = first + 1; k < end; ++k)
    if (chart.entries[static_cast<std::size_t>(k)].person !=
        chart.entries[static_cast<std::size_t>(k - 1)].person)
      lastPerson = k;
  const BoxLayout& a = chart.boxes[static_cast<std::size_t>(first)];
  const BoxLayout& b = chart.boxes[static_cast<std::size_t>(lastPerson)];
  // The group must have a parent entry; paintLines checks that before calling.
  const int hang = hangPoint(chart.boxes[static_cast<std::size_t>(
      chart.entries[static_cast<std::size_t>(first)].parentEntry)]);
  const int left = std::min(a.x + a.upLink, hang);
  const int right = std::max(b.x + b.upLink, hang);
  const int y = a.y - chart.lh;
  // An only child straight below its parents needs no bar, as the up and down lines already meet.
  if (left != right) line(dc, view, left, y, right, y);
}

void paintLines(const DescendantChart& chart, DC& dc, const Rect& view) {
  const int lh = chart.lh;
  // The boxes laid out: none after a layout that was refused.
  const int count = static_cast<int>(chart.boxes.size());
  // Looks at boxes outside the view too, since their lines may still cross it; line() drops those
  // that do not.
  for (int k = 0; k < count; ++k) {
    const BoxLayout& b = chart.boxes[static_cast<std::size_t>(k)];
    const DisplayEntry& e = chart.entries[static_cast<std::size_t>(k)];
    if (b.upLink > 0) line(dc, view, b.x + b.upLink, b.y, b.x + b.upLink, b.y - lh);
    // Ends at the height of the sibling bar. For a box at y 40 with line height 10 it runs from 50
    // to 81, the children stand at 90 and their bar is at 80. The extra 1 is there because lineTo
    // leaves out its end point.
    if (e.firstChild >= 0) line(dc, view, hangPoint(b), b.y + lh, hangPoint(b), b.y + 4 * lh + 1);
    const bool startsGroup =
        e.parentEntry >= 0 &&
        (k == 0 || chart.entries[static_cast<std::size_t>(k - 1)].parentEntry != e.parentEntry);
    if (!startsGroup) continue;
    int end = k + 1;
    while (end < count && chart.entries[static_cast<std::size_t>(end)].parentEntry == e.parentEntry)
      ++end;
    paintSiblingBar(chart, dc, view, k, end);
  }
}

}  // namespace

// Paints the boxes that touch the view, then the lines, and rebuilds the hit list that
// descendantHit searches. Returns how many boxes were painted.
int paintDescendantChart(DescendantChart& chart, DC& dc, const DescendantPaint& paint) {
  chart.hits.clear();
  dc.setBackgroundMode(BackgroundMode::kTransparent);
  dc.setTextColor(paint.colours.text);
  const Rect& view = paint.view;
  for (int k = 0; k < static_cast<int>(chart.boxes.size()); ++k) {
    const BoxLayout& b = chart.boxes[static_cast<std::size_t>(k)];
    if (overlaps(view, b.x, b.y, b.x + b.width, b.y + b.height)) paintBox(chart, dc, paint, k);
  }
  dc.selectPen({kBlack, paint.penWidth, PenStyle::kSolid});
  paintLines(chart, dc, view);
  return static_cast<int>(chart.hits.size());
}

// Finds the person under a point using the boxes of the last paint, so only painted boxes can be
// hit. The equals sign counts as the person: in a box at 20 whose spouse column starts at 78, x 97
// gives the person and x 98 the spouse.
int descendantHit(const DescendantChart& chart, Point at) {
  for (const ChartHit& hit : chart.hits) {
    const Rect& r = hit.box;
    if (at.x < r.left || at.x > r.right || at.y < r.top || at.y > r.bottom) continue;
    const DisplayEntry& e = chart.entries[static_cast<std::size_t>(hit.entry)];
    const int spouseLeft = chart.boxes[static_cast<std::size_t>(hit.entry)].spouseLeft;
    if (spouseLeft > 0 && at.x - r.left >= spouseLeft && e.spouse > 0) return e.spouse;
    return e.person;
  }
  return -1;
}

// Works out the new position in scroll units without changing anything. With a chart of 50 units
// and a client of 20 the last position is 30, so a page down from 25 asks for 45 and gets 30.
int descendantScroll(int position, ScrollRequest request, int thumb, int client, int extent,
                     bool horizontal) {
  const int unit = kChartScrollUnit;
  const int line = horizontal ? (client / 30) / unit : (client / 20) / unit;
  const int page = client / unit;
  const int last = extent / unit - client / unit;
  int to = position;
  switch (request) {
    case ScrollRequest::kLineUp:
      to = position - line;
      break;
    case ScrollRequest::kLineDown:
      to = position + line;
      break;
    case ScrollRequest::kPageUp:
      to = position - page;
      break;
    case ScrollRequest::kPageDown:
      to = position + page;
      break;
    case ScrollRequest::kTop:
      to = 0;
      break;
    case ScrollRequest::kBottom:
      to = last;
      break;
    case ScrollRequest::kThumbPosition:
      to = thumb;
      break;
    default:
      // Any other request keeps the position, which the caller takes as nothing to do.
      return position;
  }
  if (to < 1) to = 0;
  if (to > last) to = last;
  // When the chart is smaller than the client, `last` is negative and the line above can pull the
  // result below zero; this brings it back to 0.
  return std::max(to, 0);
}

// Puts the middle of the root's box at the middle of the client: at 50 units with a client 20
// units wide, the start is 40. A root close to the left edge gives 0.
int descendantStartColumn(const DescendantChart& chart, int clientWidth) {
  return std::max(0, chart.rootMiddle / kChartScrollUnit - clientWidth / (2 * kChartScrollUnit));
}

}  // namespace tav
