#pragma once
// "Import G&EDCOM..." (command 66), once the main window has closed the
// person and event lists: question 206 when the file is not empty, the open
// dialog, GCHeaderDlgBox with the file's header, the import, and
// LoadGCDoneDlgBox with its counts.
#include <cstdint>
#include <filesystem>

#include "platform/window.h"

namespace tav {

struct Session;

// Runs the import into the session's open file; the open dialog starts in
// `startDirectory`. True when it ran to its end (the main window then shows
// the person list).
bool importGedcomCommand(Session& session, WindowHandle owner,
                         const std::filesystem::path& startDirectory);

std::intptr_t GCHEADERDLGPROC(WindowHandle dialog, const Message& message);

}  // namespace tav
