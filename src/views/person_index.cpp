/*
 * Builds a two-column register of people as display lines, paints it and answers clicks and
 * scrolling. buildPersonIndex collects entries through Builder, from a pass over the slots or from
 * a queue of relatives, then orders them, and maps lines to entries last because the map depends
 * on the order. paintIndex draws from that map and returns the regions indexHitAt searches.
 * Records come through the database's shared buffers, so values are copied out before the next
 * read.
 */
#include "views/person_index.h"

#include <algorithm>
#include <cstdio>

#include "resources/show_message.h"
#include "store/database.h"
#include "store/families.h"
#include "store/person_text.h"

namespace tav {
namespace {

// The range check comes first, so readPerson is asked only for a real slot; on success
// PersonBuffer holds the person.
bool readable(Database& db, int refno) {
  return db.validPerson(refno) && db.readPerson(refno) != 0;
}

// The person's children (the first persons of their births, earliest
// first, up to the first event that cannot be read) or parents (a second
// parent alone moves up). PersonBuffer is read again afterwards.
std::vector<int> relativesOf(Database& db, int refno, IndexShow show) {
  std::vector<int> out;
  if (show == IndexShow::kChildren) {
    EventList births;
    childrenOf(db, refno, births);
    for (int event : births) {
      if (event <= 0 || !db.validEvent(event) || db.readEvent(event) == 0) break;
      out.push_back(db.EventBuffer.persons[0]);
    }
    return out;
  }
  int first = -1, second = -1;
  // birthEventOf leaves the birth in EventBuffer, where persons 1 and 2 are the parents. With
  // persons[1] at 0 and persons[2] at 7 the result is {7, -1}.
  if (const int birth = birthEventOf(db, refno); birth > 0) {
    first = db.EventBuffer.persons[1] > 0 ? db.EventBuffer.persons[1] : -1;
    second = db.EventBuffer.persons[2] > 0 ? db.EventBuffer.persons[2] : -1;
    if (first < 0) std::swap(first, second);
  }
  return {first, second};
}

// Appends entries and names in step, so entry k and name k belong together, and counts the display
// lines used so far.
class Builder {
 public:
  Builder(Database& db, IndexShow show, PersonIndex& out) : db_(db), show_(show), out_(out) {}
  int lines() const { return lines_; }
  // Adds the person just read into PersonBuffer; false when that would pass
  // the line limit.
  bool add(int refno) {
    IndexEntry e;
    e.refno = refno;
    e.born = db_.PersonBuffer.birthYear;
    e.died = db_.PersonBuffer.deathYear;
    // Years and name are taken before relativesOf goes back to the database, which may leave
    // another record in PersonBuffer.
    std::string name = nameForWidth(db_.PersonBuffer, 44);
    e.relatives = relativesOf(db_, refno, show_);
    // The two text lines already have room for two relatives, so five children make 2 + 3 = 5
    // lines.
    if (show_ == IndexShow::kChildren && e.relatives.size() > 2)
      e.lineCount += static_cast<int>(e.relatives.size()) - 2;
    // The extra 1 is the blank line after the entry. The test comes before both push_backs, so a
    // refused person leaves the index as it was.
    if (lines_ + e.lineCount + 1 > kIndexLineLimit) return false;
    lines_ += e.lineCount + 1;
    out_.entries.push_back(std::move(e));
    out_.names.push_back(std::move(name));
    return true;
  }

