#pragma once
// A person's nearest family as the direct relations window draws it: the
// two parents in boxes joined by a bracket, the person in the middle, the
// spouses to the left, the full brothers and sisters to the right and the
// children below. A kind with one relative gets a box; a kind with several
// gets a name list (a scrolling list window on screen, a frame of names on
// paper). The diagram draws through any DC in the units of its font, so the
// window and the print-out lay it out alike.
#include <string>
#include <vector>

#include "platform/gdi.h"

namespace tav {

class Database;

// The three kinds that may have several relatives, by their list's number.
enum class RelativeKind { kSpouses = 1, kChildren = 2, kSiblings = 3 };

struct DirectRelatives {
  int person = -1;
  char sex = 0;                    // the person's own sex code, for the spouses' label
  std::string name;                // fitted into 32 characters, for the caption
  int parent1 = -1, parent2 = -1;  // -1 when there is no readable birth
  std::vector<int> spouses;        // at most 20, earliest marriage first
  std::vector<int> children;       // at most 20, earliest birth first
  std::vector<int> siblings;       // at most 40

  const std::vector<int>& of(RelativeKind kind) const;
  // The relative of a kind that has exactly one, else -1.
  int single(RelativeKind kind) const;
};

// The relatives of `person`; false when the person cannot be read. Reads
// people and events: PersonBuffer and EventBuffer are overwritten.
bool collectDirectRelatives(Database& db, int person, DirectRelatives& out);

// A list's names, each fitted into 40 characters ("" for one that cannot
// be read).
std::vector<std::string> relativeNames(Database& db, const std::vector<int>& refnos);

// The lines of a relative's box: "(unknown)" alone for nobody or a person
// who cannot be read, else the lines of personBoxLines that are not empty.
std::vector<std::string> relativeBoxLines(Database& db, int refno);

// The label over a kind's column. Siblings "Sister", "Brother" or
// "Sibling" by the single sibling's sex (on paper "Sibling" whatever it
// is), "Siblings" for several; spouses by the person's own sex "Husband",
// "Wife", "Spouse", or "Husbands", "Wives", "Spouses"; "Child" or
// "Children". Empty when the kind has nobody.
std::string relativeLabel(Database& db, const DirectRelatives& r, RelativeKind kind, bool paper);

// Where the diagram stands: `cw` and `lh` the font's average character
// width and line height, `mid` the centre line, `base` the top of the
// parents' boxes. `listExtra` is the width a screen list has beyond its 32
// characters (its scroll bar), 0 on paper.
struct DiagramGeometry {
  int cw = 8, lh = 16, mid = 0, base = 0, listExtra = 0;

  Rect parentBox(int which) const;  // 1 or 2
  Rect personBox() const;
  // The single relative's box of a kind.
  Rect relativeBox(RelativeKind kind) const;
  // A screen list of a kind: 32 characters and its scroll bar wide, 6 lines high.
  Rect listPlace(RelativeKind kind) const;
  // The top of a kind's column, where its box or list starts.
  int columnTop(RelativeKind kind) const;
};

// A box that a click can hit.
struct BoxRegion {
  Rect rect;
  int refno = -1;  // -1: a box without a person
};

struct DiagramStyle {
  FontDescription boxFont;
  FontDescription labelFont;
  Color window = kWhite, windowText = kBlack, grayText{128, 128, 128};
  int selected = -1;   // the relative whose box is filled in gray text colour
  bool paper = false;  // lists as frames of names, no fill, "Sibling" for one
  // The name lists of the kinds with several relatives, on paper.
  std::vector<std::string> listNames[4];
};

// Draws the boxes, the bracket and lines, the labels and, on paper, the
// frames of names; returns the boxes in the order drawn (first parent,
// second parent, the person, then the single spouse, sibling and child).
std::vector<BoxRegion> drawDiagram(DC& dc, Database& db, const DirectRelatives& r,
                                   const DiagramGeometry& g, const DiagramStyle& style);

// The first box that strictly contains `p` (left < x < right, top < y <
// bottom), or null.
const BoxRegion* boxAt(const std::vector<BoxRegion>& boxes, Point p);

}  // namespace tav
