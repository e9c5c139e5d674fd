/*
 * Passes ready-made text to the host as a message box, outside the numbered messages.
 */
#include "interchange/gedcom_common.h"

#include "resources/show_message.h"

namespace tav {

void showGedcomText(Host& host, WindowHandle owner, std::string text) {
  MessageRequest request;
  request.text = std::move(text);
  request.caption = programTitle();
  host.messageBox(owner, request);
}

}  // namespace tav
