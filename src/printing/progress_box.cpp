/*
 * Shows the state of the session's one PrintJob in a modeless box and locks the program's other
 * windows meanwhile. startProgress fills the job with the box, the disabled windows and two
 * callbacks; endProgress or the box's own command takes them out again.
 */
#include "printing/progress_box.h"

#include <algorithm>

#include "platform/host.h"
#include "resources/show_message.h"
#include "printing/print_job.h"
#include "resources/dialogue.h"
#include "ui/session.h"
#include "resources/show_message.h"

namespace tav {
namespace {

void showLines(WindowHandle box, const PrintJob& job) {
  setItemText(box, PRINTING_LINE1, job.line1());
  setItemText(box, PRINTING_LINE2, job.line2());
}

// Enables again what the job disabled, and only that.
void enableDisabled(PrintJob& job) {
  enableWindows(job.disabledWindows);
  job.disabledWindows.clear();
}

void closeBox(PrintJob& job) {
  // The handle and callback are cleared before the window is destroyed, so nothing that runs
  // during the destruction can write to the dying box.
  const WindowHandle box = job.progressBox;
  job.progressBox = 0;
  job.detailChanged = {};
  if (box != 0 && isWindow(box)) destroyWindow(box);
}

// Cancel, Enter or Escape: the job stops at its next check, and the user has
// the program back at once.
void cancel(PrintJob& job) {
  job.cancel();
  enableDisabled(job);
  closeBox(job);
}

}  // namespace

std::vector<WindowHandle> disableProgramWindows() {
  std::vector<WindowHandle> disabled;
  for (WindowHandle w : topLevelWindows()) {
    if (!isWindowEnabled(w)) continue;
    enableWindow(w, false);
    disabled.push_back(w);
  }
  return disabled;
}

void enableWindows(const std::vector<WindowHandle>& windows) {
  for (WindowHandle w : windows)
    if (isWindow(w)) enableWindow(w, true);
}

std::intptr_t PRINTINGDLGPROC(WindowHandle dialog, const Message& message) {
  PrintJob* job = dialogState<PrintJob>(dialog);
  if (job == nullptr) return 0;
  switch (message.kind) {
    case MessageKind::kInitDialog:
      setCaption(dialog, programTitle());
      showLines(dialog, *job);
      return 1;
    case MessageKind::kCommand:
      // The command's id is not looked at: whatever command arrives cancels the job.
      cancel(*job);
      return 1;
    default:
      return 0;
  }
}

void startProgress(Session& session, WindowHandle owner, std::string_view text) {
  PrintJob& job = session.printing;
  // Comes before createDialog, because the box shows the job's lines as it opens.
  job.start(text);
  // Also before createDialog, or the new box would be disabled with the rest.
  job.disabledWindows = disableProgramWindows();
  job.progressBox = createDialog(owner, "PrintingDlgBox", PRINTINGDLGPROC, WindowState(job));
  job.detailChanged = [&job] {
    if (job.progressBox != 0) showLines(job.progressBox, job);
  };
  job.pumpMessages = [] { pumpMessages(); };
}

void endProgress(Session& session) {
  PrintJob& job = session.printing;
  // Dropped before the abort test, so a cancelled job loses its pump too.
  job.pumpMessages = {};
  if (job.aborted()) return;
  closeBox(job);
  enableDisabled(job);
}

}  // namespace tav
