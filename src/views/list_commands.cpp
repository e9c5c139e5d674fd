/*
 * Decides what a menu command means for a given list window without carrying it out.
 * sharedListCommand returns an action that tells its caller what to do, such as close the window,
 * show a help topic or pass the command to the main window; viewCommand gives it the rules for
 * commands that open another view. confirmExit stands apart and does ask the user, before the
 * program is left.
 */
#include "views/list_commands.h"

#include "resources/dialogue.h"
#include "resources/help_index.h"
#include "resources/messages.h"
#include "resources/strings.h"

namespace tav {
namespace {

// How a window treats a view command: not in its menu, forwarded, or
// forwarded and then closed.
enum class Forward { kNotOffered, kForward, kForwardAndClose };

// The same command can differ by window: CMD_INDEX from the find window is forwarded and closes
// it, while from the person list it is forwarded and the list stays.
Forward viewCommand(ListWindow window, int command) {
  switch (window) {
    case ListWindow::kPersonList:
      return command == CMD_PERSON_LIST ? Forward::kNotOffered : Forward::kForward;
    case ListWindow::kEventList:
      if (command == CMD_EVENT_LIST) return Forward::kNotOffered;
      return command == CMD_INDEX || command == CMD_RELATIVE_LIST ? Forward::kForwardAndClose
                                                                  : Forward::kForward;
    case ListWindow::kFind:
    case ListWindow::kRelations:
      return Forward::kForwardAndClose;
    case ListWindow::kIndex:
      // This includes CMD_INDEX itself; the index need not close here, since openIndex closes an
      // open one first.
      return Forward::kForward;
    case ListWindow::kAncestorChart:
    case ListWindow::kDescendantChart: {
      const int own =
          window == ListWindow::kAncestorChart ? CMD_ANCESTOR_CHART : CMD_DESCENDANT_CHART;
      if (command == own) return Forward::kNotOffered;
      return command == CMD_INDEX || command == CMD_RELATIVE_LIST ? Forward::kForwardAndClose
                                                                  : Forward::kForward;
    }
    case ListWindow::kErrorWindow:
      return Forward::kNotOffered;
  }
  return Forward::kNotOffered;
}

}  // namespace

ListCommandAction sharedListCommand(ListWindow window, int command) {
  ListCommandAction a;
  // Paths that refuse a command return a fresh empty action instead of this one.
  a.handled = true;
  switch (command) {
    case CMD_CLOSE:
      a.closeSelf = true;
      break;
    case CMD_EXIT:
      a.askExit = true;
      break;
    case CMD_HELP_USING:
      a.helpTopic = res::kHelpUsing;
      break;
    case CMD_HELP_INTRODUCTION:
      a.helpTopic = res::kHelpIntroduction;
      break;
    case CMD_ABOUT:
      a.about = true;
      break;
    case CMD_MAIN_WINDOW:
      if (window == ListWindow::kErrorWindow) return {};
      a.showMain = a.closeSelf = true;
      break;
    case CMD_PERSON_LIST:
    case CMD_EVENT_LIST:
    case CMD_ANCESTOR_CHART:
    case CMD_DESCENDANT_CHART:
    case CMD_INDEX:
    case CMD_RELATIVE_LIST: {
      const Forward f = viewCommand(window, command);
      if (f == Forward::kNotOffered) return {};
      a.forwardToMain = command;
      a.closeSelf = f == Forward::kForwardAndClose;
      break;
    }
    default:
      return {};
  }
  return a;
}

bool confirmExit(Host& host, WindowHandle owner) {
  MessageRequest request;
  request.id = MSG_CONFIRM_EXIT;
  request.text = std::string(res::stringText(MSG_CONFIRM_EXIT));
  request.caption = "WARNING";
  request.icon = MessageIcon::kQuestion;
  request.buttons = MessageButtons::kYesNo;
  // No is the default, so pressing Enter at once does not leave the program.
  request.defaultButton = kIdNo;
  // Any answer other than Yes counts as staying.
  return host.messageBox(owner, request) == kIdYes;
}

}  // namespace tav
