// Dialog templates of the find window's search and of the relations list's
// choice, in the conventions of dialog_kit.h.
#include "resources/dialog_kit.h"
#include "resources/dialogue.h"

namespace tav::res {
namespace {

// ---- FindDlgBox: the text names must contain.
constexpr ControlTemplate kFind[] = {
    label("Find names containing:", 7, 9, 100),
    edit(FIND_TEXT, 110, 7, 120, 31),
    defaultButton(FIND_OK, "O&K", 123, 28),
    button(FIND_CANCEL, "&Cancel", 180, 28),
};

// A button of a group the dialog checks itself.
constexpr ControlTemplate choice(ControlKind kind, int id, std::string_view text, int y,
                                 bool first = false) {
  return {kind, id, text, 272, y, 76, kTextHeight, first ? kTabStop | kGroupStart : kNoStyle};
}

// ---- ShowRelDlgBox: a person by refno or from the list, what to list and in
// which order.
constexpr ControlTemplate kShowRel[] = {
    label("Enter refno. or select from the list below", 7, 9, 190),
    edit(SHOWREL_REFNO, 200, 7, 57, 0),
    {ControlKind::kCustom, SHOWREL_LIST, "", 7, 24, 250, 130,
     kBorder | kVerticalScroll | kTabStop | kGroupStart, "RelSel"},
    group("Select", 264, 20, 90, 82),
    choice(ControlKind::kRadioButton, SHOWREL_ANCESTORS, "ancestors", 33, true),
    choice(ControlKind::kRadioButton, SHOWREL_DESCENDANTS, "descendants", 46),
    choice(ControlKind::kRadioButton, SHOWREL_RELATIONS, "relations", 59),
    choice(ControlKind::kCheckBox, SHOWREL_INCLUDE_SPOUSES, "include wives", 72, true),
    label("and husbands", 284, 84, 64),
    group("Sort", 264, 106, 90, 50),
    choice(ControlKind::kRadioButton, SHOWREL_BY_REFNO, "by ref.no", 117, true),
    choice(ControlKind::kRadioButton, SHOWREL_BY_NAME, "by name", 129),
    choice(ControlKind::kRadioButton, SHOWREL_BY_AGE, "by age", 141),
    defaultButton(SHOWREL_OK, "O&K", 247, 161),
    button(SHOWREL_CANCEL, "&Cancel", 304, 161),
};

constexpr DialogTemplate kDialogs[] = {
    {"FindDlgBox", "Taviolin - find people", 237, 49, kFace, kPoints, kFind},
    {"ShowRelDlgBox", "Taviolin - list relations of a person", 361, 182, kFace, kPoints, kShowRel},
};

}  // namespace

std::span<const DialogTemplate> viewDialogs() {
  return kDialogs;
}

}  // namespace tav::res
