/*
 * Gathers a person's recorded ancestors from the store into a flat list, then turns that list into
 * box texts, coordinates, drawing calls and scroll positions. makeAncestorChart fixes the order of
 * work: build breadth first, sort by generation and position, then index where each generation
 * starts. Painting depends on that order and index, since it starts at the first visible
 * generation and runs to the end of the list. Widths come from the font selected in the DC, so the
 * geometry only fits a list measured in that same font.
 */
#include "charts/ancestor_chart.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <new>

#include "resources/show_message.h"
#include "store/database.h"
#include "store/families.h"
#include "store/person_text.h"

namespace tav {
namespace {

constexpr std::size_t kForenamesShown = 31;

// Far beyond any screen or page, the chart's coordinates still fit an int.
int clampToInt(std::int64_t value) {
  // Half the int range leaves headroom: the callers add two clamped values, such as a box's left
  // edge and its width, and the sum still fits.
  return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN / 2, INT_MAX / 2));
}

// On success the person is left in db.PersonBuffer, where the next read replaces it, so callers
// take what they need at once.
bool readFailed(Database& db, int refno) {
  if (db.readPerson(refno) != 0) return false;
  showMessage(db.host(), db.owner(), MSG_FILE_CORRUPT);
  return true;
}

// The person's own fields into the entry, and its box measured.
void takePerson(AncestorEntry& entry, const PersonRecord& person, DC& dc) {
  entry.birthYear = person.birthYear;
  entry.deathYear = person.deathYear;
  entry.surname = fieldText(person.surname);
  entry.chartForenames = chartForenames(fieldText(person.forenames));
  // Called for its effect on entry.textWidth; the text itself is made again at each paint.
  ancestorBoxText(entry, dc);
}

}  // namespace

int ancestorGenerations(int stored) {
  if (stored < kAncestorGenerationsLeast) return 4;
  return std::min(stored, kAncestorGenerationsMost);
}

std::string chartForenames(std::string_view forenames) {
  if (forenames.size() <= kForenamesShown) return std::string(forenames);
  const std::string_view first = forenames.substr(0, kForenamesShown);
  // Only the first 31 characters are searched, and the separator goes too: with the last one at
  // index 24, the first 24 characters remain.
  const std::size_t cut = first.find_last_of(",- ");
  return std::string(cut == std::string_view::npos ? first : first.substr(0, cut));
}

// The list is its own queue: parents are appended while the loop walks it, so each generation is
// finished before the next. A person reached by two lines gets an entry for each, and the
// generation limit ends the walk even if the records form a loop. At 7 generations that is at most
// 127 entries.
int buildAncestorList(Database& db, DC& dc, int refno, int generations, AncestorList& list) {
  list = {};
  AncestorEntry chosen;
  chosen.refno = refno;
  list.entries.push_back(chosen);
  for (std::size_t i = 0; i < list.entries.size(); ++i) {
    if (readFailed(db, list.entries[i].refno)) return kAncestorReadFailed;
    list.entries[i].sex = db.PersonBuffer.sex;
    takePerson(list.entries[i], db.PersonBuffer, dc);
    // A copy, not a reference: push_back below may move the entries and would leave a reference
    // dangling.
    const AncestorEntry child = list.entries[i];
    // With 4 generations, entries of generation 3 are still read and measured, but their parents
    // are not looked up.
    if (child.generation >= generations - 1) continue;
    const int birth = birthEventOf(db, child.refno);
    // An event that cannot be read has cost the file: the chart is not
    // complete, whoever else could still be read.
    if (db.handleLost()) {
      showMessage(db.host(), db.owner(), MSG_FILE_CORRUPT);
      return kAncestorReadFailed;
    }
    if (birth < 0) continue;
    // The recorded sex, not the slot in the event, decides who is drawn as father or mother.
    const int parents[] = {db.EventBuffer.persons[1], db.EventBuffer.persons[2]};
    bool upperTaken = false, lowerTaken = false;
    for (int parent : parents) {
      if (parent <= 0) continue;
      if (readFailed(db, parent)) return kAncestorReadFailed;
      const char sex = db.PersonBuffer.sex;
      // One such parent fails the whole chart. The chosen person's own sex is not tested, as it
      // places no box.
      if (sex != 'M' && sex != 'F') return kAncestorSexUnknown;
      // Two parents of one sex: the second takes the pair's other place, so
      // that both boxes show and each is joined to its own ancestors.
      bool mother = sex == 'F';
      // For two parents 'F' of a child at position 3, the first gets 2 * 3 + 1 = 7 and the second
      // is switched to 6.
      if ((mother && lowerTaken) || (!mother && upperTaken)) mother = !mother;
      (mother ? lowerTaken : upperTaken) = true;
      const int index = static_cast<int>(list.entries.size());
      AncestorEntry entry;
      entry.refno = parent;
      entry.childIndex = static_cast<int>(i);
      entry.generation = child.generation + 1;
      entry.position = 2 * child.position + (mother ? 1 : 0);
      entry.sex = sex;
      list.entries.push_back(entry);
      (mother ? list.entries[i].motherIndex : list.entries[i].fatherIndex) = index;
      list.deepest = std::max(list.deepest, child.generation + 1);
    }
  }
  return static_cast<int>(list.entries.size());
}

