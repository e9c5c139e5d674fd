#pragma once
// "Export &GEDCOM..." (command 67): the save dialog names the file, then
// ExtractGCDlgBox takes the submitter and who goes into it; the export writes
// the file and ExtGCDoneDlgBox gives its counts. Cancel anywhere writes
// nothing, the settings file included.
#include <cstdint>
#include <filesystem>

#include "platform/window.h"

namespace tav {

struct Session;

// Runs the command over the session's open file; the save dialog starts in
// `startDirectory`.
void exportGedcomCommand(Session& session, WindowHandle owner,
                         const std::filesystem::path& startDirectory);

std::intptr_t EXTRACTGCDLGPROC(WindowHandle dialog, const Message& message);

}  // namespace tav
