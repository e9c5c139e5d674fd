#pragma once
// The person summary: a person's name, sex, birth and death dates, parents,
// first children and notes, with quick corrections of the name, sex, those
// two dates and the notes.
#include <optional>
#include <string>

#include "platform/host.h"
#include "store/database.h"

namespace tav {

struct PersonSummary {
  int refno = -1;
  PersonRecord work{};  // the working copy
  // The birth and death events (-1 none) and the dates shown for them.
  int birth = -1, death = -1;
  Date birthDate, deathDate;
  // What the summary shows beside the edits.
  std::string born, died, parent1, parent2, child1, child2;
};

// Reads the person and composes what the summary shows; false when the
// person cannot be read (the summary then closes at once).
bool openPersonSummary(Database& db, int refno, PersonSummary& summary);

struct PersonSummaryInput {
  std::string surname, forenames, born, died;
  std::optional<std::string> notes;  // with soft breaks; only when modified
};

// O&K: checks the surname (22), both dates (36) and the notes (238) before
// anything is written; then a changed date goes to its event (made when
// there is none, 37 when that fails) and its year to the person, and the
// person is written when anything differs. Each event made is remembered,
// so a second O&K after a failure never makes another. True when done.
bool savePersonSummary(Database& db, Host& host, WindowHandle owner, PersonSummary& summary,
                       const PersonSummaryInput& input);

}  // namespace tav
