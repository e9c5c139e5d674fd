#pragma once
// What the dialog templates are built with, so that every table of them
// keeps one look. Coordinates are dialog units of the template font: x units
// are a quarter of its average character width, y units an eighth of its
// height. Conventions: 7-unit margins, 50x14 buttons bottom right (default
// first), 12-unit edits with their labels 2 units lower so the baselines meet.
#include <array>
#include <span>
#include <string_view>

#include "platform/templates.h"

namespace tav::res {

constexpr std::string_view kFace = "DejaVu Sans";
constexpr int kPoints = 9;

constexpr int kButtonWidth = 50;
constexpr int kButtonHeight = 14;
constexpr int kEditHeight = 12;
constexpr int kTextHeight = 10;
constexpr int kIconSize = 20;

// A label nobody addresses.
constexpr ControlTemplate label(std::string_view text, int x, int y, int cx, int cy = kTextHeight) {
  return {ControlKind::kStaticLeft, -1, text, x, y, cx, cy};
}

// A static the dialog procedure fills at run time.
constexpr ControlTemplate field(int id, int x, int y, int cx, int cy = kTextHeight,
                                ControlKind kind = ControlKind::kStaticLeft) {
  return {kind, id, "", x, y, cx, cy};
}

constexpr ControlTemplate edit(int id, int x, int y, int cx, int limit) {
  return {ControlKind::kEdit,
          id,
          "",
          x,
          y,
          cx,
          kEditHeight,
          kBorder | kTabStop | kGroupStart,
          {},
          limit};
}

// A word-wrapping edit of several lines, with its scroll bar.
constexpr ControlTemplate multiLineEdit(int id, int x, int y, int cx, int cy, int limit) {
  return {ControlKind::kMultiLineEdit,
          id,
          "",
          x,
          y,
          cx,
          cy,
          kBorder | kTabStop | kGroupStart | kVerticalScroll,
          {},
          limit};
}

// Shows a text the user may select and copy but not change.
constexpr ControlTemplate readOnlyEdit(int id, int x, int y, int cx) {
  return {ControlKind::kEdit, id, "", x, y, cx, kEditHeight, kReadOnly};
}

constexpr ControlTemplate button(int id, std::string_view text, int x, int y) {
  return {ControlKind::kPushButton, id, text, x, y, kButtonWidth, kButtonHeight,
          kTabStop | kGroupStart};
}

constexpr ControlTemplate defaultButton(int id, std::string_view text, int x, int y) {
  return {ControlKind::kDefaultPushButton, id, text, x, y, kButtonWidth, kButtonHeight,
          kTabStop | kGroupStart};
}

// The first button of a radio group takes the tab stop; arrows move within it.
constexpr ControlTemplate radio(int id, std::string_view text, int x, int y, int cx,
                                bool first = false) {
  return {ControlKind::kRadioButton,
          id,
          text,
          x,
          y,
          cx,
          kTextHeight,
          kAutoRadio | (first ? kTabStop | kGroupStart : kNoStyle)};
}

// A sex button that the dialog checks itself, so that pressing the checked
// one can clear it.
constexpr ControlTemplate manualRadio(int id, std::string_view text, int x, int y, bool first) {
  return {ControlKind::kRadioButton,
          id,
          text,
          x,
          y,
          40,
          kTextHeight,
          first ? kTabStop | kGroupStart : kNoStyle};
}

constexpr ControlTemplate group(std::string_view text, int x, int y, int cx, int cy) {
  return {ControlKind::kGroupBox, -1, text, x, y, cx, cy};
}

constexpr ControlTemplate icon(std::string_view name, int x, int y) {
  return {ControlKind::kIcon, -1, name, x, y, kIconSize, kIconSize};
}

// The controls of a dialog that enters a new person in a free slot (the
// selection's and the link's), given their numbers.
struct NewPersonIds {
  int refno, surname, forenames, born, died, male, female, ok, cancel;
};
constexpr std::array<ControlTemplate, 16> newPersonControls(const NewPersonIds& ids) {
  constexpr int x = 98;
  return {{
      icon("Kovabin", 7, 7),
      label("Ref. number :", 34, 9, 60),
      readOnlyEdit(ids.refno, x, 7, 40),
      label("Surname :", 34, 27, 60),
      edit(ids.surname, x, 25, 120, 31),
      label("Forenames :", 34, 43, 60),
      edit(ids.forenames, x, 41, 145, 63),
      label("Born :", 34, 59, 60),
      edit(ids.born, x, 57, 145, 63),
      label("Died :", 34, 75, 60),
      edit(ids.died, x, 73, 145, 63),
      group("Sex", 34, 89, 100, 28),
      manualRadio(ids.male, "male", 42, 102, true),
      manualRadio(ids.female, "female", 88, 102, false),
      defaultButton(ids.ok, "O&K", 136, 124),
      button(ids.cancel, "&Cancel", 193, 124),
  }};
}
constexpr int kNewPersonWidth = 250;
constexpr int kNewPersonHeight = 145;

// The tables beside the shell's, each served by findDialog and the gallery.
std::span<const DialogTemplate> personEditingDialogs();
std::span<const DialogTemplate> eventEditingDialogs();
std::span<const DialogTemplate> relativeEditingDialogs();
std::span<const DialogTemplate> printingDialogs();
std::span<const DialogTemplate> printOutDialogs();
std::span<const DialogTemplate> interchangeDialogs();
std::span<const DialogTemplate> indexDialogs();
std::span<const DialogTemplate> viewDialogs();

}  // namespace tav::res
