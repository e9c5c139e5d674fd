/*
 * Composes the three text lines that describe an event and carries the quick corrections of one
 * back to the store. Opening reads the event into the shared EventBuffer and copies it to the
 * summary's `work`, which from then on belongs to the dialog. Saving puts the typed fields into
 * that copy, reads the stored record again to see what changed, and writes the person's year
 * before the event itself. A summary must have been opened before it is saved, since its refno and
 * working copy come from there.
 */
#include "editing/event_summary.h"

#include <cstring>

#include "editing/event_edit.h"
#include "editing/name_text.h"
#include "editing/person_details.h"
#include "store/person_text.h"

namespace tav {
namespace {

constexpr int kNameChars = 47;

// A named person's line: "%s" with the name and years, `unread` (with the
// refno) when the person cannot be read, `none` for an empty slot.
std::string personLine(Database& db, int refno, const char* named, const char* unread,
                       const char* none) {
  // An empty slot is answered without touching the store, so reading "not known" differs from a
  // person who is named but cannot be read.
  if (refno <= 0) return none;
  const std::optional<std::string> name = personNameWithYears(db, refno, kNameChars);
  return name ? formatText(named, name->c_str()) : formatText(unread, refno);
}

}  // namespace

std::array<std::string, 3> eventSummaryLines(Database& db, const EventRecord& e) {
  const char* heading = "Unknown event type for %s";
  if (e.type == kEventBirth) heading = "Birth of %s";
  if (e.type == kEventBaptism) heading = "Baptism of %s";
  if (e.type == kEventMarriage) heading = "Marriage of %s";
  if (e.type == kEventDeath) heading = "Death of %s";
  // Only the principal falls back to "unknown person" for both an empty slot and a failed read,
  // with no refno shown.
  const std::optional<std::string> principal = personNameWithYears(db, e.persons[0], kNameChars);
  std::array<std::string, 3> lines;
  lines[0] = formatText(heading, principal.value_or("unknown person").c_str());
  if (e.type == kEventBirth) {
    lines[1] = personLine(db, e.persons[1], "First parent: %s", "First parent: person %d",
                          "First parent: not known");
    lines[2] = personLine(db, e.persons[2], "Second parent: %s", "Second parent: person %d",
                          "Second parent: not known");
  } else if (e.type == kEventMarriage) {
    lines[1] = personLine(db, e.persons[1], "to %s", "to person %d", "The spouse is not known");
  }
  return lines;
}

bool openEventSummary(Database& db, int refno, EventSummary& s) {
  s = {};
  s.refno = refno;
  if (!db.validEvent(refno) || db.readEvent(refno) == 0) return false;
  s.work = db.EventBuffer;
  s.lines = eventSummaryLines(db, s.work);
  return true;
}

bool saveEventSummary(Database& db, Host& host, WindowHandle owner, EventSummary& s,
                      const EventInput& input) {
  EventRecord& work = s.work;
  if (!takeEventFields(db, host, owner, input, true, work)) return false;
  const bool notesModified = input.notes.has_value();
  if (notesModified && !takeNotesText(db, host, owner, *input.notes)) return false;

  // The buffer may hold another event by now, so the stored record is fetched again for the
  // comparison and for its old year.
  if (db.readEvent(s.refno) == 0) return false;
  // Changed notes force a write even when the record itself is equal byte for byte.
  if (!notesModified && std::memcmp(&work, &db.EventBuffer, sizeof work) == 0) return true;
  const bool yearChanged = work.year != db.EventBuffer.year;
  const int principal = work.persons[0];
  // A birth moved from 1850 to 1852 puts 1852 in the principal's birthYear; a new marriage or
  // baptism year leaves the person alone. A principal who cannot be read is passed over and the
  // event is still written.
  if (yearChanged && (work.type == kEventBirth || work.type == kEventDeath) &&
      db.validPerson(principal) && db.readPerson(principal) != 0) {
    (work.type == kEventBirth ? db.PersonBuffer.birthYear : db.PersonBuffer.deathYear) = work.year;
    // Stopping here leaves the event with its old year, so a second attempt sees the year as
    // changed again.
    if (db.writePerson(principal, false) == 0) return false;
  }
  db.EventBuffer = work;
  if (db.writeEvent(s.refno, notesModified) == 0) return false;
  work = db.EventBuffer;
  return true;
}

}  // namespace tav
