/*
 * Supplies the rows, caption, scrolling and click results of a list over the event slots, and
 * leaves the window calls to its caller. The model keeps the list's state, and source() hands it
 * lineFor, so a row's text is read from the database when the model asks for it. That source holds
 * a pointer to this object and must not outlive it.
 */
#include "views/event_list.h"

#include <algorithm>

#include "resources/messages.h"
#include "resources/show_message.h"
#include "resources/strings.h"
#include "store/person_text.h"

namespace tav {

// Leaves a twentieth of the screen free at each edge and caps the width at 65 characters. On 800
// by 600 with 8-pixel characters this gives x 40, y 30, width min(720, 520) = 520 and height 540.
ListRect eventListPlacement(int screenWidth, int screenHeight, int mainCharWidth) {
  const int dx = screenWidth / 20;
  const int dy = screenHeight / 20;
  return {dx, dy, std::min(screenWidth - 2 * dx, 65 * mainCharWidth), screenHeight - 2 * dy};
}

EventList::EventList(Database& db, PersonNavigation& nav, int charWidth, int lineHeight)
    : db_(db), model_(ListKind::kSlots, true, true) {
  nav.CurrentPerson = -1;
  model_.setMetrics(charWidth, lineHeight);
  model_.setCount(db_.maxEvents);
  model_.setTop(1);
}

std::string EventList::caption() const {
  return programTitle() + "  -   " + fieldText(db_.title);
}

std::string_view EventList::hintText() {
  return res::stringText(MSG_EVENT_LIST_HINT);
}

void EventList::fillTitleCache(Host& host) {
  WaitCursor wait(host);
  lineFor(1);
}

LineContent EventList::lineFor(int refno) {
  char text[kDisplayStringSize];
  db_.eventDisplayString(refno, text);
  return {refno, text, std::string_view(text) == kFreeSlotText};
}

LineSource EventList::source() {
  return [this](int refno) { return lineFor(refno); };
}

ListPaint EventList::paint(int hintTextHeight) {
  return model_.paint(source(), hintText(), hintTextHeight);
}

bool EventList::scroll(ScrollRequest request, int thumbPosition) {
  return model_.scroll(request, thumbPosition).changed;
}

bool EventList::key(ListKey key, int& command) {
  const KeyAction action = listKeyAction(key, true, false);
  command = action.command;
  return action.scrolls && scroll(action.scroll);
}

std::vector<PaintLine> EventList::click(int y) {
  return model_.click(y, source());
}

int EventList::doubleClick(int y) {
  const int refno = model_.itemAt(y);
  if (refno < 1) return -1;
  click(y);
  return lineFor(refno).unused ? -1 : refno;
}

}  // namespace tav
