/*
 * Finds a person's parents, children, full siblings or spouses, either as one decision or as a
 * list. chooseRelative counts the relatives and turns the count into a choice: none gives a
 * message, one goes straight there, several call for the list. relativesOf then collects the
 * people for that list. Both read through the store's shared EventBuffer, so the people of an
 * event are taken from it before the next read.
 */
#include "editing/go_relative.h"

#include "store/families.h"

namespace tav {
namespace {

// Counts up to the first empty entry, so 5, 9, -1 gives 2; the size check ends the loop when the
// list is full.
int countOf(const EventList& events) {
  int n = 0;
  while (n < static_cast<int>(events.size()) && events[static_cast<std::size_t>(n)] > 0) ++n;
  return n;
}

// `single` matters only for a count of one. If it is not a real refno, as with a marriage whose
// spouse slot is empty, the result is the default kStay and no message appears.
GoChoice fromCount(int count, int single, MessageId none) {
  if (count >= 2) return {GoChoice::kList};
  if (count == 1) return single > 0 ? GoChoice{GoChoice::kChosen, single} : GoChoice{};
  return {GoChoice::kMessage, -1, none};
}

// Leaves the event in EventBuffer, which relativesOf relies on for the children.
int principalOf(Database& db, int event) {
  return db.readEvent(event) != 0 ? db.EventBuffer.persons[0] : -1;
}

}  // namespace

GoChoice chooseRelative(Database& db, int person, RelativeKind kind) {
  switch (kind) {
    case RelativeKind::kParent: {
      if (birthEventOf(db, person) < 0) return {GoChoice::kMessage, -1, MSG_NO_PARENTS};
      const int p1 = db.EventBuffer.persons[1], p2 = db.EventBuffer.persons[2];
      const int count = (p1 > 0) + (p2 > 0);
      // With slots -1 and 8 the count is 1 and the second slot is the one passed on.
      return fromCount(count, p1 > 0 ? p1 : p2, MSG_NO_PARENTS);
    }
    case RelativeKind::kChild: {
      EventList births;
      childrenOf(db, person, births);
      const int count = countOf(births);
      // The birth is read only when it is the sole one; otherwise the principal would not be used.
      return fromCount(count, count == 1 ? principalOf(db, births[0]) : -1, MSG_NO_CHILDREN);
    }
    case RelativeKind::kSibling: {
      SiblingList siblings;
      siblingsOf(db, person, siblings);
      int count = 0;
      while (count < static_cast<int>(siblings.size()) &&
             siblings[static_cast<std::size_t>(count)] > 0)
        ++count;
      return fromCount(count, siblings[0], MSG_NO_SIBLINGS);
    }
    case RelativeKind::kSpouse: {
      EventList marriages;
      marriagesOf(db, person, marriages);
      const int count = countOf(marriages);
      return fromCount(count, count == 1 ? otherSpouse(db, person, marriages[0]) : -1,
                       MSG_NO_MARRIAGES);
    }
  }
  return {};
}

std::vector<int> relativesOf(Database& db, int person, RelativeKind kind) {
  std::vector<int> people;
  switch (kind) {
    case RelativeKind::kParent:
      if (birthEventOf(db, person) > 0)
        for (int p : {db.EventBuffer.persons[1], db.EventBuffer.persons[2]})
          if (p > 0) people.push_back(p);
      break;
    case RelativeKind::kChild: {
      EventList births;
      childrenOf(db, person, births);
      // The call to principalOf has just loaded this birth, so the buffer's first slot is the
      // child. Births that cannot be read are left out.
      for (int b : births)
        if (b > 0 && principalOf(db, b) > 0) people.push_back(db.EventBuffer.persons[0]);
      break;
    }
    case RelativeKind::kSibling: {
      SiblingList siblings;
      siblingsOf(db, person, siblings);
      for (int s : siblings)
        if (s > 0) people.push_back(s);
      break;
    }
    case RelativeKind::kSpouse: {
      EventList marriages;
      marriagesOf(db, person, marriages);
      for (int m : marriages) {
        if (m <= 0) break;
        const int spouse = otherSpouse(db, person, m);
        // A marriage with no known spouse adds nothing, so the list can be shorter than the count
        // chooseRelative used.
        if (spouse > 0) people.push_back(spouse);
      }
      break;
    }
  }
  return people;
}

}  // namespace tav