bool makeAncestorChart(Database& db, Host& host, WindowHandle owner, DC& dc, int refno,
                       int generations, AncestorList& list) {
  int count = 0;
  bool noMemory = false;
  {
    const WaitCursor wait(host);
    try {
      count = buildAncestorList(db, dc, refno, generations, list);
      // A lone person or a failure code needs no order or index, because the result is false
      // anyway.
      if (count > 1) {
        sortAncestorList(list);
        buildGenerationIndex(list);
      }
    } catch (const std::bad_alloc&) {
      noMemory = true;
    }
  }
  // The messages come with the normal cursor back.
  if (noMemory) {
    // The exception may have come at any step, so the partly made list is dropped before the
    // message is shown.
    list = {};
    showMessage(host, owner, MSG_NO_MEMORY);
    return false;
  }
  if (count == 1) showMessage(host, owner, MSG_NO_ANCESTORS);
  if (count == kAncestorSexUnknown) showMessage(host, owner, MSG_ANCESTOR_SEX_UNKNOWN);
  // A read failure has already been reported while building. The list may then hold some entries,
  // so callers must go by this result.
  return count > 1;
}

void sortAncestorList(AncestorList& list) {
  std::stable_sort(list.entries.begin(), list.entries.end(),
                   [](const AncestorEntry& a, const AncestorEntry& b) {
                     if (a.generation != b.generation) return a.generation < b.generation;
                     return a.position < b.position;
                   });
}

// Expects a sorted list. One person, two parents and three grandparents give spans starting at 0,
// 1 and 3. No generation up to the deepest is empty, since an ancestor is only reached through its
// child.
int buildGenerationIndex(AncestorList& list) {
  list.generations.assign(static_cast<std::size_t>(list.deepest) + 1, {});
  list.maxText = 0;
  for (std::size_t i = 0; i < list.entries.size(); ++i) {
    const AncestorEntry& e = list.entries[i];
    GenerationSpan& span = list.generations[static_cast<std::size_t>(e.generation)];
    if (span.count++ == 0) span.first = static_cast<int>(i);
    list.maxText = std::max(list.maxText, e.textWidth);
  }
  return list.maxText;
}

BoxText ancestorBoxLines(const AncestorEntry& entry) {
  const std::string& s = entry.surname;
  std::string f = entry.chartForenames;
  // Long forenames beside a short surname shrink to the first one: "Li" with "Alexander James" (2
  // + 4 < 15) keeps "Alexander". Without a separator the whole text stays.
  if (s.size() + 4 < f.size() && f.size() > 8) f = f.substr(0, f.find_first_of(" ,"));
  BoxText box;
  const std::string dates = yearsText(entry.birthYear, entry.deathYear);
  const std::string comma = f.empty() ? "" : ",";
  // "Li" and "Alexander" make exactly 11 and share a line; "Smith" and "Margaret" make 13 and are
  // split.
  if (f.size() + s.size() > 11) {
    box.lines[0] = s + comma;
    if (f.empty()) {
      // The dates move up, because an empty second line would end the box there.
      box.lines[1] = dates;
    } else {
      box.lines[1] = f;
      box.lines[2] = dates;
    }
  } else {
    box.lines[0] = s + comma + " " + f;
    box.lines[1] = dates;
  }
  return box;
}

