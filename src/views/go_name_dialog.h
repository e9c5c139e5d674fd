#pragma once
// The go-to-name dialog ("GoNameDlgBox", GONAMEDLGPROC) of the person list.
#include "platform/window.h"

namespace tav {

class PersonList;

// Asks for a name, starting from the last name searched, and searches from
// the list's search anchor. Returns the refno found, or 0 when the user
// cancelled or nobody matched (message 158 has then been shown).
int goNameDialog(WindowHandle owner, PersonList& list, Host& host);

std::intptr_t GONAMEDLGPROC(WindowHandle dialog, const Message& message);

}  // namespace tav
