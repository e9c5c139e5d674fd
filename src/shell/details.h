#pragma once
// The database-details dialog (DetailsDlgBox, command 20) without its
// window: the texts of its fields, and "O&K" with the retitling.
#include <string>

#include "platform/host.h"
#include "store/database.h"

namespace tav {

struct DetailsFields {
  std::string file;         // 241
  std::string title;        // 242, editable, up to 31 characters
  std::string created;      // 245
  std::string lastChanged;  // 246
  std::string usedPeople;   // 247
  std::string usedEvents;   // 248
  std::string maxPeople;    // 243
  std::string maxEvents;    // 244
};

// The fields as the dialog opens; the live counters are copied into the
// header copy on the way, so that the dialog and the header agree.
DetailsFields openDetails(Database& db);

// "O&K" with the title as typed: an empty (or all-blank) title shows
// message 19 and returns false (the dialog stays open). A title that differs
// from the current one in any way, case included, is stored in the header
// copy and `db` and the header is written to the file at once. True: close.
bool pressDetailsOk(Host& host, WindowHandle owner, Database& db, const std::string& typedTitle);

}  // namespace tav
