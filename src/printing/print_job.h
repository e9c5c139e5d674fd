#pragma once
// The one print job of the program: its abort flag, the two lines of its
// progress box, the count of documents named since the start, and the
// abort procedure the printer calls between pages. The progress box and the
// windows it disables belong to the window code (progress_box.h); it plugs
// itself in here, so that the print-outs, which only see this, run the same
// with a box, in the tool and in the tests.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host.h"
#include "platform/printer.h"

namespace tav {

class PrintJob {
 public:
  // ---- The progress texts (at most 63 characters each)
  const std::string& line1() const { return line1_; }
  const std::string& line2() const { return line2_; }
  // A new job: line 1 is `text`, line 2 empty, the abort flag clear.
  void start(std::string_view text);
  // Line 2 becomes "(text)"; the progress box shows it at once.
  void setProgressDetail(std::string_view text);

  // ---- Cancel
  bool aborted() const { return abortFlag_; }
  // The user pressed Cancel (or the session ends): print-outs stop at their
  // next check and abort their document.
  void cancel() { abortFlag_ = true; }
  // The program ends during the job (the desktop session ends, a signal):
  // the flag is set and the open document dropped at once, as the program
  // will not come back to the print-out to do it.
  void abortDocument();
  // The printer of the running print-out, while it runs (null otherwise).
  Printer* printer = nullptr;

  // "Kovabin %d - %s" with the next count of the run (1 for the first).
  std::string documentName(std::string_view name);

  // The abort procedure: while the flag is clear, lets the waiting messages
  // through (so the progress box repaints and its Cancel works); true to go
  // on, false once the job was cancelled.
  bool abortProcedure();

  // ---- What the window code plugs in (both empty without a desktop)
  std::function<void()> detailChanged;  // show line 2 again
  std::function<void()> pumpMessages;   // deliver what is waiting
  // The progress box while it is shown (0 otherwise), and the windows its
  // job disabled, which Cancel or the job's end enable again.
  WindowHandle progressBox = 0;
  std::vector<WindowHandle> disabledWindows;

 private:
  std::string line1_, line2_;
  bool abortFlag_ = false;
  int jobCounter_ = 0;
};

}  // namespace tav
