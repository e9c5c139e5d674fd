#pragma once
// The window side of the list framework, for every list window (the person
// and event lists, the find, index and relations windows): drawing what the
// list model describes, its keys, and carrying out the menu commands that
// every list window shares. Each window's procedure keeps its own model and
// its own commands.
#include <vector>

#include "platform/gdi.h"
#include "platform/window.h"
#include "views/list_commands.h"
#include "views/list_model.h"

namespace tav {

struct Session;

// The desktop's colour for a colour of the model.
Color listColour(SystemColour colour);

// Draws one line across a row `width` wide and `lineHeight` high: the row in
// the line's background, then its text. The highlighted line is inverted
// in the desktop's highlight colours.
void drawListLine(DC& dc, const PaintLine& line, int width, int lineHeight);
// Draws the hint bar along the bottom of the client area.
void drawHintBar(DC& dc, const HintBarPaint& bar);
// A whole paint of a list: its lines, then its hint bar if it has one.
void drawListPaint(DC& dc, const ListPaint& paint, int width, int lineHeight);

// The screen font of the open file, selected into `dc`, and its metrics.
FontDescription selectListFont(const Session& session, DC& dc, TextMetrics& metrics);
// The average character width of the screen font as the main window draws
// it, for placing a list `characters` wide at most. The desktop's own font
// is far narrower than the screen font the list draws in, so the characters
// counted are the screen font's: whole lines and the hint then fit. Without
// a DC there is no limit.
int mainWindowCharWidth(const Session& session, int characters);
// The line height of that font, for placing a list by its lines; without a
// DC there is no limit.
int mainWindowLineHeight(const Session& session);

// Creates a list window of class `className` at `at` on the screen's work
// area, owned by the main window, with `state` for its procedure; message
// 15 when it cannot be made, unless `quietly`. The window, or 0.
WindowHandle createListWindow(const Session& session, std::string_view className,
                              const ListRect& at, WindowState state, bool quietly = false);
// The scroll bar as the model has it, at creation and at every paint.
void showListScrollBar(WindowHandle window, const ScrollBarState& bar);

// A paint of a list window: the scroll bar as the model has it, the lines
// in `font`, then the hint bar.
void paintListWindow(WindowHandle window, DC& dc, const FontDescription& font,
                     const ListPaint& paint, int lineHeight);
// The lines a click changed, drawn straight away without a repaint.
void drawClickedLines(WindowHandle window, const FontDescription& font,
                      const std::vector<PaintLine>& lines, int lineHeight);

// The model's key for a key-down's key code.
ListKey listKeyOf(int virtualKey);

// When `command` is one that list windows of kind `kind` share, carries it
// out for `window` and returns true; false leaves it to the window.
bool sharedListWindowCommand(const Session& session, WindowHandle window, ListWindow kind,
                             int command);
// The user closes a list window: it goes, and the main window and its last
// pop-up come to the top.
void closeListWindow(const Session& session, WindowHandle window);

}  // namespace tav