 private:
  Database& db_;
  IndexShow show_;
  PersonIndex& out_;
  int lines_ = 0;
};

// Ancestors or descendants: a queue from the chosen person, each person
// read adding an entry and putting their parents or children at its end.
// No repeat is checked: a person reached along two lines comes twice.
bool collectFamily(Database& db, IndexScope scope, int chosen, Builder& builder) {
  std::vector<int> queue{chosen};
  // Walks by number, not iterator, because push_back may move the queue's storage. A loop in the
  // data still ends: an entry takes at least three lines, so add refuses at the limit.
  for (std::size_t k = 0; k < queue.size(); ++k) {
    const int refno = queue[k];
    // Skipping an unreadable person also drops the branch behind them; the rest of the queue goes
    // on.
    if (!readable(db, refno)) continue;
    if (!builder.add(refno)) return false;
    if (scope == IndexScope::kAncestors) {
      // The walk follows parents whichever column the index shows, so it cannot reuse the entry's
      // own relatives.
      for (int parent : relativesOf(db, refno, IndexShow::kParents))
        if (parent > 0) queue.push_back(parent);
    } else {
      for (int child : relativesOf(db, refno, IndexShow::kChildren))
        if (child > 0) queue.push_back(child);
    }
  }
  return true;
}

// The names padded with blanks to 43 characters, compared byte by byte:
// capitals before small letters, so Zimmer comes before de Vries.
bool nameBefore(const std::string& a, const std::string& b) {
  for (std::size_t i = 0; i < 43; ++i) {
    // Unsigned, so bytes above 127 sort after the ASCII letters instead of before them.
    const unsigned char x = i < a.size() ? static_cast<unsigned char>(a[i]) : ' ';
    const unsigned char y = i < b.size() ? static_cast<unsigned char>(b[i]) : ' ';
    if (x != y) return x < y;
  }
  // Equal names must give false: std::stable_sort needs a strict order, and then keeps them in the
  // order found.
  return false;
}

void mapLines(PersonIndex& index) {
  index.lineMap.clear();
  for (std::size_t j = 0; j < index.order.size(); ++j) {
    IndexEntry& e = index.entries[static_cast<std::size_t>(index.order[j])];
    e.firstLine = static_cast<int>(index.lineMap.size());
    index.lineMap.insert(index.lineMap.end(), static_cast<std::size_t>(e.lineCount + 1),
                         static_cast<int>(j));
  }
}

}  // namespace

// Goes from line to position to entry. `line` must lie within 0 .. totalLines() - 1; nothing here
// checks it.
const IndexEntry& PersonIndex::entryAtLine(int line) const {
  return entries[static_cast<std::size_t>(
      order[static_cast<std::size_t>(lineMap[static_cast<std::size_t>(line)])])];
}

bool buildPersonIndex(Database& db, Host& host, WindowHandle owner, IndexScope scope,
                      IndexShow show, bool sorted, int chosen, PersonIndex& out) {
  out = {};
  out.show = show;
  Builder builder(db, show, out);
  if (scope == IndexScope::kEverybody) {
    for (int refno = 1; refno <= db.maxPeople; ++refno) {
      if (db.readPerson(refno) == 0) continue;
      const char first = db.PersonBuffer.surname[0];
      if (first == 0 || first == '.') continue;
      builder.add(refno);
    }
    if (out.entries.empty()) {
      showMessage(host, owner, MSG_NO_PEOPLE_ON_FILE);
      return false;
    }
  } else {
    // Tested before the walk, because collectFamily would skip an unreadable start and succeed
    // with an empty index.
    if (!readable(db, chosen)) {
      out = {};
      showMessage(host, owner, MSG_FILE_CORRUPT);
      return false;
    }
    if (!collectFamily(db, scope, chosen, builder)) {
      out = {};
      showMessage(host, owner,
                  scope == IndexScope::kAncestors ? MSG_ANCESTORS_FAILED : MSG_DESCENDANTS_FAILED);
      return false;
    }
  }
  out.order.resize(out.entries.size());
  for (std::size_t i = 0; i < out.order.size(); ++i) out.order[i] = static_cast<int>(i);
  if (sorted)
    std::stable_sort(out.order.begin(), out.order.end(), [&](int a, int b) {
      return nameBefore(out.names[static_cast<std::size_t>(a)],
                        out.names[static_cast<std::size_t>(b)]);
    });
  mapLines(out);
  return true;
}

// ---- Painting

namespace {

void drawName(DC& dc, const IndexView& v, int x, int y, const std::string& text, bool selected) {
  dc.setBackgroundMode(BackgroundMode::kOpaque);
  dc.setTextColor(selected ? v.window : v.windowText);
  dc.setBackgroundColor(selected ? v.grayText : v.window);
  dc.textOut(x, y, text);
}

}  // namespace

std::vector<IndexHit> paintIndex(DC& dc, Database& db, const PersonIndex& index,
                                 const IndexView& v) {
  std::vector<IndexHit> hits;
  dc.fillRect({0, 0, v.width, v.hh + v.lh}, v.window);
  dc.selectFont(v.heading);
  dc.setBackgroundMode(BackgroundMode::kTransparent);
  dc.setTextColor(v.windowText);
  dc.textOut(6 * v.cw, 1, "Name");
  dc.textOut(52 * v.cw, 1, index.show == IndexShow::kChildren ? "Children" : "Parents");
  const int lines = index.totalLines();
  if (lines == 0 || v.lh <= 0) return hits;
  dc.selectFont(v.font);
  // An entry that starts above the top line is still drawn, and the clip hides its upper part.
  // With hh 20, lh 16, top 5 and a first line of 4, y is 20 while the clip starts at 36.
  dc.setClip({0, v.lh + v.hh, v.width, std::max(v.height, v.lh + v.hh)});
  const int top = std::clamp(v.top, 0, lines - 1);
  const int lastFitting = v.height / v.lh + top;
  const auto lineY = [&](int line) { return v.hh + (line - top + 1) * v.lh; };
  // From the entry at the top line, as long as entries start above the
  // last line that fits, and no further than the last entry.
  for (std::size_t j = static_cast<std::size_t>(index.lineMap[static_cast<std::size_t>(top)]);
       j < index.order.size(); ++j) {
    const IndexEntry& e = index.entries[static_cast<std::size_t>(index.order[j])];
    if (e.firstLine >= lastFitting) break;
    const int y = lineY(e.firstLine);
    char refno[16];
    std::snprintf(refno, sizeof refno, "%04d)      ", e.refno);
    drawName(dc, v, 1, y, refno, false);
    drawName(dc, v, 6 * v.cw, y, index.names[static_cast<std::size_t>(index.order[j])],
             e.refno == v.selected);
    hits.push_back({{0, y, 52 * v.cw - 1, y + v.lh}, e.refno});
    PersonRecord p{};
    p.birthYear = static_cast<std::int16_t>(e.born);
    p.deathYear = static_cast<std::int16_t>(e.died);
    std::string years;
    appendYears(years, p);
    drawName(dc, v, 8 * v.cw, y + v.lh, years, false);
    int row = 0;
    for (int relative : e.relatives) {
      // The row is counted before the test, so an unreadable relative leaves a gap and the others
      // keep their places.
      const int at = row++;
      if (relative <= 0 || !readable(db, relative)) continue;
      const int ry = y + at * v.lh;
      drawName(dc, v, 52 * v.cw, ry, nameForWidth(db.PersonBuffer, 44), relative == v.selected);
      hits.push_back({{52 * v.cw, ry, v.width, ry + v.lh}, relative});
    }
  }
  dc.clearClip();
  return hits;
}

int indexHitAt(const std::vector<IndexHit>& hits, Point p) {
  // With strict comparisons a point on an edge shared by two regions belongs to neither.
  for (const IndexHit& h : hits)
    if (h.rect.left < p.x && p.x < h.rect.right && h.rect.top < p.y && p.y < h.rect.bottom)
      return h.refno;
  return 0;
}

int indexScrollTop(int top, int lines, int visibleRows, ScrollRequest request, int thumbPosition) {
  switch (request) {
    case ScrollRequest::kLineUp:
      top -= 1;
      break;
    case ScrollRequest::kLineDown:
      top += 1;
      break;
    case ScrollRequest::kPageUp:
      top -= visibleRows - 2;
      break;
    case ScrollRequest::kPageDown:
      top += visibleRows - 2;
      break;
    case ScrollRequest::kThumbPosition:
      top = thumbPosition;
      break;
    case ScrollRequest::kTop:
      top = 0;
      break;
    case ScrollRequest::kBottom:
      top = lines - visibleRows + 1;
      break;
    default:
      return top;
  }
  // With 100 lines and 20 rows the top stops at 82. With 10 lines in 20 rows the limit is -8,
  // which the next line turns into 0.
  top = std::min({top, lines - visibleRows + 2, lines - 1});
  return top < 1 ? 0 : top;
}

}  // namespace tav
