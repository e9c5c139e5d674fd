#pragma once
// "&Extract Taviolin data..." (command 22): ExtractDlgBox asks for the new
// file, its title, its size and who goes into it; the extract writes it, and
// ExtDoneDlgBox says what was copied. The open file is left as it was.
#include <cstdint>
#include <filesystem>

#include "platform/window.h"

namespace tav {

struct Session;

// Runs the command over the session's open file. A relative path typed is
// taken from `startDirectory`, where the file dialogs start.
void extractCommand(Session& session, WindowHandle owner,
                    const std::filesystem::path& startDirectory);

std::intptr_t EXTRACTDLGPROC(WindowHandle dialog, const Message& message);
std::intptr_t EXTDONEDLGPROC(WindowHandle dialog, const Message& message);

}  // namespace tav
