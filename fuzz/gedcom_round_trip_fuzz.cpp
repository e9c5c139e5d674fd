// The round trip of our own GEDCOM: whatever an input imports as, the file
// our export writes of it imports back the same, so that exporting again
// writes the very same file.
#include "fuzz_support.h"
#include "interchange/gedcom_export.h"
#include "interchange/gedcom_import.h"
#include "store/database.h"

namespace {

const tav::fuzz::Workspace work("gedtrip");

// A fresh small data file, made once and copied for every use.
void emptyDataFile(const std::string& path) {
  static const std::string empty = [&] {
    tav::fuzz::QuietHost host;
    tav::Database db(host);
    tav::prepareNewHeader(db, "Fuzz", 100, 300);
    db.path = path;
    if (db.createDatabase(0) == 0) abort();
    db.closeDatabase();
    return tav::fuzz::readFile(path);
  }();
  tav::fuzz::writeFile(path, empty.data(), empty.size());
}

// Imports `gedcom` into an empty data file and exports everyone again; the
// exported text, "" when the import or export did not finish. `numbered`
// tells whether the people took the slots from 1 on without a gap, as an
// import of the export will.
std::string importAndExport(const std::string& gedcom, bool& numbered) {
  static const std::string data = work.file("FUZZ.KVB");
  static const std::string out = work.file("OUT.GED");
  emptyDataFile(data);
  tav::fuzz::QuietHost host(tav::kIdOk);
  tav::Database db(host);
  db.path = data;
  if (db.openFile(0) != 1) abort();
  tav::GedcomImportRequest in;
  in.path = gedcom;
  const bool imported = tav::importGedcom(db, in).finished;
  tav::GedcomExportRequest request;
  request.path = out;
  const bool exported = imported && db.usedPeople > 0 && tav::exportGedcom(db, request).finished;
  numbered = true;
  for (int r = 1; r <= db.usedPeople; ++r) numbered = numbered && !db.personFree(r);
  db.closeDatabase();
  return exported ? tav::fuzz::readFile(out) : std::string();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  static const std::string input = work.file("IN.GED");
  static const std::string first = work.file("FIRST.GED");
  tav::fuzz::writeFile(input, bytes, size);
  bool numbered = false;
  const std::string once = importAndExport(input, numbered);
  if (once.empty()) return 0;
  tav::fuzz::writeFile(first, once.data(), once.size());
  bool renumbered = false;
  const std::string twice = importAndExport(first, renumbered);
  // People the input left gaps between are numbered anew by the second
  // import; the third must then give the second's file.
  if (numbered) {
    if (twice != once) abort();
    return 0;
  }
  tav::fuzz::writeFile(first, twice.data(), twice.size());
  if (importAndExport(first, renumbered) != twice) abort();
  return 0;
}
