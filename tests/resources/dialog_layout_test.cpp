// The dialog templates: every one laid out so that nothing overlaps, nothing
// sticks out and every text has room, and every control the dialogs' code
// addresses present with the kind and limit it needs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/templates.h"
#include "resources/dialogue.h"
#include "resources/resource_set.h"

namespace tav {
namespace {

// Room a label needs per character of its text, in x units: a little more
// than the average character, so capitals and wide letters fit too.
constexpr double kUnitsPerChar = 4.5;
// A check box or radio button draws its indicator and a gap before the text.
constexpr int kIndicatorWidth = 12;
// A group box's text sits inside its frame, away from the corner.
constexpr int kGroupTextInset = 10;
// A line of text is 8 y units high.
constexpr int kLineHeight = 8;

// Characters drawn: "&" marks the mnemonic and "&&" draws one "&".
int drawnLength(std::string_view text) {
  // The count is in bytes, so a character stored as several bytes counts more than once and makes
  // the estimated width larger, not smaller.
  int n = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Skipping the mark leaves the character after it to be counted, so "O&K" gives 2 and "&&"
    // gives 1. The bound check makes a "&" at the very end count as itself.
    if (text[i] == '&' && i + 1 < text.size()) ++i;
    ++n;
  }
  return n;
}

// Shared edges count as inside: a control that reaches exactly to the frame's right or bottom edge
// still passes.
bool inside(const ControlTemplate& inner, const ControlTemplate& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.cx <= outer.x + outer.cx &&
         inner.y + inner.cy <= outer.y + outer.cy;
}

// The comparisons are strict, so controls that only touch do not overlap. A control spanning x 40
// to 90 and another starting at x 90 are merely neighbours.
bool overlap(const ControlTemplate& a, const ControlTemplate& b) {
  return a.x < b.x + b.cx && b.x < a.x + a.cx && a.y < b.y + b.cy && b.y < a.y + a.cy;
}

// Names a control in a fault message by its id and raw text, mnemonic marks included. Any negative
// id is written as -1, so such controls are told apart by their text alone.
std::string describe(const ControlTemplate& c) {
  return (c.id >= 0 ? std::to_string(c.id) : std::string("-1")) + " \"" + std::string(c.text) +
         "\"";
}

// Width a control's own text needs, or 0 when its text is not drawn as a label.
double widthNeeded(const ControlTemplate& c) {
  // Worked out for every kind, but used only by those that draw their text as a label. "inches"
  // needs 6 * 4.5 = 27 units, and 39 once a radio button's indicator is added.
  const double text = kUnitsPerChar * drawnLength(c.text);
  switch (c.kind) {
    case ControlKind::kRadioButton:
    case ControlKind::kCheckBox:
      return text + kIndicatorWidth;
    case ControlKind::kGroupBox:
      return text + kGroupTextInset;
    case ControlKind::kPushButton:
    case ControlKind::kDefaultPushButton:
    case ControlKind::kStaticLeft:
    case ControlKind::kStaticCenter:
    case ControlKind::kStaticRight:
      return text;
    default:
      // A need of 0 can never exceed a control's width, so these kinds are never reported as too
      // narrow.
      return 0;  // edits and lists show content; icons name a picture
  }
}

// Everything wrong with a template's layout, one line per fault.
std::vector<std::string> layoutFaults(const DialogTemplate& d) {
  // Messages are gathered in a fixed order: each control on its own, then the pairs, then the
  // caption and the default button. Nothing stops at the first fault, so one run shows them all.
  std::vector<std::string> faults;
  std::set<int> ids;
  const auto& cs = d.controls;
  for (const ControlTemplate& c : cs) {
    // The position is relative to the dialog, so the far edges are compared with its size: a
    // button at x 90 with width 50 ends at 140 and sticks out of a dialog 120 wide. An empty or
    // negative size is reported with the same message.
    if (c.cx <= 0 || c.cy <= 0 || c.x < 0 || c.y < 0 || c.x + c.cx > d.cx || c.y + c.cy > d.cy)
      faults.push_back(describe(c) + " is not inside the dialog");
    // Negative ids never reach the set, so any number of controls may share -1. For other ids the
    // insert fails from the second use on, and it is the later control that is reported.
    if (c.id >= 0 && !ids.insert(c.id).second) faults.push_back(describe(c) + " repeats its id");
    // Text that wraps gets one line per 8 units of height.
    const int lines = c.kind == ControlKind::kStaticLeft || c.kind == ControlKind::kStaticCenter
                          ? std::max(1, c.cy / kLineHeight)
                          : 1;
    // The whole text is compared with the width of all its lines together; where words would break
    // is not considered. A left label 40 wide and 10 high has one line, so 17 characters needing
    // 76.5 units are too many. At 16 high it would have two lines, or 80 units, and pass.
    if (widthNeeded(c) > double(c.cx) * lines) faults.push_back(describe(c) + " is too narrow");
  }
  // Starting j after i visits each pair once and never pairs a control with itself. The control
  // listed first in the template is therefore the one named first in the message.
  for (std::size_t i = 0; i < cs.size(); ++i)
    for (std::size_t j = i + 1; j < cs.size(); ++j) {
      const ControlTemplate& a = cs[i];
      const ControlTemplate& b = cs[j];
      if (!overlap(a, b)) continue;
      // A group box is meant to surround other controls, so an overlap is accepted when one of the
      // two is a group box holding the other completely. Both directions are tried because the
      // frame may come before or after its contents in the template.
      const bool aFrames = a.kind == ControlKind::kGroupBox && inside(b, a);
      const bool bFrames = b.kind == ControlKind::kGroupBox && inside(a, b);
      // A control that crosses the frame is still a fault. The group "Units" covers y 5 to 35, so
      // a button covering y 30 to 40 is not inside it and is reported.
      if (!aFrames && !bFrames) faults.push_back(describe(a) + " overlaps " + describe(b));
    }
  // The caption is measured like a label, against the full width of the dialog, with no allowance
  // for anything else in the title bar.
  if (kUnitsPerChar * drawnLength(d.caption) > d.cx)
    faults.push_back("the caption does not fit the dialog's width");
  // Each comparison adds 0 or 1, so the sum is the number of default buttons. None and several are
  // reported with the same message.
  int defaults = 0;
  for (const ControlTemplate& c : cs) defaults += c.kind == ControlKind::kDefaultPushButton;
  if (defaults != 1) faults.push_back("Enter needs exactly one default button");
  return faults;
}

// A small dialog with one of each fault the check must catch.
constexpr ControlTemplate kFaulty[] = {
    {ControlKind::kGroupBox, -1, "Units", 5, 5, 60, 30},
    {ControlKind::kRadioButton, 10, "inches", 10, 15, 50, 10},           // inside the group: fine
    {ControlKind::kRadioButton, 11, "centimetres", 40, 30, 50, 10},      // straddles the frame
    {ControlKind::kStaticLeft, 12, "A long label text", 70, 5, 40, 10},  // 17 chars in 40 units
    {ControlKind::kEdit, 12, "", 70, 18, 40, 10},                        // id 12 again
    {ControlKind::kPushButton, 13, "O&K", 90, 40, 50, 14},               // sticks out on the right
};
// The caption has 29 characters and needs 130.5 units where the dialog has 120. The controls
// include a push button but no default one, which gives the last fault.
constexpr DialogTemplate kFaultyDialog = {
    "Faulty", "A caption far too long for it", 120, 60, "DejaVu Sans", 9, kFaulty};

// Checks the checker itself: if layoutFaults stopped noticing a kind of fault, the test over the
// real dialogs would pass without proving anything.
TEST(DialogLayoutCheck, FindsEachKindOfFault) {
  // "centimetres" earns two messages: it needs 49.5 + 12 = 61.5 units in a width of 50, and it
  // straddles the group's frame. "inches" lies inside that frame and fits, so it must not appear
  // at all.
  const std::vector<std::string> faults = layoutFaults(kFaultyDialog);
  const std::vector<std::string> expected = {
      "11 \"centimetres\" is too narrow",
      "12 \"A long label text\" is too narrow",
      "12 \"\" repeats its id",
      "13 \"O&K\" is not inside the dialog",
      "-1 \"Units\" overlaps 11 \"centimetres\"",
      "the caption does not fit the dialog's width",
      "Enter needs exactly one default button",
  };
  // Multisets ignore the order of the messages but not their number, so a fault reported twice, or
  // an extra one, still fails.
  std::multiset<std::string> got(faults.begin(), faults.end());
  EXPECT_EQ(got, std::multiset<std::string>(expected.begin(), expected.end()));
}

TEST(DialogLayoutCheck, CountsMnemonicMarksAsNoWidth) {
  EXPECT_EQ(drawnLength("O&K"), 2);
  EXPECT_EQ(drawnLength("Fish && chips"), 12);
  // A mark with nothing after it has no character to underline and is counted as drawn.
  EXPECT_EQ(drawnLength("&"), 1);
}

TEST(DialogTemplates, AreTidilyLaidOut) {
  // Without this, an empty list of dialogs would skip the loop and the test would pass with
  // nothing checked.
  ASSERT_FALSE(res::allDialogs().empty());
  for (const DialogTemplate& d : res::allDialogs()) {
    SCOPED_TRACE(std::string(d.name));
    // Comparing with an empty list, rather than testing for emptiness, makes a failure print every
    // fault found in the dialog.
    EXPECT_EQ(layoutFaults(d), std::vector<std::string>{});
    // Every dialog must share one font face and size; a dialog that departs from them fails here
    // even when its layout has no faults.
    EXPECT_EQ(d.fontFace, "DejaVu Sans");
    EXPECT_EQ(d.fontPoints, 9);
  }
}

TEST(DialogTemplates, AreFoundByNameInAnyCase) {
  for (std::string_view name :
       {"FileNewDlgBox", "DetailsDlgBox", "OptionsDlgBox", "LineWidthDlgBox", "AboutDlgBox",
        "OldVersionDlgBox", "GoRefnoDlgBox", "GoNameDlgBox"}) {
    const DialogTemplate* d = res::findDialog(name);
    ASSERT_NE(d, nullptr) << name;
    // The lookup ignores case, but the stored name must have exactly this spelling.
    EXPECT_EQ(d->name, name);
    std::string upper(name);
    // The cast matters because std::toupper is undefined for negative values, which a plain char
    // may hold.
    for (char& c : upper) c = char(std::toupper(static_cast<unsigned char>(c)));
    // Compares pointers: both spellings must lead to the same template object, not to two that
    // happen to be alike.
    EXPECT_EQ(res::findDialog(upper), d);
  }
  // An unknown name gives a null pointer, and so does an empty one. Callers have to test the
  // result before using it.
  EXPECT_EQ(res::findDialog("NoSuchDlgBox"), nullptr);
  EXPECT_EQ(res::findDialog(""), nullptr);
}

// One row of the table below. The limit is compared for every kind, so a row for a button or label
// also demands that its template carries a limit of 0. The style lists only the flags that are
// required; others may be set as well.
struct ExpectedControl {
  std::string_view dialog;
  int id;
  ControlKind kind;
  int limit;                       // edits only
  std::uint32_t style = kNoStyle;  // flags that must be set
};

// The controls the dialogs' code addresses, with what each must be. Edit
// limits are the sizes of the fields they fill.
constexpr ExpectedControl kExpected[] = {
    {"FileNewDlgBox", NEWDB_PATH, ControlKind::kEdit, 0, kReadOnly},
    {"FileNewDlgBox", NEWDB_TITLE, ControlKind::kEdit, 31},
    {"FileNewDlgBox", NEWDB_EVENTS, ControlKind::kEdit, 5},
    {"FileNewDlgBox", NEWDB_PEOPLE, ControlKind::kEdit, 5},
    {"FileNewDlgBox", NEWDB_ESTIMATE, ControlKind::kEdit, 0, kReadOnly},
    {"FileNewDlgBox", NEWDB_OK, ControlKind::kDefaultPushButton, 0},
    {"FileNewDlgBox", NEWDB_CANCEL, ControlKind::kPushButton, 0},
    {"DetailsDlgBox", DETAILS_FILE, ControlKind::kStaticLeft, 0},
    {"DetailsDlgBox", DETAILS_TITLE, ControlKind::kEdit, 31},
    {"DetailsDlgBox", DETAILS_CREATED, ControlKind::kStaticLeft, 0},
    {"DetailsDlgBox", DETAILS_CHANGED, ControlKind::kStaticLeft, 0},
    {"DetailsDlgBox", DETAILS_PEOPLE, ControlKind::kStaticLeft, 0},
    {"DetailsDlgBox", DETAILS_EVENTS, ControlKind::kStaticLeft, 0},
    {"DetailsDlgBox", DETAILS_MAX_PEOPLE, ControlKind::kStaticLeft, 0},
    {"DetailsDlgBox", DETAILS_MAX_EVENTS, ControlKind::kStaticLeft, 0},
    {"DetailsDlgBox", DETAILS_OK, ControlKind::kDefaultPushButton, 0},
    {"OptionsDlgBox", OPT_SHORT_DATES, ControlKind::kRadioButton, 0},
    {"OptionsDlgBox", OPT_LONG_DATES, ControlKind::kRadioButton, 0},
    {"OptionsDlgBox", OPT_DAY_FIRST, ControlKind::kRadioButton, 0},
    {"OptionsDlgBox", OPT_MONTH_FIRST, ControlKind::kRadioButton, 0},
    {"OptionsDlgBox", OPT_INCHES, ControlKind::kRadioButton, 0},
    {"OptionsDlgBox", OPT_CM, ControlKind::kRadioButton, 0},
    {"OptionsDlgBox", OPT_ANCESTOR_GENERATIONS, ControlKind::kEdit, 1},
    {"OptionsDlgBox", OPT_DESCENDANT_GENERATIONS, ControlKind::kEdit, 1},
    {"OptionsDlgBox", OPT_DIRECTORY, ControlKind::kEdit, 127},
    {"OptionsDlgBox", OPT_CENTURY, ControlKind::kEdit, 2},
    {"OptionsDlgBox", OPT_SEPARATOR, ControlKind::kEdit, 1},
    {"OptionsDlgBox", OPT_OK, ControlKind::kDefaultPushButton, 0},
    {"OptionsDlgBox", OPT_CANCEL, ControlKind::kPushButton, 0},
    {"LineWidthDlgBox", LINEWIDTH_1, ControlKind::kRadioButton, 0},
    {"LineWidthDlgBox", LINEWIDTH_4, ControlKind::kRadioButton, 0},
    {"LineWidthDlgBox", LINEWIDTH_SAMPLE1, ControlKind::kStaticLeft, 0},
    {"LineWidthDlgBox", LINEWIDTH_SAMPLE4, ControlKind::kStaticLeft, 0},
    {"LineWidthDlgBox", LINEWIDTH_OK, ControlKind::kDefaultPushButton, 0},
    {"LineWidthDlgBox", LINEWIDTH_CANCEL, ControlKind::kPushButton, 0},
    {"AboutDlgBox", ABOUT_TITLE, ControlKind::kStaticCenter, 0},
    {"AboutDlgBox", ABOUT_NOTICE, ControlKind::kStaticCenter, 0},
    {"AboutDlgBox", ABOUT_OK, ControlKind::kDefaultPushButton, 0},
    {"OldVersionDlgBox", OLDVER_TITLE, ControlKind::kStaticLeft, 0},
    {"OldVersionDlgBox", OLDVER_NOTICE, ControlKind::kStaticLeft, 0},
    {"OldVersionDlgBox", OLDVER_OK, ControlKind::kDefaultPushButton, 0},
    {"OldVersionDlgBox", OLDVER_HELP, ControlKind::kPushButton, 0},
    {"GoRefnoDlgBox", GOREFNO_REFNO, ControlKind::kEdit, 0},
    {"GoRefnoDlgBox", GOREFNO_OK, ControlKind::kDefaultPushButton, 0},
    {"GoRefnoDlgBox", GOREFNO_CANCEL, ControlKind::kPushButton, 0},
    {"GoNameDlgBox", GONAME_NAME, ControlKind::kEdit, 31},
    {"GoNameDlgBox", GONAME_OK, ControlKind::kDefaultPushButton, 0},
    {"GoNameDlgBox", GONAME_CANCEL, ControlKind::kPushButton, 0},
    // The extract's path takes a path as long as the host's.
    {"ExtractDlgBox", EXTRACT_PATH, ControlKind::kEdit, 4095},
    {"ExtractDlgBox", EXTRACT_TITLE, ControlKind::kEdit, 31},
    {"ExtractDlgBox", EXTRACT_PEOPLE, ControlKind::kEdit, 5},
    {"ExtractDlgBox", EXTRACT_EVENTS, ControlKind::kEdit, 5},
    {"ExtractDlgBox", EXTRACT_EVERYONE, ControlKind::kRadioButton, 0},
    {"ExtractDlgBox", EXTRACT_ANCESTORS, ControlKind::kRadioButton, 0},
    {"ExtractDlgBox", EXTRACT_DESCENDANTS, ControlKind::kRadioButton, 0},
    {"ExtractDlgBox", EXTRACT_RELATIONS, ControlKind::kRadioButton, 0},
    {"ExtractDlgBox", EXTRACT_OK, ControlKind::kDefaultPushButton, 0},
    {"ExtractDlgBox", EXTRACT_CANCEL, ControlKind::kPushButton, 0},
    {"ExtDoneDlgBox", EXTDONE_COUNTS, ControlKind::kStaticLeft, 0},
    {"ExtDoneDlgBox", EXTDONE_PATH, ControlKind::kStaticLeft, 0},
    {"ExtDoneDlgBox", EXTDONE_TITLE, ControlKind::kStaticLeft, 0},
    {"ExtDoneDlgBox", EXTDONE_OK, ControlKind::kDefaultPushButton, 0},
    {"ExtractGCDlgBox", EXPORTGC_SUBMITTER, ControlKind::kEdit, 32},
    {"ExtractGCDlgBox", EXPORTGC_PHONE, ControlKind::kEdit, 24},
    {"ExtractGCDlgBox", EXPORTGC_ADDRESS, ControlKind::kMultiLineEdit, 146},
    {"ExtractGCDlgBox", EXPORTGC_COMMENTS, ControlKind::kMultiLineEdit, 146},
    {"ExtractGCDlgBox", EXPORTGC_EVERYONE, ControlKind::kRadioButton, 0},
    {"ExtractGCDlgBox", EXPORTGC_ANCESTORS, ControlKind::kRadioButton, 0},
    {"ExtractGCDlgBox", EXPORTGC_DESCENDANTS, ControlKind::kRadioButton, 0},
    {"ExtractGCDlgBox", EXPORTGC_RELATIONS, ControlKind::kRadioButton, 0},
    {"ExtractGCDlgBox", EXPORTGC_OK, ControlKind::kDefaultPushButton, 0},
    {"ExtractGCDlgBox", EXPORTGC_CANCEL, ControlKind::kPushButton, 0},
    {"ExtGCDoneDlgBox", EXPORTGCDONE_PATH, ControlKind::kStaticLeft, 0},
    {"ExtGCDoneDlgBox", EXPORTGCDONE_INDIVIDUALS, ControlKind::kStaticLeft, 0},
    {"ExtGCDoneDlgBox", EXPORTGCDONE_FAMILIES, ControlKind::kStaticLeft, 0},
    {"ExtGCDoneDlgBox", EXPORTGCDONE_OK, ControlKind::kDefaultPushButton, 0},
    {"GCHeaderDlgBox", IMPORTGC_PATH, ControlKind::kStaticLeft, 0},
    {"GCHeaderDlgBox", IMPORTGC_SOURCE, ControlKind::kStaticLeft, 0},
    {"GCHeaderDlgBox", IMPORTGC_DATE, ControlKind::kStaticLeft, 0},
    {"GCHeaderDlgBox", IMPORTGC_SUBMITTER, ControlKind::kStaticLeft, 0},
    {"GCHeaderDlgBox", IMPORTGC_ADDRESS1, ControlKind::kStaticLeft, 0},
    {"GCHeaderDlgBox", IMPORTGC_ADDRESS2, ControlKind::kStaticLeft, 0},
    {"GCHeaderDlgBox", IMPORTGC_COMMENTS1, ControlKind::kStaticLeft, 0},
    {"GCHeaderDlgBox", IMPORTGC_COMMENTS2, ControlKind::kStaticLeft, 0},
    {"GCHeaderDlgBox", IMPORTGC_PHONE, ControlKind::kStaticLeft, 0},
    {"GCHeaderDlgBox", IMPORTGC_INDIVIDUALS, ControlKind::kStaticLeft, 0},
    {"GCHeaderDlgBox", IMPORTGC_OK, ControlKind::kDefaultPushButton, 0},
    {"GCHeaderDlgBox", IMPORTGC_CANCEL, ControlKind::kPushButton, 0},
    {"LoadGCDoneDlgBox", IMPORTGCDONE_PATH, ControlKind::kStaticLeft, 0},
    {"LoadGCDoneDlgBox", IMPORTGCDONE_INDIVIDUALS, ControlKind::kStaticLeft, 0},
    {"LoadGCDoneDlgBox", IMPORTGCDONE_FAMILIES, ControlKind::kStaticLeft, 0},
    {"LoadGCDoneDlgBox", IMPORTGCDONE_OK, ControlKind::kDefaultPushButton, 0},
};

// Gives the first control with the id, or null when there is none. This is useful only for ids of
// 0 and above, since -1 may be shared. The pointer leads into the template's own list and copies
// nothing.
const ControlTemplate* control(const DialogTemplate& d, int id) {
  for (const ControlTemplate& c : d.controls)
    if (c.id == id) return &c;
  return nullptr;
}

// The check runs one way, from the table to the templates: a control that has no row here may
// exist without failing. A new control used by a dialog's code therefore needs its own row to be
// covered.
TEST(DialogTemplates, HoldTheControlsTheirCodeAddresses) {
  for (const ExpectedControl& e : kExpected) {
    SCOPED_TRACE(std::string(e.dialog) + " control " + std::to_string(e.id));
    const DialogTemplate* d = res::findDialog(e.dialog);
    // A missing dialog or control ends the whole test, as the pointer is used next. Rows further
    // down are then not checked until the first gap is filled.
    ASSERT_NE(d, nullptr);
    const ControlTemplate* c = control(*d, e.id);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->kind, e.kind);
    EXPECT_EQ(c->limit, e.limit);
    // Masking with the required flags ignores any additional ones, while a missing flag makes the
    // two sides differ.
    EXPECT_EQ(c->style & e.style, e.style);
  }
}

