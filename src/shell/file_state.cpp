/*
 * Works out, without touching a window, which menu commands to enable and grey and which texts
 * follow from the data file's path. The closed state is derived from the open one, so a command
 * added to the table is handled in both directions.
 */
#include "shell/file_state.h"

#include "platform/cp1252.h"
#include "platform/host.h"
#include "resources/dialogue.h"
#include "resources/show_message.h"

namespace tav {
namespace {

// Everything that needs an open file, in the order the menu is enabled.
constexpr int kFileCommands[] = {
    CMD_EXTRACT,           CMD_IMPORT_GEDCOM,     CMD_EXPORT_GEDCOM,     CMD_BACKUP,
    CMD_DETAILS,           CMD_PREFERENCES,       CMD_SCREEN_FONT,       CMD_PRINT_FONT,
    CMD_PRINT_TITLE_FONT,  CMD_CHART_FONT,        CMD_PRINT_FOOTER_FONT, CMD_PRINT_CHART_FONT,
    CMD_RESET_FONTS,       CMD_LINE_WIDTH,        CMD_PERSON_LIST,       CMD_EVENT_LIST,
    CMD_ANCESTOR_CHART,    CMD_DESCENDANT_CHART,  CMD_RELATIVE_LIST,     CMD_CLOSE,
    CMD_CHECK_INTEGRITY,   CMD_CHECK_DATA,        CMD_INDEX};

std::vector<int> recentCommands(const std::array<bool, kRecentFileCount>& exists) {
  std::vector<int> commands;
  for (int i = 0; i < kRecentFileCount; ++i) {
    // Relies on the recent-file commands being numbered consecutively: items 0 and 2 present give
    // CMD_RECENT_FILE1 and CMD_RECENT_FILE1 + 2.
    if (exists[static_cast<std::size_t>(i)]) commands.push_back(CMD_RECENT_FILE1 + i);
  }
  return commands;
}

std::string nameOnly(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

MenuEnabling menuWithFileOpen(const std::array<bool, kRecentFileCount>& recentItemExists) {
  MenuEnabling m;
  m.grey = {CMD_OPEN, CMD_NEW};
  const auto recent = recentCommands(recentItemExists);
  m.grey.insert(m.grey.end(), recent.begin(), recent.end());
  m.enable.assign(std::begin(kFileCommands), std::end(kFileCommands));
  return m;
}

MenuEnabling menuWithoutFile(const std::array<bool, kRecentFileCount>& recentItemExists) {
  const MenuEnabling open = menuWithFileOpen(recentItemExists);
  // The two lists change places: enable comes first in the struct, so what was greyed is now
  // enabled.
  return {open.grey, open.enable};
}

std::string mainCaption(const std::string& path) {
  const std::string title = cp1252ToUtf8(programTitle());
  const std::string name = nameOnly(path);
  // An empty path, or one ending in a slash, leaves the title alone.
  if (name.empty()) return title;
  return title + "  -  " + name;
}

std::string baseName(const std::string& path) {
  const std::string name = nameOnly(path);
  // Without a dot, find gives npos and substr keeps the whole name; "smith.old.kvb" gives "smith".
  return name.substr(0, name.find('.'));
}

}  // namespace tav
