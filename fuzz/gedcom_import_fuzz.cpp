// Feeds arbitrary bytes to the GEDCOM import as a file, importing into a
// fresh small data file each time.
#include "fuzz_support.h"
#include "interchange/gedcom_import.h"
#include "store/database.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  static const tav::fuzz::Workspace work("gedfuzz");
  static const std::string data = work.file("FUZZ.KVB");
  static const std::string gedcom = work.file("IN.GED");
  // The empty data file is made once and copied for every input.
  static const std::string empty = [] {
    tav::fuzz::QuietHost host;
    tav::Database db(host);
    tav::prepareNewHeader(db, "Fuzz", 50, 100);
    db.path = data;
    if (db.createDatabase(0) == 0) abort();
    db.closeDatabase();
    return tav::fuzz::readFile(data);
  }();
  tav::fuzz::writeFile(data, empty.data(), empty.size());
  tav::fuzz::writeFile(gedcom, bytes, size);
  // Every question is answered with OK.
  tav::fuzz::QuietHost host(tav::kIdOk);
  tav::Database db(host);
  db.path = data;
  if (db.openFile(0) != 1) return 0;
  tav::GedcomImportRequest request;
  request.path = gedcom;
  tav::importGedcom(db, request);
  db.closeDatabase();
  return 0;
}
