/*
 * Links two people already on file by filling slots in birth and marriage events. performLink
 * picks one of four routines: parent and child links both end in linkParent on the child's birth,
 * a spouse link reuses or makes a marriage, and a sibling link evens out the parents of two
 * births. Missing events are made on the way, and the people are then rewritten through
 * changePeople, which checks for room and relinks. EventBuffer and PersonBuffer are shared by
 * these steps, so values are copied out or read again after each call that may load another
 * record.
 */
#include "editing/link_person.h"

#include <algorithm>

#include "editing/event_edit.h"
#include "resources/messages.h"
#include "resources/show_message.h"
#include "store/families.h"

namespace tav {
namespace {

// linkExcluded indexes the sibling list up to this bound without testing its size, so the bound
// must not exceed the length of SiblingList.
constexpr int kMostSiblingsExcluded = 20;

// The earliest marriage's other spouse, offered as the other parent; -1
// when there is none or it would make `child` their own parent.
int suggestedParent(Database& db, Host& host, WindowHandle owner, int spouseOf, int child) {
  EventList marriages;
  marriagesOf(db, spouseOf, marriages);
  // With no marriages the first entry is not positive, and otherSpouse turns that into -1.
  const int spouse = otherSpouse(db, spouseOf, marriages[0]);
  if (spouse <= 0 || spouse == child) return -1;
  return askOtherParent(db, host, owner, spouse, kLinkQuestionChars) ? spouse : -1;
}

// The birth of `person`, made when there is none; -1 after 37.
int birthOf(Database& db, Host& host, WindowHandle owner, int person) {
  const int birth = birthEventOf(db, person);
  return birth > 0 ? birth : makeEvent(db, host, owner, 'B', person, Date{});
}

// `parent` into `child`'s birth beside a parent already there, and the
// suggested other parent into slot 2 while it is still empty.
bool linkParent(Database& db, Host& host, WindowHandle owner, int child, int parent,
                int suggested) {
  // The checks below use the birth this call leaves in EventBuffer.
  const int existing = birthEventOf(db, child);
  if (existing > 0 && db.EventBuffer.persons[1] > 0 && db.EventBuffer.persons[2] > 0)
    return true;  // two parents already: nothing to change
  // Room is made sure of before the birth is made for it.
  if (!roomForEvent(db, host, owner, parent, existing) ||
      !roomForEvent(db, host, owner, suggested, existing))
    return false;
  const int birth = existing > 0 ? existing : birthOf(db, host, owner, child);
  // The room checks and the making of a birth may have moved the buffer, so the birth is read
  // again before its slots are copied.
  if (birth < 0 || db.readEvent(birth) == 0) return false;
  // The parent takes the first free parent slot. Parent 12 with suggestion 15 turns {30, -1, -1}
  // into {30, 12, 15}, while {30, 9, -1} becomes {30, 9, 12} and the suggestion is dropped.
  int p[3] = {db.EventBuffer.persons[0], db.EventBuffer.persons[1], db.EventBuffer.persons[2]};
  (p[1] > 0 ? p[2] : p[1]) = parent;
  if (suggested > 0 && p[2] <= 0) p[2] = suggested;
  return changePeople(db, host, owner, {{birth, {p[0], p[1], p[2]}}});
}

// The other parent is asked about only when a birth exists with both parent slots empty; with one
// parent present the new one fills the last slot.
bool linkAsParent(Database& db, Host& host, WindowHandle owner, int from, int to) {
  int suggested = -1;
  if (birthEventOf(db, from) > 0 && db.EventBuffer.persons[1] <= 0 &&
      db.EventBuffer.persons[2] <= 0)
    suggested = suggestedParent(db, host, owner, to, from);
  return linkParent(db, host, owner, from, to, suggested);
}

// The roles swap: `from` becomes the parent in the birth of `to`, and the spouse of `from` is the
// one suggested.
bool linkAsChild(Database& db, Host& host, WindowHandle owner, int from, int to) {
  const int suggested = suggestedParent(db, host, owner, from, to);
  return linkParent(db, host, owner, to, from, suggested);
}

bool joins(const EventRecord& m, int a, int b) {
  return (m.persons[0] == a && m.persons[1] == b) || (m.persons[0] == b && m.persons[1] == a);
}

bool hasEmptySpouse(const EventRecord& m) {
  return m.persons[0] <= 0 || m.persons[1] <= 0;
}

// Prefers a marriage that already exists with an empty place, first among those of `from`, then
// among those of `to`, and makes a new one only when neither has any.
bool linkAsSpouse(Database& db, Host& host, WindowHandle owner, int from, int to) {
  // Both reads share PersonBuffer, so each sex is taken out before the next read; 0 marks a person
  // who could not be read.
  const char fromSex = db.readPerson(from) != 0 ? db.PersonBuffer.sex : 0;
  const char toSex = db.readPerson(to) != 0 ? db.PersonBuffer.sex : 0;
  // Only two known and equal sexes are refused; an unknown sex on either side lets the link go on.
  if ((fromSex == 'M' || fromSex == 'F') && fromSex == toSex) {
    showMessage(host, owner, MSG_SPOUSE_SAME_SEX);
    return false;
  }
  int chosen = -1;
  EventList marriages;
  marriagesOf(db, from, marriages);
  for (int m : marriages) {
    if (m <= 0 || db.readEvent(m) == 0) break;
    if (joins(db.EventBuffer, from, to)) return true;  // married already
    // The loop goes on after a find, because a later marriage may already join the two. With
    // several open marriages the last one is therefore used.
    if (hasEmptySpouse(db.EventBuffer)) chosen = m;
  }
  if (chosen < 0) {
    marriagesOf(db, to, marriages);
    for (int m : marriages) {
      if (m <= 0 || db.readEvent(m) == 0) break;
      if (hasEmptySpouse(db.EventBuffer)) {
        chosen = m;
        break;
      }
    }
  }
  // Both are checked before a marriage is made, so a refusal leaves no new event. A `chosen` of -1
  // asks about an event yet to come.
  if (!roomForEvent(db, host, owner, to, chosen) || !roomForEvent(db, host, owner, from, chosen))
    return false;
  if (chosen < 0) chosen = makeEvent(db, host, owner, 'M', from, Date{});
  if (chosen < 0 || db.readEvent(chosen) == 0) return false;
  const int principal = db.EventBuffer.persons[0];
  const int third = db.EventBuffer.persons[2];
  // An existing principal stays first: linking 5 to 8 in {8, -1} gives {8, 5}, while {-1, 5} or
  // {5, -1} gives {5, 8}.
  const bool fromFirst = principal <= 0 || principal == from;
  return changePeople(db, host, owner,
                      {{chosen, {fromFirst ? from : to, fromFirst ? to : from, third}}});
}

// One side of a brother or sister link: a birth and its two parent slots.
struct Side {
  int birth = -1;
  int child = -1;
  int p1 = -1, p2 = -1;
  int count() const { return (p1 > 0) + (p2 > 0); }
  bool has(int p) const { return p > 0 && (p1 == p || p2 == p); }
  int only() const { return p1 > 0 ? p1 : p2; }  // with one parent
};

// The parent change that puts `p` into the empty slot of a side with one.
PeopleChange fillEmpty(const Side& s, int p) {
  // The parent already there keeps their slot, whichever of the two it is.
  return s.p1 > 0 ? PeopleChange{s.birth, {s.child, s.p1, p}}
                  : PeopleChange{s.birth, {s.child, p, s.p2}};
}

// Needs `birth` set beforehand and fills only the parent slots.
bool readSide(Database& db, Side& s) {
  if (db.readEvent(s.birth) == 0) return false;
  s.p1 = db.EventBuffer.persons[1];
  s.p2 = db.EventBuffer.persons[2];
  return true;
}

bool setParents(Database& db, Host& host, WindowHandle owner, const Side& s, int p1, int p2) {
  return changePeople(db, host, owner, {{s.birth, {s.child, p1, p2}}});
}

// `fewer` gets the parents of `full`, who has two: none of its own, or
// one of `full`'s two.
bool takeParentsOf(Database& db, Host& host, WindowHandle owner, const Side& full,
                   const Side& fewer) {
  if (fewer.count() == 0) return setParents(db, host, owner, fewer, full.p1, full.p2);
  const int shared = fewer.only();
  if (!full.has(shared)) {
    showMessage(host, owner, MSG_CANNOT_BE_SIBLINGS);
    return false;
  }
  // If `full` has 12 and 15 and `fewer` has 15, the shared parent is 15 and 12 goes into the empty
  // slot. A lone parent who is neither of the two was refused above.
  return changePeople(db, host, owner, {fillEmpty(fewer, shared == full.p1 ? full.p2 : full.p1)});
}

// Both births must exist before the parents are compared, so a birth made here stays even when the
// link is then refused.
bool linkAsSibling(Database& db, Host& host, WindowHandle owner, int from, int to) {
  Side a{birthOf(db, host, owner, from), from};
  if (a.birth < 0) return false;
  Side b{birthOf(db, host, owner, to), to};
  // The sides are read only now, since making the second birth may have replaced the first in the
  // buffer.
  if (b.birth < 0 || !readSide(db, a) || !readSide(db, b)) return false;
  if (a.count() == 2 && b.count() == 2) {
    // The order of the parents does not matter: 12 and 15 match 15 and 12.
    const bool same = a.has(b.p1) && a.has(b.p2);
    showMessage(host, owner, same ? MSG_ALREADY_SIBLINGS : MSG_CANNOT_BE_SIBLINGS);
    return false;
  }
  if (a.count() == 2) return takeParentsOf(db, host, owner, a, b);
  if (b.count() == 2) return takeParentsOf(db, host, owner, b, a);
  if (a.count() == 0) {
    if (b.count() == 0) {
      showMessage(host, owner, MSG_NEITHER_HAS_PARENTS);
      return false;
    }
    // `b` has exactly one parent here, as two were dealt with above, so `a` receives that one and
    // an empty slot.
    return setParents(db, host, owner, a, b.p1, b.p2);
  }
  const int x = a.only();
  // One common parent and no other on either side already counts as being siblings.
  if (b.has(x)) {
    showMessage(host, owner, MSG_ALREADY_SIBLINGS);
    return false;
  }
  if (b.count() == 0) return setParents(db, host, owner, b, x, -1);
  // Each has one parent of their own: both end with the two.
  const int y = b.only();
  // With 12 on side `a` and 15 on side `b`, both births end with 12 and 15. Passing the two
  // changes together has room checked for both before either is written.
  return changePeople(db, host, owner, {fillEmpty(b, x), fillEmpty(a, y)});
}

}  // namespace

std::vector<int> linkExcluded(Database& db, int from) {
  std::vector<int> out;
  auto add = [&](int refno) {
    // Empty slots and failed lookups arrive as zero or less and are dropped here, so the callers
    // below need no test of their own. Someone married twice to `from` is listed twice.
    if (refno > 0 && static_cast<int>(out.size()) < kMostExcluded) out.push_back(refno);
  };
  if (birthEventOf(db, from) > 0) {
    const EventRecord birth = db.EventBuffer;
    add(birth.persons[1]);
    add(birth.persons[2]);
  }
  SiblingList siblings;
  siblingsOf(db, from, siblings);
  for (int i = 0; i < kMostSiblingsExcluded; ++i) add(siblings[static_cast<std::size_t>(i)]);
  EventList events;
  childrenOf(db, from, events);
  for (int b : events)
    if (b > 0 && db.readEvent(b) != 0) add(db.EventBuffer.persons[0]);
  marriagesOf(db, from, events);
  for (int m : events) add(otherSpouse(db, from, m));
  return out;
}

// The order must match kLinkLineKinds, which gives each line its kind by position.
std::array<std::string, 4> linkTypeLines(char toSex, char fromSex) {
  return {"Parent", "Child",
          toSex == 'F'   ? "Sister"
          : toSex == 'M' ? "Brother"
                         : "Full brother or sister",
          std::string(relativeLine(RelativeKind::kSpouse, fromSex))};
}

// Having no birth counts as room, because linkParent makes one when needed.
bool birthHasRoom(Database& db, int person) {
  return birthEventOf(db, person) < 0 || db.EventBuffer.persons[1] <= 0 ||
         db.EventBuffer.persons[2] <= 0;
}

bool performLink(Database& db, Host& host, WindowHandle owner, int from, int to, LinkKind kind) {
  switch (kind) {
    case kLinkParent:
      return linkAsParent(db, host, owner, from, to);
    case kLinkChild:
      return linkAsChild(db, host, owner, from, to);
    case kLinkSpouse:
      return linkAsSpouse(db, host, owner, from, to);
    case kLinkSibling:
      return linkAsSibling(db, host, owner, from, to);
    case kLinkCancelled:
      break;
  }
  return false;
}

}  // namespace tav
