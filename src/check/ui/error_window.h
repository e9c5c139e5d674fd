#pragma once
// The error window ("ErrorWindow" class, ERRWNDPROC): the reports of the
// last check, a blank line and the summary line. While it is open every
// other window of the program is disabled; only its closing gives them
// back, whatever ran meanwhile (print-outs, summaries).
#include <cstdint>

#include "platform/window.h"
#include "resources/messages.h"

namespace tav {

struct Session;

// Registers the "ErrorWindow" class; the main window registers it last.
void registerErrorWindowClass();

// Disables the program's windows and opens the error window on the
// session's ErrorList, captioned with the program title and `title`
// (MSG_DATA_CHECK_RESULTS or MSG_INTEGRITY_RESULTS). When it cannot be
// made: message 15, the list cleared and the windows enabled again; 0.
WindowHandle openErrorWindow(Session& session, MessageId title);

// The open error window, or 0.
WindowHandle errorWindow();

// Closes the error window if it is open, as its own command 12 does: the
// list is freed and the windows enabled. The file's close sequence does
// this first, so that no line of it outlives the file.
void closeErrorWindow();

std::intptr_t ERRWNDPROC(WindowHandle window, const Message& message);

}  // namespace tav
