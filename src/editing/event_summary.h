#pragma once
// The event summary: one event with its people, and quick corrections of
// its date, place, source and notes.
#include <array>
#include <optional>
#include <string>

#include "editing/event_edit.h"
#include "platform/host.h"
#include "store/database.h"

namespace tav {

struct EventSummary {
  int refno = -1;
  EventRecord work{};                // the working copy
  std::array<std::string, 3> lines;  // what it is and whom it names, by type
};

// Reads the event and composes its lines; false when it cannot be read
// (the summary then closes at once).
bool openEventSummary(Database& db, int refno, EventSummary& summary);
// The three lines of an event: its type and principal, then its parents or
// spouse.
std::array<std::string, 3> eventSummaryLines(Database& db, const EventRecord& event);

// O&K: 36 for a date that does not read, 238 for too many notes lines;
// otherwise the event is written when anything differs, a new year of a
// birth or death reaching its person first. An emptied event is kept.
bool saveEventSummary(Database& db, Host& host, WindowHandle owner, EventSummary& summary,
                      const EventInput& input);

}  // namespace tav
