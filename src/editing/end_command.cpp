#include "editing/end_command.h"

namespace tav {

bool endCommand(Database& db) {
  // The counters and highest refnos reach the file with the header, so a
  // file left by a kill after this still describes every slot in use.
  db.flushHeader();
  return !db.handleLost();
}

}  // namespace tav
