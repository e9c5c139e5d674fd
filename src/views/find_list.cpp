/*
 * Searches the people for names containing a text and builds the titles that go with the result.
 * Text typed by the user passes through findTextOf first; findPeople then returns matching refnos
 * in ascending order.
 */
#include "views/find_list.h"

#include "platform/clock_cursor.h"
#include "resources/messages.h"
#include "resources/strings.h"
#include "store/person_text.h"

namespace tav {

std::string findTextOf(std::string_view typed) {
  // Cut before trimming, so leading blanks use up some of the 31 characters.
  return trimBlanks(typed.substr(0, 31));
}

std::vector<int> findPeople(Database& db, Host& host, std::string_view text) {
  std::vector<int> found;
  const std::string upper = upperAscii(text.substr(0, 32));
  if (upper.empty()) return found;
  ClockCursor clock(host, db.maxPeople / 8);
  // The tick sits in the loop header so that skipped free slots advance the clock too.
  for (int refno = 1; refno <= db.maxPeople; ++refno, clock.tick()) {
    // Free slots have no name and never match: nothing of them is read.
    if (db.personFree(refno)) continue;
    // A failed read ends the search, and the matches found so far are returned.
    if (db.readPerson(refno) == 0) break;
    if (nameContains(db.PersonBuffer, upper)) found.push_back(refno);
  }
  return found;
}

std::string findTitle(const Database& db, std::string_view text) {
  return fieldText(db.title) + " - names containing \"" + std::string(text) + "\"";
}

std::string searchAgainTitle(const Database& db, std::string_view text) {
  return fieldText(db.title) + " - search for " + std::string(text);
}

std::string_view findHintText() {
  return res::stringText(MSG_FIND_HINT);
}

}  // namespace tav
