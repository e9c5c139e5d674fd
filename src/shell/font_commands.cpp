/*
 * Maps font commands to slots of the file header, supplies the font dialog's starting values and
 * stores what was chosen. Slot numbers outside the table are turned away before the header is
 * indexed, so the -1 of fontSlotForCommand can be passed on. Changes stay in the header copy and
 * set headerChanged; nothing here writes the file.
 */
#include "shell/font_commands.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "resources/dialogue.h"
#include "resources/messages.h"
#include "resources/show_message.h"
#include "resources/strings.h"
#include "store/default_fonts.h"
#include "store/person_text.h"

namespace tav {
namespace {

constexpr int kFirstFontCaption = MSG_SCREEN_FONT_CAPTION;  // one caption per slot, in slot order

// Clamps symmetrically, so that the size fits 16 bits and its sign can be dropped without
// overflow.
std::int16_t sizeField(std::int64_t value) {
  return static_cast<std::int16_t>(std::clamp<std::int64_t>(value, -32767, 32767));
}

// a ÷ b to the nearest whole number, halves away from zero (b > 0).
std::int64_t roundedQuotient(std::int64_t a, std::int64_t b) {
  // Division truncates towards zero, so half the divisor is added with the sign of a: -7 / 2
  // becomes (-7 - 1) / 2 = -4.
  return (a >= 0 ? a + b / 2 : a - b / 2) / b;
}

}  // namespace

int fontSlotForCommand(int command) {
  switch (command) {
    case CMD_SCREEN_FONT: return kScreenFont;
    case CMD_PRINT_FONT: return kPrintFont;
    case CMD_PRINT_CHART_FONT: return kPrintChartFont;
    case CMD_PRINT_TITLE_FONT: return kPrintTitleFont;
    case CMD_CHART_FONT: return kChartFont;
    case CMD_PRINT_FOOTER_FONT: return kPrintFooterFont;
    default: return -1;
  }
}

bool fontCommandMayRun(Host& host, WindowHandle owner, int command,
                       const std::function<bool()>& defaultPrinterExists) {
  const bool forPrinting = command == CMD_PRINT_FONT || command == CMD_PRINT_CHART_FONT ||
                           command == CMD_PRINT_FOOTER_FONT;
  if (!forPrinting || defaultPrinterExists()) return true;
  showMessage(host, owner, MSG_NO_PRINTER);
  return false;
}

FontDescription fontDialogStart(const Database& db, int slot, int screenPixelsPerInch) {
  if (slot < 0 || slot >= kFontSlots) return {};
  return storedFont(db.header.fonts[slot], screenPixelsPerInch);
}

int fontDialogPoints(const Database& db, int slot) {
  if (slot < 0 || slot >= kFontSlots) return 10;
  const int size = std::abs(int{db.header.fonts[slot].size});
  return size > 0 ? size : 10;
}

std::string fontDialogCaption(int slot) {
  if (slot < 0 || slot >= kFontSlots) return {};
  return std::string(res::stringText(kFirstFontCaption + slot));
}

bool storeChosenFont(Database& db, int slot, const ChosenFont& chosen, int screenPixelsPerInch) {
  if (slot < 0 || slot >= kFontSlots) return false;
  FontSetting& f = db.header.fonts[slot];
  // At least one byte of the array must stay free. Checking before the first assignment leaves the
  // slot unchanged on refusal.
  if (chosen.face.size() >= sizeof f.face) return false;
  setField(f.face, chosen.face);
  f.bold = chosen.weight > 400 ? 1 : 0;
  f.italic = chosen.italic ? 1 : 0;
  // The fallback of 72 makes pixels equal points and avoids a division by zero.
  const int ppi = screenPixelsPerInch > 0 ? screenPixelsPerInch : 72;
  if (slot == kPrintFont || slot == kPrintTitleFont) {
    f.size = sizeField(chosen.pointSize);
  } else {
    // A height of -16 pixels at 96 per inch gives 72 * -16 / 96 = -12, so the sign is kept.
    f.size = sizeField(roundedQuotient(std::int64_t{72} * chosen.height, ppi));
  }
  db.headerChanged = true;
  return true;
}

void resetFonts(Host& host, WindowHandle owner, Database& db) {
  const ScreenFontFacts facts = host.screenFontFacts();
  resetFontSlots(db.header.fonts, facts.face, facts.systemFontHeight, facts.pixelsPerInch);
  db.headerChanged = true;
  showMessage(host, owner, MSG_FONTS_RESET);
}

}  // namespace tav
