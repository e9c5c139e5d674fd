#pragma once
// The highest refnos in use, as both checks bring them up to date.
#include "store/database.h"

namespace tav {

struct HighestRefnos {
  int person = -1;
  int event = -1;
  bool operator==(const HighestRefnos&) const = default;
};

inline HighestRefnos highestRefnos(const Database& db) {
  return {db.highestPerson, db.highestEvent};
}

// Sets the header's value to the highest slot found in use (-1: none); a
// header that already says "none" in another way is left alone.
inline bool correctHighestPerson(Database& db, int found) {
  if (found == db.highestPerson || (found < 1 && db.highestPerson < 1)) return false;
  db.setHighestPerson(found);
  db.headerChanged = true;
  return true;
}

inline bool correctHighestEvent(Database& db, int found) {
  if (found == db.highestEvent || (found < 1 && db.highestEvent < 1)) return false;
  db.setHighestEvent(found);
  db.headerChanged = true;
  return true;
}

// The in-memory tables cover only the slots up to the highest refnos: after
// a check moved them, they are built again so that no slot in use is hidden
// or handed out as free. 0 when building failed (the store's message).
inline int rebuildIfMoved(Database& db, const HighestRefnos& before) {
  if (highestRefnos(db) == before) return 1;
  return db.buildTables();
}

}  // namespace tav
