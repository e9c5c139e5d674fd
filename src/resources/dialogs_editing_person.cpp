// Dialog templates of the person dialog, the person selection and the new
// person dialog, in the conventions of dialog_kit.h.
#include "resources/dialog_kit.h"
#include "resources/dialogue.h"

namespace tav::res {
namespace {

// The person dialog's columns: labels, values, and the buttons on the right.
constexpr int kValueX = 70;
constexpr int kLabelWidth = 60;
constexpr int kRightX = 281;
constexpr int kRightWidth = 52;
constexpr int kRowButton = 62;

// A sex button of the person dialog: the dialog checks it itself, and its
// text stands before the button, which lines up with the buttons below.
constexpr ControlTemplate sexButton(int id, std::string_view text, int y, bool first = false) {
  return {ControlKind::kRadioButton,
          id,
          text,
          kRightX + kRightWidth - 60,
          y,
          60,
          kTextHeight,
          kTextLeft | (first ? kTabStop | kGroupStart : kNoStyle)};
}

constexpr ControlTemplate wideButton(int id, std::string_view text, int x, int y, int cx) {
  return {ControlKind::kPushButton, id, text, x, y, cx, kButtonHeight, kTabStop | kGroupStart};
}

// ---- PersonDlgBox: one person's record, their four events and the way on.
constexpr ControlTemplate kPerson[] = {
    label("Ref. number :", 7, 9, kLabelWidth),
    {ControlKind::kStaticLeft, PERSON_REFNO, "99999", kValueX, 9, 30, kTextHeight},
    sexButton(PERSON_MALE, "male :", 7, true),
    sexButton(PERSON_FEMALE, "female :", 21),
    sexButton(PERSON_UNKNOWN_SEX, "unknown :", 35),
    label("Surname :", 7, 27, kLabelWidth),
    edit(PERSON_SURNAME, kValueX, 25, 130, 31),
    label("Forenames :", 7, 43, kLabelWidth),
    edit(PERSON_FORENAMES, kValueX, 41, 180, 63),
    label("Born :", 7, 62, kLabelWidth),
    {ControlKind::kStaticLeft, PERSON_BORN, "born", kValueX, 62, 206, kTextHeight},
    wideButton(PERSON_BIRTH_DETAILS, "Details", kRightX, 60, kRightWidth),
    label("Baptised :", 7, 78, kLabelWidth),
    {ControlKind::kStaticLeft, PERSON_BAPTISED, "bapt", kValueX, 78, 206, kTextHeight},
    wideButton(PERSON_BAPTISM_DETAILS, "Details", kRightX, 76, kRightWidth),
    label("Married :", 7, 94, kLabelWidth),
    {ControlKind::kStaticLeft, PERSON_MARRIED, "marr", kValueX, 94, 206, kTextHeight},
    wideButton(PERSON_MARRIAGE_DETAILS, "Details", kRightX, 92, kRightWidth),
    label("Died :", 7, 110, kLabelWidth),
    {ControlKind::kStaticLeft, PERSON_DIED, "died", kValueX, 110, 206, kTextHeight},
    wideButton(PERSON_DEATH_DETAILS, "Details", kRightX, 108, kRightWidth),
    label("Notes :", 7, 128, kLabelWidth),
    {ControlKind::kMultiLineEdit,
     PERSON_NOTES,
     "",
     7,
     138,
     270,
     90,
     kBorder | kTabStop | kGroupStart | kVerticalScroll,
     {},
     2400},
    wideButton(PERSON_COPY_NOTES, "Copy notes", kRightX, 138, kRightWidth),
    wideButton(PERSON_PASTE_NOTES, "Paste notes", kRightX, 156, kRightWidth),
    wideButton(PERSON_GOTO, "&Go to ...", 7, 236, kRowButton),
    wideButton(PERSON_CREATE, "Crea&te ...", 73, 236, kRowButton),
    wideButton(PERSON_LINK, "&Link to ...", 139, 236, kRowButton),
    wideButton(PERSON_RELATIONS, "&Relations ...", 205, 236, kRowButton),
    wideButton(PERSON_PRINT, "&Print", 271, 236, kRowButton),
    wideButton(PERSON_ANCESTOR_CHART, "&Ancestor chart", 7, 254, 74),
    wideButton(PERSON_DESCENDANT_CHART, "&Descendant chart", 85, 254, 84),
    wideButton(PERSON_ERASE, "&Erase person", 205, 254, kRowButton),
    {ControlKind::kDefaultPushButton, PERSON_OK, "O&K", 271, 254, kRowButton, kButtonHeight,
     kTabStop | kGroupStart},
};

// ---- PersSelDlgBox: a refno typed, a row of the "PersSel" list, or Create.
constexpr ControlTemplate kPersonSelect[] = {
    icon("Kovabin", 7, 7),
    field(PERSSEL_TITLE, 34, 7, 221),
    {ControlKind::kStaticLeft, PERSSEL_CREATE_HINT, "or create a new person", 34, 19, 221,
     kTextHeight},
    label("Enter a reference number or choose from the list below", 7, 34, 248),
    edit(PERSSEL_REFNO, 7, 46, 50, 0),
    {ControlKind::kCustom, PERSSEL_LIST, "", 7, 62, 248, 112, kBorder | kVerticalScroll | kTabStop,
     "PersSel"},
    defaultButton(PERSSEL_SELECT, "Select", 40, 180),
    button(PERSSEL_CREATE, "Crea&te", 95, 180),
    button(PERSSEL_NO_ONE, "&No one", 150, 180),
    button(PERSSEL_CANCEL, "&Cancel", 205, 180),
};

// ---- NewPersDlgBox: a new person in the lowest free slot.
constexpr auto kNewPerson =
    newPersonControls({NEWPERS_REFNO, NEWPERS_SURNAME, NEWPERS_FORENAMES, NEWPERS_BORN,
                       NEWPERS_DIED, NEWPERS_MALE, NEWPERS_FEMALE, NEWPERS_OK, NEWPERS_CANCEL});

constexpr DialogTemplate kDialogs[] = {
    {"PersonDlgBox", "Taviolin - personal details", 340, 275, kFace, kPoints, kPerson},
    {"PersSelDlgBox", "Taviolin - select a person", 262, 201, kFace, kPoints, kPersonSelect},
    {"NewPersDlgBox", "Taviolin - create a new person", kNewPersonWidth, kNewPersonHeight, kFace,
     kPoints, kNewPerson},
};

}  // namespace

std::span<const DialogTemplate> personEditingDialogs() {
  return kDialogs;
}

}  // namespace tav::res
