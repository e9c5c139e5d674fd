// Dialog templates of the four event dialogs, the marriage list and the
// person and event summaries, in the conventions of dialog_kit.h.
#include <array>
#include <cstddef>

#include "resources/dialog_kit.h"
#include "resources/dialogue.h"

namespace tav::res {
namespace {

// Gives the notes of the four event dialogs and of both summaries the same limit of 2400
// characters, so a change here reaches them all.
constexpr ControlTemplate notesEdit(int id, int x, int y, int cx, int cy) {
  return multiLineEdit(id, x, y, cx, cy, 2400);
}

// Like button, but with its own width for a caption that 50 units would not suit.
constexpr ControlTemplate sizedButton(int id, std::string_view text, int x, int y, int cx) {
  return {ControlKind::kPushButton, id, text, x, y, cx, kButtonHeight, kTabStop | kGroupStart};
}

// ---- The event dialogs: one layout, the birth and marriage dialogs with
// rows of people between the source and the notes.
constexpr int kEventWidth = 340;
// Labels end at 7 + 56 = 63, 3 units before the values at 66.
constexpr int kEventLabelWidth = 56;
constexpr int kEventValueX = 66;
// 283 + 50 = 333 puts the right edge of these buttons on the margin of a dialog 340 wide.
constexpr int kEventSideX = 283;  // the Change and notes buttons
// Six units below the source edit, which ends at 55 + 12 = 67.
constexpr int kPeopleTop = 73;
// A 14-unit button and a gap of 4.
constexpr int kRowHeight = 18;
constexpr int kNotesHeight = 88;

// Filled by position, and the order is not that of the screen: notes come before place, and erase
// comes last. The eleven numbers are all plain ints, so two that are swapped still compile and tie
// the wrong control to a number. nameLabel is used only when the layout is Labelled; the others
// pass an empty one.
struct EventIds {
  int name, date, notes, place, source, copy, paste, print, ok, cancel, erase;
  std::string_view nameLabel;
  std::string_view notesLabel;
};

// A person named by the event, with the button that changes them.
struct PersonRow {
  std::string_view label;
  int line, change;
};

// The notes move down one row height for each person row: 75 with no rows, 93 with one and 111
// with two.
constexpr int notesTop(std::size_t rows) {
  return kPeopleTop + static_cast<int>(rows) * kRowHeight + 2;
}
// Below the notes label (10), the notes and a gap of 8: 181, 199 or 217 for none, one or two rows.
constexpr int buttonsTop(std::size_t rows) {
  return notesTop(rows) + 10 + kNotesHeight + 8;
}
// Adds the button height and the bottom margin, giving 202, 220 or 238.
constexpr int eventHeight(std::size_t rows) {
  return buttonsTop(rows) + kButtonHeight + 7;
}

// The name line, date, place, source, notes and their six buttons.
constexpr std::size_t kEventControls = 15;

// The controls of an event dialog with `Rows` rows of people; `Labelled`:
// the name line has a label before it.
template <bool Labelled, std::size_t Rows>
constexpr auto eventControls(const EventIds& ids, const std::array<PersonRow, Rows>& rows) {
  // The size must match the controls added below: 15 for a baptism or death, 19 for a marriage, 21
  // for a birth. One too many stops the compilation, because the arrays are built as constants;
  // one too few goes unnoticed and leaves an empty control at the end. Change kEventControls
  // whenever a fixed control is added or removed.
  std::array<ControlTemplate, kEventControls + (Labelled ? 1 : 0) + 3 * Rows> c{};
  std::size_t n = 0;
  // 340 - 7 - 66 = 267, so the wide fields end on the right margin at 333.
  const int wide = kEventWidth - 7 - kEventValueX;
  if constexpr (Labelled) {
    c[n++] = label(ids.nameLabel, 7, 7, kEventLabelWidth);
    c[n++] = field(ids.name, kEventValueX, 7, wide);
  } else {
    c[n++] = field(ids.name, 7, 7, kEventWidth - 14);
  }
  c[n++] = label("Date :", 7, 25, kEventLabelWidth);
  c[n++] = edit(ids.date, kEventValueX, 23, 120, 64);
  c[n++] = label("Place :", 7, 41, kEventLabelWidth);
  c[n++] = edit(ids.place, kEventValueX, 39, wide, 79);
  c[n++] = label("Source :", 7, 57, kEventLabelWidth);
  c[n++] = edit(ids.source, kEventValueX, 55, wide, 79);
  // Each pass adds three controls, the 3 * Rows of the array's size. With no rows the loop adds
  // nothing and the notes follow the source directly.
  for (std::size_t i = 0; i < Rows; ++i) {
    const int y = kPeopleTop + static_cast<int>(i) * kRowHeight;
    c[n++] = label(rows[i].label, 7, y + 3, kEventLabelWidth);
    // The two texts sit 3 units below the top of the row to be level with the button's caption.
    // The line is 283 - 5 - 66 = 212 wide and so ends 5 units before the button.
    c[n++] = field(rows[i].line, kEventValueX, y + 3, kEventSideX - 5 - kEventValueX);
    c[n++] = button(rows[i].change, "Change", kEventSideX, y);
  }
  const int notesY = notesTop(Rows);
  const int buttonsY = buttonsTop(Rows);
  c[n++] = label(ids.notesLabel, 7, notesY, 100);
  // 270 units wide, ending at 277 to stay clear of the copy and paste buttons beside it.
  c[n++] = notesEdit(ids.notes, 7, notesY + 10, kEventSideX - 13, kNotesHeight);
  c[n++] = button(ids.copy, "Copy notes", kEventSideX, notesY + 10);
  // 28 is the first button's offset of 10, its height of 14 and a gap of 4.
  c[n++] = button(ids.paste, "Paste notes", kEventSideX, notesY + 28);
  c[n++] = button(ids.print, "&Print", 7, buttonsY);
  c[n++] = button(ids.erase, "&Erase", 62, buttonsY);
  // 55 is a button's width and a gap of 5, which puts O&K directly left of Cancel.
  c[n++] = defaultButton(ids.ok, "O&K", kEventSideX - 55, buttonsY);
  c[n++] = button(ids.cancel, "&Cancel", kEventSideX, buttonsY);
  return c;
}

// Two parent rows make 21 controls; the row count must agree with the eventHeight(2) in kDialogs.
constexpr auto kBirth =
    eventControls<false>(EventIds{BIRTH_NAME, BIRTH_DATE, BIRTH_NOTES, BIRTH_PLACE, BIRTH_SOURCE,
                                  BIRTH_COPY_NOTES, BIRTH_PASTE_NOTES, BIRTH_PRINT, BIRTH_OK,
                                  BIRTH_CANCEL, BIRTH_ERASE, "", "Birth notes :"},
                         std::array{PersonRow{"Parent 1 :", BIRTH_PARENT1, BIRTH_CHANGE_PARENT1},
                                    PersonRow{"Parent 2 :", BIRTH_PARENT2, BIRTH_CHANGE_PARENT2}});
// The array type is spelled out because an empty std::array has no element to deduce it from.
constexpr auto kBaptism = eventControls<false>(
    EventIds{BAPTISM_NAME, BAPTISM_DATE, BAPTISM_NOTES, BAPTISM_PLACE, BAPTISM_SOURCE,
             BAPTISM_COPY_NOTES, BAPTISM_PASTE_NOTES, BAPTISM_PRINT, BAPTISM_OK, BAPTISM_CANCEL,
             BAPTISM_ERASE, "", "Baptism notes :"},
    std::array<PersonRow, 0>{});
// The only labelled layout: "Person :" stands before the name, to match the "Married to :" row
// below it.
constexpr auto kMarriage = eventControls<true>(
    EventIds{MARRIAGE_NAME, MARRIAGE_DATE, MARRIAGE_NOTES, MARRIAGE_PLACE, MARRIAGE_SOURCE,
             MARRIAGE_COPY_NOTES, MARRIAGE_PASTE_NOTES, MARRIAGE_PRINT, MARRIAGE_OK,
             MARRIAGE_CANCEL, MARRIAGE_ERASE, "Person :", "Marriage notes :"},
    std::array{PersonRow{"Married to :", MARRIAGE_SPOUSE, MARRIAGE_CHANGE_SPOUSE}});
constexpr auto kDeath =
    eventControls<false>(EventIds{DEATH_NAME, DEATH_DATE, DEATH_NOTES, DEATH_PLACE, DEATH_SOURCE,
                                  DEATH_COPY_NOTES, DEATH_PASTE_NOTES, DEATH_PRINT, DEATH_OK,
                                  DEATH_CANCEL, DEATH_ERASE, "", "Death notes :"},
                         std::array<PersonRow, 0>{});

// ---- MarSelDlgBox: which of the person's marriages to edit, or a new one.
constexpr ControlTemplate kMarriageList[] = {
    label("Recorded marriages of :", 7, 9, 106),
    field(MARSEL_NAME, 116, 9, 197),
    {ControlKind::kListBox, MARSEL_LIST, "", 7, 24, 306, 82,
     kBorder | kVerticalScroll | kTabStop | kGroupStart | kNotify},
    label("(Cancel,  Create a marriage,  or select an entry then use View/Edit)", 7, 110, 306),
    defaultButton(MARSEL_VIEW, "&View/Edit", 153, 126),
    button(MARSEL_CREATE, "Crea&te", 208, 126),
    button(MARSEL_CANCEL, "&Cancel", 263, 126),
};

// ---- ShowPersonDlgBox: the person summary.
constexpr int kShowLabelWidth = 84;
// Three units after the labels, which end at 91; values 226 wide then reach the margin at 320.
constexpr int kShowValueX = 94;
// Surname and forenames share one row: the first edit ends at 190, the second runs from 194 to
// 320. The sex buttons are manual radios, so the dialog procedure has to set and clear the checks
// itself. Parents and children have two lines each, with one label beside the first.
constexpr ControlTemplate kShowPerson[] = {
    label("Reference number :", 7, 9, kShowLabelWidth),
    field(SHOWPERS_REFNO, kShowValueX, 9, 40),
    label("Name :", 7, 25, kShowLabelWidth),
    edit(SHOWPERS_SURNAME, kShowValueX, 23, 96, 31),
    edit(SHOWPERS_FORENAMES, 194, 23, 126, 63),
    label("Born :", 7, 41, kShowLabelWidth),
    edit(SHOWPERS_BORN, kShowValueX, 39, 116, 64),
    label("Died :", 7, 57, kShowLabelWidth),
    edit(SHOWPERS_DIED, kShowValueX, 55, 116, 64),
    group("Sex", 220, 37, 100, 32),
    manualRadio(SHOWPERS_MALE, "male", 228, 51, true),
    manualRadio(SHOWPERS_FEMALE, "female", 272, 51, false),
    label("Parents:", 7, 75, kShowLabelWidth),
    field(SHOWPERS_PARENT1, kShowValueX, 75, 226),
    field(SHOWPERS_PARENT2, kShowValueX, 87, 226),
    label("Children:", 7, 103, kShowLabelWidth),
    field(SHOWPERS_CHILDREN1, kShowValueX, 103, 226),
    field(SHOWPERS_CHILDREN2, kShowValueX, 115, 226),
    label("Notes :", 7, 131, kShowLabelWidth),
    notesEdit(SHOWPERS_NOTES, 7, 141, 270, 80),
    sizedButton(SHOWPERS_RELATIONS, "&Relations", 7, 229, 56),
    button(SHOWPERS_PRINT, "&Print", 67, 229),
    defaultButton(SHOWPERS_OK, "O&K", 215, 229),
    button(SHOWPERS_CANCEL, "&Cancel", 270, 229),
};

// ---- ShowEventDlgBox: the event summary.
constexpr ControlTemplate kShowEvent[] = {
    label("Reference number :", 7, 9, kShowLabelWidth),
    field(SHOWEVENT_REFNO, kShowValueX, 9, 40),
    field(SHOWEVENT_LINE1, 7, 25, 313),
    field(SHOWEVENT_LINE2, 7, 37, 313),
    field(SHOWEVENT_LINE3, 7, 49, 313),
    label("Date :", 7, 67, kShowLabelWidth),
    edit(SHOWEVENT_DATE, kShowValueX, 65, 120, 64),
    label("Source :", 7, 83, kShowLabelWidth),
    edit(SHOWEVENT_SOURCE, kShowValueX, 81, 226, 79),
    label("Place :", 7, 99, kShowLabelWidth),
    edit(SHOWEVENT_PLACE, kShowValueX, 97, 226, 79),
    label("Notes :", 7, 115, kShowLabelWidth),
    notesEdit(SHOWEVENT_NOTES, 7, 125, 270, 80),
    defaultButton(SHOWEVENT_OK, "O&K", 215, 213),
    button(SHOWEVENT_CANCEL, "&Cancel", 270, 213),
};

// The argument of eventHeight must be the number of person rows in the controls named beside it: 2
// for birth, 1 for marriage, 0 for baptism and death. Nothing checks this; too small a number cuts
// off the bottom buttons. The three other dialogs have fixed heights, for example 229 + 14 + 7 =
// 250 for the person summary.
constexpr DialogTemplate kDialogs[] = {
    {"BirthDlgBox", "Taviolin - birth details", kEventWidth, eventHeight(2), kFace, kPoints,
     kBirth},
    {"BaptismDlgBox", "Taviolin - baptism details", kEventWidth, eventHeight(0), kFace, kPoints,
     kBaptism},
    {"MarriageDlgBox", "Taviolin - marriage details", kEventWidth, eventHeight(1), kFace, kPoints,
     kMarriage},
    {"DeathDlgBox", "Taviolin - death details", kEventWidth, eventHeight(0), kFace, kPoints,
     kDeath},
    {"MarSelDlgBox", "Taviolin - marriage list", 320, 147, kFace, kPoints, kMarriageList},
    {"ShowPersonDlgBox", "Taviolin - personal details summary", 327, 250, kFace, kPoints,
     kShowPerson},
    {"ShowEventDlgBox", "Taviolin - event summary", 327, 234, kFace, kPoints, kShowEvent},
};

}  // namespace

// The table is a constant with static lifetime, so the span stays valid after the call.
std::span<const DialogTemplate> eventEditingDialogs() {
  return kDialogs;
}

}  // namespace tav::res
