#pragma once
// The person and event print-outs as the Print buttons run them: their
// print dialogs PrintPersonDlgBox and PrintEventDlgBox (the printer, its
// paper and its set-up; nothing of their own), then the printer, the
// progress box and the print-out.
#include <cstdint>

#include "platform/window.h"
#include "store/records.h"

namespace tav {

struct Session;

// Person `refno`, as stored; PersonBuffer holds the person afterwards.
void printPerson(Session& session, WindowHandle owner, int refno);
// `event` as the caller holds it (the event dialogs' saved working copy).
void printEvent(Session& session, WindowHandle owner, const EventRecord& event);

}  // namespace tav
