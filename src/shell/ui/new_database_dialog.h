#pragma once
// FileNewDlgBox: the title and size of a new data file at `path`.
#include <string>

#include "platform/host.h"
#include "store/database.h"

namespace tav {

// Runs the dialog; true when the user confirmed and the header copy of `db`
// holds the new file's values, ready for createDatabase.
bool newDatabaseDialog(WindowHandle owner, Host& host, Database& db, const std::string& path);

}  // namespace tav
