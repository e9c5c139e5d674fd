#pragma once
// OptionsDlgBox (command 44): the file's date style, units and chart
// generations, and the start directory of the file dialogs.
#include <filesystem>
#include <string>

#include "platform/host.h"
#include "shell/settings_store.h"
#include "store/database.h"

namespace tav {

// Runs the dialog. On "O&K" the settings are in the header copy of `db`, and
// `directory` (the stored start directory, taken from `startDirectory` when
// relative) has been written to `settings`; true then.
bool optionsDialog(WindowHandle owner, Host& host, Database& db, std::string& directory,
                   const std::filesystem::path& startDirectory, SettingsStore& settings);

}  // namespace tav
