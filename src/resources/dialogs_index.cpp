// The template of the index dialog "IndexDlgBox", in the conventions of
// dialog_kit.h: what the index covers, what it shows beside each name,
// the sort, and the person list its scope is chosen from.
#include <array>

#include "resources/dialog_kit.h"
#include "resources/dialogue.h"

namespace tav::res {
namespace {

constexpr std::array<ControlTemplate, 13> kIndex{{
    group("Select", 7, 5, 120, 74),
    radio(INDEX_EVERYBODY, "everybody", 15, 17, 100, true),
    radio(INDEX_ANCESTORS, "ancestors of ...", 15, 29, 100),
    radio(INDEX_DESCENDANTS, "descendants of ...", 15, 41, 100),
    label("(double click on list", 15, 55, 106),
    label(" to select the person)", 15, 65, 106),
    group("Show", 134, 5, 109, 44),
    radio(INDEX_PARENTS, "parents", 142, 17, 90, true),
    radio(INDEX_CHILDREN, "children", 142, 29, 90),
    {ControlKind::kCheckBox, INDEX_SORT, "Sort", 142, 60, 90, kTextHeight,
     kAutoCheck | kTabStop | kGroupStart},
    {ControlKind::kCustom, INDEX_LIST, "", 7, 84, 236, 108, kBorder | kVerticalScroll | kTabStop,
     "IndSel"},
    defaultButton(INDEX_OK, "O&K", 136, 198),
    button(INDEX_CANCEL, "&Cancel", 193, 198),
}};

constexpr DialogTemplate kDialogs[] = {
    {"IndexDlgBox", "Taviolin - generate index", 250, 219, kFace, kPoints, kIndex},
};

}  // namespace

std::span<const DialogTemplate> indexDialogs() {
  return kDialogs;
}

}  // namespace tav::res
