/*
 * Tells the user that the chosen file has an older format, and offers the help topic on converting
 * next to the OK button.
 */
#include "shell/ui/older_format_dialog.h"

#include "platform/session.h"
#include "platform/window.h"
#include "ui/dialog_buttons.h"
#include "resources/dialogue.h"
#include "resources/help_index.h"
#include "ui/about_dialog.h"

namespace tav {
namespace {

void fill(WindowHandle dialog) { showTitleAndNotice(dialog, OLDVER_TITLE, OLDVER_NOTICE); }

std::intptr_t OLDVERSIONDLGPROC(WindowHandle dialog, const Message& message) {
  if (message.kind == MessageKind::kCommand && message.id == OLDVER_HELP) {
    // Handled here because dialogButtonMessage is given the OK button only; the dialog stays open.
    openHelp(dialog, res::kHelpConverting);
    return 1;
  }
  return dialogButtonMessage(dialog, message, {.fill = fill, .okId = OLDVER_OK});
}

}  // namespace

void olderFormatDialog(WindowHandle owner) { dialogBox(owner, "OldVersionDlgBox", OLDVERSIONDLGPROC); }

}  // namespace tav
