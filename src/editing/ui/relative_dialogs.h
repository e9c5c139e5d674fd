#pragma once
// Going to, creating and linking relatives, as the person dialog's Go to,
// Create and Link to buttons open them, each for the person given.
#include <cstdint>

#include "editing/family_links.h"
#include "platform/window.h"

namespace tav {

struct Session;

// GoRelDlgBox for `person`. Afterwards GoToRefno above 0 names the relative
// chosen, whose dialog the person list opens next.
void goRelativeDialog(Session& session, WindowHandle owner, int person);
// The list dialog of `kind` (GoParentDlgBox, GoChildDlgBox, GoSibDlgBox,
// GoSpouseDlgBox): GoToRefno is the line chosen, -1 for none.
void relativeListDialog(Session& session, WindowHandle owner, int person, RelativeKind kind);

// CreateRelDlgBox for `person`, then the entry dialog of the kind chosen.
// GoToRefno stays -1: the person dialog stays open.
void createRelativeDialog(Session& session, WindowHandle owner, int person);
struct CreateRelative;
// The entry dialog (CrtParentDlgBox, CrtChildDlgBox, CrtSibDlgBox,
// CrtSpouseDlgBox) for what `c` was chosen as. PersonBuffer holds what it
// held before.
void newRelativeDialog(Session& session, WindowHandle owner, CreateRelative& c);

// The link sequence from `from`: LinkToDlgBox picks the other person,
// LinkTypeDlgBox the kind, then the link is made.
void linkPerson(Session& session, WindowHandle owner, int from);
// LinkToDlgBox: the person chosen or made, -1 for none.
int linkToDialog(Session& session, WindowHandle owner, int from);
// LinkTypeDlgBox: what `to` is of `from`, kLinkCancelled for none.
int linkTypeDialog(Session& session, WindowHandle owner, int from, int to);
// Registers the "LinkSel" class of the link-to dialog's list control.
void registerLinkSelectClass();

std::intptr_t GORELLISTDLGPROC(WindowHandle dialog, const Message& message);
std::intptr_t NEWRELDLGPROC(WindowHandle dialog, const Message& message);
std::intptr_t LINKTODLGPROC(WindowHandle dialog, const Message& message);
std::intptr_t LINKSELWNDPROC(WindowHandle window, const Message& message);
std::intptr_t LINKTYPEDLGPROC(WindowHandle dialog, const Message& message);

}  // namespace tav
