#include "editing/ui/person_select_dialog.h"

#include <optional>

#include "editing/editing_state.h"
#include "editing/person_select.h"
#include "editing/ui/new_person_dialog.h"
#include "platform/window.h"
#include "resources/dialogue.h"
#include "resources/messages.h"
#include "store/database.h"
#include "ui/session.h"

namespace tav {
namespace {

constexpr std::string_view kListClass = "PersSel";
constexpr int kMostRows = 60;

// The selection's state, for the dialog and its list control alike.
struct PersonSelect {
  Session& session;
  PersonSelectRequest& request;
  std::optional<PersonSelectList> list;  // from kInitDialog on
  int lineHeight = 1;
  int charWidth = 1;
  bool doubleClicked = false;  // once set, it stays for the rest of the dialog
};

PersonSelect* selectOfList(WindowHandle list) {
  return dialogState<PersonSelect>(ownerOf(list));
}

// ---- The list control

// Draws the row of `refno` at `y` in the colours its state gives it.
void drawRow(PersonSelect& s, DC& dc, int refno, int y, bool selected) {
  Database& db = s.session.db;
  const bool choosable = canChoose(db, s.request, refno);
  const Color window = systemColor(SystemColor::kWindow);
  const Color text = systemColor(SystemColor::kWindowText);
  dc.setBackgroundMode(BackgroundMode::kOpaque);
  dc.setTextColor(choosable ? (selected ? window : text) : systemColor(SystemColor::kGrayText));
  dc.setBackgroundColor(selected ? text : window);
  dc.textOut(s.charWidth, y, selectRowText(db, refno));
}

void showScrollBar(PersonSelect& s, WindowHandle list) {
  setScrollRange(list, ScrollBar::kVertical, 1, s.session.db.maxPeople);
  setScrollPosition(list, ScrollBar::kVertical, s.list->top());
}

void paintList(PersonSelect& s, WindowHandle list, DC& dc) {
  showScrollBar(s, list);
  const int height = clientSize(list).cy;
  const int top = s.list->top();
  for (int refno = top, rows = 0; refno <= s.session.db.maxPeople && rows < kMostRows;
       ++refno, ++rows) {
    const int y = (refno - top + 1) * s.lineHeight;
    if (y > height - s.lineHeight) break;
    drawRow(s, dc, refno, y, refno == s.list->selected());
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

void scrollList(PersonSelect& s, WindowHandle list, ScrollRequest request, int position) {
  if (s.list->scroll(scrollOf(request), position)) invalidate(list);
}

// Keys only scroll; the selection stays where it was.
void keyDown(PersonSelect& s, WindowHandle list, int key) {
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
void press(PersonSelect& s, WindowHandle list, int y) {
  int previous = -1;
  const int refno = s.list->press(y / s.lineHeight, previous);
  if (refno < 0) return;
  s.request.chosen = canChoose(s.session.db, s.request, refno) ? refno : kChosenNothing;
  auto dc = windowDC(list);
  if (dc == nullptr) return;
  const int top = s.list->top();
  drawRow(s, *dc, refno, (refno - top + 1) * s.lineHeight, true);
  if (previous == refno || previous < 1) return;
  const int y0 = (previous - top + 1) * s.lineHeight;
  if (y0 >= s.lineHeight && y0 < clientSize(list).cy - 1) drawRow(s, *dc, previous, y0, false);
}

// ---- The dialog

void fill(PersonSelect& s, WindowHandle dialog) {
  Database& db = s.session.db;
  setItemText(dialog, PERSSEL_TITLE, selectTitle(db, s.request));
  setItemText(dialog, PERSSEL_REFNO, "");
  if (!s.request.allowCreate) {
    enableWindow(dialogItem(dialog, PERSSEL_CREATE), false);
    setItemText(dialog, PERSSEL_CREATE_HINT, " ");
  }
  if (!s.request.allowNoOne) enableWindow(dialogItem(dialog, PERSSEL_NO_ONE), false);
  const WindowHandle list = dialogItem(dialog, PERSSEL_LIST);
  if (auto dc = windowDC(list)) {
    const TextMetrics metrics = dc->textMetrics();
    s.lineHeight = std::max(1, metrics.lineHeight());
    s.charWidth = metrics.averageCharWidth;
  }
  s.doubleClicked = false;
  s.list.emplace(s.request, db.maxPeople, clientSize(list).cy / s.lineHeight);
  showScrollBar(s, list);
}

void askAbout(PersonSelect& s, WindowHandle dialog, int refno) {
  char name[kDisplayStringSize] = {};
  s.session.db.personDisplayString(refno, name);
  MessageRequest ask;
  ask.text = formatText("Select %s", name);
  ask.caption = programTitle();
  ask.icon = MessageIcon::kQuestion;
  ask.buttons = MessageButtons::kYesNo;
  ask.defaultButton = kIdYes;
  if (s.session.host.messageBox(dialog, ask) == kIdYes) {
    s.request.chosen = refno;
    endDialog(dialog, 1);
  } else {
    s.request.chosen = kChosenNothing;
  }
}

void pressSelect(PersonSelect& s, WindowHandle dialog) {
  Host& host = s.session.host;
  const SelectStep step =
      selectStep(s.session.db, s.request, itemText(dialog, PERSSEL_REFNO), s.doubleClicked);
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
      askAbout(s, dialog, step.refno);
      break;
    case SelectStep::kRefused: {
      MessageRequest refused;
      refused.text = formatText("Person %04d can not be selected", step.refno);
      refused.caption = programTitle();
      host.messageBox(dialog, refused);
      break;
    }
    case SelectStep::kStay:
      break;
  }
}

// The selection stays open when no new person was made, as the user has
// not chosen anyone yet.
void pressCreate(PersonSelect& s, WindowHandle dialog) {
  if (newPersonDialog(s.session, dialog, s.request) > 0) endDialog(dialog, 1);
}

void command(PersonSelect& s, WindowHandle dialog, int id) {
  switch (id) {
    case PERSSEL_SELECT:
      pressSelect(s, dialog);
      break;
    case PERSSEL_CREATE:
      pressCreate(s, dialog);
      break;
    case PERSSEL_NO_ONE:
      s.request.chosen = kChosenNoOne;
      endDialog(dialog, 1);
      break;
    case PERSSEL_CANCEL:
      s.request.chosen = kChosenNothing;
      endDialog(dialog, 0);
      break;
    default:
      break;
  }
}

}  // namespace

std::intptr_t PERSSELWNDPROC(WindowHandle window, const Message& message) {
  PersonSelect* s = selectOfList(window);
  if (s == nullptr || !s->list) return defaultWindowProc(window, message);
  switch (message.kind) {
    case MessageKind::kPaint:
      paintList(*s, window, *message.dc);
      return 0;
    case MessageKind::kVScroll:
      scrollList(*s, window, message.scrollRequest(), message.position);
      return 0;
    case MessageKind::kKeyDown:
      keyDown(*s, window, message.id);
      return 0;
    case MessageKind::kButtonDown:
      press(*s, window, message.point.y);
      return 0;
    case MessageKind::kDoubleClick:
      s->doubleClicked = true;
      send(ownerOf(window), Message::command(PERSSEL_SELECT));
      return 0;
    default:
      return defaultWindowProc(window, message);
  }
}

std::intptr_t PERSSELDLGPROC(WindowHandle dialog, const Message& message) {
  PersonSelect* s = dialogState<PersonSelect>(dialog);
  if (s == nullptr) return 0;
  switch (message.kind) {
    case MessageKind::kInitDialog:
      fill(*s, dialog);
      return 1;
    case MessageKind::kCommand:
      command(*s, dialog, message.id);
      return 1;
    default:
      return 0;
  }
}

void registerPersonSelectClass() {
  registerClass({.name = kListClass, .procedure = PERSSELWNDPROC});
}

int selectPerson(Session& session, WindowHandle owner, PersonSelectRequest& request) {
  request.ownerWindow = owner;
  request.chosen = kChosenNothing;
  PersonSelect state{session, request, std::nullopt};
  dialogBox(owner, "PersSelDlgBox", PERSSELDLGPROC, state);
  return request.chosen;
}

}  // namespace tav
