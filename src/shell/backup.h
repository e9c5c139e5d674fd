#pragma once
// The backup command (19): a copy of the open data file beside it, with the
// extension ".BAK". The main window calls createBackup and needs do nothing
// with the result but go on; every outcome has been shown to the user.
#include <string>

#include "platform/file.h"
#include "platform/host.h"
#include "store/database.h"

namespace tav {

// The backup path of a data file: its file name's extension, of any length,
// replaced by ".BAK" ("/home/ann/v1.2/FAMILY.KVB" gives
// "/home/ann/v1.2/FAMILY.BAK"). Empty when the file name has no "." at all.
std::string backupPathFor(const std::string& dataPath);

// Flushes the header (so that the copy holds the counters and the last
// change), then copies the open file into a temporary file beside the backup
// and renames it over the backup only when every read and write succeeded;
// an existing backup survives a failed copy. Shows the hourglass, then the
// clock cursor frame by frame as blocks are copied, then the arrow.
// Messages: 117 no extension, 118 the backup would be the open file itself
// or cannot be created, 10 a failed read, 119 a failed write; on success
// 177 "File backed up to %s" in an information box. 1 when backed up.
int createBackup(Host& host, WindowHandle owner, Database& db, FileSystem& files);

}  // namespace tav
