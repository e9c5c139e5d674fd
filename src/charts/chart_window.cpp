/*
 * Gives the two chart windows their common placement, caption, menu state, keys and person prompt.
 * The functions keep no state of their own: they work on the window, zoom or session passed in,
 * and keys are turned into messages sent back to the same window.
 */
#include "charts/chart_window.h"

#include "editing/editing_state.h"
#include "editing/ui/person_select_dialog.h"
#include "platform/screen.h"
#include "resources/dialogue.h"
#include "resources/show_message.h"
#include "resources/strings.h"
#include "store/database.h"
#include "store/person_text.h"
#include "ui/session.h"
#include "views/list_window.h"

namespace tav {

// The same margin is taken off both sides: a work area 1920 by 1040 at (0, 0) gives margins of 96
// and 52, so the window spans 96 to 1824 and 52 to 988.
Rect chartWindowPlacement() {
  const Rect screen = screenWorkArea();
  const int dx = screen.width() / 20;
  const int dy = screen.height() / 20;
  return {screen.left + dx, screen.top + dy, screen.right - dx, screen.bottom - dy};
}

std::string chartCaption(const Database& db, std::string_view what) {
  std::string title = fieldText(db.title);
  if (title.empty()) title = programTitle();
  return title + "  -  " + std::string(what);
}

void showChartMenuState(WindowHandle window, const ChartZoom& zoom) {
  enableMenuItem(window, CMD_ZOOM_IN, zoom.canZoomIn());
  enableMenuItem(window, CMD_ZOOM_OUT, zoom.canZoomOut());
  drawMenuBar(window);
}

// Keys go through the window's own scroll handling, so they obey the same limits as the scroll
// bars.
bool chartKey(WindowHandle window, int virtualKey) {
  const auto scroll = [&](MessageKind bar, ScrollRequest request) {
    send(window, Message::scroll(bar, request));
  };
  switch (virtualKey) {
    case kKeyPageUp:
      scroll(MessageKind::kVScroll, ScrollRequest::kPageUp);
      break;
    case kKeyPageDown:
      scroll(MessageKind::kVScroll, ScrollRequest::kPageDown);
      break;
    case kKeyHome:
      scroll(MessageKind::kVScroll, ScrollRequest::kTop);
      break;
    case kKeyEnd:
      scroll(MessageKind::kVScroll, ScrollRequest::kBottom);
      break;
    case kKeyUp:
      scroll(MessageKind::kVScroll, ScrollRequest::kLineUp);
      break;
    case kKeyDown:
      scroll(MessageKind::kVScroll, ScrollRequest::kLineDown);
      break;
    case kKeyLeft:
      // On the horizontal bar a line up means left and a line down means right.
      scroll(MessageKind::kHScroll, ScrollRequest::kLineUp);
      break;
    case kKeyRight:
      scroll(MessageKind::kHScroll, ScrollRequest::kLineDown);
      break;
    case kKeyF1:
      send(window, Message::command(CMD_HELP_USING));
      break;
    default:
      return false;
  }
  return true;
}

bool sharedChartCommand(const Session& session, WindowHandle window, ListWindow kind, int command) {
  return sharedListWindowCommand(session, window, kind, command);
}

int chooseChartPerson(Session& session, MessageId prompt) {
  // The request lives in the session and is reused, so it is emptied first; otherwise settings of
  // an earlier selection would carry over.
  PersonSelectRequest& request = session.editing.select;
  request = {};
  request.titleFormat = std::string(res::stringText(prompt));
  const int chosen = selectPerson(session, session.mainWindow, request);
  return chosen > 0 ? chosen : 0;
}

}  // namespace tav
