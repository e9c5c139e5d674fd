#pragma once
// Creating a relative, without its windows: what choosing a kind does
// (the parent shortcut among it), what the entry dialog shows, and the new
// person with the events that connect them, written in the table's order.
#include <string>
#include <vector>

#include "editing/family_links.h"
#include "platform/host.h"

namespace tav {

inline constexpr int kOtherParentChars = 63;
inline constexpr int kOtherRelativeChars = 43;  // the other children, siblings, spouses
inline constexpr int kQuestionNameChars = 43;   // "Is %s the other parent?"

// The values the create-relative dialog hands the entry dialog.
struct CreateRelative {
  RelativeKind kind = RelativeKind::kParent;
  int relativeOf = -1;   // the person being edited
  int newPerson = -1;    // the slot made into the relative once written
  int linkEvent = -1;    // the relative-of's birth for a parent or sibling; -1 to be made
  int otherParent = -1;  // the parent the relative-of's birth already names
};

enum class CreateStep {
  kStay,   // a message was shown: the dialog stays
  kDone,   // the parent shortcut linked the other parent: close, nobody made
  kEnter,  // open the kind's entry dialog
};
// Choosing a line: 191 for a person with two parents, the question about
// the other parent's spouse, 155 for a sibling of someone without parents,
// and 38 when a person the new event would name has no room for it.
CreateStep chooseCreate(Database& db, Host& host, WindowHandle owner, CreateRelative& c);

// The entry dialog's lists: the other children, siblings or spouses by
// name text; for a parent, the other parent's name or "(none)".
std::vector<std::string> otherRelatives(Database& db, const CreateRelative& c);
// The sex the new person starts with: a parent's the other parent's
// opposite, a spouse's the relative-of's opposite; else not recorded.
char startingRelativeSex(Database& db, const CreateRelative& c);
// The spouse dialog's caption, string 192.
std::string spouseCaption(Database& db, int relativeOf);

struct NewRelativeInput {
  std::string surname, forenames, born, died, married;
  char sex = 0;
};
enum class EnterResult {
  kStay,   // 36 or 22: nothing written, the dialog stays
  kClose,  // the person and events written, or as many as the first failure allowed
};
// O&K of an entry dialog for the free slot `slot` (read by the caller).
EnterResult enterRelative(Database& db, Host& host, WindowHandle owner, CreateRelative& c, int slot,
                          const NewRelativeInput& input);

}  // namespace tav
