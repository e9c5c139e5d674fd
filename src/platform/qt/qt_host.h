#pragma once
// The desktop program's Host: message boxes, cursors, the clock, the
// clipboard and the screen's font facts, on Qt. Free of Qt types.
#include <memory>

#include "platform/desktop.h"
#include "platform/host.h"

namespace tav {

class QtHost : public Host {
 public:
  // Shows a message box over `owner` (or over nothing) and returns the
  // button pressed; Escape or the close box answer Cancel, or No where there
  // is no Cancel, or OK.
  int messageBox(WindowHandle owner, const MessageRequest& request) override;
  // The arrow, the wait cursor, or frame `frame` % 8 of the clock (the
  // images "Clock1" .. "Clock8", or a drawn clock face while they are
  // missing). Takes effect at once, without delivering any messages.
  void setCursor(CursorShape shape, int frame = 0) override;
  LocalTime now() override;
  // Line ends go out as the desktop's ("\n"), soft breaks included.
  bool setClipboardText(std::string_view cp1252) override;
  // Line ends come in as CR LF; characters code page 1252 lacks become "?".
  std::optional<std::string> clipboardText() override;
  // The face preferredFontFace picks from the screen's fonts (the desktop's
  // default face when none qualifies), the default font's height and the
  // screen's logical resolution.
  ScreenFontFacts screenFontFacts() override;
};

}  // namespace tav