BoxText ancestorBoxText(AncestorEntry& entry, DC& dc) {
  const BoxText box = ancestorBoxLines(entry);
  for (const std::string& line : box.lines)
    if (!line.empty()) entry.textWidth = std::max(entry.textWidth, dc.textExtent(line).cx);
  return box;
}

int measureAncestorList(AncestorList& list, DC& dc) {
  for (AncestorEntry& e : list.entries) {
    // ancestorBoxText only raises the width, so without this reset a smaller font would keep the
    // old one.
    e.textWidth = -1;
    ancestorBoxText(e, dc);
  }
  return buildGenerationIndex(list);
}

AncestorGeometry ancestorGeometry(DC& dc, int maxText, int deepest) {
  const TextMetrics m = dc.textMetrics();
  AncestorGeometry g;
  g.cw = m.averageCharWidth;
  g.lh = m.height + m.externalLeading;
  g.W = clampToInt(std::int64_t{maxText} * 6 / 5);
  // A three-line box is 3.5 line heights tall, which leaves 1.5 between neighbours in the deepest
  // generation.
  g.T = 5 * g.lh;
  g.L = 4 * g.cw;
  g.deepest = deepest;
  return g;
}

// Each slot spans all the deepest-generation slots above it in the tree, and the offset centres
// the box on them. With deepest 2, lh 20, T 100 and no scrolling, generation 0 stands at 260,
// generation 1 at 160 and 360, and generation 2 at 110, 210, 310 and 410. Needs k no greater than
// deepest, or the shift count goes negative.
AncestorSlot ancestorSlot(const AncestorGeometry& g, int k, int p, int h, int v) {
  const std::int64_t leaves = std::int64_t{1} << (g.deepest - k);
  const std::int64_t slot = leaves * g.T;
  const std::int64_t offset = (leaves - 1) * g.T / 2;
  const std::int64_t y =
      std::int64_t{7} * g.lh / 2 + p * slot + 2 * g.lh + offset - std::int64_t{v} * g.T / 4;
  const std::int64_t x = std::int64_t{k} * g.W + g.L - std::int64_t{h} * g.W / 4;
  return {clampToInt(x), clampToInt(y), clampToInt(slot)};
}

int ancestorBoxHeight(const AncestorGeometry& g, int lines) {
  // The extra half line lies between the last text line and the line under the box.
  return (2 * lines + 1) * g.lh / 2;
}

namespace {

bool reaches(const std::optional<Rect>& only, int left, int top, int right, int bottom) {
  return !only ||
         (left < only->right && right > only->left && top < only->bottom && bottom > only->top);
}

// A line from (x1, y1) to (x2, y2), one of them horizontal or vertical.
void chartLine(DC& dc, const std::optional<Rect>& only, int x1, int y1, int x2, int y2) {
  // The added 1 gives a flat line some extent; otherwise one lying exactly on the top or left edge
  // of the part would be skipped.
  if (!reaches(only, std::min(x1, x2), std::min(y1, y2), std::max(x1, x2) + 1,
               std::max(y1, y2) + 1))
    return;
  dc.moveTo(x1, y1);
  dc.lineTo(x2, y2);
}

}  // namespace

