#pragma once
// DetailsDlgBox: the facts of the open file, and its title to change.
#include "platform/host.h"
#include "store/database.h"

namespace tav {

// Runs the dialog over the open file; a changed title is written at once.
void detailsDialog(WindowHandle owner, Host& host, Database& db);

}  // namespace tav
