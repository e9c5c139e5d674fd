/*
 * Words an event and the persons in it as one line of text, with resource texts standing in for an
 * unknown type or person.
 */
#include "printing/print_text.h"

#include "resources/messages.h"
#include "resources/strings.h"
#include "store/database.h"
#include "store/person_text.h"

namespace tav {

std::string_view eventTypeWord(char type) {
  switch (type) {
    case kEventBirth:
      return "Birth of";
    case kEventBaptism:
      return "Baptism of";
    case kEventMarriage:
      return "Marriage of";
    case kEventDeath:
      return "Death of";
    default:
      return res::stringText(MSG_UNKNOWN_EVENT_TYPE);
  }
}

std::string printedName(Database& db, int refno, std::string_view separator) {
  if (!db.validPerson(refno) || db.readPerson(refno) == 0)
    return std::string(res::stringText(MSG_UNKNOWN_PERSON));
  // This buffer is shared and the next person read replaces it. The name is built into a string of
  // its own, so eventPrintTitle can name two persons in turn.
  const PersonRecord& p = db.PersonBuffer;
  const std::string surname = fieldText(p.surname);
  // Forenames that are empty or begin with a space count as none, and the separator is left out
  // too.
  if (p.forenames[0] == 0 || p.forenames[0] == ' ') return surname;
  return surname + std::string(separator) + fieldText(p.forenames);
}

std::string eventPrintTitle(Database& db, const EventRecord& event) {
  std::string title =
      std::string(eventTypeWord(event.type)) + " " + printedName(db, event.persons[0]);
  if (event.type == kEventMarriage && event.persons[1] > 0)
    title += " to " + printedName(db, event.persons[1]);
  return title;
}

}  // namespace tav
