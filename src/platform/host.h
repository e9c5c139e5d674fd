#pragma once
// Services of the desktop that the data store and the engines use: message
// boxes, cursors, the clock, the clipboard and the fonts a new file gets.
// The desktop program, the command-line tool and the tests each provide a
// Host of their own.

#include <cstdarg>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tav {

// A window of the program, as the window system knows it; 0 is none.
using WindowHandle = std::uintptr_t;

enum class MessageIcon { kWarning, kInformation, kQuestion, kStop };
enum class MessageButtons { kOk, kOkCancel, kYesNo, kYesNoCancel };
// Results of a message box.
enum MessageResult : int { kIdOk = 1, kIdCancel = 2, kIdYes = 6, kIdNo = 7 };

struct MessageRequest {
  int id = 0;            // string-table number of the text, 0 for a composed text
  std::string text;      // code page 1252, or UTF-8 when hostText is set
  std::string caption;   // code page 1252
  MessageIcon icon = MessageIcon::kWarning;
  MessageButtons buttons = MessageButtons::kOk;
  int defaultButton = kIdOk;
  bool hostText = false;  // the text holds a host path and is UTF-8 throughout
};

enum class CursorShape { kArrow, kWait, kClock };

// What a new file's default fonts are made from: the preferred screen face
// and the system font's height in pixels at the screen's pixels per inch.
struct ScreenFontFacts {
  std::string face;
  int systemFontHeight = 16;
  int pixelsPerInch = 96;
};

struct LocalTime {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

class Host {
 public:
  Host() = default;
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;
  virtual ~Host() = default;

  // Shows a message box owned by `owner` and returns the button pressed.
  virtual int messageBox(WindowHandle owner, const MessageRequest& request) = 0;
  // Sets the cursor; `frame` picks the frame (0 .. 7) of the clock cursor.
  virtual void setCursor(CursorShape shape, int frame = 0) = 0;
  // The current local time.
  virtual LocalTime now() = 0;
  // Replaces the clipboard's contents with plain text (empty: just empties
  // it). False when the clipboard could not be had.
  virtual bool setClipboardText(std::string_view cp1252) = 0;
  // The clipboard's plain text as UTF-8 (lines as the desktop ends them), if
  // it holds any.
  virtual std::optional<std::string> clipboardText() = 0;
  // The facts from which a new file's default fonts are made.
  virtual ScreenFontFacts screenFontFacts() = 0;
};

// printf into a std::string.
std::string formatText(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The same with the arguments already gathered; `args` is used up.
std::string formatTextList(const char* format, va_list args);

// Shows the hourglass for as long as it lives, then the arrow again.
class WaitCursor {
 public:
  explicit WaitCursor(Host& host) : host_(host) { host_.setCursor(CursorShape::kWait); }
  ~WaitCursor() { host_.setCursor(CursorShape::kArrow); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;

 private:
  Host& host_;
};

}  // namespace tav
