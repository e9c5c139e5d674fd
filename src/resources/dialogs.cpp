// Dialog templates of the application shell and of the person list's go-to
// dialogs, in the conventions of dialog_kit.h.
#include <vector>

#include "platform/names.h"
#include "platform/templates.h"
#include "resources/dialog_kit.h"
#include "resources/dialogue.h"
#include "resources/images.h"
#include "resources/resource_set.h"
#include "resources/texts.h"

namespace tav::res {
namespace {

// ---- FileNewDlgBox: shown after the save dialog chose the new file's path.
constexpr ControlTemplate kFileNew[] = {
    icon("Kovabin", 7, 7),
    readOnlyEdit(NEWDB_PATH, 34, 11, 206),
    label("Title :", 34, 33, 92),
    edit(NEWDB_TITLE, 130, 31, 110, 31),
    label("Max. no. of events :", 34, 49, 92),
    edit(NEWDB_EVENTS, 130, 47, 36, 5),
    label("Max. no. of people :", 34, 65, 92),
    edit(NEWDB_PEOPLE, 130, 63, 36, 5),
    readOnlyEdit(NEWDB_ESTIMATE, 130, 81, 110),
    defaultButton(NEWDB_OK, "O&K", 133, 102),
    button(NEWDB_CANCEL, "&Cancel", 190, 102),
};

// ---- DetailsDlgBox: the facts of the open file; only the title is editable.
constexpr int kDetailsValueX = 120;
// The values end at 120 + 200 = 320, which leaves the 7-unit margin in a dialog 327 wide.
constexpr int kDetailsValueWidth = 200;
// The labels start at 34 to clear the icon, which ends at 27, and end at 116, 4 units before the
// values. The title is the one edit here, limited to 31 characters. The statics made with field
// carry no text of their own and stay blank until the dialog procedure fills them.
constexpr ControlTemplate kDetails[] = {
    icon("KOVABIN", 7, 7),
    label("File :", 34, 11, 82),
    field(DETAILS_FILE, kDetailsValueX, 11, kDetailsValueWidth),
    label("Database title :", 34, 31, 82),
    edit(DETAILS_TITLE, kDetailsValueX, 29, 124, 31),
    label("Date created :", 34, 51, 82),
    field(DETAILS_CREATED, kDetailsValueX, 51, kDetailsValueWidth),
    label("Last changed :", 34, 63, 82),
    field(DETAILS_CHANGED, kDetailsValueX, 63, kDetailsValueWidth),
    label("People :", 34, 81, 82),
    field(DETAILS_PEOPLE, kDetailsValueX, 81, 40),
    label("Events :", 34, 93, 82),
    field(DETAILS_EVENTS, kDetailsValueX, 93, 40),
    label("Max.no.of people :", 34, 111, 82),
    field(DETAILS_MAX_PEOPLE, kDetailsValueX, 111, 40),
    label("Max.no.of events :", 34, 123, 82),
    field(DETAILS_MAX_EVENTS, kDetailsValueX, 123, 40),
    defaultButton(DETAILS_OK, "O&K", 270, 142),
};

// ---- OptionsDlgBox: date style, units, chart generations, start directory.
constexpr int kOptionsLabelWidth = 128;
// Three units after the labels, which end at 7 + 128 = 135. The widest edit, for the directory,
// then ends at 263, the right margin of a dialog 270 wide.
constexpr int kOptionsEditX = 138;
// The "Date format" frame holds two separate choices, the length at x 15 and the order of day and
// month at x 85. The frame does not separate them; the `true` on the first button of each pair
// does, by starting a new group. Without it on "dd/mm/yy" the four buttons would be one group, and
// choosing an order would clear the length. The generation counts and the separator take one
// character each, the century two.
constexpr ControlTemplate kOptions[] = {
    group("Date format", 7, 7, 150, 42),
    radio(OPT_SHORT_DATES, "short", 15, 20, 50, true),
    radio(OPT_LONG_DATES, "Long", 15, 33, 50),
    radio(OPT_DAY_FIRST, "dd/mm/yy", 85, 20, 60, true),
    radio(OPT_MONTH_FIRST, "mm/dd/yy", 85, 33, 60),
    group("Units", 164, 7, 99, 42),
    radio(OPT_INCHES, "inches", 172, 20, 60, true),
    radio(OPT_CM, "cm", 172, 33, 60),
    label("Ancestor chart generations :", 7, 62, kOptionsLabelWidth),
    edit(OPT_ANCESTOR_GENERATIONS, kOptionsEditX, 60, 16, 1),
    label("Descendant chart gens. :", 7, 78, kOptionsLabelWidth),
    edit(OPT_DESCENDANT_GENERATIONS, kOptionsEditX, 76, 16, 1),
    label("Initial directory :", 7, 94, kOptionsLabelWidth),
    edit(OPT_DIRECTORY, kOptionsEditX, 92, 125, 127),
    label("Default century :", 7, 110, kOptionsLabelWidth),
    edit(OPT_CENTURY, kOptionsEditX, 108, 20, 2),
    label("Date separator :", 7, 126, kOptionsLabelWidth),
    edit(OPT_SEPARATOR, kOptionsEditX, 124, 16, 1),
    defaultButton(OPT_OK, "O&K", 156, 146),
    button(OPT_CANCEL, "&Cancel", 213, 146),
};

// ---- LineWidthDlgBox: each width beside a blank static the dialog paints a
// line of that width into.
constexpr int kSampleX = 50;
// The samples end at 50 + 135 = 185, 8 units inside the frame, whose right edge is at 193.
constexpr int kSampleWidth = 135;
// The rows are 14 units apart, from 20 to 62. Only the first radio starts a group, and the sample
// statics between the buttons carry no group start, so all four widths remain a single choice. A
// fifth row would need a taller frame, lower buttons and a larger dialog height in kDialogs.
constexpr ControlTemplate kLineWidth[] = {
    group("Width", 7, 7, 186, 70),
    radio(LINEWIDTH_1, "&1", 15, 20, 30, true),
    field(LINEWIDTH_SAMPLE1, kSampleX, 20, kSampleWidth),
    radio(LINEWIDTH_2, "&2", 15, 34, 30),
    field(LINEWIDTH_SAMPLE2, kSampleX, 34, kSampleWidth),
    radio(LINEWIDTH_3, "&3", 15, 48, 30),
    field(LINEWIDTH_SAMPLE3, kSampleX, 48, kSampleWidth),
    radio(LINEWIDTH_4, "&4", 15, 62, 30),
    field(LINEWIDTH_SAMPLE4, kSampleX, 62, kSampleWidth),
    defaultButton(LINEWIDTH_OK, "O&K", 86, 84),
    button(LINEWIDTH_CANCEL, "&Cancel", 143, 84),
};

// ---- AboutDlgBox: program title and legal notice between the two icons.
constexpr ControlTemplate kAbout[] = {
    icon("Kovabin", 7, 7),
    field(ABOUT_TITLE, 34, 9, 132, kTextHeight, ControlKind::kStaticCenter),
    {ControlKind::kStaticCenter, -1, "A family history database", 34, 21, 132, kTextHeight},
    icon(res::kTreeIcon, 173, 7),
    field(ABOUT_NOTICE, 7, 38, 186, 24, ControlKind::kStaticCenter),
    defaultButton(ABOUT_OK, "O&K", 75, 68),
};

// ---- OldVersionDlgBox: a file of an earlier format must be converted first.
constexpr ControlTemplate kOldVersion[] = {
    icon("Kovabin", 7, 7),
    field(OLDVER_TITLE, 34, 9, 189),
    field(OLDVER_NOTICE, 34, 21, 189, 18),
    label(res::kOlderFormatText, 7, 46, 216, 32),
    defaultButton(OLDVER_OK, "O&K", 116, 86),
    button(OLDVER_HELP, "Help", 173, 86),
};

// ---- GoRefnoDlgBox and GoNameDlgBox of the person list.
constexpr ControlTemplate kGoRefno[] = {
    label("Refno :", 7, 9, 32),
    edit(GOREFNO_REFNO, 42, 7, 81, 0),
    defaultButton(GOREFNO_OK, "O&K", 16, 28),
    button(GOREFNO_CANCEL, "&Cancel", 73, 28),
};

// The edit and the Cancel button both end at 180, which with the margin gives the dialog width of
// 187. The limit of 31 characters is the one that newPersonControls sets for a surname.
constexpr ControlTemplate kGoName[] = {
    label("Name :", 7, 9, 32),
    edit(GONAME_NAME, 42, 7, 138, 31),
    defaultButton(GONAME_OK, "O&K", 73, 28),
    button(GONAME_CANCEL, "&Cancel", 130, 28),
};

// ---- CheckDlgBox: the level of the data check.
constexpr ControlTemplate kCheck[] = {
    group("Level", 7, 7, 80, 54),
    radio(CHECK_MINIMUM, "minimum", 15, 20, 64, true),
    radio(CHECK_STANDARD, "standard", 15, 33, 64),
    radio(CHECK_FULL, "full", 15, 46, 64),
    defaultButton(CHECK_OK, "O&K", 97, 9),
    button(CHECK_CANCEL, "&Cancel", 97, 27),
};

// Width and height are written by hand: the right and bottom edges of the outermost controls plus
// the 7-unit margin. For FileNewDlgBox that is 190 + 50 + 7 = 247 and 102 + 14 + 7 = 123. Nothing
// derives them from the controls, so moving or adding a control at an edge means changing the
// numbers here as well.
constexpr DialogTemplate kDialogs[] = {
    {"FileNewDlgBox", "Taviolin - details of new database", 247, 123, kFace, kPoints, kFileNew},
    {"DetailsDlgBox", "Taviolin - database details", 327, 163, kFace, kPoints, kDetails},
    {"OptionsDlgBox", "Taviolin - set preferences", 270, 167, kFace, kPoints, kOptions},
    {"LineWidthDlgBox", "Taviolin - set the line width for charts", 200, 105, kFace, kPoints,
     kLineWidth},
    {"AboutDlgBox", "About Taviolin", 200, 89, kFace, kPoints, kAbout},
    {"OldVersionDlgBox", res::kOlderFormatCaption, 230, 107, kFace, kPoints, kOldVersion},
    {"GoRefnoDlgBox", "Taviolin - go to refno", 130, 49, kFace, kPoints, kGoRefno},
    {"GoNameDlgBox", "Taviolin - go to name", 187, 49, kFace, kPoints, kGoName},
    {"CheckDlgBox", "Taviolin - check data", 154, 68, kFace, kPoints, kCheck},
};

// Every table in one, the shell's first; built once, on first use.
const std::vector<DialogTemplate>& everyDialog() {
  // The vector is const and static, so its elements keep their addresses once it is built. The
  // lambda lets it be filled before it becomes const, and the language runs it only once even when
  // several threads make the first call.
  static const std::vector<DialogTemplate> all = [] {
    std::vector<DialogTemplate> v(std::begin(kDialogs), std::end(kDialogs));
    // A new table function must be added to this list, or neither findDialog nor allDialogs will
    // see its dialogs. The order here is the order in which allDialogs shows them, after the
    // shell's own.
    for (std::span<const DialogTemplate> table :
         {personEditingDialogs(), eventEditingDialogs(), relativeEditingDialogs(),
          printingDialogs(), printOutDialogs(), interchangeDialogs(), viewDialogs(),
          indexDialogs()})
      v.insert(v.end(), table.begin(), table.end());
    return v;
  }();
  // Returned by reference: a copy would die in the caller and leave the span made in allDialogs
  // pointing at freed memory.
  return all;
}

}  // namespace

// Searches the shell's dialogs and the eight other tables as one list, so a template name has to
// be unique across all of them, not just within its own table.
const DialogTemplate* findDialog(std::string_view name) {
  return findByName(everyDialog(), name);
}

// The span views the static vector without copying it, so a caller may hold it while the program
// runs.
std::span<const DialogTemplate> allDialogs() {
  return everyDialog();
}

}  // namespace tav::res
