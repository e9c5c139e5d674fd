#pragma once
// The descendant chart without a window: the tree of a person's recorded
// descendants collected from the data file once, ordered into rows, given
// box texts, laid out in the font of a DC and painted through a DC. The
// window ("Familytree") and the print-out run the same steps on their own
// devices; tests run them on the recording DC.
#include <string>
#include <vector>

#include "platform/gdi.h"
#include "platform/message.h"
#include "store/database.h"

namespace tav {

inline constexpr int kMostDescendantNodes = 499;
// The other parent of a child whose birth names only one: one more than the
// largest refno a data file can hold, so it never matches a real person.
inline constexpr int kUnknownParent = 1001;
inline constexpr int kNoBirthYear = 10000;  // sorts after every real year
inline constexpr int kMostChartRows = 16;

// The generations setting as the chart takes it: below 2 is 4, above 10 is 10.
int descendantGenerations(int stored);

// One couple (or one person) of the tree.
struct DescendantNode {
  int person = -1;
  int spouse = -1;  // -1 none; kUnknownParent
  int sortBirth = -1;
  int parentNode = -1;  // the node of the couple this person is a child of
  int generation = -1;
  bool processed = false;
  bool drawn = true;            // false: the same couple has another node
  bool shownElsewhere = false;  // the person has another node: not followed
  int personText = -1;          // index into the chart's texts, -1 none
  int spouseText = -1;
  int entry = -1;  // the node's DisplayEntry, -1 while it has none
};

// One drawn node, in drawing order.
struct DisplayEntry {
  int node = -1;
  int generation = 0;
  int person = -1;
  int spouse = -1;
  int parentEntry = -1;  // the parents' couple; -1 for the root
  int firstChild = -1;   // lowest entry whose parentEntry is this one
};

// The lines of one person in a box; empty lines are not drawn.
struct DescendantBoxText {
  std::string line1, line2, dates;
};

// Where one entry's box stands, in device units of the layout's font.
struct BoxLayout {
  int generation = 0;
  int x = 0, y = 0;
  int height = 0;
  int width = 0;        // person column + " = " + spouse column
  int equalsLeft = -1;  // offsets from x; -1 without a spouse
  int spouseLeft = -1;
  int upLink = -1;    // the line to the parents; -1 for the first entry
  int downLink = -1;  // the line to the children; -1 without a spouse
};

struct ChartRow {
  int first = 0;
  int count = 0;
};

// One box of the last paint, in the coordinates of the painted view.
struct ChartHit {
  int entry = -1;
  Rect box;  // right and bottom belong to the box
};

struct ChartColours {
  Color window = kWhite;  // box background
  Color text = kBlack;
  Color selected{128, 128, 128};  // the selected person's part of a box
};

// The whole chart: one per chart window (and per print-out), so that each
// keeps its own tree, layout and hits.
struct DescendantChart {
  int person = -1;
  std::vector<DescendantNode> nodes;
  std::vector<DisplayEntry> entries;
  std::vector<DescendantBoxText> texts;
  std::vector<BoxLayout> boxes;
  std::vector<ChartRow> rows;
  int width = 0, height = 0;  // the extent
  int rootMiddle = 0;
  int cw = 0, lh = 0;  // of the font the layout used
  int sweeps = 0;      // centring sweeps the last layout ran
  std::vector<ChartHit> hits;
};

// Collects the tree of `person`, following children while a person's
// generation is below generations - 1. Returns the node count (1: nobody
// but the person), or -1 after a failure already reported (a read failure,
// or message 136 when more than kMostDescendantNodes nodes are needed).
int buildDescendantNodes(Database& db, DescendantChart& chart, int person, int generations);

// The tree of `person` as the window and the print-outs show it: collected,
// ordered and given its texts, read once. False when there is none to show:
// after message 133 through `host` over `owner` (nobody but the person) or 8
// (no memory for its tables), or a failure already reported.
bool collectDescendantChart(Database& db, Host& host, WindowHandle owner, int person,
                            int generations, DescendantChart& chart);

// Puts the drawn nodes in drawing order: by generation, then under their
// parents' couple, then by birth year, refno and the spouse's refno.
void orderDescendantEntries(DescendantChart& chart);

// Reads the people of every entry once more and makes their box texts.
void descendantBoxTexts(Database& db, DescendantChart& chart);

// Lays the boxes out in the font selected in `dc`. False (message 137 shown
// through `host`) when an entry lies deeper than the row table reaches.
bool layoutDescendantChart(Host& host, WindowHandle owner, DescendantChart& chart, DC& dc);

// What a paint needs besides the chart.
struct DescendantPaint {
  Rect view;          // the part of the chart shown, in chart units
  int selected = -1;  // refno of the selected person or spouse
  int penWidth = 1;   // of the lines
  ChartColours colours;
  bool fill = true;  // false on paper: the letters alone, no box filled behind them
};

// Draws the boxes overlapping `paint.view` and the lines near it, the view's
// top left at the device's (0, 0); records a hit per box drawn. Returns the
// number of boxes drawn.
int paintDescendantChart(DescendantChart& chart, DC& dc, const DescendantPaint& paint);

// The person under a point of the last paint: the spouse in the spouse
// column, else the person; -1 outside every box.
int descendantHit(const DescendantChart& chart, Point at);

// Scrolling counts steps of this many chart units.
inline constexpr int kChartScrollUnit = 20;

// Where a scroll request leads from `position` along one axis: `client` is
// the client area's width (height), `extent` the chart's. Line steps are a
// thirtieth of the width (a twentieth of the height), page steps the whole;
// the result stays between 0 and the last position that fills the window,
// and is 0 when the chart is smaller than the window.
int descendantScroll(int position, ScrollRequest request, int thumb, int client, int extent,
                     bool horizontal);

// The horizontal position a chart opens at: its chosen person in the middle.
int descendantStartColumn(const DescendantChart& chart, int clientWidth);

}  // namespace tav
