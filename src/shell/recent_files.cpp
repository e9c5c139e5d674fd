/*
 * Keeps the recent paths packed at the front of a fixed array, newest first. Reading filters the
 * stored values, closing a file reorders them, and the menu items are derived from the result.
 */
#include "shell/recent_files.h"

#include <algorithm>

#include "platform/host.h"
#include "resources/dialogue.h"
#include "resources/messages.h"
#include "resources/strings.h"

namespace tav {
namespace {

std::string section() { return std::string(res::stringText(MSG_RECENT_FILES_SECTION)); }
std::string keyFor(int index) { return "File" + std::to_string(index + 1); }

}  // namespace

void RecentFiles::read(SettingsStore& settings,
                       const std::function<bool(const std::string&)>& usable) {
  std::vector<std::string> kept;
  for (int i = 0; i < kRecentFileCount; ++i) {
    std::string value = settings.get(section(), keyFor(i));
    if (value.empty() || value[0] == ' ') continue;
    if (std::find(kept.begin(), kept.end(), value) != kept.end()) continue;
    if (!usable(value)) continue;
    kept.push_back(std::move(value));
  }
  // Clears all four places first, as fewer than four paths may have been kept.
  entries_ = {};
  std::copy(kept.begin(), kept.end(), entries_.begin());
}

void RecentFiles::write(SettingsStore& settings) const {
  SettingsStore::Values values;
  // Empty places are written too, so a path stored there earlier does not come back.
  for (int i = 0; i < kRecentFileCount; ++i) values.emplace_back(keyFor(i), entry(i));
  settings.setValues(section(), values);
}

void RecentFiles::noteClosed(const std::string& path) {
  if (path.empty()) return;
  auto found = std::find(entries_.begin(), entries_.end(), path);
  // A path not in the list takes the last place as its old one. With A B C D, closing C gives C A
  // B D, and closing E gives E A B C.
  if (found == entries_.end()) found = entries_.end() - 1;
  std::move_backward(entries_.begin(), found, found + 1);
  entries_[0] = path;
}

int RecentFiles::count() const {
  return static_cast<int>(
      std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e.empty(); }));
}

std::string RecentFiles::pathForCommand(int command) const {
  const int index = command - CMD_RECENT_FILE1;
  if (index < 0 || index >= kRecentFileCount) return {};
  return entry(index);
}

std::vector<RecentMenuItem> RecentFiles::menuItems(
    std::array<bool, kRecentFileCount>& itemExists) const {
  std::vector<RecentMenuItem> items;
  for (int i = 0; i < kRecentFileCount; ++i) {
    auto& exists = itemExists[static_cast<std::size_t>(i)];
    if (entry(i).empty()) continue;
    RecentMenuItem item;
    item.command = CMD_RECENT_FILE1 + i;
    item.text = recentMenuText(i, entry(i));
    item.path = entry(i);
    item.change = exists;
    // The separator belongs to the first append only; once item 0 exists it is changed in place.
    item.separatorBefore = i == 0 && !exists;
    exists = true;
    items.push_back(std::move(item));
  }
  return items;
}

std::string recentMenuText(int index, const std::string& path) {
  std::string text = formatText("%d  ", index + 1);
  // The path is appended by hand, not formatted, so a "%" in it stays as it is: index 0 and "/a&b"
  // give "1  /a&&b".
  for (char c : path) {
    if (c == '&') text += '&';
    text += c;
  }
  return text;
}

}  // namespace tav
