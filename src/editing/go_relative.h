#pragma once
// Going to a relative, without its windows: whom each line of the go-to
// dialog leads to, and the lines of the four list dialogs.
#include <string>
#include <vector>

#include "editing/family_links.h"
#include "resources/messages.h"

namespace tav {

inline constexpr int kGoListNameChars = 47;  // names in the list dialogs

struct GoChoice {
  enum Kind {
    kChosen,   // `refno` is the relative
    kList,     // several: the list dialog of the kind chooses
    kMessage,  // `message` says there is none
    kStay,     // nothing chosen, no word (an empty spouse, a failed read)
  } kind = kStay;
  int refno = -1;
  MessageId message = MSG_SELECT_ENTRY;
};
// What choosing the `kind` line does for `person`.
GoChoice chooseRelative(Database& db, int person, RelativeKind kind);

// The relatives a list dialog shows, in its order: the parents of the
// birth, the children earliest born first, the full brothers and sisters,
// the spouses earliest married first.
std::vector<int> relativesOf(Database& db, int person, RelativeKind kind);

}  // namespace tav
