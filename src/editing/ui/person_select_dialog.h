#pragma once
// The person selection (PersSelDlgBox with its "PersSel" list) and the new
// person dialog it opens for Create (NewPersDlgBox).
#include <cstdint>

#include "platform/window.h"

namespace tav {

struct Session;
struct PersonSelectRequest;

// Runs the selection on `request`, which the caller has filled in full
// (`chosen` = kChosenNothing). Returns the refno chosen (also left in
// `request.chosen`), kChosenNoOne for "&No one" and kChosenNothing for
// "&Cancel". `owner` owns the dialog (the request's ownerWindow is set to it).
int selectPerson(Session& session, WindowHandle owner, PersonSelectRequest& request);

// Registers the "PersSel" class of the selection's list control.
void registerPersonSelectClass();

std::intptr_t PERSSELDLGPROC(WindowHandle dialog, const Message& message);
std::intptr_t PERSSELWNDPROC(WindowHandle window, const Message& message);

}  // namespace tav
