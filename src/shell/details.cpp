/*
 * Fills the details dialog from the open database and stores a changed title. Both functions work
 * on the header copy in memory; only a retitling writes it to the file.
 */
#include "shell/details.h"

#include "resources/messages.h"
#include "resources/show_message.h"
#include "store/person_text.h"

namespace tav {

DetailsFields openDetails(Database& db) {
  db.header.usedPeople = static_cast<std::int16_t>(db.usedPeople);
  db.header.usedEvents = static_cast<std::int16_t>(db.usedEvents);
  DetailsFields f;
  f.file = db.path;
  f.title = fieldText(db.title);
  f.created = fieldText(db.header.created);
  f.lastChanged = fieldText(db.header.lastChanged);
  f.usedPeople = std::to_string(db.usedPeople);
  f.usedEvents = std::to_string(db.usedEvents);
  f.maxPeople = std::to_string(db.maxPeople);
  f.maxEvents = std::to_string(db.maxEvents);
  return f;
}

bool pressDetailsOk(Host& host, WindowHandle owner, Database& db, const std::string& typedTitle) {
  // Cut before trimming, so leading blanks count towards the 31 characters: 3 blanks and 30
  // letters keep 28 letters.
  const std::string title = trimBlanks(typedTitle.substr(0, 31));
  if (title.empty()) {
    showMessage(host, owner, MSG_TITLE_REQUIRED);
    return false;
  }
  if (title != fieldText(db.title)) {
    setField(db.title, title);
    setField(db.header.title, title);
    db.writeHeader();
  }
  return true;
}

}  // namespace tav
