#pragma once
// The window system as the program's procedures see it: windows of
// registered classes that receive typed messages, menus built from the menu
// resources, dialogs built from dialog templates and their controls, scroll
// bars, timers and the message loop. Handles are numbers that are never
// reused while the program runs, so a stale handle is harmless: every call
// on a handle that no longer names a window does nothing and returns 0,
// false or an empty value. startWindowSystem comes before everything else.
//
// Text crosses this interface as code page 1252 bytes.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/desktop.h"
#include "platform/gdi.h"
#include "platform/host.h"
#include "platform/message.h"
#include "platform/screen.h"
#include "platform/templates.h"

namespace tav {

// ---- The state a procedure works on
//
// The object a window or dialog procedure works on is given with the window
// (createWindow's `state`, dialogBox, createDialog, setWindowState) and
// reached again by its type: windowState<T>(window) is that object when it
// is a T, null when none was given, it is of another type, or the handle is
// stale. A window may also own its state, which then goes with the window
// once it has been told kDestroy.
class WindowState {
 public:
  WindowState() = default;
  // `object` lives elsewhere, at least as long as the window.
  template <typename T>
  requires(!std::is_same_v<std::remove_const_t<T>, WindowState>) WindowState(T& object)
      : object_(&object), type_(typeOf<T>()) {}
  template <typename T>
  static WindowState owned(std::unique_ptr<T> object) {
    WindowState state(*object);
    state.keeper_ = std::shared_ptr<T>(std::move(object));
    return state;
  }
  template <typename T>
  T* get() const {
    return type_ == typeOf<T>() ? static_cast<T*>(object_) : nullptr;
  }

