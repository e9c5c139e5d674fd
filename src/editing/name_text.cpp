/*
 * Loads a person into the shared PersonBuffer and builds the name from it, replacing whatever
 * record was there.
 */
#include "editing/name_text.h"

#include "store/person_text.h"

namespace tav {

std::string personName(Database& db, int refno, int chars) {
  if (!db.validPerson(refno) || db.readPerson(refno) == 0) return "";
  return nameForWidth(db.PersonBuffer, chars + 1);
}

std::optional<std::string> personNameWithYears(Database& db, int refno, int chars) {
  if (!db.validPerson(refno) || db.readPerson(refno) == 0) return std::nullopt;
  std::string text = nameForWidth(db.PersonBuffer, chars + 1);
  // Added after the name was cut to width, so the whole may exceed `chars`.
  appendYears(text, db.PersonBuffer);
  return text;
}

}  // namespace tav
