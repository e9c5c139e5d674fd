#pragma once
// The index: a two-column register of everybody, or of one person's
// ancestors or descendants, each person with their children or parents
// beside them, in the order found or by name. Built over the store; painted
// through any DC, so the window and the tests draw it alike.
#include <string>
#include <vector>

#include "platform/gdi.h"
#include "platform/host.h"
#include "platform/message.h"

namespace tav {

class Database;

enum class IndexScope { kEverybody = 1, kAncestors = 2, kDescendants = 3 };
enum class IndexShow { kChildren = 1, kParents = 2 };

// The index stops at this many display lines: its line numbers are 16-bit.
inline constexpr int kIndexLineLimit = 32767;

struct IndexEntry {
  int refno = 0;
  int lineCount = 2;  // two text lines, and one per child after the second
  int firstLine = 0;
  int born = 0, died = 0;
  std::vector<int> relatives;  // up to 20 children, or the two parents (-1 unknown)
};

struct PersonIndex {
  IndexShow show = IndexShow::kChildren;
  std::vector<IndexEntry> entries;  // in the order found
  std::vector<std::string> names;   // each entry's name fitted into 44 characters
  std::vector<int> order;           // entry numbers in display order
  std::vector<int> lineMap;         // display line -> position in `order`
  int totalLines() const { return static_cast<int>(lineMap.size()); }
  const IndexEntry& entryAtLine(int line) const;
};

// Builds the index of `scope` (the chosen person's ancestors or
// descendants, or everybody whose surname is neither empty nor begins with
// "."), sorted by name when `sorted` (a stable sort of the names padded to
// 43 characters, byte by byte), with its line map. A person reached along
// two lines is listed twice. False after its message: 147 nobody on file,
// 121 the chosen person cannot be read, 164 (ancestors) or 165
// (descendants) when it would pass kIndexLineLimit lines (a loop in damaged
// data, or a family too large to show).
bool buildPersonIndex(Database& db, Host& host, WindowHandle owner, IndexScope scope,
                      IndexShow show, bool sorted, int chosen, PersonIndex& out);

// ---- The window's view of it

// A name that a click can hit.
struct IndexHit {
  Rect rect;
  int refno = 0;
};

struct IndexView {
  int cw = 8, lh = 16;  // the screen font's average character width and line height
  int hh = 20;          // the heading font's line height
  int width = 0, height = 0;
  int top = 0;       // the display line at the top
  int selected = 0;  // SummaryPerson: drawn in the window colour on gray text
  FontDescription font, heading;
  Color window = kWhite, windowText = kBlack, grayText{128, 128, 128};
};

// Paints the heading band and the entries from `top` on, as far as they
// fit and no further than the last; returns every name's region.
std::vector<IndexHit> paintIndex(DC& dc, Database& db, const PersonIndex& index,
                                 const IndexView& view);

// The first region strictly containing `p`; its refno, 0 for none.
int indexHitAt(const std::vector<IndexHit>& hits, Point p);

// The top after a scroll request, kept within 0 .. lines - 1.
int indexScrollTop(int top, int lines, int visibleRows, ScrollRequest request, int thumbPosition);

}  // namespace tav
