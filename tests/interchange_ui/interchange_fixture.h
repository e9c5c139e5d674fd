#pragma once
// The extract and the GEDCOM export and import as the user runs them: the
// program's main window on a small family's file, offscreen, its commands
// given from the File menu.
#include <gtest/gtest.h>

#include <string>

#include "platform/window.h"
#include "shell/memory_settings.h"
#include "store/database.h"
#include "support/dialog_driver.h"
#include "support/family.h"
#include "support/faulty_file.h"
#include "support/ui_session.h"

namespace tav::test {

class InterchangeUiTest : public ::testing::Test {
 protected:
  InterchangeUiTest();
  ~InterchangeUiTest() override;

  // Closes the family's file and opens it in the program, as its command
  // line would; the person list opens with it.
  void start(Family& family);
  // The program's open file.
  Database& db() const;
  // True when no window of the program but the dialogs of a command takes
  // input: the main window and the lists are disabled.
  bool programWaits() const;
  // The person selection answered with `refno` (the question that follows
  // answered Yes), or Cancel when `refno` is 0.
  std::function<void(DialogDriver&)> choose(int refno, std::string* title = nullptr);

  UiSession ui;
  TempDir home;  // where the file dialogs start
  MemorySettings settings;
  FaultyFileSystem files;
  WindowHandle main = 0;
};

}  // namespace tav::test
