/*
 * Paints and drives a list in which rows are consecutive refnos, and carries out the Select button
 * beneath it. startSelectionList must run first: it measures the font and creates `rows`, which
 * holds the top and selected refnos that painting, scrolling and clicks share. A click puts its
 * refno in `chosen`; Select, or the command a double-click sends, leads to carryOutSelect, which
 * closes the dialog, asks or shows a message.
 */
#include "editing/ui/selection_list.h"

#include <algorithm>

#include "editing/editing_state.h"
#include "resources/messages.h"
#include "resources/show_message.h"
#include "store/database.h"
#include "ui/session.h"

namespace tav {
namespace {

// Upper limit on the rows of one paint, however tall the control is.
constexpr int kMostRows = 60;

// Draws the row of `refno` at `y` in the colours its state gives it.
void drawRow(SelectionList& s, DC& dc, int refno, int y, bool selected) {
  const bool choosable = s.choosable(refno);
  const Color window = systemColor(SystemColor::kWindow);
  const Color text = systemColor(SystemColor::kWindowText);
  // Opaque text paints its own background, so press can redraw a row in other colours without
  // erasing it first.
  dc.setBackgroundMode(BackgroundMode::kOpaque);
  // A selected row swaps the window and text colours, but one that may not be chosen keeps grey
  // text even on the dark background.
  dc.setTextColor(choosable ? (selected ? window : text) : systemColor(SystemColor::kGrayText));
  dc.setBackgroundColor(selected ? text : window);
  dc.textOut(s.charWidth, y, selectRowText(s.session.db, refno));
}

void showScrollBar(SelectionList& s, WindowHandle list) {
  // The range is the refnos themselves, so the thumb's position is the refno of the top row.
  setScrollRange(list, ScrollBar::kVertical, 1, s.session.db.maxPeople);
  setScrollPosition(list, ScrollBar::kVertical, s.rows->top());
}

void paintList(SelectionList& s, WindowHandle list, DC& dc) {
  showScrollBar(s, list);
  const int height = clientSize(list).cy;
  const int top = s.rows->top();
  for (int refno = top, rows = 0; refno <= s.session.db.maxPeople && rows < kMostRows;
       ++refno, ++rows) {
    // One line height stays blank above the top row. With lineHeight 16 and top 5, refno 7 is
    // drawn at y 48; in a control 100 high the last row starts at 80, because the next, at 96,
    // would not fit whole.
    const int y = (refno - top + 1) * s.lineHeight;
    if (y > height - s.lineHeight) break;
    drawRow(s, dc, refno, y, refno == s.rows->selected());
  }
}

PersonSelectList::Scroll scrollOf(ScrollRequest request) {
  using S = PersonSelectList::Scroll;
  switch (request) {
    case ScrollRequest::kLineUp:
      return S::kLineUp;
    case ScrollRequest::kLineDown:
      return S::kLineDown;
    case ScrollRequest::kPageUp:
      return S::kPageUp;
    case ScrollRequest::kPageDown:
      return S::kPageDown;
    case ScrollRequest::kThumbPosition:
      return S::kThumb;
    case ScrollRequest::kTop:
      return S::kTop;
    case ScrollRequest::kBottom:
      return S::kBottom;
    default:
      return S::kOther;
  }
}

void scrollList(SelectionList& s, WindowHandle list, ScrollRequest request, int position) {
  // Repainting also moves the scroll bar, since paintList sets its position from the new top.
  if (s.rows->scroll(scrollOf(request), position)) invalidate(list);
}

// Keys only scroll; the selection stays where it was.
void keyDown(SelectionList& s, WindowHandle list, int key) {
  switch (key) {
    case kKeyUp:
      scrollList(s, list, ScrollRequest::kLineUp, 0);
      break;
    case kKeyDown:
      scrollList(s, list, ScrollRequest::kLineDown, 0);
      break;
    case kKeyPageUp:
      scrollList(s, list, ScrollRequest::kPageUp, 0);
      break;
    case kKeyPageDown:
      scrollList(s, list, ScrollRequest::kPageDown, 0);
      break;
    case kKeyHome:
      scrollList(s, list, ScrollRequest::kTop, 0);
      break;
    case kKeyEnd:
      scrollList(s, list, ScrollRequest::kBottom, 0);
      break;
    default:
      break;
  }
}

// A press selects the row; the row selected before is drawn plain again
// when it is still in sight.
void press(SelectionList& s, WindowHandle list, int y) {
  int previous = -1;
  // The division gives a row number that is 0 in the blank band and 1 for the top row: y 50 with
  // lineHeight 16 gives 3, the row painted at 48.
  const int refno = s.rows->press(y / s.lineHeight, previous);
  if (refno < 0) return;
  // Set before the drawing, so the choice stands even when no DC can be had. A grey row also wipes
  // out an earlier valid choice.
  s.chosen = s.choosable(refno) ? refno : kChosenNothing;
  auto dc = windowDC(list);
  if (dc == nullptr) return;
  const int top = s.rows->top();
  drawRow(s, *dc, refno, (refno - top + 1) * s.lineHeight, true);
  // Pressing the same row again must stop here, or the plain redraw below would remove the
  // highlight just drawn.
  if (previous == refno || previous < 1) return;
  const int y0 = (previous - top + 1) * s.lineHeight;
  // A previous row scrolled off the top falls above the first line: with top 10, refno 8 gives y0
  // -16 and is skipped.
  if (y0 >= s.lineHeight && y0 < clientSize(list).cy - 1) drawRow(s, *dc, previous, y0, false);
}

void askAbout(Session& session, int& chosen, WindowHandle dialog, int refno,
              const char* askFormat) {
  char name[kDisplayStringSize] = {};
  session.db.personDisplayString(refno, name);
  MessageRequest ask;
  ask.text = formatText(askFormat, name);
  ask.caption = programTitle();
  ask.icon = MessageIcon::kQuestion;
  ask.buttons = MessageButtons::kYesNo;
  ask.defaultButton = kIdYes;
  if (session.host.messageBox(dialog, ask) == kIdYes) {
    // Stored before the dialog ends, because the caller reads it once the dialog is gone.
    chosen = refno;
    endDialog(dialog, 1);
  } else {
    chosen = kChosenNothing;
  }
}

}  // namespace

void startSelectionList(SelectionList& s, WindowHandle list, const PersonSelectRequest& start) {
  if (auto dc = windowDC(list)) {
    const TextMetrics metrics = dc->textMetrics();
    // At least 1, because the height is divided by it here and in press. Without a DC the defaults
    // of 1 remain.
    s.lineHeight = std::max(1, metrics.lineHeight());
    s.charWidth = metrics.averageCharWidth;
  }
  s.doubleClicked = false;
  // Needs the line height measured above: a control 160 high with lines of 16 gives 10 rows.
  s.rows.emplace(start, s.session.db.maxPeople, clientSize(list).cy / s.lineHeight);
  showScrollBar(s, list);
}

std::intptr_t selectionListProc(SelectionList& s, WindowHandle list, const Message& message) {
  // Messages can reach the control before startSelectionList has run, and the handlers below
  // dereference `rows`.
  if (!s.rows) return defaultWindowProc(list, message);
  switch (message.kind) {
    case MessageKind::kPaint:
      paintList(s, list, *message.dc);
      return 0;
    case MessageKind::kVScroll:
      scrollList(s, list, message.scrollRequest(), message.position);
      return 0;
    case MessageKind::kKeyDown:
      keyDown(s, list, message.id);
      return 0;
    case MessageKind::kButtonDown:
      press(s, list, message.point.y);
      return 0;
    case MessageKind::kDoubleClick:
      // Set before the command goes out, so that pressSelect already sees it when the dialog
      // handles that command.
      s.doubleClicked = true;
      send(ownerOf(list), Message::command(s.selectCommand));
      return 0;
    default:
      return defaultWindowProc(list, message);
  }
}

void pressSelect(SelectionList& s, WindowHandle dialog, int refnoEdit, const char* askFormat) {
  carryOutSelect(s.session, dialog, s.choosable, s.chosen, itemText(dialog, refnoEdit),
                 s.doubleClicked, askFormat);
}

void carryOutSelect(Session& session, WindowHandle dialog, const Choosable& choosable, int& chosen,
                    std::string_view typed, bool doubleClicked, const char* askFormat) {
  Host& host = session.host;
  // selectStep decides and the switch acts on it; `chosen` is a reference to the caller's
  // variable, so askAbout's answer reaches the caller.
  const SelectStep step = selectStep(session.db, choosable, chosen, typed, doubleClicked);
  switch (step.kind) {
    case SelectStep::kClose:
      endDialog(dialog, 1);
      break;
    case SelectStep::kNothingChosen:
      showMessage(host, dialog, MSG_SELECT_FROM_LIST);
      break;
    case SelectStep::kBadRefno:
      showMessage(host, dialog, MSG_BAD_REFNO);
      break;
    case SelectStep::kAsk:
      // Asks about the step's refno, which may be the typed one, and not about `chosen`.
      askAbout(session, chosen, dialog, step.refno, askFormat);
      break;
    case SelectStep::kRefused:
      showMessageFormatted(host, dialog, MSG_CANNOT_SELECT_PERSON, step.refno);
      break;
    case SelectStep::kStay:
      break;
  }
}

}  // namespace tav
