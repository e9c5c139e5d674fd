#pragma once
// The find window's print-out "Selection": the refno and name of every
// person found, one a line, under the title of the search.
#include <string_view>
#include <vector>

#include "printing/list_page.h"

namespace tav {

class Database;

// Prints `refnos` in their order inside `borders` with the title of a
// search for `findText`. A refused page or a Cancel aborts the document.
// The pages printed (0 when none).
int printFoundNames(PrintDevice& device, PrintJob& job, Database& db, const PageBorders& borders,
                    const std::vector<int>& refnos, std::string_view findText);

}  // namespace tav
