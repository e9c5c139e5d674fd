#include "editing/end_command.h"

namespace tav {

bool endCommand(Database& db) {
  // The counters and highest refnos reach the file with the header, and the
  // whole confirmed edit is put on the disk before the dialog goes on.
  db.flushHeader();
  return db.commitWrites();
}

}  // namespace tav
