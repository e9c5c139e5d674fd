// The menus of the main window and of every view window.
#include "platform/names.h"
#include "platform/templates.h"
#include "resources/dialogue.h"
#include "resources/resource_set.h"

namespace tav {
namespace {

// Copied by value into the popups below wherever a dividing line belongs. It carries command 0, as
// do the bar entries that only open a popup, and kMenuSeparator is what tells it apart from them.
constexpr MenuItem kSeparator = {"", 0, kMenuSeparator};

// ---- Main window "KOVABIN". Everything that needs an open file starts grey;
// the recent files are appended to File at run time.

constexpr MenuItem kMainFile[] = {
    {"&Open ...", CMD_OPEN},
    {"&New ...", CMD_NEW},
    {"&Close file", CMD_CLOSE, kMenuGrayed},
    kSeparator,
    {"Check &data ...", CMD_CHECK_DATA, kMenuGrayed},
    {"Check &integrity", CMD_CHECK_INTEGRITY, kMenuGrayed},
    kSeparator,
    {"Create &backup", CMD_BACKUP, kMenuGrayed},
    kSeparator,
    {"&Extract Taviolin data...", CMD_EXTRACT, kMenuGrayed},
    {"Export &GEDCOM...", CMD_EXPORT_GEDCOM, kMenuGrayed},
    {"Import G&EDCOM...", CMD_IMPORT_GEDCOM, kMenuGrayed},
    kSeparator,
    {"E&xit from Taviolin", CMD_EXIT},
};

// These six rows repeat the labels and commands of the shared items further down instead of
// reusing them, because each row here starts with kMenuGrayed and the shared items carry no such
// flag. A new view has to be entered in both places.
constexpr MenuItem kMainView[] = {
    {"&Person list", CMD_PERSON_LIST, kMenuGrayed},
    {"&Event list", CMD_EVENT_LIST, kMenuGrayed},
    {"&Ancestor chart ...", CMD_ANCESTOR_CHART, kMenuGrayed},
    {"&Descendant chart ...", CMD_DESCENDANT_CHART, kMenuGrayed},
    {"&Relative list ...", CMD_RELATIVE_LIST, kMenuGrayed},
    {"&Index ...", CMD_INDEX, kMenuGrayed},
};

// Four labels begin with "Print", so their marked letter sits further along to keep the letters of
// this popup distinct: F, T, O and H, beside P, S, C, D and L. A new row needs a letter outside
// these nine.
constexpr MenuItem kMainOptions[] = {
    {"&Preferences ...", CMD_PREFERENCES, kMenuGrayed},
    kSeparator,
    {"&Screen font ...", CMD_SCREEN_FONT, kMenuGrayed},
    {"&Chart font ...", CMD_CHART_FONT, kMenuGrayed},
    {"Print &font ...", CMD_PRINT_FONT, kMenuGrayed},
    {"Print &title font ...", CMD_PRINT_TITLE_FONT, kMenuGrayed},
    {"Print f&ooter font ...", CMD_PRINT_FOOTER_FONT, kMenuGrayed},
    {"Print c&hart font ...", CMD_PRINT_CHART_FONT, kMenuGrayed},
    kSeparator,
    {"Reset &default fonts", CMD_RESET_FONTS, kMenuGrayed},
    kSeparator,
    {"&Line width ...", CMD_LINE_WIDTH, kMenuGrayed},
};

constexpr MenuItem kMainDetails[] = {
    {"&Database details ...", CMD_DETAILS, kMenuGrayed},
};

// No row is greyed, so help and the about box can be chosen before a file is open. The part after
// \t is only the caption of the key; this table binds no key to the command.
constexpr MenuItem kMainHelp[] = {
    {"&Introduction", CMD_HELP_INTRODUCTION},
    {"&Using Taviolin\tF1", CMD_HELP_USING},
    kSeparator,
    {"A&bout Taviolin ...", CMD_ABOUT},
};

// Each row opens a popup instead of sending a command: the command is 0 and the fourth member
// refers to one of the arrays above, which therefore have to be defined before the bar.
constexpr MenuItem kMainBar[] = {
    {"&File", 0, kMenuNone, kMainFile},
    {"&View", 0, kMenuNone, kMainView},
    {"&Options", 0, kMenuNone, kMainOptions},
    {"&Details", 0, kMenuNone, kMainDetails},
    {"\b&Help", 0, kMenuHelp, kMainHelp},
};

// ---- Popups shared by the view windows.

constexpr MenuItem kViewFile[] = {
    {"&Print...", CMD_PRINT},
    kSeparator,
    {"&Close Window", CMD_CLOSE},
    {"&Exit from Taviolin", CMD_EXIT},
};

// Same commands in the same order as kMainHelp, and only the label of the last row differs. A help
// command added to one has to be added to the other as well.
constexpr MenuItem kViewHelp[] = {
    {"&Introduction", CMD_HELP_INTRODUCTION},
    {"&Using Taviolin\tF1", CMD_HELP_USING},
    kSeparator,
    {"A&bout Taviolin", CMD_ABOUT},
};

// The items from here to kMainWindowItem are shared by the view popups, so a changed label or
// command reaches each list that names the item.
constexpr MenuItem kPersonListItem = {"&Person list", CMD_PERSON_LIST};
constexpr MenuItem kEventListItem = {"&Event list", CMD_EVENT_LIST};
constexpr MenuItem kAncestorItem = {"&Ancestor chart ...", CMD_ANCESTOR_CHART};
constexpr MenuItem kDescendantItem = {"&Descendant chart ...", CMD_DESCENDANT_CHART};
constexpr MenuItem kRelativeItem = {"&Relative list ...", CMD_RELATIVE_LIST};
constexpr MenuItem kIndexItem = {"&Index ...", CMD_INDEX};
constexpr MenuItem kMainWindowItem = {"&Main window", CMD_MAIN_WINDOW};

// Every view but the window's own.
constexpr MenuItem kAllViews[] = {
    kPersonListItem, kEventListItem, kAncestorItem, kDescendantItem,
    kRelativeItem,   kIndexItem,     kSeparator,    kMainWindowItem,
};

// ---- Person list "PersonMenu": its print command reads "&Print ...".

constexpr MenuItem kPersonFile[] = {
    {"&Print ...", CMD_PRINT},
    kSeparator,
    {"&Close Window", CMD_CLOSE},
    {"&Exit from Taviolin", CMD_EXIT},
};

// CMD_FIND also stands in kFindSearch, so a change to that command affects the menu of the Find
// window too.
constexpr MenuItem kPersonGoTo[] = {
    {"&Refno ...", CMD_GOTO_REFNO},
    {"&Name ...", CMD_GOTO_NAME},
    {"&Go to name again\tF3", CMD_GOTO_NAME_AGAIN},
    kSeparator,
    {"&Find...", CMD_FIND},
};

// This is kAllViews without kPersonListItem, in the same order. The lists are written out by hand:
// a view added to kAllViews has to be added here and in kEventsView, kAncestorView and kTreeView
// too.
constexpr MenuItem kPersonView[] = {
    kEventListItem, kAncestorItem, kDescendantItem, kRelativeItem,
    kIndexItem,     kSeparator,    kMainWindowItem,
};

constexpr MenuItem kPersonBar[] = {
    {"&File", 0, kMenuNone, kPersonFile},
    {"&Go to", 0, kMenuNone, kPersonGoTo},
    {"&View", 0, kMenuNone, kPersonView},
    {"\b&Help", 0, kMenuHelp, kViewHelp},
};

// ---- Event list "EventsMenu".

constexpr MenuItem kEventsView[] = {
    kPersonListItem, kAncestorItem, kDescendantItem, kRelativeItem,
    kIndexItem,      kSeparator,    kMainWindowItem,
};

constexpr MenuItem kEventsBar[] = {
    {"&File", 0, kMenuNone, kViewFile},
    {"&View", 0, kMenuNone, kEventsView},
    {"\b&Help", 0, kMenuHelp, kViewHelp},
};

// ---- Charts "AncestorMenu" and "TreeMenu": each offers the other chart.

constexpr MenuItem kChartZoom[] = {
    {"Zoom &In", CMD_ZOOM_IN},
    {"Zoom &Out", CMD_ZOOM_OUT},
};

// Leaves out kAncestorItem and keeps kDescendantItem; kTreeView does the reverse.
constexpr MenuItem kAncestorView[] = {
    kPersonListItem, kEventListItem, kDescendantItem, kRelativeItem,
    kIndexItem,      kSeparator,     kMainWindowItem,
};

constexpr MenuItem kAncestorBar[] = {
    {"&File", 0, kMenuNone, kViewFile},
    {"&Zoom", 0, kMenuNone, kChartZoom},
    {"&View", 0, kMenuNone, kAncestorView},
    {"\b&Help", 0, kMenuHelp, kViewHelp},
};

constexpr MenuItem kTreeView[] = {
    kPersonListItem, kEventListItem, kAncestorItem, kRelativeItem,
    kIndexItem,      kSeparator,     kMainWindowItem,
};

// Differs from kAncestorBar only in its View popup. Both use kChartZoom, so a zoom command added
// there appears in both charts.
constexpr MenuItem kTreeBar[] = {
    {"&File", 0, kMenuNone, kViewFile},
    {"&Zoom", 0, kMenuNone, kChartZoom},
    {"&View", 0, kMenuNone, kTreeView},
    {"\b&Help", 0, kMenuHelp, kViewHelp},
};

// ---- Find window "FindMenu": its Find searches again in the same window.

constexpr MenuItem kFindSearch[] = {
    {"&Find...", CMD_FIND},
};

// The Find window is not one of the views on offer, so it has no entry of its own to leave out and
// takes the full kAllViews.
constexpr MenuItem kFindBar[] = {
    {"&File", 0, kMenuNone, kViewFile},
    {"&Search", 0, kMenuNone, kFindSearch},
    {"&View", 0, kMenuNone, kAllViews},
    {"\b&Help", 0, kMenuHelp, kViewHelp},
};

// ---- Relations list "RelsMenu" and index "IndexMenu" offer every view.

constexpr MenuItem kAllViewsBar[] = {
    {"&File", 0, kMenuNone, kViewFile},
    {"&View", 0, kMenuNone, kAllViews},
    {"\b&Help", 0, kMenuHelp, kViewHelp},
};

// ---- Error window "ErrWndMenu": no view commands while the check results are shown.

constexpr MenuItem kErrorBar[] = {
    {"&File", 0, kMenuNone, kViewFile},
    {"\b&Help", 0, kMenuHelp, kViewHelp},
};

// The order of the rows does not matter, but names must differ by more than case: the search stops
// at the first match and would hide a later one.
constexpr MenuTemplate kMenus[] = {
    {"KOVABIN", kMainBar},       {"PersonMenu", kPersonBar}, {"EventsMenu", kEventsBar},
    {"AncestorMenu", kAncestorBar}, {"TreeMenu", kTreeBar},  {"FindMenu", kFindBar},
    {"RelsMenu", kAllViewsBar},  {"IndexMenu", kAllViewsBar}, {"ErrWndMenu", kErrorBar},
};

}  // namespace

namespace res {

// Scans the table from the start, so "treemenu" is found at the fifth row. The pointer leads into
// the constant table and stays valid for the whole run.
const MenuTemplate* findMenu(std::string_view name) { return findByName(kMenus, name); }

std::span<const MenuTemplate> allMenus() { return kMenus; }

}  // namespace res

}  // namespace tav
