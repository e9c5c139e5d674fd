#pragma once
// The relations list's rules, without its window: what "ShowRelDlgBox"
// chose, the set collected and sorted for it, and the titles of the window
// and its print-out.
#include <string>
#include <string_view>
#include <vector>

#include "platform/host.h"
#include "printing/print_job.h"
#include "printing/printer.h"
#include "store/database.h"

namespace tav {

enum class RelationKind { kAncestors = 1, kDescendants = 2, kRelations = 3 };
enum class RelationOrder { kRefno, kName, kAge };

struct RelationsChoice {
  int person = -1;  // -1: nobody chosen
  RelationKind kind = RelationKind::kDescendants;
  bool includeSpouses = false;  // ancestors and descendants; relations always have them
  RelationOrder order = RelationOrder::kRefno;
};

// The set of the choice in display order, the person among them: collected
// under the hourglass and sorted (by age the youngest first for ancestors,
// the oldest first otherwise). Empty after message 122, 133 or 181 when
// nothing could be collected, or after a failed sort's message.
std::vector<int> collectRelationsList(Database& db, const RelationsChoice& choice);

// The window's title, "%s - %s of %s": the program title, "ancestors",
// "descendants" or "relatives", and the person's name in 43 characters.
std::string relationsTitle(Database& db, const RelationsChoice& choice);
// The print dialog's heading, strings 162, 163 or 180 with the name in 48
// characters.
std::string relationsPrintHeading(Database& db, const RelationsChoice& choice);
// The print-out's page title, strings 183, 184 or 185 with the name in 40
// characters, or "?" when the person cannot be read.
std::string relationsPrintTitle(Database& db, const RelationsChoice& choice);

// The print-out "Relations List": the person list's print-out of the
// window's people in its order, under the print title, with room for seven
// lines before a baptism and a death.
int printRelationsList(PrintDevice& device, PrintJob& job, Database& db,
                       const RelationsChoice& choice, const std::vector<int>& refnos, bool full,
                       const PageBorders& borders);

// The hint-bar text, string 189.
std::string_view relationsHintText();

}  // namespace tav
