/*
 * Disables the program's windows, keeping the list for the destructor to enable.
 */
#include "interchange/ui/program_waits.h"

#include "printing/progress_box.h"

namespace tav {

ProgramWaits::ProgramWaits() : disabled_(disableProgramWindows()) {}

ProgramWaits::~ProgramWaits() {
  enableWindows(disabled_);
}

}  // namespace tav
