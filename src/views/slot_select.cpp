/*
 * Keeps the scroll position and the chosen person of a list with one line for each slot of the
 * database. start must come first, as it gives the list model its sizes and line count; clicks
 * then set the choice, and a double-click decides whether the dialog's OK is pressed.
 */
#include "views/slot_select.h"

#include <string>

namespace tav {

int slotSelectTop(int currentPerson, int slots, int visibleRows) {
  if (currentPerson < 1) return 1;
  // With 100 slots and 10 rows the limit is 100 - 10 + 3 = 93: person 95 gives 93, person 50 gives
  // 50 - 5 = 45, and person 8 stays at 8. A list shorter than the window can give a limit below 1,
  // which the last line raises to 1.
  int top = currentPerson;
  if (top > slots - visibleRows + 3)
    top = slots - visibleRows + 3;
  else if (top > visibleRows)
    top = currentPerson - visibleRows / 2;
  return top < 1 ? 1 : top;
}

SlotSelection::SlotSelection(Database& db, SlotSelectRules rules)
    : db_(db), rules_(rules), model_(ListKind::kSlots, false, true) {}

void SlotSelection::start(int charWidth, int lineHeight, int width, int height, int currentPerson) {
  model_.setMetrics(charWidth, lineHeight);
  model_.setClientSize(width, height);
  model_.setCount(db_.maxPeople);
  model_.setHighlighted(-1);
  // Comes after the metrics and client size, on which visibleRows() depends.
  model_.setTop(rules_.startAtCurrent
                    ? slotSelectTop(currentPerson, db_.maxPeople, model_.visibleRows())
                    : 1);
  chosen_ = -1;
  picked_ = false;
}

void SlotSelection::resize(int width, int height) {
  model_.setClientSize(width, height);
}

LineContent SlotSelection::lineOf(int refno) const {
  char text[kDisplayStringSize] = {};
  db_.personDisplayString(refno, text);
  return {refno, text, text[0] == '.'};
}

ListPaint SlotSelection::paint() {
  ListPaint p = model_.paint([this](int refno) { return lineOf(refno); }, {}, 0);
  if (!rules_.repaintFreeHighlighted) {
    for (PaintLine& line : p.lines)
      if (line.textColour == SystemColour::kGrayText) line.background = SystemColour::kWindow;
  }
  return p;
}

bool SlotSelection::scroll(ScrollRequest request, int thumbPosition) {
  return model_.scroll(request, thumbPosition).changed;
}

bool SlotSelection::key(ListKey key) {
  const KeyAction action = listKeyAction(key, false, false);
  return action.scrolls && scroll(action.scroll);
}

std::vector<PaintLine> SlotSelection::click(int y) {
  const int refno = model_.itemAt(y);
  if (refno < 1) return {};
  chosen_ = lineOf(refno).unused ? -1 : refno;
  return model_.click(y, [this](int r) { return lineOf(r); });
}

bool SlotSelection::doubleClick(int y) {
  // Without this rule OK is pressed from anywhere and picked_ stays false.
  if (!rules_.doubleClickOnPersonOnly) return true;
  const int refno = model_.itemAt(y);
  if (refno < 1 || lineOf(refno).unused) return false;
  picked_ = true;
  return true;
}

}  // namespace tav
