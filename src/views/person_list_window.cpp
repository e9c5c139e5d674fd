#include "views/person_list_window.h"

#include <climits>
#include <optional>

#include "platform/session.h"
#include "platform/window.h"
#include "resources/dialogue.h"
#include "resources/messages.h"
#include "shell/font_maker.h"
#include "store/database.h"
#include "views/go_name_dialog.h"
#include "views/go_refno_dialog.h"
#include "views/list_commands.h"
#include "views/person_list.h"

namespace tav {
namespace {

constexpr std::string_view kClassName = "Personal";

// Commands of "PersonMenu" whose dialogs and windows are not part of the
// program yet; they stay greyed until they are.
constexpr int kNotYetAvailable[] = {
    CMD_PRINT,           CMD_FIND,  CMD_ABOUT,         CMD_EVENT_LIST, CMD_ANCESTOR_CHART,
    CMD_DESCENDANT_CHART, CMD_INDEX, CMD_RELATIVE_LIST,
};

// The one person list of the program, while it is open.
struct PersonListWindow {
  Database* db = nullptr;
  Host* host = nullptr;
  PersonNavigation* nav = nullptr;
  WindowHandle mainWindow = 0;
  WindowHandle window = 0;
  FontDescription font;
  std::optional<PersonList> list;
};
PersonListWindow theList;

Color colourOf(SystemColour colour) {
  switch (colour) {
    case SystemColour::kWindow: return systemColor(SystemColor::kWindow);
    case SystemColour::kWindowText: return systemColor(SystemColor::kWindowText);
    case SystemColour::kGrayText: return systemColor(SystemColor::kGrayText);
    case SystemColour::kButtonFace: return systemColor(SystemColor::kButtonFace);
    case SystemColour::kButtonText: return systemColor(SystemColor::kButtonText);
    case SystemColour::kBlack: return kBlack;
    case SystemColour::kWhite: return kWhite;
  }
  return kBlack;
}

// The highlighted line is drawn inverted, window colour on window text; the
// desktop's own highlight colours say the same thing in today's look. The
// line's colour runs across the whole row, so that the highlight reads as a
// bar and a line drawn again after a click leaves nothing of the old one.
void drawLine(DC& dc, const PaintLine& line, int width, int lineHeight) {
  const bool inverted = line.background == SystemColour::kWindowText;
  Color text = colourOf(line.textColour);
  Color background = colourOf(line.background);
  if (inverted) {
    background = systemColor(SystemColor::kHighlight);
    if (line.textColour != SystemColour::kGrayText) text = systemColor(SystemColor::kHighlightText);
  }
  // The row is filled already: the letters alone are drawn on it.
  dc.fillRect({0, line.at.y, width, line.at.y + lineHeight}, background);
  dc.setBackgroundMode(BackgroundMode::kTransparent);
  dc.setTextColor(text);
  dc.setBackgroundColor(background);
  dc.textOut(line.at.x, line.at.y, line.text);
}

void drawHintBar(DC& dc, const HintBarPaint& bar) {
  dc.selectPen({.color = kBlack});
  dc.selectBrush({.color = systemColor(SystemColor::kButtonFace)});
  dc.rectangle({bar.fillFrom.x, bar.fillFrom.y, bar.fillTo.x, bar.fillTo.y});
  dc.selectPen({.color = kWhite});
  dc.moveTo(bar.lineFrom.x, bar.lineFrom.y);
  dc.lineTo(bar.lineTo.x, bar.lineTo.y);
  dc.setBackgroundMode(BackgroundMode::kOpaque);
  dc.setTextColor(systemColor(SystemColor::kButtonText));
  dc.setBackgroundColor(systemColor(SystemColor::kButtonFace));
  dc.textOut(bar.textAt.x, bar.textAt.y, bar.text);
}

// Only openPersonList creates the list: a window of the class made in any
// other way (the gallery's) has no file to show and is refused.
bool create(WindowHandle window, std::intptr_t param) {
  if (param != reinterpret_cast<std::intptr_t>(&theList) || theList.db == nullptr) return false;
  auto dc = windowDC(window);
  if (dc == nullptr) return false;
  theList.window = window;
  theList.font =
      makeFontDescription(theList.db->header.fonts, 'S', dc->pixelsPerInchY(), kZoomUnity);
  dc->selectFont(theList.font);
  const TextMetrics metrics = dc->textMetrics();
  theList.list.emplace(*theList.db, *theList.nav, metrics.averageCharWidth,
                       metrics.lineHeight());
  setCaption(window, theList.list->caption());
  const ScrollBarState bar = theList.list->model().scrollBar();
  setScrollRange(window, ScrollBar::kVertical, bar.minimum, bar.maximum);
  setScrollPosition(window, ScrollBar::kVertical, bar.position);
  for (int command : kNotYetAvailable) enableMenuItem(window, command, false);
  return true;
}

void paint(WindowHandle window, DC& dc) {
  PersonList& list = *theList.list;
  const Size client = clientSize(window);
  list.resize(client.cx, client.cy);
  dc.selectFont(theList.font);
  const ListPaint p = list.paint(dc.textExtent(PersonList::hintText()).cy);
  setScrollRange(window, ScrollBar::kVertical, p.scrollBar.minimum, p.scrollBar.maximum);
  setScrollPosition(window, ScrollBar::kVertical, p.scrollBar.position);
  for (const PaintLine& line : p.lines) drawLine(dc, line, client.cx, list.model().lineHeight());
  if (p.hasHintBar) drawHintBar(dc, p.hintBar);
}

// A click redraws the two lines it changed straight away, without a repaint.
void click(WindowHandle window, int y) {
  const std::vector<PaintLine> lines = theList.list->click(y);
  if (lines.empty()) return;
  auto dc = windowDC(window);
  if (dc == nullptr) return;
  dc->selectFont(theList.font);
  const int width = clientSize(window).cx;
  for (const PaintLine& line : lines) drawLine(*dc, line, width, theList.list->model().lineHeight());
}

ListKey listKeyOf(int virtualKey) {
  switch (virtualKey) {
    case kKeyF1: return ListKey::kF1;
    case kKeyF3: return ListKey::kF3;
    case kKeyPageUp: return ListKey::kPageUp;
    case kKeyPageDown: return ListKey::kPageDown;
    case kKeyHome: return ListKey::kHome;
    case kKeyEnd: return ListKey::kEnd;
    case kKeyUp: return ListKey::kUp;
    case kKeyDown: return ListKey::kDown;
    default: return ListKey::kOther;
  }
}

void keyDown(WindowHandle window, int virtualKey) {
  int command = 0;
  if (theList.list->key(listKeyOf(virtualKey), command)) invalidate(window);
  if (command != 0) send(window, Message::command(command));
}

void goTo(WindowHandle window, int refno) {
  if (refno < 1) return;
  theList.list->goTo(refno);
  invalidate(window);
}

// Closing by the user: the main window and its last pop-up come to the top.
void closeByUser(WindowHandle window) {
  destroyWindow(window);
  bringToTop(theList.mainWindow);
}

void sharedCommand(WindowHandle window, const ListCommandAction& action) {
  if (action.askExit && confirmExit(*theList.host, window)) {
    post(theList.mainWindow, Message::command(CMD_EXIT));
  }
  if (action.forwardToMain != 0) post(theList.mainWindow, Message::command(action.forwardToMain));
  if (!action.helpTopic.empty()) openHelp(theList.mainWindow, action.helpTopic);
  if (action.showMain) {
    showWindow(theList.mainWindow, ShowMode::kRestore);
    setFocus(theList.mainWindow);
  }
  if (action.closeSelf) closeByUser(window);
}

void command(WindowHandle window, int id) {
  const ListCommandAction shared = sharedListCommand(ListWindow::kPersonList, id);
  if (shared.handled) {
    sharedCommand(window, shared);
    return;
  }
  PersonList& list = *theList.list;
  switch (id) {
    case CMD_GOTO_REFNO: goTo(window, goRefnoDialog(window, theList.db->maxPeople)); break;
    case CMD_GOTO_NAME: goTo(window, goNameDialog(window, list, *theList.host)); break;
    case CMD_GOTO_NAME_AGAIN: goTo(window, list.searchAgain(*theList.host, window)); break;
    default: break;
  }
}

}  // namespace

std::intptr_t PERSONWNDPROC(WindowHandle window, const Message& message) {
  if (message.kind == MessageKind::kCreate) return create(window, message.param) ? 0 : -1;
  // A window whose creation was refused may still hear of its destruction.
  if (!theList.list || window != theList.window) return defaultWindowProc(window, message);
  switch (message.kind) {
    case MessageKind::kPaint: paint(window, *message.dc); return 0;
    case MessageKind::kSize: theList.list->resize(message.size.cx, message.size.cy); return 0;
    case MessageKind::kVScroll:
      if (theList.list->scroll(message.scrollRequest(), message.position)) invalidate(window);
      return 0;
    case MessageKind::kKeyDown: keyDown(window, message.id); return 0;
    case MessageKind::kButtonDown: click(window, message.point.y); return 0;
    // The press before it has highlighted the person already; the person
    // dialog it then opens comes with its own part of the program.
    case MessageKind::kDoubleClick: theList.list->doubleClick(message.point.y); return 0;
    case MessageKind::kCommand: command(window, message.id); return 0;
    case MessageKind::kClose: closeByUser(window); return 0;
    case MessageKind::kDestroy:
      theList.list.reset();
      theList.window = 0;
      return 0;
    default: return defaultWindowProc(window, message);
  }
}

void registerPersonListClass() {
  registerClass({.name = kClassName, .procedure = PERSONWNDPROC, .menu = "PersonMenu"});
}

WindowHandle openPersonList(Database& db, Host& host, PersonNavigation& nav,
                            WindowHandle mainWindow) {
  if (isWindow(theList.window)) {
    bringToTop(theList.window);
    setFocus(theList.window);
    return theList.window;
  }
  theList.db = &db;
  theList.host = &host;
  theList.nav = &nav;
  theList.mainWindow = mainWindow;
  // Seventy characters wide, at most. The desktop's own font is far narrower
  // than the screen font the list draws in, so the characters counted are
  // the screen font's: whole lines and the hint then fit, as intended.
  int mainCharWidth = INT_MAX / 70;
  if (auto dc = windowDC(mainWindow)) {
    dc->selectFont(makeFontDescription(db.header.fonts, 'S', dc->pixelsPerInchY(), kZoomUnity));
    mainCharWidth = dc->textMetrics().averageCharWidth;
  }
  const Rect screen = screenWorkArea();
  const ListRect at = personListPlacement(screen.width(), screen.height(), mainCharWidth);
  const WindowHandle window = createWindow({.className = kClassName,
                                            .style = kOverlapped | kVScrollBar | kVisible,
                                            .x = screen.left + at.x,
                                            .y = screen.top + at.y,
                                            .cx = at.width,
                                            .cy = at.height,
                                            .parent = mainWindow,
                                            .param = reinterpret_cast<std::intptr_t>(&theList)});
  if (window == 0) showMessage(host, mainWindow, MSG_CREATE_WINDOW_FAILED);
  return window;
}

WindowHandle personListWindow() { return isWindow(theList.window) ? theList.window : 0; }

void closePersonList() {
  if (isWindow(theList.window)) destroyWindow(theList.window);
}

}  // namespace tav
