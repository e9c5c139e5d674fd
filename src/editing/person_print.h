#pragma once
// The person print-out "Person details": one person's name, refno and
// notes, their birth, baptism, marriages and death with everything recorded
// about each, and their children, on list pages titled with the database
// title, over as many pages as it takes. An engine over the print device:
// the Print buttons run it, as do the tool and the tests.
#include "printing/list_page.h"
#include "printing/print_job.h"
#include "printing/printer.h"
#include "store/database.h"

namespace tav {

// Prints person `refno` on `device` and ends the document (aborted when the
// job was cancelled, a page could not be started or the person could not be
// read). Returns the pages printed, or 0 when nothing was. PersonBuffer
// holds the person afterwards.
int printPersonDetails(PrintDevice& device, PrintJob& job, Database& db, const PageBorders& borders,
                       int refno);

}  // namespace tav
