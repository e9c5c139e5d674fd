#pragma once
// The person summary (ShowPersonDlgBox) and the event summary
// (ShowEventDlgBox), opened by the views on the person or event the user
// double-clicked.
#include <cstdint>

#include "platform/window.h"

namespace tav {

struct Session;

// The summary of the editing state's SummaryPerson (SummaryEvent), read
// once as it opens; it closes at once when the record cannot be read.
void showPersonSummary(Session& session, WindowHandle owner);
void showEventSummary(Session& session, WindowHandle owner);

std::intptr_t SHOWPERSONDLGPROC(WindowHandle dialog, const Message& message);
std::intptr_t SHOWEVENTDLGPROC(WindowHandle dialog, const Message& message);

}  // namespace tav
