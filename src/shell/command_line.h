#pragma once
// The data file named on the program's command line.
#include <filesystem>
#include <string>
#include <vector>

#include "store/database.h"

namespace tav {

// `args` are the arguments after the program name (options of the desktop
// program already taken out). The first one is a path of this host, taken
// whole, case and blanks kept; a relative path is taken from
// `currentDirectory`. An argument of two characters or fewer names nothing.
// Returns the path to open at start, or empty when none is named or
// `db.pathUsable` refuses it; the main window opens a non-empty result once
// it has been created.
std::string commandLineDataFile(const std::vector<std::string>& args,
                                const std::filesystem::path& currentDirectory, Database& db);

}  // namespace tav
