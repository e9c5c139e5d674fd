#pragma once
// GEDCOM import: the dialect the export writes, and the files of other
// programs (any line ends, UTF-8 and ANSEL text, cross-references of any
// form, CONC lines and shared NOTE records). Individuals become people in a
// block of free slots, with their birth, baptism and death events; each
// family becomes a marriage of its parents, whose children's births get the
// parents.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/file.h"
#include "store/database.h"

namespace tav {

// What the header dialog shows; an empty text was not supplied.
struct GedcomHeader {
  std::string source, date, name, address1, address2, comments1, comments2, phone;
  int individuals = 0;  // level-0 INDI records of the whole file
};

struct GedcomImportRequest {
  std::string path;
  // The open-file dialog, asked after question 206 and before anything is
  // read: the file chosen, nothing for Cancel (the import ends without a
  // word). None: `path` is the file.
  std::function<std::optional<std::string>()> choosePath;
  // The header dialog: false (Cancel) ends the import. None: go on.
  std::function<bool(const GedcomHeader&)> confirmHeader;
};

struct GedcomImportResult {
  // True when the import ran to its end, so that the completion box may
  // show the counts. False when it was cancelled, refused or stopped
  // part-way; a message said why.
  bool finished = false;
  int individuals = 0;
  int families = 0;
};

// Asks question 206 first when the data file is not empty, and only then
// for the file (choosePath), so that both programs ask it once, before
// anything else. Messages go through the database's host.
GedcomImportResult importGedcom(Database& db, const GedcomImportRequest& request,
                                FileSystem& files = hostFileSystem());

// The date of a DATE value, false when it gives no valid date.
bool parseGedcomDate(std::string_view value, Date& out);

// Collected notes made into stored notes: short lines keep their breaks,
// long ones flow together, filled to 46 columns, or to 62 when 46 would
// take more than 40 lines. `cut`, when given, tells whether even that was
// too long, so that the notes end at their 40th line.
std::string rewrapNotes(std::string_view collected, bool* cut = nullptr);

}  // namespace tav
