#pragma once
// While an extract, export or import runs, and while one of its dialogs,
// messages or questions waits, nothing else of the program takes input.
#include <vector>

#include "platform/window.h"

namespace tav {

// Disables every window of the program that is enabled when it is made, and
// enables exactly those again when it goes. The dialogs the command opens
// meanwhile are windows of their own and take input.
class ProgramWaits {
 public:
  ProgramWaits();
  ~ProgramWaits();
  ProgramWaits(const ProgramWaits&) = delete;
  ProgramWaits& operator=(const ProgramWaits&) = delete;

 private:
  std::vector<WindowHandle> disabled_;
};

}  // namespace tav
