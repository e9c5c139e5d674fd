#pragma once
// The new-database dialog (FileNewDlgBox, command 11) without its window:
// the texts it opens with, what happens when the people or events field
// changes, and "O&K". The dialog procedure keeps a NewDatabaseFields in step
// with its edits, calls the change functions on each edit notification and
// writes back what they return.
#include <optional>
#include <string>

#include "platform/host.h"
#include "store/database.h"

namespace tav {

struct NewDatabaseFields {
  std::string title;           // 102, up to 31 characters
  std::string events = "1500"; // 103, up to 5 characters
  std::string people = "400";  // 104, up to 5 characters
};

// The size estimate of control 105: "(approx. %d kilobytes)" for the two
// fields as they stand, each counted as at least the smallest file allows.
std::string newDatabaseEstimate(const NewDatabaseFields& fields);

struct NewDatabaseChange {
  // Set when the field was refused: the text to put into it (the procedure
  // sets it; the change notification that follows finds it acceptable).
  std::optional<std::string> replacement;
  std::string estimate;  // the new text of 105
};

// The events field (103) now holds `fields.events`: above 3000 shows
// message 17 and replaces it with "900".
NewDatabaseChange eventsFieldChanged(Host& host, WindowHandle owner, NewDatabaseFields& fields);
// The people field (104): above 1000 shows message 16 and replaces it with "300".
NewDatabaseChange peopleFieldChanged(Host& host, WindowHandle owner, NewDatabaseFields& fields);

// "O&K": checks the trimmed title and both numbers (messages 19, 16, 17, 42,
// 43, 161; the dialog stays open on any) and on success fills the header
// copy of `db` for createDatabase. True when the dialog ends confirmed.
bool pressNewDatabaseOk(Host& host, WindowHandle owner, Database& db,
                        const NewDatabaseFields& fields);

}  // namespace tav
