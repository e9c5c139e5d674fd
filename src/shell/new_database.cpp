/*
 * Backs the new-database dialog: each edit of a number field is checked against its upper limit
 * and yields a fresh size estimate, and confirming checks all values before the header copy is
 * filled. Numbers that are too small are not refused while typing, since a longer number passes
 * through smaller ones on its way.
 */
#include "shell/new_database.h"

#include <algorithm>

#include "resources/messages.h"
#include "resources/show_message.h"
#include "store/person_text.h"

namespace tav {
namespace {

constexpr char kPeopleReplacement[] = "300";
constexpr char kEventsReplacement[] = "900";

// A field's number: its leading decimal digits, read no further than the
// five characters the edit takes so that nothing wraps.
int fieldNumber(const std::string& text) { return static_cast<int>(readUnsigned(text.substr(0, 5))); }

// The field must be a member of fields, as both callers pass it: the replacement is written there
// first, so the estimate counts the replaced number.
NewDatabaseChange fieldChanged(Host& host, WindowHandle owner, NewDatabaseFields& fields,
                               std::string& field, int most, MessageId message, const char* replacement) {
  NewDatabaseChange change;
  if (fieldNumber(field) > most) {
    showMessage(host, owner, message);
    field = replacement;
    change.replacement = field;
  }
  change.estimate = newDatabaseEstimate(fields);
  return change;
}

}  // namespace

std::string newDatabaseEstimate(const NewDatabaseFields& fields) {
  const int people = std::max(fieldNumber(fields.people), kMinPeople);
  const int events = std::max(fieldNumber(fields.events), kMinEvents);
  return formatText("(approx. %d kilobytes)", Database::fileSizeEstimate(people, events));
}

NewDatabaseChange eventsFieldChanged(Host& host, WindowHandle owner, NewDatabaseFields& fields) {
  return fieldChanged(host, owner, fields, fields.events, kMaxEvents, MSG_BAD_MAX_EVENTS,
                      kEventsReplacement);
}

NewDatabaseChange peopleFieldChanged(Host& host, WindowHandle owner, NewDatabaseFields& fields) {
  return fieldChanged(host, owner, fields, fields.people, kMaxPeople, MSG_BAD_MAX_PEOPLE,
                      kPeopleReplacement);
}

bool pressNewDatabaseOk(Host& host, WindowHandle owner, Database& db,
                        const NewDatabaseFields& fields) {
  // Cut before trimming, so blanks typed in front use up part of the 31 characters.
  const std::string title = trimBlanks(fields.title.substr(0, 31));
  const int people = fieldNumber(fields.people);
  const int events = fieldNumber(fields.events);
  // The header copy is not touched until the values have passed, so a refusal leaves db as it was.
  if (checkNewDatabaseValues(host, owner, title, people, events) == 0) return false;
  prepareNewHeader(db, title, people, events);
  return true;
}

}  // namespace tav
