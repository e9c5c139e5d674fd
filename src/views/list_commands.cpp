#include "views/list_commands.h"

#include "resources/strings.h"

namespace tav {
namespace {

constexpr int kMsgConfirmExit = 207;

// How a window treats a view command: not in its menu, forwarded, or
// forwarded and then closed.
enum class Forward { kNotOffered, kForward, kForwardAndClose };

Forward viewCommand(ListWindow window, int command) {
  switch (window) {
    case ListWindow::kPersonList:
      return command == 40 ? Forward::kNotOffered : Forward::kForward;
    case ListWindow::kEventList:
      if (command == 41) return Forward::kNotOffered;
      return command == 58 || command == 63 ? Forward::kForwardAndClose : Forward::kForward;
    case ListWindow::kFind:
    case ListWindow::kRelations: return Forward::kForwardAndClose;
    case ListWindow::kIndex: return Forward::kForward;
  }
  return Forward::kNotOffered;
}

}  // namespace

ListCommandAction sharedListCommand(ListWindow window, int command) {
  ListCommandAction a;
  a.handled = true;
  switch (command) {
    case 12: a.closeSelf = true; break;
    case 14: a.askExit = true; break;
    case 30: a.helpTopic = "Using Taviolin"; break;
    case 31: a.helpTopic = "Introduction"; break;
    case 35: a.about = true; break;
    case 60: a.showMain = a.closeSelf = true; break;
    case 40:
    case 41:
    case 42:
    case 43:
    case 58:
    case 63: {
      const Forward f = viewCommand(window, command);
      if (f == Forward::kNotOffered) return {};
      a.forwardToMain = command;
      a.closeSelf = f == Forward::kForwardAndClose;
      break;
    }
    default: return {};
  }
  return a;
}

bool confirmExit(Host& host, WindowHandle owner) {
  MessageRequest request;
  request.id = kMsgConfirmExit;
  request.text = std::string(res::stringText(kMsgConfirmExit));
  request.caption = "WARNING";
  request.icon = MessageIcon::kQuestion;
  request.buttons = MessageButtons::kYesNo;
  request.defaultButton = kIdNo;
  return host.messageBox(owner, request) == kIdYes;
}

}  // namespace tav
