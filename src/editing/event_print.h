#pragma once
// The event print-out "Event details": one event's heading, refno, date,
// parents, place, source and notes on a page of its own, with the page
// furniture of the lists. An engine over the print device: the event
// dialogs' Print runs it, as do the tool and the tests.
#include <string>

#include "printing/list_page.h"
#include "printing/print_job.h"
#include "printing/printer.h"
#include "store/database.h"

namespace tav {

// The heading of `event`: one line, or two when a marriage's texts together
// run past 125 characters (then the second line holds "to" and the spouse).
struct EventHeading {
  std::string typeWord, principal, spouse;  // spouse empty but for a marriage with one
  bool split = false;
};
EventHeading eventHeading(Database& db, const EventRecord& event);

// Prints `event` (a copy held by the caller: the event dialogs pass their
// working copy once it is saved) and ends the document. Notes that reach
// the frame's bottom go on over a second page. Returns the pages printed,
// or 0 when nothing was.
int printEventDetails(PrintDevice& device, PrintJob& job, Database& db, const PageBorders& borders,
                      const EventRecord& event);

}  // namespace tav
