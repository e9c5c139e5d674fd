#pragma once
// The set lists over people, without their window: the find and relations
// windows show the entries of a refno array they own, each line the refno
// and the person's name and life years, read afresh at every paint. Both
// windows keep one PeopleSetList and say which refno is highlighted.
#include <string>
#include <string_view>
#include <vector>

#include "store/database.h"
#include "views/list_model.h"

namespace tav {

// Where a set list window stands: a thirty-fifth of the screen from its top
// left corner, `characters` wide and (count + 8) lines high, but no taller
// than the screen less that margin twice, and that tall from 60 entries on.
// The character width and line height are the main window font's.
ListRect setListPlacement(int screenWidth, int screenHeight, int mainCharWidth, int mainLineHeight,
                          int characters, int count);

// The line text of a person: surname, then ", " and the forenames when there
// are any, then the life years; empty when the person cannot be read.
std::string setListName(Database& db, int refno);

class PeopleSetList {
 public:
  PeopleSetList(Database& db, std::vector<int> refnos, int charWidth, int lineHeight);

  const std::vector<int>& refnos() const { return refnos_; }
  // A new set in place of the old, shown from its first entry.
  void replace(std::vector<int> refnos);

  ListModel& model() { return model_; }
  void resize(int width, int height) { model_.setClientSize(width, height); }

  // Highlights the entry of `refno` (none when it is not in the set).
  void highlight(int refno);
  ListPaint paint(std::string_view hintText, int hintTextHeight);
  bool scroll(ScrollRequest request, int thumbPosition = 0);
  // Key-down: the scroll keys scroll (true: repaint); F1 gives command 30
  // in `command` when `helpKey`.
  bool key(ListKey key, bool helpKey, int& command);
  // A click: the refno of the entry hit, or -1 when it hit none (nothing
  // changes then); `drawn` gets the lines to draw again at once.
  int click(int y, std::vector<PaintLine>& drawn);

 private:
  LineContent lineFor(int index);

  Database& db_;
  std::vector<int> refnos_;
  ListModel model_;
};

}  // namespace tav
