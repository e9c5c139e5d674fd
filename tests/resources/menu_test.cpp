// The menus: the main menu exactly as the program's commands need it, greyed
// where a file must be open, and each view window's menu offering the shared
// commands and the right view commands.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/templates.h"
#include "resources/resource_set.h"
#include "resources/dialogue.h"

namespace tav {
namespace {

// Points at an item inside the menu template instead of copying it, so it may be used only while
// that template exists.
struct Found {
  std::string_view popup;
  const MenuItem* item;
};

// Every command item of a menu with the popup it sits in.
std::vector<Found> commands(const MenuTemplate& menu) {
  // Looks exactly one level below the menu bar. Separators and other items with command 0 are left
  // out. Both loops go by reference, because the address of a copied item would be stale as soon
  // as the loop moved on.
  std::vector<Found> out;
  for (const MenuItem& popup : menu.items)
    for (const MenuItem& item : popup.items)
      if (item.command != 0) out.push_back({popup.text, &item});
  return out;
}

// A command that appears twice is kept once here. Tests that care about repeats compare the size
// of commands() as well.
std::set<int> commandSet(const MenuTemplate& menu) {
  std::set<int> ids;
  for (const Found& f : commands(menu)) ids.insert(f.item->command);
  return ids;
}

// One expected entry of the main menu. Texts are compared character for character, including the
// "&" marks, the spaces before the dots and the tab before a shortcut.
struct MainItem {
  std::string_view popup;
  int command;
  std::string_view text;
  bool grey;  // disabled while no file is open
};

// The complete list of the main menu's commands: a command added to the menu without a row here
// fails the test, and so does a row without its command. Separators have no rows; the File popup's
// are checked in a test of their own.
constexpr MainItem kMainItems[] = {
    {"&File", CMD_OPEN, "&Open ...", false},
    {"&File", CMD_NEW, "&New ...", false},
    {"&File", CMD_CLOSE, "&Close file", true},
    {"&File", CMD_CHECK_DATA, "Check &data ...", true},
    {"&File", CMD_CHECK_INTEGRITY, "Check &integrity", true},
    {"&File", CMD_BACKUP, "Create &backup", true},
    {"&File", CMD_EXTRACT, "&Extract Taviolin data...", true},
    {"&File", CMD_EXPORT_GEDCOM, "Export &GEDCOM...", true},
    {"&File", CMD_IMPORT_GEDCOM, "Import G&EDCOM...", true},
    {"&File", CMD_EXIT, "E&xit from Taviolin", false},
    {"&View", CMD_PERSON_LIST, "&Person list", true},
    {"&View", CMD_EVENT_LIST, "&Event list", true},
    {"&View", CMD_ANCESTOR_CHART, "&Ancestor chart ...", true},
    {"&View", CMD_DESCENDANT_CHART, "&Descendant chart ...", true},
    {"&View", CMD_RELATIVE_LIST, "&Relative list ...", true},
    {"&View", CMD_INDEX, "&Index ...", true},
    {"&Options", CMD_PREFERENCES, "&Preferences ...", true},
    {"&Options", CMD_SCREEN_FONT, "&Screen font ...", true},
    {"&Options", CMD_CHART_FONT, "&Chart font ...", true},
    {"&Options", CMD_PRINT_FONT, "Print &font ...", true},
    {"&Options", CMD_PRINT_TITLE_FONT, "Print &title font ...", true},
    {"&Options", CMD_PRINT_FOOTER_FONT, "Print f&ooter font ...", true},
    {"&Options", CMD_PRINT_CHART_FONT, "Print c&hart font ...", true},
    {"&Options", CMD_RESET_FONTS, "Reset &default fonts", true},
    {"&Options", CMD_LINE_WIDTH, "&Line width ...", true},
    {"&Details", CMD_DETAILS, "&Database details ...", true},
    {"\b&Help", CMD_HELP_INTRODUCTION, "&Introduction", false},
    {"\b&Help", CMD_HELP_USING, "&Using Taviolin\tF1", false},
    {"\b&Help", CMD_ABOUT, "A&bout Taviolin ...", false},
};

TEST(MainMenu, HoldsEveryCommandInItsPopupAndGreyUntilAFileIsOpen) {
  const MenuTemplate* menu = res::findMenu("KOVABIN");
  ASSERT_NE(menu, nullptr);
  std::map<int, Found> byCommand;
  for (const Found& f : commands(*menu)) {
    // Inserting fails when the command is already there, which reports a command offered twice in
    // the menu. The first one found stays in the map.
    EXPECT_TRUE(byCommand.emplace(f.item->command, f).second) << "twice: " << f.item->command;
  }
  // Together with the lookups below this proves an exact match: the number is equal and every row
  // is found, so the menu holds nothing beyond the table.
  EXPECT_EQ(byCommand.size(), std::size(kMainItems));
  for (const MainItem& e : kMainItems) {
    SCOPED_TRACE(e.command);
    auto it = byCommand.find(e.command);
    // Fatal, as the iterator is used right after it.
    ASSERT_NE(it, byCommand.end());
    EXPECT_EQ(it->second.popup, e.popup);
    EXPECT_EQ(it->second.item->text, e.text);
    // Checked both ways: an item that works without a file must not be grey, just as one that
    // needs a file must be. Turning the masked flag into a bool lets it be compared with the
    // table.
    EXPECT_EQ((it->second.item->flags & kMenuGrayed) != 0, e.grey);
  }
}

// The order of the popups is checked here because the test above looks items up by command and
// would not notice popups that changed places. The name is in lower case, so the lookup has to
// ignore case.
TEST(MainMenu, KeepsThePopupsInOrderWithHelpLast) {
  const MenuTemplate* menu = res::findMenu("kovabin");
  ASSERT_NE(menu, nullptr);
  std::vector<std::string_view> popups;
  for (const MenuItem& p : menu->items) popups.push_back(p.text);
  EXPECT_EQ(popups, (std::vector<std::string_view>{"&File", "&View", "&Options", "&Details",
                                                    "\b&Help"}));
  EXPECT_TRUE(menu->items.back().flags & kMenuHelp);
}

TEST(MainMenu, SeparatesTheFileGroupsAsTheRecentFilesExpect) {
  // The recent files are appended after a separator of their own, so the
  // File popup ends with Exit rather than with a separator.
  const MenuTemplate* menu = res::findMenu("KOVABIN");
  ASSERT_NE(menu, nullptr);
  const auto& file = menu->items.front().items;
  std::vector<int> shape;
  // Reduces the popup to a list of numbers, with 0 standing for a separator, so that the order of
  // the commands and the breaks between them are compared in one step.
  for (const MenuItem& i : file) shape.push_back(i.flags & kMenuSeparator ? 0 : i.command);
  EXPECT_EQ(shape, (std::vector<int>{CMD_OPEN, CMD_NEW, CMD_CLOSE, 0, CMD_CHECK_DATA,
                                     CMD_CHECK_INTEGRITY, 0, CMD_BACKUP, 0, CMD_EXTRACT,
                                     CMD_EXPORT_GEDCOM, CMD_IMPORT_GEDCOM, 0, CMD_EXIT}));
}

// What one view window's menu must offer. The commands common to all these menus are added by the
// test and not repeated in each row.
struct ViewMenu {
  std::string_view name;
  std::set<int> views;  // view commands it offers (forwarded to the main window)
  std::set<int> own;    // commands of the window itself, beyond close, exit, help and About
};

// The first four menus leave out the command for their own view: PersonMenu has no CMD_PERSON_LIST
// and EventsMenu no CMD_EVENT_LIST. The find, relatives and index menus offer all six view
// commands, and ErrWndMenu offers none.
const ViewMenu kViewMenus[] = {
    {"PersonMenu",
     {CMD_EVENT_LIST, CMD_ANCESTOR_CHART, CMD_DESCENDANT_CHART, CMD_INDEX, CMD_RELATIVE_LIST},
     {CMD_PRINT, CMD_MAIN_WINDOW, CMD_GOTO_REFNO, CMD_GOTO_NAME, CMD_GOTO_NAME_AGAIN, CMD_FIND}},
    {"EventsMenu",
     {CMD_PERSON_LIST, CMD_ANCESTOR_CHART, CMD_DESCENDANT_CHART, CMD_INDEX, CMD_RELATIVE_LIST},
     {CMD_PRINT, CMD_MAIN_WINDOW}},
    {"AncestorMenu",
     {CMD_PERSON_LIST, CMD_EVENT_LIST, CMD_DESCENDANT_CHART, CMD_INDEX, CMD_RELATIVE_LIST},
     {CMD_PRINT, CMD_MAIN_WINDOW, CMD_ZOOM_IN, CMD_ZOOM_OUT}},
    {"TreeMenu",
     {CMD_PERSON_LIST, CMD_EVENT_LIST, CMD_ANCESTOR_CHART, CMD_INDEX, CMD_RELATIVE_LIST},
     {CMD_PRINT, CMD_MAIN_WINDOW, CMD_ZOOM_IN, CMD_ZOOM_OUT}},
    {"FindMenu",
     {CMD_PERSON_LIST, CMD_EVENT_LIST, CMD_ANCESTOR_CHART, CMD_DESCENDANT_CHART, CMD_INDEX,
      CMD_RELATIVE_LIST},
     {CMD_PRINT, CMD_MAIN_WINDOW, CMD_FIND}},
    {"RelsMenu",
     {CMD_PERSON_LIST, CMD_EVENT_LIST, CMD_ANCESTOR_CHART, CMD_DESCENDANT_CHART, CMD_INDEX,
      CMD_RELATIVE_LIST},
     {CMD_PRINT, CMD_MAIN_WINDOW}},
    {"IndexMenu",
     {CMD_PERSON_LIST, CMD_EVENT_LIST, CMD_ANCESTOR_CHART, CMD_DESCENDANT_CHART, CMD_INDEX,
      CMD_RELATIVE_LIST},
     {CMD_PRINT, CMD_MAIN_WINDOW}},
    {"ErrWndMenu", {}, {CMD_PRINT}},
};

// The wording each command has in every view menu that offers it. Some differ from the main menu,
// where CMD_CLOSE reads "&Close file" rather than "&Close Window". CMD_PRINT has no entry because
// its wording varies between windows; a separate test covers it.
const std::map<int, std::string_view> kSharedTexts = {
    {CMD_CLOSE, "&Close Window"},
    {CMD_EXIT, "&Exit from Taviolin"},
    {CMD_HELP_USING, "&Using Taviolin\tF1"},
    {CMD_HELP_INTRODUCTION, "&Introduction"},
    {CMD_ABOUT, "A&bout Taviolin"},
    {CMD_PERSON_LIST, "&Person list"},
    {CMD_EVENT_LIST, "&Event list"},
    {CMD_ANCESTOR_CHART, "&Ancestor chart ..."},
    {CMD_DESCENDANT_CHART, "&Descendant chart ..."},
    {CMD_INDEX, "&Index ..."},
    {CMD_RELATIVE_LIST, "&Relative list ..."},
    {CMD_MAIN_WINDOW, "&Main window"},
    {CMD_ZOOM_IN, "Zoom &In"},
    {CMD_ZOOM_OUT, "Zoom &Out"},
    {CMD_FIND, "&Find..."},
    {CMD_GOTO_REFNO, "&Refno ..."},
    {CMD_GOTO_NAME, "&Name ..."},
    {CMD_GOTO_NAME_AGAIN, "&Go to name again\tF3"},
};

TEST(ViewMenus, OfferTheSharedCommandsAndTheirOwnViews) {
  for (const ViewMenu& v : kViewMenus) {
    SCOPED_TRACE(std::string(v.name));
    const MenuTemplate* menu = res::findMenu(v.name);
    ASSERT_NE(menu, nullptr);
    // These five commands belong to each of the menus, so ErrWndMenu, with only CMD_PRINT of its
    // own, must come to six in all.
    std::set<int> expected = {CMD_CLOSE, CMD_EXIT, CMD_HELP_USING, CMD_HELP_INTRODUCTION,
                              CMD_ABOUT};
    expected.insert(v.views.begin(), v.views.end());
    expected.insert(v.own.begin(), v.own.end());
    // Equality of the sets catches a command that is missing as well as one that does not belong.
    EXPECT_EQ(commandSet(*menu), expected);
    // The set hides repeats, so the number of items is compared too.
    EXPECT_EQ(commands(*menu).size(), expected.size()) << "a command appears twice";
    for (const Found& f : commands(*menu)) {
      // Unlike in the main menu, no command here may start out grey.
      EXPECT_FALSE(f.item->flags & kMenuGrayed) << f.item->text;
      auto it = kSharedTexts.find(f.item->command);
      // A command without a shared text is passed over, not failed.
      if (it != kSharedTexts.end()) {
        EXPECT_EQ(f.item->text, it->second);
      }
    }
    EXPECT_TRUE(menu->items.back().flags & kMenuHelp);
  }
}

TEST(ViewMenus, NameThePrintCommandAsEachWindowDoes) {
  const std::map<std::string_view, std::string_view> expected = {
      {"PersonMenu", "&Print ..."}, {"EventsMenu", "&Print..."}, {"AncestorMenu", "&Print..."},
      {"TreeMenu", "&Print..."},    {"FindMenu", "&Print..."},   {"RelsMenu", "&Print..."},
      {"IndexMenu", "&Print..."},   {"ErrWndMenu", "&Print..."},
  };
  for (const auto& [name, text] : expected) {
    const MenuTemplate* menu = res::findMenu(name);
    ASSERT_NE(menu, nullptr) << name;
    // A menu with no print command would pass this loop unnoticed; the test of the shared commands
    // is what demands that each menu has one.
    for (const Found& f : commands(*menu))
      if (f.item->command == CMD_PRINT) {
        EXPECT_EQ(f.item->text, text) << name;
      }
  }
}

TEST(Menus, HaveNoStraySeparatorsOrEmptyPopups) {
  for (std::string_view name : {"KOVABIN", "PersonMenu", "EventsMenu", "AncestorMenu", "TreeMenu",
                                "FindMenu", "RelsMenu", "IndexMenu", "ErrWndMenu"}) {
    SCOPED_TRACE(std::string(name));
    const MenuTemplate* menu = res::findMenu(name);
    ASSERT_NE(menu, nullptr);
    for (const MenuItem& popup : menu->items) {
      // The entries on the menu bar only open popups. A command placed there directly would also
      // be missed by commands(), which reads the level below.
      EXPECT_EQ(popup.command, 0);
      // Fatal, because the first and last items are read next and an empty popup has neither.
      ASSERT_FALSE(popup.items.empty()) << popup.text;
      EXPECT_FALSE(popup.items.front().flags & kMenuSeparator) << popup.text;
      EXPECT_FALSE(popup.items.back().flags & kMenuSeparator) << popup.text;
      // Starts at the second item so that each can be compared with the one before it; two
      // separators in a row would draw a double line.
      for (std::size_t i = 1; i < popup.items.size(); ++i)
        EXPECT_FALSE((popup.items[i].flags & kMenuSeparator) &&
                     (popup.items[i - 1].flags & kMenuSeparator))
            << popup.text;
    }
  }
  // An unknown name gives a null pointer, not some default menu.
  EXPECT_EQ(res::findMenu("NoSuchMenu"), nullptr);
}

}  // namespace
}  // namespace tav
