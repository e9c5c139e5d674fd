#pragma once
// The four most recently used data files of the File menu: read from the
// settings file when the main window is created, updated and written back
// when a file is closed, and the menu items that show them.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "shell/settings_store.h"

namespace tav {

inline constexpr int kRecentFileCount = 4;

// One change the main window makes to its File menu.
struct RecentMenuItem {
  int command = 0;           // 15 .. 18
  std::string text;          // "1  /home/ann/FAMILY.KVB", an "&" of the path doubled (UTF-8)
  std::string path;          // the whole path, for the item's tooltip
  bool change = false;       // true: change the existing item; false: append it
  bool separatorBefore = false;  // append a separator first (before the first item only)
};

class RecentFiles {
 public:
  // Reads File1 .. File4 of "Recently Used Files". An entry that is empty or
  // starts with a blank counts as empty; empty places close up, the later of
  // two equal entries is dropped, and entries for which `usable` is false
  // (the caller passes Database::pathUsable) are dropped.
  void read(SettingsStore& settings, const std::function<bool(const std::string&)>& usable);
  // Writes the four entries back (empty ones as empty values).
  void write(SettingsStore& settings) const;

  // The file at `path` was closed: it becomes File1 and the entries above its
  // old place move down one (File4 drops out when it was not in the list).
  // An empty path changes nothing.
  void noteClosed(const std::string& path);

  // The entry (0 = File1); empty when there is none.
  const std::string& entry(int index) const { return entries_[static_cast<std::size_t>(index)]; }
  int count() const;
  // The path that command 15 .. 18 opens; empty for other commands or an
  // empty place.
  std::string pathForCommand(int command) const;

  // What the File menu needs so that it shows the entries: the main window
  // applies the items in order. `itemExists` holds, for 15 .. 18, whether the
  // menu already has that item, and is updated to match.
  std::vector<RecentMenuItem> menuItems(std::array<bool, kRecentFileCount>& itemExists) const;

 private:
  std::array<std::string, kRecentFileCount> entries_;
};

// "1  %s" and so on, with every "&" of the path doubled so that the menu
// shows it rather than taking it for a mnemonic.
std::string recentMenuText(int index, const std::string& path);

}  // namespace tav
