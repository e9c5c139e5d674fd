#pragma once
// The event dialogs as the person dialog's Details buttons open them, each
// for the person it was opened on. They return once the user has left them;
// the caller then reads the stored person again (a birth or death dialog
// may have changed its years) and looks the event up afresh.
#include <cstdint>

#include "platform/window.h"

namespace tav {

struct Session;

// The birth (baptism, death) of `personRefno`: made on opening when there is
// none, edited in BirthDlgBox (BaptismDlgBox, DeathDlgBox). Returns the
// event's refno once stored, -1 when the person has none afterwards (the
// user cancelled a new one, erased it, or it could not be made).
int editBirth(Session& session, WindowHandle owner, int personRefno);
int editBaptism(Session& session, WindowHandle owner, int personRefno);
int editDeath(Session& session, WindowHandle owner, int personRefno);
// The marriage list of `personRefno` (MarSelDlgBox) first; a marriage chosen
// there, or Create, goes on to MarriageDlgBox. Returns the refno of the
// marriage edited, -1 when none was.
int editMarriages(Session& session, WindowHandle owner, int personRefno);

std::intptr_t BIRTHDLGPROC(WindowHandle dialog, const Message& message);
std::intptr_t BAPTISMDLGPROC(WindowHandle dialog, const Message& message);
std::intptr_t MARRIAGEDLGPROC(WindowHandle dialog, const Message& message);
std::intptr_t DEATHDLGPROC(WindowHandle dialog, const Message& message);

}  // namespace tav
