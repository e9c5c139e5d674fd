#pragma once
// The typed messages that windows and dialogs receive, with their scroll
// requests, notification codes and key codes. Plain data: the rules without
// a window (the list models, the shared list commands) take and give them
// too, and their tests build them without a window system.
#include <cstdint>

#include "platform/gdi.h"

namespace tav {

enum class MessageKind {
  kCreate,       // param: the createWindow parameter; sent before the window is shown
  kDestroy,      // the window is about to go; its handle still works during the call
  kClose,        // the user or the program asks the window to close; the default destroys it
  kPaint,        // dc and rect: the area to paint; the background is already filled
  kSize,         // size: the new client size
  kCommand,      // id: command or control number; code: notification
  kKeyDown,      // id: key code (VirtualKey); modifiers
  kButtonDown,   // point: client position of the left button's press; modifiers
  kButtonUp,
  kDoubleClick,  // the second press of a double-click (a press and release come first)
  kRightButtonDown,
  kRightButtonUp,
  kMouseMove,    // point; code: 1 while the left button is held; modifiers
  kMouseWheel,   // point; position: the turn, kWheelNotch per notch, positive away
                 // from the user; modifiers. The default scrolls three lines a notch.
  kVScroll,      // code: ScrollRequest; position: thumb position for kThumbPosition / kThumbTrack
  kHScroll,
  kInitDialog,   // param: the dialogBox parameter; a dialog's first message
  kTimer,        // id: the timer's number
  kSetFocus,
  kKillFocus,
  kUser,         // id: the program's private message number; param: its payload
};

enum class ScrollRequest : int {
  kLineUp,
  kLineDown,
  kPageUp,
  kPageDown,
  kThumbPosition,  // the thumb was released at `position`
  kThumbTrack,     // the thumb is being dragged, now at `position`
  kTop,
  kBottom,
  kEndScroll,
};

// Notification codes of controls, in kCommand's code.
enum Notification : int {
  kButtonClicked = 0,
  kListSelectionChange = 1,
  kListDoubleClick = 2,
  kEditSetFocus = 0x100,
  kEditKillFocus = 0x200,
  kEditChange = 0x300,
};

// Key codes of kKeyDown: letters and digits are their upper-case ASCII codes.
enum VirtualKey : int {
  kKeyBack = 0x08,
  kKeyTab = 0x09,
  kKeyReturn = 0x0D,
  kKeyEscape = 0x1B,
  kKeySpace = 0x20,
  kKeyPageUp = 0x21,
  kKeyPageDown = 0x22,
  kKeyEnd = 0x23,
  kKeyHome = 0x24,
  kKeyLeft = 0x25,
  kKeyUp = 0x26,
  kKeyRight = 0x27,
  kKeyDown = 0x28,
  kKeyInsert = 0x2D,
  kKeyDelete = 0x2E,
  kKeyF1 = 0x70,
  kKeyF2,
  kKeyF3,
  kKeyF4,
  kKeyF5,
  kKeyF6,
  kKeyF7,
  kKeyF8,
  kKeyF9,
  kKeyF10,
  kKeyF11,
  kKeyF12,
};

// Keys held with a key or mouse message, in its modifiers.
enum KeyModifier : unsigned {
  kModShift = 1u << 0,
  kModControl = 1u << 1,
};

// One notch of a mouse wheel in kMouseWheel's position; finer wheels and
// touch pads turn by parts of it.
inline constexpr int kWheelNotch = 120;

struct Message {
  MessageKind kind = MessageKind::kUser;
  int id = 0;
  int code = 0;
  int position = 0;
  Point point{};
  Size size{};
  Rect rect{};
  DC* dc = nullptr;
  std::intptr_t param = 0;
  unsigned modifiers = 0;  // KeyModifier bits

  static Message command(int id, int code = kButtonClicked) {
    return {.kind = MessageKind::kCommand, .id = id, .code = code};
  }
  static Message keyDown(int key, unsigned modifiers = 0) {
    return {.kind = MessageKind::kKeyDown, .id = key, .modifiers = modifiers};
  }
  static Message mouse(MessageKind kind, Point p, unsigned modifiers = 0) {
    return {.kind = kind, .point = p, .modifiers = modifiers};
  }
  static Message wheel(Point p, int turn, unsigned modifiers = 0) {
    return {.kind = MessageKind::kMouseWheel, .position = turn, .point = p, .modifiers = modifiers};
  }
  static Message scroll(MessageKind bar, ScrollRequest request, int position = 0) {
    return {.kind = bar, .code = static_cast<int>(request), .position = position};
  }
  static Message user(int id, std::intptr_t param = 0) {
    return {.kind = MessageKind::kUser, .id = id, .param = param};
  }
  static Message close() { return {.kind = MessageKind::kClose}; }
  ScrollRequest scrollRequest() const { return static_cast<ScrollRequest>(code); }
};

}  // namespace tav
