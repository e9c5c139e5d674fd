#pragma once
// Resource templates the window system builds from: dialogs laid out in
// dialog units of their font, menus and images. The resources library holds
// them as constant data and installs them at start; platform/qt builds
// widgets from them.
#include <cstdint>
#include <span>
#include <string_view>

namespace tav {

enum class ControlKind {
  kPushButton,
  kDefaultPushButton,
  kRadioButton,   // one of a group: a group starts at a control with kGroupStart
  kCheckBox,
  kGroupBox,
  kStaticLeft,
  kStaticCenter,
  kStaticRight,
  kEdit,          // single line
  kMultiLineEdit, // word-wrapping, with a vertical scroll bar
  kListBox,
  kIcon,          // text names the icon resource
  kCustom,        // className names a registered window class painted by its own procedure
};

// Style flags of a control.
enum ControlStyle : std::uint32_t {
  kNoStyle = 0,
  kGroupStart = 1u << 0,    // first control of a tab / radio group
  kTabStop = 1u << 1,
  kReadOnly = 1u << 2,
  kDisabled = 1u << 3,
  kHidden = 1u << 4,
  kBorder = 1u << 5,
  kVerticalScroll = 1u << 6,
  kSorted = 1u << 7,        // list box keeps its items sorted
  kNotify = 1u << 8,        // list box reports selection changes and double-clicks
  kAutoRadio = 1u << 9,     // radio button checks itself when clicked
  kAutoCheck = 1u << 10,
  kTextLeft = 1u << 11,     // radio button or check box: its text stands left of the box
};

struct ControlTemplate {
  ControlKind kind;
  int id;                      // control number (-1 for statics nobody addresses)
  std::string_view text;       // code page 1252; "&" marks the mnemonic
  int x, y, cx, cy;            // dialog units
  std::uint32_t style = kNoStyle;
  std::string_view className = {};  // kCustom only
  int limit = 0;               // edits: characters (bytes of code page 1252) it takes; 0 none
};

struct DialogTemplate {
  std::string_view name;       // "FileNewDlgBox"
  std::string_view caption;
  int cx, cy;                  // dialog units
  std::string_view fontFace;   // the template's font
  int fontPoints;
  std::span<const ControlTemplate> controls;
};

enum MenuFlags : std::uint32_t {
  kMenuNone = 0,
  kMenuGrayed = 1u << 0,
  kMenuSeparator = 1u << 1,
  kMenuChecked = 1u << 2,
  kMenuHelp = 1u << 3,   // placed last, at the right of the bar
};

struct MenuItem {
  std::string_view text;         // "&Open ...\tF3": "\t" separates the shortcut shown
  int command = 0;               // 0 for a popup or a separator
  std::uint32_t flags = kMenuNone;
  std::span<const MenuItem> items = {};  // a popup's items
};

struct MenuTemplate {
  std::string_view name;         // "KOVABIN", "PersonMenu", ...
  std::span<const MenuItem> items;
};

// An image resource (icon, cursor, picture) as the bytes of a PNG file.
struct ImageResource {
  std::string_view name;         // "Kovabin", "Clock1", "title"
  std::span<const std::uint8_t> png;
};

// Everything the window system looks up by name.
struct ResourceSet {
  std::span<const DialogTemplate> dialogs;
  std::span<const MenuTemplate> menus;
  std::span<const ImageResource> images;
};

// Makes `resources` the set that the look-ups below search (it must outlive
// its use; the resources are constant data). Installing another set replaces
// it; tests install sets of their own.
void installResources(const ResourceSet& resources);
const ResourceSet& installedResources();
// The resource of that name, matched without regard to case as resource
// names always were, or null.
const DialogTemplate* findDialog(std::string_view name);
const MenuTemplate* findMenu(std::string_view name);
const ImageResource* findImage(std::string_view name);

}  // namespace tav
