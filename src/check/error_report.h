#pragma once
// The error report "Error List": the report lines of the last check (not
// its blank and summary lines), one per printed line, on list pages titled
// "%s - Error Report". An engine over the print device; command 55 of the
// error window runs it, as do the tests.
#include "check/error_list.h"
#include "printing/list_page.h"
#include "printing/print_job.h"
#include "printing/printer.h"
#include "store/database.h"

namespace tav {

// Prints the reports on `device` and ends the document (aborts it when the
// job was cancelled or a page could not be started). A new page begins
// whenever fewer than two lines are left on the page. With no reports no
// document is started. Returns the pages printed, 0 when nothing was.
int printErrorReport(PrintDevice& device, PrintJob& job, Database& db, const ErrorList& reports,
                     const PageBorders& borders);

}  // namespace tav
