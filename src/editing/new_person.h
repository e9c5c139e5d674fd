#pragma once
// The new person dialog's rules, without its window: the slot it fills,
// the sex it starts with, and entering the person with their birth and
// death.
#include <string>

#include "store/database.h"

namespace tav {

// The free person slot with the lowest refno, read into PersonBuffer. -1
// after message 111 (no free slot) or message 112 (the slot holds a
// surname, so the free map is out of step); -2 when the read failed.
int newPersonSlot(Database& db, Host& host, WindowHandle owner);

// The sex a new person starts with: the other one than the sex excluded.
char startingSex(char excludedSex);

// What the user typed, as the edits hold it.
struct NewPersonInput {
  std::string surname, forenames, born, died;
  char sex = 0;
};

struct NewPersonOutcome {
  enum Kind {
    kBadDate,    // message 36 shown; nothing written, the dialog stays
    kNoSurname,  // message 22 shown; nothing written, the dialog stays
    kEntered,    // `refno` is on file (its birth or death may have failed: shown)
    kFailed,     // the person could not be written (shown); nothing chosen
  } kind = kFailed;
  int refno = -1;
};
// Checks both dates and the surname before anything is written, then writes
// the person, adds one to usedPeople, and makes the birth and death events
// for dates with a day, month or year, keeping the years in step. At the
// first failure the rest is not written.
NewPersonOutcome enterNewPerson(Database& db, Host& host, WindowHandle owner, int refno,
                                const NewPersonInput& input);

}  // namespace tav
