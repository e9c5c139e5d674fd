#pragma once
// The event list's print-out "Event List": the used events of a refno range
// in refno order, a line each (summary) or with date, parents, place, source
// and notes (full), on list pages titled "%s - Event List". An engine over
// the print device; the print command of the event list window runs it, as
// do the tool and the tests.
#include <string>

#include "printing/list_page.h"
#include "printing/print_job.h"
#include "printing/printer.h"
#include "store/database.h"

namespace tav {

struct EventListPrintOptions {
  bool full = false;
  int first = 1;  // events below it are left out
  int last = 0;   // the print-out stops at the first event above it
};

// What one event prints, gathered before any of it is printed (the names
// read on the way would otherwise replace the event in the buffers).
struct EventPrintEntry {
  std::string refnoText;  // "%04d)"
  std::string title;
  std::string dateText;  // "Unknown" without a month or year
  // Births, full print only: "%s,  %s" or the surname alone; empty for none.
  std::string parent1, parent2;
  std::string place, source;  // empty when not printed
  bool hasNotes = false;
  std::string notes;  // a copy of the notes text
};

// Gathers the entry of `event` (read already); reads its people and notes.
EventPrintEntry gatherEventEntry(Database& db, const EventRecord& event, bool full);

// The lines the entry prints, blank lines included.
int eventEntryLines(const EventPrintEntry& entry, bool full);

// Prints the print-out on `device` and ends its document (or aborts it when
// the job was cancelled, a page could not be started or an event could not
// be read). Nothing is started when no event falls in the range.
void printEventList(PrintDevice& device, PrintJob& job, Database& db, const PageBorders& borders,
                    const EventListPrintOptions& options);

}  // namespace tav
