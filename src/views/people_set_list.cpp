/*
 * Joins an array of refnos to a ListModel whose items are indexes into that array. Scrolls, keys
 * and clicks go to the model, and its answers are turned back into refnos for the window. The
 * model's count must match the array's size, since lineFor() indexes without a check.
 */
#include "views/people_set_list.h"

#include <algorithm>

namespace tav {

ListRect setListPlacement(int screenWidth, int screenHeight, int mainCharWidth, int mainLineHeight,
                          int characters, int count) {
  const int mx = screenWidth / 35, my = screenHeight / 35;
  const int tallest = screenHeight - 2 * my;
  const long long wanted = static_cast<long long>(count + 8) * mainLineHeight;
  // On a screen 1050 high the margin is 30 and the tallest list 990; 20 entries with lines of 16
  // take 28 * 16 = 448. The cast is reached only when the value is no more than `tallest`.
  const int height = count >= 60 || wanted > tallest ? tallest : static_cast<int>(wanted);
  return {mx, my, characters * mainCharWidth, height};
}

std::string setListName(Database& db, int refno) {
  if (!db.validPerson(refno) || db.readPerson(refno) == 0) return {};
  char line[kDisplayStringSize] = {};
  // The line is built from PersonBuffer straight after readPerson(), so no other read may come
  // between the two.
  db.buildPersonLine(db.PersonBuffer, true, line);
  return line;
}

PeopleSetList::PeopleSetList(Database& db, std::vector<int> refnos, int charWidth, int lineHeight)
    : db_(db), refnos_(std::move(refnos)), model_(ListKind::kSet, true) {
  model_.setMetrics(charWidth, lineHeight);
  model_.setCount(static_cast<int>(refnos_.size()));
  model_.setTop(0);
}

void PeopleSetList::replace(std::vector<int> refnos) {
  refnos_ = std::move(refnos);
  // The highlight stays an index from the old set until highlight() is called again, as the window
  // does before each paint.
  model_.setCount(static_cast<int>(refnos_.size()));
  model_.setTop(0);
}

void PeopleSetList::highlight(int refno) {
  const auto at = std::find(refnos_.begin(), refnos_.end(), refno);
  // In a set of 12, 7 and 30, refno 7 gives index 1; a refno listed twice gives its first entry.
  model_.setHighlighted(refno > 0 && at != refnos_.end() ? static_cast<int>(at - refnos_.begin())
                                                         : -1);
}

LineContent PeopleSetList::lineFor(int index) {
  const int refno = refnos_[static_cast<std::size_t>(index)];
  return {refno, setListName(db_, refno)};
}

ListPaint PeopleSetList::paint(std::string_view hintText, int hintTextHeight) {
  return model_.paint([this](int i) { return lineFor(i); }, hintText, hintTextHeight);
}

bool PeopleSetList::scroll(ScrollRequest request, int thumbPosition) {
  return model_.scroll(request, thumbPosition).changed;
}

bool PeopleSetList::key(ListKey key, bool helpKey, int& command) {
  const KeyAction action = listKeyAction(key, helpKey, false);
  command = action.command;
  return action.scrolls && scroll(action.scroll);
}

int PeopleSetList::click(int y, std::vector<PaintLine>& drawn) {
  const int index = model_.itemAt(y);
  if (index < 0) return -1;
  drawn = model_.click(y, [this](int i) { return lineFor(i); });
  return refnos_[static_cast<std::size_t>(index)];
}

}  // namespace tav
