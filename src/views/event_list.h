#pragma once
// The event list window's own rules, without its window: a slot list over
// every event slot with free slots in grey, the hand-over of a double-clicked
// event to the event summary, and where command 41 places the window.
// EVENTSWNDPROC keeps one EventList while the window exists.
#include <string>
#include <string_view>
#include <vector>

#include "platform/host.h"
#include "store/database.h"
#include "views/list_model.h"
#include "views/person_list.h"

namespace tav {

// Where command 41 creates the event list on a screen of the given size,
// `mainCharWidth` being the main window font's average character width.
ListRect eventListPlacement(int screenWidth, int screenHeight, int mainCharWidth);

class EventList {
 public:
  // Creating the window: nothing highlighted, CurrentPerson -1, top 1, one
  // item per event slot.
  EventList(Database& db, PersonNavigation& nav, int charWidth, int lineHeight);

  // "%s  -   %s": the program title and the database title.
  std::string caption() const;
  // Hint-bar text, string 126.
  static std::string_view hintText();

  // Under the hourglass, fetches the first event's line, so that the title
  // cache holds the first screenful before the first paint.
  void fillTitleCache(Host& host);

  ListModel& model() { return model_; }
  void resize(int width, int height) { model_.setClientSize(width, height); }

  // A paint of the window from the display cache.
  ListPaint paint(int hintTextHeight);
  // Scroll-bar requests and the scroll keys; true: repaint.
  bool scroll(ScrollRequest request, int thumbPosition = 0);
  // Key-down: F1 gives command 30 in `command`; true when the window must repaint.
  bool key(ListKey key, int& command);
  // A single click: highlights the event clicked and returns the lines to
  // draw again (nothing when it hit no line).
  std::vector<PaintLine> click(int y);
  // A double-click (after its single click): the event for the event summary,
  // or -1 when the click hit no line or a free slot.
  int doubleClick(int y);

 private:
  LineContent lineFor(int refno);
  LineSource source();

  Database& db_;
  ListModel model_;
};

}  // namespace tav