 private:
  // One address per type, the same in every translation unit.
  template <typename T>
  static const void* typeOf() {
    static const char tag = 0;
    return &tag;
  }
  void* object_ = nullptr;
  const void* type_ = nullptr;
  std::shared_ptr<void> keeper_;
};

// A window's procedure: handles `message` and returns its result. What it
// does not handle it passes to defaultWindowProc.
using WindowProc = std::intptr_t (*)(WindowHandle window, const Message& message);
// A dialog's procedure: returns nonzero when it handled the message. For
// kInitDialog, nonzero also asks for the focus on the first control that
// takes it.
using DialogProc = std::intptr_t (*)(WindowHandle dialog, const Message& message);

// The default handling: kClose destroys the window; kMouseWheel sends
// three vertical line scrolls per notch turned (up away from the user),
// keeping parts of a notch for the next turn (horizontal ones, left away
// from the user, with Shift held in a window with a horizontal bar); everything else does nothing
// and returns 0.
std::intptr_t defaultWindowProc(WindowHandle window, const Message& message);

// ---- The window system as a whole

// Starts the window system for this process. False, after writing why to
// standard error, when there is no display to show windows on. Safe to call
// again (it then just returns true).
bool startWindowSystem(int& argc, char** argv);
// Runs the message loop until quitMessageLoop; returns its exit code. The
// loop does not end by itself when windows close: the main window's
// procedure calls quitMessageLoop when it is destroyed.
int runMessageLoop();
// Ends runMessageLoop with `exitCode` once the current message is handled.
void quitMessageLoop(int exitCode);
// Delivers the messages that are waiting (posted messages, input, repaints),
// then returns. Long operations must not call this; the print job's abort
// callback does.
void pumpMessages();

// ---- Window classes and windows

enum class Background { kWindowColor, kWhite, kButtonFace };

struct WindowClass {
  std::string_view name = {};  // "Personal"
  WindowProc procedure = nullptr;
  std::string_view menu = {};  // menu resource of its windows, empty for none
  std::string_view icon = {};  // image resource, empty for none
  Background background = Background::kWindowColor;
};

// Registers a window class. False when the name is already registered or
// the procedure is missing.
bool registerClass(const WindowClass& windowClass);
// The names of the registered classes, in the order registered.
std::vector<std::string> registeredClasses();

enum WindowStyle : std::uint32_t {
  kOverlapped = 0,          // a top-level window with caption, frame and menu
  kChild = 1u << 0,         // a control inside `parent`
  kVScrollBar = 1u << 1,
  kHScrollBar = 1u << 2,
  kVisible = 1u << 3,       // shown at once
  kThinBorder = 1u << 4,    // child windows: a one-pixel frame
  // A top-level pop-up with a dialog frame and no desktop caption: no title
  // bar, a fixed size and a thin frame, kept above its owner. It takes
  // input on its own whether or not its owner is enabled, so a modal
  // dialog's pop-up is usable while it keeps that dialog disabled (every
  // other window stays blocked by the dialog).
  kPopup = 1u << 5,
};

inline constexpr int kDefaultPosition = -0x8000;

struct CreateParams {
  std::string_view className = {};
  std::string_view caption = {};
  std::uint32_t style = kOverlapped;
  int x = kDefaultPosition, y = kDefaultPosition, cx = kDefaultPosition, cy = kDefaultPosition;
  WindowHandle parent = 0;  // top-level: the owner, kept above it; child: the window it lives in
  int id = 0;               // child windows: the control number
  std::intptr_t param = 0;  // passed with kCreate
  WindowState state = {};   // the procedure's state, there from kCreate on
};

// Creates a window of a registered class; it receives kCreate, then kSize.
// Position and size are the whole window's in screen pixels (a child's in
// its parent's client pixels). 0 when the class is unknown, the parent is
// not a window, or the procedure answered kCreate with -1 (the window is
// then destroyed again).
WindowHandle createWindow(const CreateParams& params);
// Sends kDestroy to the window and to its children and owned windows, then
// removes them. Nothing when it is not a window.
void destroyWindow(WindowHandle window);
bool isWindow(WindowHandle window);
// The registered class name of a window; empty for dialogs and controls
// that are not of a registered class, and for a stale handle.
std::string windowClassName(WindowHandle window);
// The first top-level window of that class, 0 when there is none.
WindowHandle findWindow(std::string_view className);
// All top-level windows and dialogs, oldest first.
std::vector<WindowHandle> topLevelWindows();
WindowHandle ownerOf(WindowHandle window);  // top-level: its owner; child: its parent

enum class ShowMode { kHide, kShowNormal, kShowMaximized, kShowMinimized, kRestore };
void showWindow(WindowHandle window, ShowMode mode);
bool isWindowVisible(WindowHandle window);
// A disabled window takes no input (its children neither).
void enableWindow(WindowHandle window, bool enable);
bool isWindowEnabled(WindowHandle window);
void setCaption(WindowHandle window, std::string_view text);
// A caption that holds host text, such as a file's name: UTF-8, shown as
// it is rather than as code page 1252.
void setHostCaption(WindowHandle window, std::string_view utf8);
std::string caption(WindowHandle window);
// Moves and sizes a window, as createWindow's coordinates.
void moveWindow(WindowHandle window, int x, int y, int cx, int cy);
// The whole window's rectangle (top-level: on the screen; child: in its parent).
Rect windowRect(WindowHandle window);
// Size of the client area: the window less its menu bar, scroll bars and frame.
Size clientSize(WindowHandle window);
// Marks the client area (or `area` of it) for repainting; the kPaint comes
// when messages are next delivered.
void invalidate(WindowHandle window);
void invalidate(WindowHandle window, const Rect& area);
// Repaints what is marked, now.
void updateWindow(WindowHandle window);
// A device context for drawing straight onto the client area outside kPaint
// (a single click redraws two lines this way). What it draws shows at once
// and stays until the next repaint. Null for a stale handle.
std::unique_ptr<DC> windowDC(WindowHandle window);
void setFocus(WindowHandle window);
// The window or control that has the keyboard focus, 0 when none of ours.
WindowHandle focusWindow();
// Raises a top-level window above the others and activates it; an open
// modal dialog of the program is raised above it.
void bringToTop(WindowHandle window);
// The mouse goes to `window` until releaseCapture, wherever it is.
void setCapture(WindowHandle window);
void releaseCapture();
// Replaces the state of a window or dialog (an owned one goes at once).
void setWindowState(WindowHandle window, WindowState state);
WindowState windowStateOf(WindowHandle window);
template <typename T>
T* windowState(WindowHandle window) {
  return windowStateOf(window).get<T>();
}

// Calls the window's procedure now and returns its result (0 for a stale
// handle).
std::intptr_t send(WindowHandle window, const Message& message);
// Queues the message; it is delivered by the message loop (or pumpMessages)
// after the messages already waiting, and dropped when the window is gone
// by then.
void post(WindowHandle window, const Message& message);

// Sends kTimer with `id` every `milliseconds` until killTimer; setting an
// existing id restarts it.
void setTimer(WindowHandle window, int id, int milliseconds);
void killTimer(WindowHandle window, int id);

// ---- Push buttons inside a window (dialogs have theirs from the template)

// Creates a push button numbered `id` at `at` in the client area of
// `window`; pressing it sends the window kCommand with `id` and
// kButtonClicked. The default button is also pressed by Enter while the
// window has the focus. The button, or 0 when `window` is not a window. It
// is found again by dialogItem(window, id) and goes with the window.
WindowHandle createPushButton(WindowHandle window, int id, std::string_view text, const Rect& at,
                              bool isDefault = false);

// ---- Scroll bars (of windows created with kVScrollBar / kHScrollBar)

enum class ScrollBar { kVertical, kHorizontal };
// Sets the range; a range with max <= min hides the bar. The position is
// kept within the range.
void setScrollRange(WindowHandle window, ScrollBar bar, int min, int max);
// Sets the thumb's position (limited to the range); returns the old position.
int setScrollPosition(WindowHandle window, ScrollBar bar, int position);
int scrollPosition(WindowHandle window, ScrollBar bar);
// How many positions the window shows at once: the thumb is that part of the
// bar. Until set (or set to 0) the thumb stands for a tenth of the range.
// The range and the requests sent stay as they are.
void setScrollPage(WindowHandle window, ScrollBar bar, int page);
int scrollPage(WindowHandle window, ScrollBar bar);
struct ScrollRange {
  int min = 0, max = 0;
};
ScrollRange scrollRange(WindowHandle window, ScrollBar bar);

// ---- Menus (a top-level window's bar, built from its class's menu resource
// or from setMenu). Items are addressed by command number.

// Replaces the window's menu bar with the menu resource `name`; false when
// there is no such menu.
bool setMenu(WindowHandle window, std::string_view name);
// Enables or greys an item; false when the window has no such item.
bool enableMenuItem(WindowHandle window, int command, bool enable);
bool checkMenuItem(WindowHandle window, int command, bool checked);
// Changes an item's text ("&" marks the mnemonic, "\t" starts the shortcut shown).
bool changeMenuItem(WindowHandle window, int command, std::string_view text);
// Appends an item or a separator to the `popup`-th menu of the bar (0 the first).
bool appendMenuItem(WindowHandle window, int popup, std::string_view text, int command);
bool appendMenuSeparator(WindowHandle window, int popup);
// Items that show a host path: `text` is UTF-8 (a "&" of the path doubled)
// and is shown as it is; when it would make the menu too wide, its middle
// gives way to "...". The item's tooltip is the whole `path`.
bool appendPathMenuItem(WindowHandle window, int popup, std::string_view text, int command,
                        std::string_view path);
bool changePathMenuItem(WindowHandle window, int command, std::string_view text,
                        std::string_view path);
// Shows the changes made to the bar (the desktop may already show them).
void drawMenuBar(WindowHandle window);

struct MenuItemState {
  std::string text;  // as set, with "&" and "\t"
  bool enabled = true;
  bool checked = false;
};
// The state of the item with that command, nothing when there is none.
std::optional<MenuItemState> menuItem(WindowHandle window, int command);
// The commands and texts of a popup's items in order (separators as command 0, text "").
std::vector<std::pair<int, std::string>> menuPopupItems(WindowHandle window, int popup);

// ---- Dialogs

// Runs the dialog of template `name` (a registered resource) modally: sends
// kInitDialog with `param`, then runs until the procedure calls endDialog,
// and returns the value given to endDialog. -1, with nothing shown, when
// there is no such template.
int dialogBox(WindowHandle owner, std::string_view name, DialogProc procedure,
              std::intptr_t param = 0);
int dialogBox(WindowHandle owner, const DialogTemplate& dialog, DialogProc procedure,
              std::intptr_t param = 0);
// The same, the procedure reaching `state` through dialogState from
// kInitDialog on.
int dialogBox(WindowHandle owner, std::string_view name, DialogProc procedure, WindowState state);
template <typename T>
T* dialogState(WindowHandle dialog) {
  return windowState<T>(dialog);
}
// Ends a modal dialog with `result` once its procedure returns, or destroys
// a modeless one.
void endDialog(WindowHandle dialog, int result);
// Shows a modeless dialog and returns at once; 0 when there is no such
// template. It lives until destroyWindow or endDialog.
WindowHandle createDialog(WindowHandle owner, std::string_view name, DialogProc procedure,
                          std::intptr_t param = 0);
WindowHandle createDialog(WindowHandle owner, std::string_view name, DialogProc procedure,
                          WindowState state);
// The template name a dialog was made from; empty for other windows.
std::string dialogName(WindowHandle dialog);

// ---- Controls of dialogs, addressed by their number

// 0 when there is none. Of a window: its push button or child window `id`.
WindowHandle dialogItem(WindowHandle dialog, int id);
int controlId(WindowHandle control);                    // 0 for windows that are no control

// Static texts, buttons, edits, group boxes: sets the text shown (an edit
// cuts it at its limit and clears its modified flag; a multi-line edit takes
// CR, CR LF, CR CR and CR CR LF, and a lone LF, as line ends). Edits tell
// their dialog kEditChange. False when there is no such control.
bool setItemText(WindowHandle dialog, int id, std::string_view text);
// The control's text; for a multi-line edit with soft breaks on, every
// word-wrap point is marked with CR CR LF and every line end is CR LF.
std::string itemText(WindowHandle dialog, int id);
// A static text or edit that shows a host path (UTF-8, shown as it is, not
// as code page 1252): where the control is too narrow for it, the middle of
// the path gives way to "..." and the whole path is the tooltip.
bool setItemPath(WindowHandle dialog, int id, std::string_view path);
// The whole path set by setItemPath (UTF-8), however much of it is shown.
std::string itemPath(WindowHandle dialog, int id);
// A static text, button or group box that shows data (a name, a value read
// from a file) rather than a label of its own: every character shows as it
// stands, an "&" included, and none marks a mnemonic. False when there is no
// such control.
bool setItemLiteral(WindowHandle dialog, int id, std::string_view text);

// Check boxes and radio buttons.
bool checkButton(WindowHandle dialog, int id, bool checked);
bool isButtonChecked(WindowHandle dialog, int id);
// Checks `id` and clears every other button numbered first .. last.
void checkRadioButton(WindowHandle dialog, int first, int last, int id);

// Edits take only characters that code page 1252 holds: typing or pasting
// any other is refused. The limit counts code page 1252 bytes, a line end of
// a multi-line edit as two (0: the control's maximum); typing beyond it is
// refused and longer text set is cut.
bool setEditLimit(WindowHandle dialog, int id, int limit);
bool setEditReadOnly(WindowHandle dialog, int id, bool readOnly);
// True once the user changed the text; setItemText clears it.
bool editModified(WindowHandle dialog, int id);
bool setEditModified(WindowHandle dialog, int id, bool modified);
// Multi-line edits: whether itemText marks the soft line breaks.
bool setSoftLineBreaks(WindowHandle dialog, int id, bool on);
// Selects characters start .. end - 1 (end -1: to the end).
bool selectEditText(WindowHandle dialog, int id, int start, int end);

// List boxes. Indexes count from 0; -1 means none.
// Adds a line (at its sorted place in a sorted list, else at the end);
// returns its index, -1 when there is no such list.
int listAdd(WindowHandle dialog, int id, std::string_view text);
// Inserts a line before `index` (-1: at the end); returns its index or -1.
int listInsert(WindowHandle dialog, int id, int index, std::string_view text);
bool listDelete(WindowHandle dialog, int id, int index);
void listReset(WindowHandle dialog, int id);
int listCount(WindowHandle dialog, int id);
std::optional<std::string> listText(WindowHandle dialog, int id, int index);
// Selects a line (-1: none) without notifying; false when the index is out of range.
bool listSelect(WindowHandle dialog, int id, int index);
int listSelection(WindowHandle dialog, int id);
// The program's value kept with a line (0 until set).
bool listSetData(WindowHandle dialog, int id, int index, std::intptr_t value);
std::intptr_t listData(WindowHandle dialog, int id, int index);

}  // namespace tav
