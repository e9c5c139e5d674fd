#pragma once
// The name lists of the direct relations window ("RelList",
// RELLISTWNDPROC): one kind's names in the chart font, one a line, scrolled
// by its own bar, keys and the wheel; one entry selected. A click tells
// the direct relations window which relative was picked.
#include <string>
#include <vector>

#include "platform/gdi.h"
#include "platform/window.h"

namespace tav {

struct Session;

// What a list tells its direct relations window, with kRelativePicked: the
// relative picked and whether the list had no selection before (the other
// lists then drop theirs).
inline constexpr int kRelativePicked = 1;
struct RelativePick {
  int list = 0;  // the list's number
  int refno = -1;
  bool firstInList = false;
};

struct RelListSetup {
  Session& session;
  int id;  // DIRRELS_SPOUSES, DIRRELS_CHILDREN or DIRRELS_SIBLINGS
  std::vector<int> refnos;
  std::vector<std::string> names;
  FontDescription font;  // the chart font
  int lineHeight;
  bool opensSummaries;  // mode 1
};

void registerRelListClass();
// Creates the list at `place` in `relations`' client area; 0 when it
// cannot be made.
WindowHandle createRelList(WindowHandle relations, const Rect& place, RelListSetup setup);
// Drops the list's selection and repaints it.
void clearRelListSelection(WindowHandle list);
// The selected entry of a list, -1 for none.
int relListSelection(WindowHandle list);
// The first entry a list shows.
int relListTop(WindowHandle list);

}  // namespace tav
