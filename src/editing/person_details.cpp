/*
 * Carries a person's edits into the stored record, with the checks that can refuse them. Names go
 * into a working copy through takeNames, changed notes into db.NotesText through takeNotesText,
 * and savePerson then compares and writes. The notes must be taken first, since savePerson gets
 * only a flag for them.
 */
#include "editing/person_details.h"

#include <cstring>

#include "resources/show_message.h"
#include "resources/strings.h"
#include "store/families.h"
#include "store/person_text.h"

namespace tav {

bool noSurname(std::string_view surname) {
  return surname.empty() || surname[0] == '.';
}

PersonEvents personEvents(Database& db, int person) {
  PersonEvents e;
  e.birth = birthEventOf(db, person);
  e.baptism = baptismEventOf(db, person);
  e.death = deathEventOf(db, person);
  EventList marriages;
  marriagesOf(db, person, marriages);
  e.marriage = marriages[0];
  return e;
}

std::string eventSummaryLine(Database& db, int eventRefno) {
  std::string text = kNotRecorded;
  // The read comes first, because eventIsEmpty and the date below work on the event it leaves in
  // the buffer.
  if (eventRefno > 0 && db.readEvent(eventRefno) != 0 && db.eventIsEmpty() == 0) {
    const EventRecord& e = db.EventBuffer;
    text = formatDate(db.dateStyle(), e.day, e.month, e.year);
  }
  return padWithDashes(std::move(text), 64);
}

void takeNames(PersonRecord& working, std::string_view surname, std::string_view forenames) {
  // Cut first and trimmed second, so blanks that get trimmed still count towards the 31 or 63
  // characters.
  setField(working.surname, trimBlanks(surname.substr(0, 31)));
  setField(working.forenames, trimBlanks(forenames.substr(0, 63)));
}

bool takeNotesText(Database& db, Host& host, WindowHandle owner, std::string_view text) {
  int lines = 1;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r') continue;
    // A soft break (CR CR LF) and a hard one (CR LF) each count once, and a break at the very end
    // opens no line: "a", soft break, "b", hard break gives 2.
    if (i + 1 < text.size() && text[i + 1] == '\r') ++i;
    if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    if (i + 1 < text.size()) ++lines;
  }
  // A text that does not fit the buffer has more than 40 stored lines too.
  if (lines > kMaxNoteLines || text.size() >= db.NotesText.size()) {
    showMessage(host, owner, MSG_TOO_MANY_NOTE_LINES);
    return false;
  }
  std::memcpy(db.NotesText.data(), text.data(), text.size());
  db.NotesText[text.size()] = 0;
  return true;
}

void showSurnameRequired(Host& host, WindowHandle owner) {
  MessageRequest r;
  r.id = MSG_SURNAME_REQUIRED;
  r.text = std::string(res::stringText(MSG_SURNAME_REQUIRED));
  r.caption = "ERROR";
  host.messageBox(owner, r);
}

SaveOutcome savePerson(Database& db, Host& host, WindowHandle owner, const PersonRecord& working,
                       bool notesModified) {
  const int refno = working.refno;
  if (db.readPerson(refno) == 0) return SaveOutcome::kFailed;
  // Kept as a copy, because PersonBuffer is overwritten below and the old surname still decides
  // whether the slot was free.
  const PersonRecord stored = db.PersonBuffer;
  // An untouched free slot leaves here without the surname message.
  if (!notesModified && std::memcmp(&stored, &working, sizeof stored) == 0)
    return SaveOutcome::kUnchanged;
  if (noSurname(fieldText(working.surname))) {
    showSurnameRequired(host, owner);
    return SaveOutcome::kNoSurname;
  }
  db.PersonBuffer = working;
  if (db.writePerson(refno, notesModified) == 0) return SaveOutcome::kFailed;
  // Counted once the person is on file, so a failed write counts nobody.
  if (noSurname(fieldText(stored.surname))) db.adjustUsedPeople(1);
  return SaveOutcome::kWritten;
}

}  // namespace tav
