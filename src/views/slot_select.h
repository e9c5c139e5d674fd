#pragma once
// The person lists inside the relations-list and index dialogs ("RelSel"
// and "IndSel"), without their window: every person slot of the file as a
// slot list without a hint bar, free slots in grey, a click choosing the
// person of its line and a double-click pressing the dialog's O&K. The two
// lists differ only in the rules below.
#include <vector>

#include "store/database.h"
#include "views/list_model.h"

namespace tav {

struct SlotSelectRules {
  // The first line: around CurrentPerson ("RelSel"), or refno 1 ("IndSel").
  bool startAtCurrent = false;
  // A double-click counts only on the line of a slot in use ("RelSel"), or
  // anywhere in the list ("IndSel").
  bool doubleClickOnPersonOnly = false;
  // A free slot clicked is drawn grey on the window-text colour; a repaint
  // keeps that ("IndSel") or draws it on the window colour ("RelSel").
  bool repaintFreeHighlighted = true;
};

inline constexpr SlotSelectRules kRelationsSelectRules{
    .startAtCurrent = true, .doubleClickOnPersonOnly = true, .repaintFreeHighlighted = false};
inline constexpr SlotSelectRules kIndexSelectRules{
    .startAtCurrent = false, .doubleClickOnPersonOnly = false, .repaintFreeHighlighted = true};

// The first line that shows `currentPerson` in a list of `slots` lines with
// `visibleRows` whole lines: 1 for nobody; the person's slot, lowered to
// keep the last page full, or centred when the slot is below the first page.
int slotSelectTop(int currentPerson, int slots, int visibleRows);

class SlotSelection {
 public:
  SlotSelection(Database& db, SlotSelectRules rules);

  // The list is made: its font's metrics, its client size, and where it
  // starts. Nobody is chosen and nothing was picked yet.
  void start(int charWidth, int lineHeight, int width, int height, int currentPerson);
  void resize(int width, int height);

  const ListModel& model() const { return model_; }
  // The person of the line clicked last; -1 when none, or the line was free.
  int chosen() const { return chosen_; }
  // True once a double-click on the list pressed O&K.
  bool pickedInList() const { return picked_; }
  // The dialog drops the person clicked (-1) when the user said No to them.
  void setChosen(int refno) { chosen_ = refno; }

  // Refno and display string; a free slot's text begins with ".".
  LineContent lineOf(int refno) const;
  // A whole paint: the scroll bar, then the lines that fit above the bottom.
  ListPaint paint();
  // Scroll requests and the scroll keys; true when the list must repaint.
  bool scroll(ScrollRequest request, int thumbPosition = 0);
  bool key(ListKey key);
  // A click: the lines to draw again at once (none when it hit no line).
  std::vector<PaintLine> click(int y);
  // A double-click (after its click): true when it presses O&K.
  bool doubleClick(int y);

 private:
  Database& db_;
  SlotSelectRules rules_;
  ListModel model_;
  int chosen_ = -1;
  bool picked_ = false;
};

}  // namespace tav
