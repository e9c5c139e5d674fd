#pragma once
// One event as an event dialog edits it: the working copy, the refno it
// belongs to, the people it named when last stored and whether the dialog
// made it. Every write, erase and unlink goes through this refno and this
// copy, never through whatever EventBuffer holds by then: the person
// selection and the family queries reuse EventBuffer.
//
// Each operation reports its own failure and returns false; what failed
// stops the sequence, so nothing after it is written. Their messages go to
// the host given, the dialog's; the store reports its own failures itself.
#include <optional>
#include <string>

#include "platform/host.h"
#include "store/database.h"

namespace tav {

struct PersonSelectRequest;

inline constexpr int kPlaceLimit = 79;  // place and source, as the fields hold them

struct EventEdit {
  int person = -1;  // the person the dialog was opened for
  char type = 0;
  int refno = -1;        // the dialog's event
  int createdHere = -1;  // its refno when the dialog made it, else -1
  EventRecord work{};    // the working copy
  Refno stored[3] = {};  // the people the stored event names
  bool hasNotes = false;
  bool savedOnce = false;  // a save kept the dialog open
};

// Finds the person's birth, baptism or death (`type`), or makes one (37
// after the store's 38 or 39). False when the dialog must close.
bool openPersonEvent(Database& db, Host& host, WindowHandle owner, char type, int person,
                     EventEdit& edit);
// Opens `marriage` of `person`, or makes one when it is 0 or less. The
// person becomes the principal (the swap is saved with the event).
bool openMarriage(Database& db, Host& host, WindowHandle owner, int person, int marriage,
                  EventEdit& edit);
// The event's notes when it has a chain that reads; sets hasNotes then.
std::optional<std::string> readEventNotes(Database& db, EventEdit& edit);

// What the user typed, as the dialog hands it over.
struct EventInput {
  std::string date, place, source;
  std::optional<std::string> notes;  // with soft breaks; only when modified
};

// The typed date, place and source into `event`; false after 36 when the
// date does not read. Place and source are cut to 79 characters and lose
// their trailing blanks, and their leading ones too when `trimLeading`.
bool takeEventFields(Database& db, Host& host, WindowHandle owner, const EventInput& input,
                     bool trimLeading, EventRecord& event);

enum class SaveMode {
  kClose,     // O&K: an event that holds nothing is erased
  kStayOpen,  // &Print: written as it stands, the dialog goes on with it
};

// Takes the edits and stores the event: 36 for a date that does not read,
// 238 for more than 40 lines of notes, 38 when a person newly named has no
// room for the event; a birth or death carries its year to the person.
// After a save that stays open the working copy is the stored record and
// its people the stored ones.
bool saveEvent(Database& db, Host& host, WindowHandle owner, EventEdit& edit,
               const EventInput& input, SaveMode mode);
// Erases the event: out of the rows of everyone the stored event and the
// working copy name, a birth or death year back to -1.
bool eraseEditedEvent(Database& db, EventEdit& edit);
// Cancel: erases an event made on opening (its year back to -1 when a save
// had reached the person); an existing event is left as stored.
bool cancelEdit(Database& db, EventEdit& edit);

// The event's people as the dialog shows them: the name text of at most 79
// characters, "(not recorded)" for an empty slot, with the leader.
std::string eventPersonLine(Database& db, int refno);

// ---- Parents of a birth and the spouse of a marriage

// Fills `request` for choosing parent `slot` (1 or 2) of the edited birth.
void requestParent(Database& db, const EventEdit& edit, int slot, PersonSelectRequest& request);
// Takes what the selection gave for parent `slot`: a person (38 when their
// row is full; for parent 1 the question whether a spouse is the other
// parent), "No one", or nothing. True when the parents changed.
bool takeParent(Database& db, Host& host, WindowHandle owner, EventEdit& edit, int slot,
                int chosen);
void requestSpouse(Database& db, const EventEdit& edit, PersonSelectRequest& request);
// Takes the chosen spouse; a sex recorded on one side only is given to the
// other side at once, as the opposite. True when the spouse changed.
bool takeSpouse(Database& db, Host& host, WindowHandle owner, EventEdit& edit, int chosen);

// True when `person`'s row holds `event` or has a free entry for it;
// otherwise 38 was shown.
bool roomForEvent(Database& db, Host& host, WindowHandle owner, int person, int event);

}  // namespace tav