// The labels before the printer's name and the paper's size: the dialogs
// word them two ways, and a user comparing them sees which.
TEST(DialogTemplates, PrintDialogsLabelThePrinterAndPaperAsEachIsWorded) {
  struct Case {
    std::string_view dialog, printTo, width, height;
  };
  const Case cases[] = {
      {"PrintLevDlgBox", "Print to :", "width:", "Page height:"},
      {"PrintEvLevDlgBox", "Print to :", "width:", "Page height:"},
      {"PrintRelDlgBox", "Print to :", "width:", "Page height:"},
      {"PrintFindDlgBox", "Print to:", "Page width:", "height:"},
      {"PrintIndexDlgBox", "Print to:", "Page width:", "height:"},
      {"PrintPersRelsDlgBox", "Print to:", "Page width:", "height:"},
      {"PrintErrDlgBox", "Print to :", "Page width:", "height:"},
      {"PrintAncestDlgBox", "Print to :", "Width:", "Height:"},
      {"PrintDescDlgBox", "Print to :", "Width:", "Height:"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.dialog));
    const DialogTemplate* d = res::findDialog(c.dialog);
    ASSERT_NE(d, nullptr);
    // Only left-aligned labels are gathered, so the same words on another kind of control would
    // not satisfy the test.
    std::vector<std::string_view> labels;
    for (const ControlTemplate& control : d->controls)
      if (control.kind == ControlKind::kStaticLeft) labels.push_back(control.text);
    // The match is exact, so "Print to :" and "Print to:" are different labels. Only their
    // presence is checked, not their position or which field they stand beside.
    for (std::string_view text : {c.printTo, c.width, c.height})
      EXPECT_NE(std::find(labels.begin(), labels.end(), text), labels.end()) << text;
  }
}

