#pragma once
// The options dialog (command 44) without its window: the field texts it
// opens with, and what "O&K" checks and stores. The dialog procedure fills
// its controls from OptionsFields, reads them back into one on "O&K", and
// calls pressOptionsOk.
#include <filesystem>
#include <string>

#include "platform/host.h"
#include "shell/settings_store.h"
#include "store/database.h"

namespace tav {

struct OptionsFields {
  bool numericDates = false;  // 381 "short" checked; else 382 "Long"
  bool dayFirst = true;       // 383 "dd/mm/yy"; else 384 "mm/dd/yy"
  bool inches = false;        // 390 "inches"; else 391 "cm"
  std::string ancestorGenerations;    // 388, one character
  std::string descendantGenerations;  // 389, one character (":" is ten)
  std::string directory;              // 387, up to 127 characters
  std::string century;                // 386, up to 2 characters
  std::string separator;              // 385, one character
};

// The fields as the dialog opens on `db`, with the stored start directory.
OptionsFields optionsFieldsFor(const Database& db, const std::string& directory);

// Which field a refusal concerns, so that the procedure can put the reset
// text back into it and give it the focus.
enum class OptionsField { kNone, kSeparator, kCentury, kAncestors, kDescendants, kDirectory };

struct OptionsOutcome {
  bool stored = false;  // true: close the dialog and repaint the main window
  OptionsField refused = OptionsField::kNone;
  std::string directory;  // the start directory as stored (when stored)
};

// "O&K": checks the fields in the dialog's order and shows the first
// failure's message (44, 45, 127, 128, 105). A refused separator or century
// is reset in `fields` to the value the file holds. When every check passes
// the settings go into the header copy and `db` (headerChanged set) and the
// start directory, typed relative to `startDirectory` or absolute, is
// written to the settings file as typed without a final "/". The current
// directory of the program is never changed.
OptionsOutcome pressOptionsOk(Host& host, WindowHandle owner, Database& db, OptionsFields& fields,
                              const std::filesystem::path& startDirectory,
                              SettingsStore& settings);

// Where the open and save dialogs start: the stored directory, relative ones
// taken from the program's start directory; the start directory itself
// when none is stored.
std::filesystem::path fileDialogDirectory(const std::string& stored,
                                          const std::filesystem::path& startDirectory);

// The stored start directory of "Initial Defaults", cut to 127 characters.
std::string readStartDirectory(SettingsStore& settings);

}  // namespace tav
