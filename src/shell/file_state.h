#pragma once
// What opening and closing a data file changes in the main window: which
// menu commands are enabled or greyed, the caption, and the base name the
// GEDCOM export proposes.
#include <array>
#include <string>
#include <vector>

#include "shell/recent_files.h"

namespace tav {

struct MenuEnabling {
  std::vector<int> enable;  // commands to enable
  std::vector<int> grey;    // commands to grey
};

// After a file was opened or created: every file command enabled, Open,
// New and the recent files that have menu items greyed, so that a second
// file can only be opened after the first has been closed.
MenuEnabling menuWithFileOpen(const std::array<bool, kRecentFileCount>& recentItemExists);
// After command 12 closed the file: the reverse.
MenuEnabling menuWithoutFile(const std::array<bool, kRecentFileCount>& recentItemExists);

// The main window's caption: the program title, and with a file open
// "%s  -  %s" of the title and the file's name without its folder. It is
// UTF-8, as the host's file names are (setHostCaption shows it).
std::string mainCaption(const std::string& path);

// The file's name without folder, up to its first ".".
std::string baseName(const std::string& path);

}  // namespace tav