// Radio buttons that check and uncheck each other, as the groups start them.
std::vector<std::set<int>> radioGroups(const DialogTemplate& d) {
  std::vector<std::set<int>> groups;
  // Starts false so that the first radio button opens a group even when it does not carry the
  // group flag.
  bool inGroup = false;
  for (const ControlTemplate& c : d.controls) {
    if (c.kind != ControlKind::kRadioButton) {
      // A group ends at the next control that starts one; others (labels,
      // samples) may sit between its buttons.
      if (c.style & kGroupStart) inGroup = false;
      continue;
    }
    // A new set begins at a button with the group flag, or at the first button after another
    // control ended the previous group. That second case needs no flag on the button itself.
    if ((c.style & kGroupStart) || !inGroup) groups.emplace_back();
    // There is a set to add to here, since inGroup becomes true only after one has been opened.
    groups.back().insert(c.id);
    inGroup = true;
  }
  return groups;
}

// Wrong grouping would let choosing a date length clear the choice of units, for example. Each
// setting's buttons must form a set of their own.
TEST(DialogTemplates, RadioButtonsFormTheGroupsTheirSettingsNeed) {
  const std::map<std::string_view, std::vector<std::set<int>>> expected = {
      {"OptionsDlgBox",
       {{OPT_SHORT_DATES, OPT_LONG_DATES}, {OPT_DAY_FIRST, OPT_MONTH_FIRST}, {OPT_INCHES, OPT_CM}}},
      {"LineWidthDlgBox", {{LINEWIDTH_1, LINEWIDTH_2, LINEWIDTH_3, LINEWIDTH_4}}},
  };
  for (const auto& [name, groups] : expected) {
    SCOPED_TRACE(std::string(name));
    const DialogTemplate* d = res::findDialog(name);
    ASSERT_NE(d, nullptr);
    // The groups must come in the order given, while the buttons within one may be in any order.
    // This also proves that LINEWIDTH_2 and LINEWIDTH_3 exist as radio buttons, which the table of
    // expected controls does not list.
    EXPECT_EQ(radioGroups(*d), groups);
  }
}

TEST(DialogTemplates, ReachEveryInputWithTab) {
  for (const DialogTemplate& d : res::allDialogs()) {
    SCOPED_TRACE(std::string(d.name));
    for (const ControlTemplate& c : d.controls) {
      // The inputs looked at are the edits of kind kEdit that accept typing and both kinds of push
      // button. A read-only edit need not be a tab stop.
      const bool input = (c.kind == ControlKind::kEdit && !(c.style & kReadOnly)) ||
                         c.kind == ControlKind::kPushButton ||
                         c.kind == ControlKind::kDefaultPushButton;
      if (input) {
        EXPECT_TRUE(c.style & kTabStop) << describe(c);
      }
    }
  }
}

}  // namespace
}  // namespace tav
