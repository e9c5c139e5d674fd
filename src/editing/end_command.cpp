#include "editing/end_command.h"

namespace tav {

bool endCommand(Database& db) {
  // The counters and highest refnos go with the header, and the whole
  // command is put on the disk, so a kill or a power cut after this loses
  // nothing the user confirmed.
  db.flushHeader();
  return db.commitWrites();
}

}  // namespace tav
