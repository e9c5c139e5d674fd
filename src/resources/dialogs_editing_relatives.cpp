// Dialog templates of going to, creating and linking relatives, in the
// conventions of dialog_kit.h. Dialogs alike are built by one function each.
#include <array>

#include "resources/dialog_kit.h"
#include "resources/dialogue.h"

namespace tav::res {
namespace {

// Builds constant tables of dialog templates for picking, creating and linking a relative. Small
// builder functions take control ids and return fixed-size control arrays, and join appends the
// extra rows that some of the creation dialogs need. The finished arrays are listed with captions
// and sizes in kDialogs, and relativeEditingDialogs hands out that table as a span. Everything is
// evaluated at compile time and nothing is changed afterwards, so there is no order of calls to
// keep. Positions inside a builder and the size given in kDialogs must agree, since both are
// written by hand or derived from shared height constants.
constexpr int kKindWidth = 300;

// Both lengths are deduced and the result's length is their sum, so adding a control to either
// part needs no count changed here: 15 entry controls and 2 extra ones give 17.
template <std::size_t A, std::size_t B>
constexpr std::array<ControlTemplate, A + B> join(const std::array<ControlTemplate, A>& a,
                                                  const std::array<ControlTemplate, B>& b) {
  // The braces give every element a value before the loops assign it, which constant evaluation
  // before C++20 requires.
  std::array<ControlTemplate, A + B> all{};
  for (std::size_t i = 0; i < A; ++i) all[i] = a[i];
  // The second array lands after the last element of the first, so extra rows follow the O&K and
  // Cancel buttons in the array although they stand above them in the dialog.
  for (std::size_t i = 0; i < B; ++i) all[A + i] = b[i];
  return all;
}

// The border, scroll bar, tab stop and group start are common to the lists built here; `style` is
// or-ed in and can only add to them.
constexpr ControlTemplate listBox(int id, int x, int y, int cx, int cy, std::uint32_t style) {
  return {ControlKind::kListBox,
          id,
          "",
          x,
          y,
          cx,
          cy,
          kBorder | kVerticalScroll | kTabStop | kGroupStart | style};
}

// ---- GoRelDlgBox and CreateRelDlgBox: which kind of relative.
constexpr std::array<ControlTemplate, 7> kindDialog(int title, int name, int list, int ok,
                                                    int cancel) {
  // The array type fixes the count at 7. An eighth entry would not compile, but a missing one
  // would silently leave a blank control at the end, so change the count together with the list.
  return {{
      icon("Kovabin", 7, 7),
      field(title, 34, 9, 259),
      label("Name :", 34, 25, 30),
      field(name, 66, 25, 227),
      listBox(list, 34, 41, 130, 50, kNotify),
      defaultButton(ok, "O&K", 186, 96),
      button(cancel, "&Cancel", 243, 96),
  }};
}
constexpr auto kGoRel =
    kindDialog(GOREL_PROGRAM_TITLE, GOREL_NAME, GOREL_LIST, GOREL_OK, GOREL_CANCEL);
// Differs from kGoRel in its ids alone, so a layout change in kindDialog moves both dialogs.
constexpr auto kCreateRel = kindDialog(CREATEREL_PROGRAM_TITLE, CREATEREL_NAME, CREATEREL_LIST,
                                       CREATEREL_OK, CREATEREL_CANCEL);

// ---- GoParentDlgBox, GoChildDlgBox, GoSpouseDlgBox, GoSibDlgBox: one
// relative of several, each with their years.
constexpr std::array<ControlTemplate, 5> listDialog(std::string_view text, int name, int list,
                                                    int ok, int cancel) {
  // The name and the list both end at x = 263 (74 + 189 and 7 + 256), which leaves a margin of 7
  // in the 270 wide dialogs.
  return {{
      label(text, 7, 9, 64),
      field(name, 74, 9, 189),
      listBox(list, 7, 23, 256, 80, kNotify),
      defaultButton(ok, "O&K", 156, 109),
      button(cancel, "&Cancel", 213, 109),
  }};
}
constexpr auto kGoParent =
    listDialog("Parents of :", GOPARENT_NAME, GOPARENT_LIST, GOPARENT_OK, GOPARENT_CANCEL);
constexpr auto kGoChild =
    listDialog("Children of :", GOCHILD_NAME, GOCHILD_LIST, GOCHILD_OK, GOCHILD_CANCEL);
constexpr auto kGoSpouse =
    listDialog("Spouses of :", GOSPOUSE_NAME, GOSPOUSE_LIST, GOSPOUSE_OK, GOSPOUSE_CANCEL);
constexpr auto kGoSib = listDialog("Siblings of :", GOSIB_NAME, GOSIB_LIST, GOSIB_OK, GOSIB_CANCEL);

// ---- CrtParentDlgBox, CrtChildDlgBox, CrtSibDlgBox, CrtSpouseDlgBox: the
// new relative's name, sex and dates above what each dialog adds.
constexpr int kEntryWidth = 300;
// Values run from 78 to 293 with kValueWidth, 7 short of kEntryWidth; labels start at 7 and end at
// 75, 3 before the values.
constexpr int kValueX = 78;
constexpr int kLabelWidth = 68;
constexpr int kValueWidth = 215;
constexpr int kEntryRowsEnd = 89;  // below the died date

// Filled by position, and the ids are all plain ints, so two swapped ones compile without
// complaint. Note that cancel comes before ok here, the reverse of the parameters of kindDialog
// and listDialog.
struct EntryControls {
  std::string_view relativeLabel;
  int relativeOf, surname, forenames, male, female, born, died, cancel, ok;
};
// `height`: the dialog's, the buttons standing at its foot.
constexpr std::array<ControlTemplate, 15> entryDialog(const EntryControls& ids, int height) {
  // Only the two buttons depend on `height`: they stand 21 above the foot, so a height of 131 puts
  // them at y = 110. The other rows are fixed and end above kEntryRowsEnd, where the callers' own
  // rows begin.
  return {{
      label(ids.relativeLabel, 7, 9, kLabelWidth),
      field(ids.relativeOf, kValueX, 9, kValueWidth),
      label("Surname :", 7, 27, kLabelWidth),
      edit(ids.surname, kValueX, 25, 116, 31),
      label("Forenames :", 7, 43, kLabelWidth),
      edit(ids.forenames, kValueX, 41, kValueWidth, 63),
      label("Born :", 7, 59, kLabelWidth),
      edit(ids.born, kValueX, 57, 116, 63),
      label("Died :", 7, 75, kLabelWidth),
      edit(ids.died, kValueX, 73, 116, 63),
      group("Sex", 204, 53, 89, 34),
      manualRadio(ids.male, "male", 210, 68, true),
      manualRadio(ids.female, "female", 250, 68, false),
      defaultButton(ids.ok, "O&K", 186, height - 21),
      button(ids.cancel, "&Cancel", 243, height - 21),
  }};
}

// The relatives already on file: a disabled list, in name order.
constexpr std::array<ControlTemplate, 2> othersList(std::string_view text, int id, int y) {
  // The label is 20 high, leaving room for its text to wrap, and sits 2 lower than the list's top
  // edge. The list takes 40 from `y`, which the heights below must allow for.
  return {{
      label(text, 7, y + 2, kLabelWidth, 20),
      listBox(id, kValueX, y, kValueWidth, 40, kSorted | kDisabled),
  }};
}

// 89 + 42 = 131: the one extra row at y = 93 fits above the buttons at 110.
constexpr int kParentHeight = kEntryRowsEnd + 42;
constexpr auto kCrtParent =
    join(entryDialog({"Parent of :", CRTPARENT_RELATIVE_OF, CRTPARENT_SURNAME, CRTPARENT_FORENAMES,
                      CRTPARENT_MALE, CRTPARENT_FEMALE, CRTPARENT_BORN, CRTPARENT_DIED,
                      CRTPARENT_CANCEL, CRTPARENT_OK},
                     kParentHeight),
         std::array{label("Other parent :", 7, kEntryRowsEnd + 4, kLabelWidth),
                    field(CRTPARENT_OTHER_PARENT, kValueX, kEntryRowsEnd + 4, kValueWidth)});

// 89 + 71 = 160: the list runs from 91 to 131 and the buttons start at 139, a gap of 8. The child
// and sibling dialogs share this height, and the spouse dialog's is derived from it.
constexpr int kListedHeight = kEntryRowsEnd + 71;
constexpr auto kCrtChild =
    join(entryDialog({"Child of :", CRTCHILD_RELATIVE_OF, CRTCHILD_SURNAME, CRTCHILD_FORENAMES,
                      CRTCHILD_MALE, CRTCHILD_FEMALE, CRTCHILD_BORN, CRTCHILD_DIED, CRTCHILD_CANCEL,
                      CRTCHILD_OK},
                     kListedHeight),
         othersList("Other children :", CRTCHILD_OTHER_CHILDREN, kEntryRowsEnd + 2));
constexpr auto kCrtSib = join(
    entryDialog({"Sibling of :", CRTSIB_RELATIVE_OF, CRTSIB_SURNAME, CRTSIB_FORENAMES, CRTSIB_MALE,
                 CRTSIB_FEMALE, CRTSIB_BORN, CRTSIB_DIED, CRTSIB_CANCEL, CRTSIB_OK},
                kListedHeight),
    othersList("Other siblings :", CRTSIB_OTHER_SIBLINGS, kEntryRowsEnd + 2));

// The additional 16 is the married row. It pushes the list down to 107, ending at 147, and the
// buttons to 155, so the gap of 8 stays as in the child dialog.
constexpr int kSpouseHeight = kListedHeight + 16;
// The inner join adds the married row and the outer one the list, giving 15 + 2 + 2 = 19 controls.
// std::array deduces its type from the two controls, so both must be of the same type.
constexpr auto kCrtSpouse =
    join(join(entryDialog({"Spouse of :", CRTSPOUSE_RELATIVE_OF, CRTSPOUSE_SURNAME,
                           CRTSPOUSE_FORENAMES, CRTSPOUSE_MALE, CRTSPOUSE_FEMALE, CRTSPOUSE_BORN,
                           CRTSPOUSE_DIED, CRTSPOUSE_CANCEL, CRTSPOUSE_OK},
                          kSpouseHeight),
              std::array{label("Married :", 7, kEntryRowsEnd + 2, kLabelWidth),
                         edit(CRTSPOUSE_MARRIED, kValueX, kEntryRowsEnd, 116, 63)}),
         othersList("Other spouses :", CRTSPOUSE_OTHER_SPOUSES, kEntryRowsEnd + 18));

// ---- LinkToDlgBox: the person to link to, typed, chosen from the
// "LinkSel" list, or made.
constexpr ControlTemplate kLinkTo[] = {
    icon("Kovabin", 7, 7),
    label("Create link from :", 34, 9, 90),
    field(LINKTO_FROM_NAME, 34, 21, 325),
    label("Enter a reference number or choose from the list below", 34, 37, 248),
    edit(LINKTO_REFNO, 34, 49, 50, 0),
    {ControlKind::kCustom, LINKTO_LIST, "", 7, 65, 352, 112, kBorder | kVerticalScroll | kTabStop,
     "LinkSel"},
    defaultButton(LINKTO_SELECT, "&Select", 195, 183),
    button(LINKTO_CREATE, "Crea&te", 250, 183),
    button(LINKTO_CANCEL, "&Cancel", 305, 183),
};

// ---- NewLinkDlgBox: a new person to link to, in the lowest free slot.
constexpr auto kNewLink =
    newPersonControls({NEWLINK_REFNO, NEWLINK_SURNAME, NEWLINK_FORENAMES, NEWLINK_BORN,
                       NEWLINK_DIED, NEWLINK_MALE, NEWLINK_FEMALE, NEWLINK_OK, NEWLINK_CANCEL});

// ---- LinkTypeDlgBox: what the one person is of the other.
constexpr ControlTemplate kLinkType[] = {
    field(LINKTYPE_TO_NAME, 7, 9, 386),
    label("is a :", 7, 25, 30),
    listBox(LINKTYPE_LIST, 40, 23, 110, 50, kNotify),
    field(LINKTYPE_OF_FROM, 7, 79, 386),
    defaultButton(LINKTYPE_OK, "O&K", 286, 96),
    button(LINKTYPE_CANCEL, "&Cancel", 343, 96),
};

constexpr std::string_view kNewPersonCaption = "Taviolin - create new person";
// The heights 117 and 130 repeat what the builders assume: their buttons at 96 and 109 are 21
// above the foot. Moving those buttons means changing the numbers here too, whereas the creation
// dialogs pass the same constant to entryDialog and to this table.
constexpr DialogTemplate kDialogs[] = {
    {"GoRelDlgBox", "Taviolin - go to relative", kKindWidth, 117, kFace, kPoints, kGoRel},
    {"GoParentDlgBox", "Taviolin - go to parent", 270, 130, kFace, kPoints, kGoParent},
    {"GoChildDlgBox", "Taviolin - go to child", 270, 130, kFace, kPoints, kGoChild},
    {"GoSpouseDlgBox", "Taviolin - go to spouse", 270, 130, kFace, kPoints, kGoSpouse},
    {"GoSibDlgBox", "Taviolin - go to sibling", 270, 130, kFace, kPoints, kGoSib},
    {"CreateRelDlgBox", "Taviolin - create relative", kKindWidth, 117, kFace, kPoints, kCreateRel},
    {"CrtParentDlgBox", kNewPersonCaption, kEntryWidth, kParentHeight, kFace, kPoints, kCrtParent},
    {"CrtChildDlgBox", kNewPersonCaption, kEntryWidth, kListedHeight, kFace, kPoints, kCrtChild},
    {"CrtSibDlgBox", "Taviolin - create person", kEntryWidth, kListedHeight, kFace, kPoints,
     kCrtSib},
    // The caption names husband or wife, set when the dialog opens.
    {"CrtSpouseDlgBox", "Taviolin - create husband/wife of person", kEntryWidth, kSpouseHeight,
     kFace, kPoints, kCrtSpouse},
    {"LinkToDlgBox", "Taviolin - link person", 366, 204, kFace, kPoints, kLinkTo},
    {"NewLinkDlgBox", "Taviolin - create a new person", kNewPersonWidth, kNewPersonHeight, kFace,
     kPoints, kNewLink},
    {"LinkTypeDlgBox", "Taviolin - create link", 400, 117, kFace, kPoints, kLinkType},
};

}  // namespace

// The span refers to a table with static storage, so it stays valid for the whole run and the
// caller has nothing to free.
std::span<const DialogTemplate> relativeEditingDialogs() {
  return kDialogs;
}

}  // namespace tav::res
