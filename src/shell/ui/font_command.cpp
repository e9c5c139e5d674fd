/*
 * Runs a font command: it resets all slots, or takes one slot's font through the choice dialog and
 * stores the result. Leaving early at a check or a cancel changes no font.
 */
#include "shell/ui/font_command.h"

#include "platform/common_dialogs.h"
#include "resources/dialogue.h"
#include "shell/font_commands.h"

namespace tav {

bool fontCommand(WindowHandle owner, Host& host, Database& db, int command,
                 const std::function<bool()>& defaultPrinterExists) {
  // Handled before the slot lookup because it concerns every slot, not one.
  if (command == CMD_RESET_FONTS) {
    resetFonts(host, owner, db);
    return true;
  }
  const int slot = fontSlotForCommand(command);
  if (slot < 0) return false;
  if (!fontCommandMayRun(host, owner, command, defaultPrinterExists))
    return false;
  const int ppi = host.screenFontFacts().pixelsPerInch;
  const FontDescription start = fontDialogStart(db, slot, ppi);
  const int points = fontDialogPoints(db, slot);
  // Points become pixels at 72 to the inch, and the added 36 rounds to the nearest: 11 points at
  // 96 pixels per inch give 1092 / 72 = 15.
  const FontChoice initial{.title = fontDialogCaption(slot),
                           .face = start.face,
                           .pointSize = points,
                           .pixelHeight = (points * ppi + 36) / 72,
                           .weight = start.weight,
                           .italic = start.italic};
  const std::optional<FontChoice> chosen = fontDialog(owner, initial);
  if (!chosen) return false;
  // The height changes sign on the way back: 15 pixels are stored as -15.
  return storeChosenFont(db, slot,
                         {.face = chosen->face,
                          .height = -chosen->pixelHeight,
                          .pointSize = chosen->pointSize,
                          .weight = chosen->weight,
                          .italic = chosen->italic},
                         ppi);
}

}  // namespace tav
