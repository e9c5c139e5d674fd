// Opens the input as a data file and runs the full data check and the
// correcting integrity check over it: whatever the bytes, nothing may crash,
// hang or read outside a buffer.
#include <memory>

#include "check/data_check.h"
#include "check/integrity_check.h"
#include "fuzz_support.h"
#include "store/database.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const tav::fuzz::Workspace work("tavfuzz");
  static const std::string path = work.file("FUZZ.KVB");
  tav::fuzz::writeFile(path, data, size);
  tav::fuzz::QuietHost host;
  tav::Database db(host);
  db.path = path;
  if (db.openFile(0) != 1) return 0;
  auto reports = std::make_unique<tav::ErrorList>();
  if (tav::dataCheck(db, tav::CheckLevel::kFull, *reports) == 1 && !db.handleLost()) {
    reports->clear();
    tav::integrityCheck(db, true, *reports);
  }
  db.closeDatabase();
  return 0;
}
