#pragma once
// The program's numbered messages, shown through the host's message box with
// the program's title as caption. Here, above the string table, so that the
// platform below knows neither the texts nor the version.
#include <string>

#include "platform/host.h"
#include "resources/messages.h"

namespace tav {

// "Taviolin 2.2": the caption of the program's messages.
std::string programTitle();

// Shows string-table text `id` in a warning box with the program title.
int showMessage(Host& host, WindowHandle owner, MessageId id);
// showMessageFormatted's printf-style worker; the id is a plain int because
// va_start may not name a parameter of enum type.
int showNumberedMessage(Host& host, WindowHandle owner, int id, ...);
// As showMessage, with the text's %d and %s fields filled in printf fashion.
template <typename... Args>
int showMessageFormatted(Host& host, WindowHandle owner, MessageId id, Args... args) {
  return showNumberedMessage(host, owner, id, args...);
}

}  // namespace tav
