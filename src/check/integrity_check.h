#pragma once
// The integrity check: the structural consistency of the data file itself
// (slot numbers, type and sex codes, person lists, year copies, counts,
// highest refnos, note chains, note lines and the free list), corrected
// where it can be when the user agrees.
#include "check/error_list.h"
#include "store/database.h"

namespace tav {

// Runs the check on the open file and adds its reports to `reports`; with
// `correcting`, repairs what it can and writes the header at the end.
// 1 when it ran to the end; 0 when memory ran out (message 8) or a record
// or note line could not be read or written: then no error window is to be
// opened, and the changes made so far stay.
int integrityCheck(Database& db, bool correcting, ErrorList& reports);

// Asks message 237 through the host, then runs the check, correcting on Yes.
int askAndCheckIntegrity(Database& db, ErrorList& reports);

}  // namespace tav
