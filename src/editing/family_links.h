#pragma once
// What creating and linking relatives share with the event dialogs: the
// relative kinds and their list lines, the other spouse, the question about
// the other parent, and the rewrite of an event's people (room in a row is
// roomForEvent of event_edit.h). Each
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

// The display string, as the list views show the person.
std::string displayText(Database& db, int refno);

// The spouse of `person` in `marriage` (its principal, else its second
// person); -1 when it cannot be read or names no one else.
int otherSpouse(Database& db, int person, int marriage);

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
