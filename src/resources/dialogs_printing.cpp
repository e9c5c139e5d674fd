// Dialog templates of printing: the progress box of every print job and the
// print dialogs, in the conventions of dialog_kit.h. Every print dialog
// starts with the same rows (printerRows) and ends with the same buttons.
#include "resources/dialog_kit.h"
#include "resources/dialogue.h"

namespace tav::res {
namespace {

constexpr ControlTemplate wideButton(int id, std::string_view text, int x, int y, int cx) {
  return {ControlKind::kPushButton, id, text, x, y, cx, kButtonHeight, kTabStop | kGroupStart};
}

// ---- PrintingDlgBox: what is printing, and Cancel. The caption is set when
// it opens.
constexpr ControlTemplate kPrinting[] = {
    field(PRINTING_LINE1, 7, 9, 180, kTextHeight, ControlKind::kStaticCenter),
    field(PRINTING_LINE2, 7, 22, 180, kTextHeight, ControlKind::kStaticCenter),
    defaultButton(PRINTING_CANCEL, "&Cancel", 72, 39),
};

// ---- PrintLevDlgBox: the person list's level of detail, order and selection.
constexpr int kLevWidth = 250;
constexpr ControlTemplate kPrintLev[] = {
    label("Print to :", 7, 9, 50),
    field(PRINTLEV_PRINTER, 60, 9, 183),
    label("width:", 7, 23, 50),
    field(PRINTLEV_WIDTH, 60, 23, 46),
    label("Page height:", 110, 23, 56),
    field(PRINTLEV_HEIGHT, 169, 23, 50),
    group("Level of detail", 7, 38, 110, 52),
    radio(PRINTLEV_FULL, "full print", 15, 51, 94, true),
    radio(PRINTLEV_SUMMARY, "summary print", 15, 64, 94),
    group("Sort", 124, 38, 119, 52),
    radio(PRINTLEV_BY_NAME, "by name", 132, 51, 103, true),
    radio(PRINTLEV_BY_AGE, "by age", 132, 64, 103),
    radio(PRINTLEV_BY_REFNO, "by refno", 132, 77, 103),
    group("Select", 7, 96, 236, 50),
    label("Names including :", 15, 111, 126),
    edit(PRINTLEV_NAMES_INCLUDING, 144, 109, 91, 31),
    label("Reference numbers - from :", 15, 128, 126),
    edit(PRINTLEV_FROM, 144, 126, 32, 6),
    label("to :", 181, 128, 18),
    edit(PRINTLEV_TO, 203, 126, 32, 6),
    wideButton(PRINTLEV_DEVICE_MODE, "Change &Device Mode", 7, 154, 82),
    defaultButton(PRINTLEV_OK, "O&K", 136, 154),
    button(PRINTLEV_CANCEL, "&Cancel", 193, 154),
};

constexpr DialogTemplate kDialogs[] = {
    {"PrintingDlgBox", "", 194, 60, kFace, kPoints, kPrinting},
    {"PrintLevDlgBox", "Taviolin - print person list", kLevWidth, 175, kFace, kPoints, kPrintLev},
};

}  // namespace

std::span<const DialogTemplate> printingDialogs() {
  return kDialogs;
}

}  // namespace tav::res
