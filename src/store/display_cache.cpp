// The windows of display strings through which the list views draw people
// and events without reading the file for every line.
#include <cstdio>
#include <cstring>

#include "resources/messages.h"
#include "resources/show_message.h"
#include "store/database.h"
#include "store/person_text.h"

namespace tav {
namespace {

// A miss on refno 500 starts the window at 425, so scrolling up finds the lines before it already
// held.
constexpr int kLookBehind = 75;

// `out` must have room for kDisplayTextMax characters and the NUL; a longer text is cut there.
// Returns the length copied, without the NUL.
int copyOut(const char* text, char* out) {
  const std::size_t n = strnlen(text, kDisplayTextMax);
  std::memcpy(out, text, n);
  out[n] = 0;
  return static_cast<int>(n);
}

void setText(char* entry, const char* text) {
  const std::size_t n = strnlen(text, kDisplayStringSize - 1);
  std::memcpy(entry, text, n);
  entry[n] = 0;
}

const char* typeName(char type) {
  switch (type) {
    case kEventBirth:
      return "Birth";
    case kEventBaptism:
      return "Baptism";
    case kEventMarriage:
      return "Marriage";
    case kEventDeath:
      return "Death";
    default:
      return "Uncategorised event";
  }
}

// Places a window of `size` slots starting near `start`; leaves every
// string of the window empty until it is filled.
void placeWindow(DisplayCache& cache, int start, int slots) {
  if (start > slots) start = slots - 150;
  if (start < 1) start = 1;
  // The range is set before any reading. If the refill then fails, the remaining strings stay
  // empty but count as held, so drawing them does not repeat the failed read.
  cache.first = start;
  cache.last = start + kCacheSlots - 1;
  for (auto& s : cache.strings) s[0] = 0;
  std::memset(cache.sex, 0, sizeof cache.sex);
}

}  // namespace

// Gives for example "Smith, John  (1900 - 1970)". Forenames that start with a blank are added only
// when `forenamesIfBlank` is set. The strnlen bounds keep a field without a NUL from being read
// past its end.
void Database::buildPersonLine(const PersonRecord& record, bool forenamesIfBlank, char* out) const {
  std::string line(record.surname, strnlen(record.surname, sizeof record.surname));
  const char f = record.forenames[0];
  if (f != 0 && (forenamesIfBlank || f != ' ')) {
    line += ", ";
    line.append(record.forenames, strnlen(record.forenames, sizeof record.forenames));
  }
  appendYears(line, record);
  setText(out, line.c_str());
}

void Database::refillPersonCache(int start) {
  DisplayCache& cache = *PersonNameCache;
  placeWindow(cache, start, maxPeople);
  // One seek serves the whole window: person records lie back to back, so each readHere below
  // continues where the last one stopped.
  if (!seekTo(personOffset(cache.first))) {
    showMessage(host_, owner_, MSG_SEEK_ERROR);
    return;
  }
  // Reading into a local record leaves PersonBuffer alone, unlike refillEventCache.
  PersonRecord scratch{};
  for (int i = cache.first; i <= maxPeople && i <= cache.last; ++i) {
    char* entry = cache.strings[i - cache.first];
    if (i > highestPerson) {
      setText(entry, kFreeSlotText);
      continue;
    }
    if (readHere(&scratch, sizeof scratch) != sizeof scratch) return;
    scratch.surname[sizeof scratch.surname - 1] = 0;
    scratch.forenames[sizeof scratch.forenames - 1] = 0;
    cache.sex[i - cache.first] = scratch.sex;
    if (scratch.surname[0] == 0) {
      setText(entry, kFreeSlotText);
    } else {
      buildPersonLine(scratch, false, entry);
    }
  }
}

int Database::personDisplayString(int refno, char* out) {
  if (!validPerson(refno) || PersonNameCache == nullptr) return copyOut(kFreeSlotText, out);
  DisplayCache& cache = *PersonNameCache;
  if (refno < cache.first || refno > cache.last) refillPersonCache(refno - kLookBehind);
  return copyOut(cache.strings[refno - cache.first], out);
}

// Shares its window with personDisplayString, so asking for both the name and the sex of one
// person needs at most one refill. Gives 0 for an invalid refno or a missing cache.
char Database::personSexCached(int refno) {
  if (!validPerson(refno) || PersonNameCache == nullptr) return 0;
  DisplayCache& cache = *PersonNameCache;
  if (refno < cache.first || refno > cache.last) refillPersonCache(refno - kLookBehind);
  return cache.sex[refno - cache.first];
}

// Reads through EventBuffer and PersonBuffer, so a caller must not count on their content after
// asking for a title.
void Database::refillEventCache(int start) {
  DisplayCache& cache = *EventTitleCache;
  placeWindow(cache, start, maxEvents);
  for (int i = cache.first; i <= maxEvents && i <= cache.last; ++i) {
    char* entry = cache.strings[i - cache.first];
    if (i > highestEvent) {
      setText(entry, kFreeSlotText);
      continue;
    }
    if (readEvent(i) == 0) return;
    if (EventBuffer.type == 0) {
      setText(entry, kFreeSlotText);
      continue;
    }
    const EventRecord e = EventBuffer;
    std::string name = "unknown person";
    // The name stays "unknown person" when persons[0] is not a valid refno, cannot be read or has
    // a blank surname.
    if (validPerson(e.persons[0]) && readPerson(e.persons[0]) != 0 &&
        PersonBuffer.surname[0] != 0 && PersonBuffer.surname[0] != ' ') {
      name = PersonBuffer.forenames;
      if (!name.empty()) name += ' ';
      name += PersonBuffer.surname;
    }
    char line[kDisplayStringSize * 2];
    // A birth reads "Birth of John Smith (1900)"; without a year above 0 the brackets are dropped.
    // setText cuts the line to the entry's size.
    if (e.year > 0) {
      std::snprintf(line, sizeof line, "%s of %s (%d)", typeName(e.type), name.c_str(), e.year);
    } else {
      std::snprintf(line, sizeof line, "%s of %s", typeName(e.type), name.c_str());
    }
    setText(entry, line);
  }
}

int Database::eventDisplayString(int refno, char* out) {
  if (!validEvent(refno) || EventTitleCache == nullptr) return copyOut(kFreeSlotText, out);
  DisplayCache& cache = *EventTitleCache;
  if (refno < cache.first || refno > cache.last) refillEventCache(refno - kLookBehind);
  return copyOut(cache.strings[refno - cache.first], out);
}

void Database::invalidateEventTitles() {
  // Refnos start at 1, so with both ends at 0 the next lookup falls outside the window and refills
  // it.
  if (EventTitleCache != nullptr) EventTitleCache->first = EventTitleCache->last = 0;
}

}  // namespace tav