std::vector<BoxHit> paintAncestorChart(DC& dc, const AncestorList& list, const AncestorGeometry& g,
                                       const AncestorPaint& view) {
  std::vector<BoxHit> hits;
  // At h = 8 the chart has moved two box widths: generation 1 now ends at the left margin and is
  // still painted, generation 0 is skipped.
  const int firstShown = std::max(0, view.h / 4 - 1);
  if (firstShown > list.deepest) return hits;
  dc.setBackgroundMode(view.fill ? BackgroundMode::kOpaque : BackgroundMode::kTransparent);
  const auto first =
      static_cast<std::size_t>(list.generations[static_cast<std::size_t>(firstShown)].first);
  for (std::size_t i = first; i < list.entries.size(); ++i) {
    const AncestorEntry& e = list.entries[i];
    const BoxText box = ancestorBoxLines(e);
    const AncestorSlot at = ancestorSlot(g, e.generation, e.position, view.h, view.v);
    const int top = at.baseLine - ancestorBoxHeight(g, box.lineCount());
    const BoxHit hit{e.refno, at.x, at.x + g.W, top, at.baseLine};
    if (!reaches(view.only, hit.left, hit.top, hit.right, hit.bottom)) continue;
    hits.push_back(hit);
    // Compared by person, so someone who appears twice in the chart is highlighted in both boxes.
    const bool selected = e.refno == view.selected;
    const Color fill = selected ? view.selectedFill : view.window;
    if (view.fill) {
      dc.fillRect({hit.left, hit.top, hit.right, hit.bottom}, fill);
      dc.setBackgroundColor(fill);
    }
    dc.setTextColor(selected ? view.window : view.text);
    for (int j = 0; j < box.lineCount(); ++j)
      dc.textOut(at.x, top + j * g.lh, box.lines[static_cast<std::size_t>(j)]);
  }
  dc.selectPen({kBlack, view.penWidth, PenStyle::kSolid});
  for (int k = 0; k <= list.deepest; ++k) {
    // Runs over every possible place, not over the entries, so an unrecorded ancestor still gets a
    // blank line.
    for (int p = 0; p < (1 << k); ++p) {
      const AncestorSlot at = ancestorSlot(g, k, p, view.h, view.v);
      // The next generation's lines start one character width left of their boxes, which is
      // exactly this x, so the pieces meet.
      const int right = at.x - g.cw + g.W;
      chartLine(dc, view.only, k == 0 ? at.x : at.x - g.cw, at.baseLine, right, at.baseLine);
      if (k == list.deepest) continue;
      // A quarter slot reaches the parents' lines: a slot of 400 at 260 spans 160 to 360.
      chartLine(dc, view.only, right, at.baseLine - at.slotHeight / 4, right,
                at.baseLine + at.slotHeight / 4);
    }
  }
  return hits;
}

int ancestorHit(const std::vector<BoxHit>& hits, Point at) {
  for (const BoxHit& h : hits)
    if (h.left < at.x && at.x < h.right && h.top < at.y && at.y < h.bottom) return h.refno;
  return 0;
}

// Four steps make one box width or one leaf slot. From 8 leaves up, the view starts half the chart
// down, which puts the chosen person's line three line heights from the top.
AncestorScrollRange ancestorScrollRange(int deepest) {
  const int leaves = 1 << deepest;
  return {.hMax = 4 * deepest + 1,
          .vMax = 4 * leaves + 1,
          .hStart = 0,
          .vStart = leaves > 4 ? 2 * leaves : 0,
          .hBottom = (deepest + 1) * 4,
          .vBottom = (leaves + 1) * 4};
}

// A page is four steps, one whole box or slot. Requests not listed leave the position alone, and
// the cap at INT_MAX / 8 keeps repeated steps from overflowing.
int ancestorScroll(int position, ScrollRequest request, int thumb, int bottom) {
  int next = position;
  switch (request) {
    case ScrollRequest::kLineUp:
      next = position - 1;
      break;
    case ScrollRequest::kLineDown:
      next = position + 1;
      break;
    case ScrollRequest::kPageUp:
      next = position - 4;
      break;
    case ScrollRequest::kPageDown:
      next = position + 4;
      break;
    case ScrollRequest::kTop:
      next = 0;
      break;
    case ScrollRequest::kBottom:
      next = bottom;
      break;
    case ScrollRequest::kThumbPosition:
      next = thumb;
      break;
    default:
      break;
  }
  // No upper limit: the steps may show empty space beyond the chart.
  return next < 1 ? 0 : std::min(next, INT_MAX / 8);
}

}  // namespace tav
