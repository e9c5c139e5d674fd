#pragma once
// The print-out "Relatives": the direct relations diagram of one person on
// one page, in the print font, with the list page's title, footer and frame.
#include "printing/list_page.h"
#include "printing/print_job.h"
#include "printing/printer.h"
#include "views/direct_relations.h"

namespace tav {

class Database;

// Prints the page and ends the job: the document is ended, or aborted when
// the user cancelled or the printer refused the document or the page. 1
// when the page printed, 0 when not.
int printDirectRelations(PrintDevice& device, PrintJob& job, Database& db,
                         const PageBorders& borders, const DirectRelatives& relatives);

}  // namespace tav
