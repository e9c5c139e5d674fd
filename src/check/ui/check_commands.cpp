/*
 * Runs the two consistency checks from the user interface and shows their reports. Both commands
 * go through runDisabled, which empties the session's report list, runs the check and opens the
 * error window on what it found. The data check first asks its level in a modal dialog, whose
 * state lives on the caller's stack and is updated by the dialog procedure.
 */
#include "check/ui/check_commands.h"

#include <functional>

#include "check/data_check.h"
#include "check/error_list.h"
#include "check/integrity_check.h"
#include "check/ui/error_window.h"
#include "printing/progress_box.h"
#include "resources/dialogue.h"
#include "ui/dialog_buttons.h"
#include "ui/session.h"

namespace tav {
namespace {

struct CheckDialog {
  CheckLevel level = CheckLevel::kStandard;
};

constexpr struct {
  int id;
  CheckLevel level;
} kLevels[] = {
    {CHECK_MINIMUM, CheckLevel::kMinimum},
    {CHECK_STANDARD, CheckLevel::kStandard},
    {CHECK_FULL, CheckLevel::kFull},
};

void showLevel(WindowHandle dialog, CheckLevel level) {
  for (const auto& l : kLevels)
    if (l.level == level) checkRadioButton(dialog, CHECK_FULL, CHECK_MINIMUM, l.id);
}

void init(WindowHandle dialog) {
  showLevel(dialog, dialogState<CheckDialog>(dialog)->level);
}

// The check runs with every window of the program disabled, its question
// and messages included, and the windows it disabled come back after it.
// Then the lists show what the check may have changed.
void runDisabled(Session& session, MessageId title, const std::function<int()>& check) {
  const std::vector<WindowHandle> disabled = disableProgramWindows();
  session.errors.clear();
  const int ran = check();
  // Enabled before the error window opens, because openErrorWindow disables the windows itself and
  // needs its own list of those to give back.
  enableWindows(disabled);
  for (WindowHandle w : topLevelWindows()) invalidate(w);
  if (ran == 0) {
    // A check that failed part-way may have added reports already; they are dropped, as no window
    // will show them.
    session.errors.clear();
    return;
  }
  openErrorWindow(session, title);
}

}  // namespace

std::intptr_t CHECKDLGPROC(WindowHandle dialog, const Message& message) {
  CheckDialog* s = dialogState<CheckDialog>(dialog);
  if (s == nullptr) return 0;
  if (dialogButtonMessage(dialog, message,
                          {.fill = init, .okId = CHECK_OK, .cancelId = CHECK_CANCEL}) != 0)
    return 1;
  if (message.kind != MessageKind::kCommand) return 0;
  for (const auto& l : kLevels) {
    if (l.id != message.id) continue;
    // The level is stored at each click, so OK has no buttons to read. After Cancel the stored
    // level is simply not used.
    s->level = l.level;
    showLevel(dialog, l.level);
    return 1;
  }
  return 0;
}

void runDataCheck(Session& session, WindowHandle owner) {
  if (errorWindow() != 0) return;
  CheckDialog state;
  int chosen = 0;
  {
    // The level dialog holds the program as the check will.
    const std::vector<WindowHandle> disabled = disableProgramWindows();
    chosen = dialogBox(owner, "CheckDlgBox", CHECKDLGPROC, state);
    enableWindows(disabled);
  }
  // Only a result of 1 starts the check; any other leaves the file unread.
  if (chosen == 1) checkData(session, state.level);
}

void checkData(Session& session, CheckLevel level) {
  runDisabled(session, MSG_DATA_CHECK_RESULTS,
              [&] { return dataCheck(session.db, level, session.errors); });
}

void runIntegrityCheck(Session& session, WindowHandle) {
  if (errorWindow() != 0) return;
  runDisabled(session, MSG_INTEGRITY_RESULTS,
              [&] { return askAndCheckIntegrity(session.db, session.errors); });
}

}  // namespace tav
