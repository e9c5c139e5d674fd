#pragma once
// The print-out "Index": the index page by page in two columns, each
// person's refno, name and years on the left, their children or parents on
// the right, an entry never split over two pages.
#include "printing/print_job.h"
#include "printing/printer.h"
#include "views/person_index.h"

namespace tav {

class Database;

// `scope` and `chosen` give the title: "Ancestors of - <name>",
// "Descendants of - <name>", or the database title for everybody. Stops
// when the user cancels; ends the job (aborted after a cancel or a page the
// printer refused). The pages printed, 0 when the job was aborted.
int printIndex(PrintDevice& device, PrintJob& job, Database& db, const PageBorders& borders,
               const PersonIndex& index, IndexScope scope, int chosen);

}  // namespace tav
