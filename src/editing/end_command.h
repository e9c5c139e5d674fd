#pragma once
// Every editing dialog that wrote to the file ends its command here, so that
// what the user confirmed is on the disk before the dialog reports success.
#include "store/database.h"

namespace tav {

// Puts the command's writes on the disk, those gathered since the command
// called gatherWrites among them. False when that failed (the store has
// said so and lost the file).
bool endCommand(Database& db);

}  // namespace tav
