/*
 * Carries out with windows and DCs what the list model and the shared command table only describe.
 * Key codes become model keys through listKeyOf(), and the ListPaint a model returns goes through
 * paintListWindow() to the screen. After a click the changed lines take a shorter way through
 * drawClickedLines(), yet end in the same drawListLine(). Menu commands are looked up first and
 * then acted on flag by flag, with closing the window as the last step.
 */
#include "views/list_window.h"

#include <climits>

#include "platform/session.h"
#include "resources/dialogue.h"
#include "resources/messages.h"
#include "resources/show_message.h"
#include "settings/font_maker.h"
#include "store/database.h"
#include "ui/about_dialog.h"
#include "ui/session.h"

namespace tav {

Color listColour(SystemColour colour) {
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
void drawListLine(DC& dc, const PaintLine& line, int width, int lineHeight) {
  // ListModel::line() marks the highlighted item by this background; the text colour cannot tell,
  // as it is grey for an unused slot in either state.
  const bool inverted = line.background == SystemColour::kWindowText;
  Color text = listColour(line.textColour);
  Color background = listColour(line.background);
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
  // drawListLine() leaves the DC in transparent mode, so the mode has to be set again for the hint
  // text to bring its own background.
  dc.setBackgroundMode(BackgroundMode::kOpaque);
  dc.setTextColor(systemColor(SystemColor::kButtonText));
  dc.setBackgroundColor(systemColor(SystemColor::kButtonFace));
  dc.textOut(bar.textAt.x, bar.textAt.y, bar.text);
}

void drawListPaint(DC& dc, const ListPaint& paint, int width, int lineHeight) {
  for (const PaintLine& line : paint.lines) drawListLine(dc, line, width, lineHeight);
  // The bar comes last because its outline starts two pixels above its text and can reach into the
  // last line: with height 320 and both texts 16 high, a slot list's last line fills 288 to 303
  // and the bar starts at 302.
  if (paint.hasHintBar) drawHintBar(dc, paint.hintBar);
}

FontDescription selectListFont(const Session& session, DC& dc, TextMetrics& metrics) {
  const FontDescription font =
      makeFontDescription(session.db.header.fonts, 'S', dc.pixelsPerInchY(), kZoomUnity);
  dc.selectFont(font);
  // Metrics describe the font selected at the time, so they are read after selectFont(). The
  // returned description lets a caller select the same font into later DCs.
  metrics = dc.textMetrics();
  return font;
}

int mainWindowCharWidth(const Session& session, int characters) {
  auto dc = windowDC(session.mainWindow);
  // Dividing first keeps a later product with `characters` inside an int: for 40 characters,
  // 53687091 times 40 is 2147483640. `characters` must not be zero.
  if (dc == nullptr) return INT_MAX / characters;
  TextMetrics metrics;
  selectListFont(session, *dc, metrics);
  return metrics.averageCharWidth;
}

int mainWindowLineHeight(const Session& session) {
  auto dc = windowDC(session.mainWindow);
  // This is 2097151, so large that setListPlacement() settles on its tallest height even for an
  // empty list, while a product with up to 1024 lines still fits an int.
  if (dc == nullptr) return INT_MAX / 1024;
  TextMetrics metrics;
  selectListFont(session, *dc, metrics);
  return metrics.lineHeight();
}

WindowHandle createListWindow(const Session& session, std::string_view className,
                              const ListRect& at, WindowState state, bool quietly) {
  const Rect screen = screenWorkArea();
  // `at` counts from the corner of the work area: if that starts at 64, x 40 becomes 104. The
  // state is moved into the call and must not be used after it.
  const WindowHandle window = createWindow({.className = className,
                                            .style = kOverlapped | kVScrollBar | kVisible,
                                            .x = screen.left + at.x,
                                            .y = screen.top + at.y,
                                            .cx = at.width,
                                            .cy = at.height,
                                            .parent = session.mainWindow,
                                            .state = std::move(state)});
  if (window == 0 && !quietly)
    showMessage(session.host, session.mainWindow, MSG_CREATE_WINDOW_FAILED);
  return window;
}

void showListScrollBar(WindowHandle window, const ScrollBarState& bar) {
  setScrollRange(window, ScrollBar::kVertical, bar.minimum, bar.maximum);
  setScrollPosition(window, ScrollBar::kVertical, bar.position);
}

void paintListWindow(WindowHandle window, DC& dc, const FontDescription& font,
                     const ListPaint& paint, int lineHeight) {
  showListScrollBar(window, paint.scrollBar);
  dc.selectFont(font);
  // The width is read after the scroll bar has been set, so that the rows fill the client area as
  // it then is.
  drawListPaint(dc, paint, clientSize(window).cx, lineHeight);
}

void drawClickedLines(WindowHandle window, const FontDescription& font,
                      const std::vector<PaintLine>& lines, int lineHeight) {
  if (lines.empty()) return;
  auto dc = windowDC(window);
  // The model has already moved its highlight by now, so without a DC the change shows at the next
  // paint.
  if (dc == nullptr) return;
  dc->selectFont(font);
  const int width = clientSize(window).cx;
  for (const PaintLine& line : lines) drawListLine(*dc, line, width, lineHeight);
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
    // listKeyAction() answers kOther with neither a command nor a scroll, so other keys leave the
    // list as it is.
    default: return ListKey::kOther;
  }
}

bool sharedListWindowCommand(const Session& session, WindowHandle window, ListWindow kind,
                             int command) {
  const ListCommandAction action = sharedListCommand(kind, command);
  if (!action.handled) return false;
  const WindowHandle mainWindow = session.mainWindow;
  // An answer of No still counts as handled, so the window's own procedure does not see the
  // command again.
  if (action.askExit && confirmExit(session.host, window)) {
    post(mainWindow, Message::command(CMD_EXIT));
  }
  if (action.forwardToMain != 0) post(mainWindow, Message::command(action.forwardToMain));
  if (!action.helpTopic.empty()) openHelp(mainWindow, action.helpTopic);
  if (action.about) aboutDialog(window);
  if (action.showMain) {
    showWindow(mainWindow, ShowMode::kRestore);
    setFocus(mainWindow);
  }
  // The find window goes without bringing the main window to the top.
  if (action.closeSelf && kind == ListWindow::kFind) destroyWindow(window);
  // Closing stays last, because confirmExit() and aboutDialog() above are still given `window`.
  if (action.closeSelf && kind != ListWindow::kFind) closeListWindow(session, window);
  return true;
}

// The window's state may go with it, so the main window is taken first.
void closeListWindow(const Session& session, WindowHandle window) {
  const WindowHandle mainWindow = session.mainWindow;
  destroyWindow(window);
  bringToTop(mainWindow);
}

}  // namespace tav
