#pragma once
// The person dialog's rules, without its window: the four summary lines,
// the save rule and the surname test. Their messages go to the host given,
// the dialog's; the store reports its own failures itself.
#include <string>
#include <string_view>

#include "store/database.h"

namespace tav {

inline constexpr char kNotRecorded[] = "(not recorded)";
inline constexpr int kNotesEditLimit = 2400;

// A surname that names nobody: empty, or beginning with "." as a free
// slot's text does.
bool noSurname(std::string_view surname);

// The events the dialog's four lines show, each -1 when there is none.
struct PersonEvents {
  int birth = -1;
  int baptism = -1;
  int marriage = -1;  // the earliest dated
  int death = -1;
};
PersonEvents personEvents(Database& db, int person);

// One summary line: "(not recorded)" for no event or an empty one,
// otherwise the event's date as formatDate gives it ("Unknown date" for
// none); then the leader up to 61 characters. Reads the event.
std::string eventSummaryLine(Database& db, int eventRefno);

// The working copy's names as the edits give them, trimmed of blanks.
void takeNames(PersonRecord& working, std::string_view surname, std::string_view forenames);

// The notes edit's text (soft breaks marked) into NotesText. False, with
// message 238 shown and NotesText left alone, when it has more than 40
// lines, or too many characters to be stored.
bool takeNotesText(Database& db, Host& host, WindowHandle owner, std::string_view text);

enum class SaveOutcome {
  kUnchanged,  // record and notes as stored: nothing written
  kWritten,
  kNoSurname,  // message 22 ("ERROR") shown, nothing written
  kFailed,     // the store reported the failure
};
// The save rule: the working copy is written only when it differs from the
// stored record in any byte or `notesModified`; the notes chain is then
// rewritten from NotesText only when `notesModified`. A person entered in a
// free slot adds one to usedPeople.
SaveOutcome savePerson(Database& db, Host& host, WindowHandle owner, const PersonRecord& working,
                       bool notesModified);

// Message 22 in its "ERROR" box.
void showSurnameRequired(Host& host, WindowHandle owner);

}  // namespace tav
