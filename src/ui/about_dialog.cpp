/*
 * Shows the About box: aboutDialog opens the template, and its procedure leaves all messages to
 * dialogButtonMessage, which calls fill to set the texts.
 */
#include "ui/about_dialog.h"

#include "platform/window.h"
#include "ui/dialog_buttons.h"
#include "resources/dialogue.h"
#include "resources/show_message.h"
#include "resources/version.h"

namespace tav {
namespace {

void fill(WindowHandle dialog) { showTitleAndNotice(dialog, ABOUT_TITLE, ABOUT_NOTICE); }

std::intptr_t ABOUTDLGPROC(WindowHandle dialog, const Message& message) {
  // With no cancelId given, the OK button is the only one handled, and it ends the dialog with 1.
  return dialogButtonMessage(dialog, message, {.fill = fill, .okId = ABOUT_OK});
}

}  // namespace

void showTitleAndNotice(WindowHandle dialog, int titleId, int noticeId) {
  setItemText(dialog, titleId, programTitle());
  setItemText(dialog, noticeId, res::kLegalNotice);
}

void aboutDialog(WindowHandle owner) { dialogBox(owner, "AboutDlgBox", ABOUTDLGPROC); }

}  // namespace tav
