#pragma once
// The ancestor chart without a window: the list of a person's recorded
// ancestors, their box texts, and where each box and line goes. The window
// and the print-out run these on their own DC with their own chart font;
// every width is measured through the DC.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/gdi.h"
#include "platform/host.h"
#include "platform/message.h"

namespace tav {

class Database;

inline constexpr int kAncestorGenerationsLeast = 2;
inline constexpr int kAncestorGenerationsMost = 7;
// buildAncestorList's failures.
inline constexpr int kAncestorReadFailed = -1;
inline constexpr int kAncestorSexUnknown = -5;

// The generations setting as the chart takes it: below 2 is 4, above 7 is 7.
int ancestorGenerations(int stored);

struct AncestorEntry {
  int refno = 0;
  int fatherIndex = -1;  // indexes into the list as built; stale once sorted
  int motherIndex = -1;
  int childIndex = -1;  // the entry this ancestor was reached through
  int birthYear = 0;    // 0 or below: none
  int deathYear = 0;
  int generation = 0;  // 0 the chosen person, 1 parents, ...
  int position = 0;    // within the generation: a father of p at 2p, a mother at 2p + 1
  int textWidth = -1;  // widest line of the box text in the font last measured, -1 before
  char sex = 0;
  std::string surname;
  std::string chartForenames;  // the forenames, cut to fit a box
};

struct GenerationSpan {
  int first = 0;  // the generation's first entry in the sorted list
  int count = 0;
};

struct AncestorList {
  std::vector<AncestorEntry> entries;
  int deepest = 0;                          // n: the deepest generation present
  std::vector<GenerationSpan> generations;  // 0 .. deepest, from buildGenerationIndex
  int maxText = 0;
};

// Up to three lines; an empty line ends the box.
struct BoxText {
  std::string lines[3];
  int lineCount() const { return lines[1].empty() ? 1 : lines[2].empty() ? 2 : 3; }
};

// Builds the list of `refno` and the ancestors of `generations` generations
// (2 .. 7), breadth first, measuring each box in the DC's selected font.
// The entry count (at least 1); kAncestorReadFailed after a read failure
// (the store's message, then message 121); kAncestorSexUnknown when an
// ancestor's sex is not recorded (no message: the caller shows 135).
int buildAncestorList(Database& db, DC& dc, int refno, int generations, AncestorList& list);

// The chart of `refno` as the window and the print-outs show it: built,
// sorted and indexed in the DC's selected font. False when there is nothing
// to show, after message 122 (nobody but the person), 135 (an ancestor's
// sex not recorded) or 8 (no memory for its tables) through `host` over
// `owner`, or the read failure's messages. The wait cursor shows while it
// reads.
bool makeAncestorChart(Database& db, Host& host, WindowHandle owner, DC& dc, int refno,
                       int generations, AncestorList& list);

// Orders the entries by generation, then position.
void sortAncestorList(AncestorList& list);

// Records where each generation starts in the sorted list; returns and
// keeps the widest box text.
int buildGenerationIndex(AncestorList& list);

// The forenames as a box holds them: at most 31 characters, cut back to a
// separator.
std::string chartForenames(std::string_view forenames);

// The box text of `entry`; ancestorBoxText also raises its textWidth to the
// widest line in the DC's selected font. The widths are only needed when the
// list is measured, so a paint takes the lines alone.
BoxText ancestorBoxLines(const AncestorEntry& entry);
BoxText ancestorBoxText(AncestorEntry& entry, DC& dc);

// Measures every box afresh in the DC's selected font (another font than
// the list was built with) and returns the new widest text.
int measureAncestorList(AncestorList& list, DC& dc);

// Sizes of the chart in a font: the DC's selected font, for the widest text
// and deepest generation of a list.
struct AncestorGeometry {
  int cw = 0;  // average character width
  int lh = 0;  // line height
  int W = 0;   // box width
  int T = 0;   // height of a slot of the deepest generation
  int L = 0;   // left margin
  int deepest = 0;
};
AncestorGeometry ancestorGeometry(DC& dc, int maxText, int deepest);

// Where a box of generation `k`, position `p` stands with the view
// scrolled to `h`, `v` (quarter boxes, quarter leaf slots).
struct AncestorSlot {
  int x = 0;         // left edge
  int baseLine = 0;  // the line under the box
  int slotHeight = 0;
};
AncestorSlot ancestorSlot(const AncestorGeometry& g, int k, int p, int h, int v);
// Box height for a box of `lines` lines.
int ancestorBoxHeight(const AncestorGeometry& g, int lines);

// A box painted, in window coordinates.
struct BoxHit {
  int refno = 0;
  int left = 0, right = 0, top = 0, bottom = 0;
};

struct AncestorPaint {
  int h = 0, v = 0;  // scroll positions
  int selected = 0;  // refno, 0 none
  int penWidth = 1;
  Color window = kWhite, text = kBlack, selectedFill{128, 128, 128};
  // False on paper: the letters alone, no box filled behind them.
  bool fill = true;
  // When set, only the boxes and lines that reach into this part of the
  // chart are drawn (a printed sheet's share of it).
  std::optional<Rect> only = std::nullopt;
};

// Paints the boxes of the generations in view, then the brackets, and
// returns the boxes painted in painting order.
std::vector<BoxHit> paintAncestorChart(DC& dc, const AncestorList& list, const AncestorGeometry& g,
                                       const AncestorPaint& view);

// The person whose box holds `at` strictly inside; 0 when none does.
int ancestorHit(const std::vector<BoxHit>& hits, Point at);

// Scroll positions of the chart with deepest generation `deepest`.
struct AncestorScrollRange {
  int hMax = 0, vMax = 0;  // the bars' ranges start at 0
  int hStart = 0, vStart = 0;
  int hBottom = 0, vBottom = 0;  // where Bottom (End) goes
};
AncestorScrollRange ancestorScrollRange(int deepest);

// The position after `request` from `position` (`thumb` for the thumb's,
// `bottom` for Bottom). Steps may go beyond the bar's range; nothing goes
// below 0.
int ancestorScroll(int position, ScrollRequest request, int thumb, int bottom);

}  // namespace tav
