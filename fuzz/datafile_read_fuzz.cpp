// Opens the input as a data file and does with it what the readers of a
// damaged file do: every record, display string and note chain, the family
// queries, a GEDCOM export and an extract of everyone. Nothing may crash,
// hang or read outside a buffer, and an extract that says it wrote a file
// must have written one that opens.
#include "fuzz_support.h"
#include "interchange/extract.h"
#include "interchange/gedcom_export.h"
#include "store/database.h"
#include "store/families.h"

namespace {

void readEverything(tav::Database& db) {
  char line[tav::kDisplayStringSize];
  for (int r = 1; r <= db.maxPeople && !db.handleLost(); ++r) {
    db.personDisplayString(r, line);
    if (db.readPerson(r) != 0 && db.PersonBuffer.notes > 0) db.readNotes(db.PersonBuffer.notes);
    tav::EventList events;
    tav::marriagesOf(db, r, events);
    tav::childrenOf(db, r, events);
    tav::birthEventOf(db, r);
  }
  for (int r = 1; r <= db.maxEvents && !db.handleLost(); ++r) {
    db.eventDisplayString(r, line);
    if (db.readEvent(r) != 0 && db.EventBuffer.notes > 0) db.readNotes(db.EventBuffer.notes);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const tav::fuzz::Workspace work("tavread");
  static const std::string input = work.file("FUZZ.KVB");
  static const std::string gedcom = work.file("OUT.GED");
  static const std::string extract = work.file("EXTRACT.KVB");
  tav::fuzz::writeFile(input, data, size);
  tav::fuzz::QuietHost host;
  {
    tav::Database db(host);
    db.path = input;
    if (db.openFile(0) != 1) return 0;
    readEverything(db);
    if (!db.handleLost()) {
      tav::GedcomExportRequest request;
      request.path = gedcom;
      tav::exportGedcom(db, request);
    }
    bool extracted = false;
    if (!db.handleLost()) {
      tav::ExtractRequest request;
      request.path = extract;
      request.title = "Fuzz";
      request.people = db.maxPeople;
      request.events = db.maxEvents;
      tav::ExtractResult result;
      extracted = tav::extractDatabase(db, tav::hostFileSystem(), request, result) == 1;
    }
    db.closeDatabase();
    if (!extracted) return 0;
  }
  tav::Database copy(host);
  copy.path = extract;
  if (copy.openFile(0) != 1) abort();
  copy.closeDatabase();
  return 0;
}
