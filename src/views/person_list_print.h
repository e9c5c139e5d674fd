#pragma once
// The person list's print-out "Person List" and the checks of its print
// dialog: full or summary print, in refno, name or age order, of the people
// whose names include a text within a refno range. An engine over the
// printing support: no window.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "printing/list_page.h"
#include "resources/messages.h"

namespace tav {

class Database;

struct PersonListPrintOptions {
  enum class Order { kRefno, kName, kAge };
  bool full = false;
  Order order = Order::kRefno;
  std::string namesIncluding;  // trimmed; empty: everybody
  int first = 1, last = 0;
  bool headers = true, footers = true;  // the page title and footer (the tool may leave them out)
};

// The print dialog's "O&K" over the texts as typed: the names-including
// text is trimmed; From is 1 for exactly "First", else its digits (97 when
// there are none or anything else); To is the slot count for exactly
// "Last", else digits (98); 99 when last is below first or beyond the slots.
// Numbers are read whole, however long. The message of the first failed
// check, or nothing with the range and text stored in `options`.
std::optional<MessageId> readPersonListSelection(std::string_view names, std::string_view from,
                                                 std::string_view to, int maxPeople,
                                                 PersonListPrintOptions& options);

// The page title: the database title and the range, "(from 0001 to %04d)",
// "(from %04d to %04d)", "(from %04d)" or nothing as the range starts at the
// first slot and ends at the last.
std::string personListTitle(const Database& db, int first, int last);

// Prints the list with the printer's fonts inside `borders`, reporting
// its stages to the job. Messages 8 and 147 stop it before anything prints; a
// failed read, a refused page or a Cancel abort the document. Returns the
// number of pages that were printed (0 when none).
int printPersonList(PrintDevice& device, PrintJob& job, Database& db,
                    const PersonListPrintOptions& options, const PageBorders& borders);

// How a list of people prints: the title and document name of its pages,
// the level, and the lines each block of a full print needs left on the
// page, beyond its notes, before it starts there. The person list prints
// with these lines; the relations list needs more before a baptism and a
// death.
struct PeopleListPrint {
  std::string title;
  std::string documentName;
  bool full = false;
  int birthLines = 7, baptismLines = 5, marriageLines = 6, deathLines = 5;
  bool headers = true, footers = true;
};

// Prints the people of `refnos` in their order (slots without a surname
// left out), reporting "processing %d" with the position from 1. A failed
// read, a refused page or a Cancel abort the document. The pages printed.
int printPeopleList(PrintDevice& device, PrintJob& job, Database& db,
                    const std::vector<int>& refnos, const PeopleListPrint& print,
                    const PageBorders& borders);

}  // namespace tav
