#pragma once
// The data check: the plausibility of the genealogical data at the level the
// user chose. On the way it erases events that hold nothing and brings the
// header's highest refnos up to date, without reporting either.
#include "check/error_list.h"
#include "store/database.h"

namespace tav {

enum class CheckLevel { kMinimum, kStandard, kFull };

// Runs the check on the open file and adds its reports to `reports`.
// 1 when it ran to the end; 0 when memory ran out (message 8) or a record
// could not be read or written (the store's message): then no error window
// is to be opened, and the changes made so far stay.
int dataCheck(Database& db, CheckLevel level, ErrorList& reports);

}  // namespace tav
