#pragma once
// What creating and linking relatives share: the relative kinds and their
// list lines, people's name texts, room in a person's row, the question
// about the other parent, and the rewrite of an event's people. Each
// operation reports its own failure and returns false (or -1), so that a
// sequence stops at its first failure with nothing after it written.
// Messages go to the dialog's host; the store reports its own.
#include <initializer_list>
#include <string>
#include <string_view>

#include "store/database.h"
#include "store/dates.h"

namespace tav {

enum class RelativeKind { kParent, kChild, kSibling, kSpouse };
inline constexpr RelativeKind kRelativeKinds[] = {RelativeKind::kParent, RelativeKind::kChild,
                                                  RelativeKind::kSibling, RelativeKind::kSpouse};

// The go-to and create dialogs' line for `kind`; the spouse line by the
// person's sex ("Husband" for a woman, "Wife" for a man).
std::string_view relativeLine(RelativeKind kind, char personSex);

// The name text of `refno` of at most `chars` characters; empty when the
// person cannot be read. withYears appends the years text.
std::string nameText(Database& db, int refno, int chars, bool withYears = false);
// The display string, as the list views show the person.
std::string displayText(Database& db, int refno);

// The spouse of `person` in `marriage` (its principal, else its second
// person); -1 when it cannot be read or names no one else.
int otherSpouse(Database& db, int person, int marriage);

// True when `person` may be named by `event`: nobody (0 or less), a row
// that holds the event already, or one with a free entry. Otherwise 38 is
// shown: a link dropped for a full row would leave the event naming a
// person whose row does not know it.
bool roomForEvent(Database& db, Host& host, WindowHandle owner, int person, int event);

// "Is %s the other parent?" about `spouse` (name text of `chars`), in a box
// titled " " with Yes and No; true for Yes.
bool askOtherParent(Database& db, Host& host, WindowHandle owner, int spouse, int chars);

bool hasDate(const Date& d);

// A new event of `type` for `principal` holding `date`, with `second` and
// `third` as persons[1] and persons[2]; written and linked. -1 after 38
// (no room for `second` or `third`), after 37 (the store told the cause
// first) or after a failed write.
int makeEvent(Database& db, Host& host, WindowHandle owner, char type, int principal,
              const Date& date, int second = -1, int third = -1);

// The people one event is to name, in its three places.
struct PeopleChange {
  int event;
  int persons[3];
};
// Rewrites the people of each event, each re-read by its refno just before
// and written without notes, then relinked from the people it named. Every
// newly named person is checked for room (38) before anything is written.
// A birth never keeps a hole before a parent: parent 2 alone moves to 1.
bool changePeople(Database& db, Host& host, WindowHandle owner,
                  std::initializer_list<PeopleChange> changes);

}  // namespace tav
