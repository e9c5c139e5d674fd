/*
 * Looks up a numbered text, fills in its fields if it has some, and passes it to the host's
 * message box, whose answer goes back to the caller.
 */
#include "resources/show_message.h"

#include <cstdarg>
#include <string>

#include "resources/strings.h"
#include "resources/version.h"

namespace tav {
namespace {

int showText(Host& host, WindowHandle owner, int id, std::string text) {
  MessageRequest request;
  request.id = id;
  request.text = std::move(text);
  request.caption = programTitle();
  return host.messageBox(owner, request);
}

}  // namespace

std::string programTitle() {
  return std::string(res::kProductName) + " " + std::string(res::kProductVersion);
}

int showMessage(Host& host, WindowHandle owner, MessageId id) {
  return showText(host, owner, id, std::string(res::stringText(id)));
}

int showNumberedMessage(Host& host, WindowHandle owner, int id, ...) {
  // The copy supplies the terminating zero that c_str() promises and a string_view does not; an
  // unknown id gives an empty format.
  std::string format(res::stringText(id));
  va_list args;
  va_start(args, id);
  std::string text = formatTextList(format.c_str(), args);
  va_end(args);
  return showText(host, owner, id, std::move(text));
}

}  // namespace tav
