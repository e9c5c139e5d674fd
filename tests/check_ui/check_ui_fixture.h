#pragma once
// The checks as the user meets them: the real main window on a small data
// file, offscreen, with the error window read through its paints.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "check/ui/error_window.h"
#include "platform/file.h"
#include "platform/window.h"
#include "resources/dialogue.h"
#include "resources/resource_set.h"
#include "shell/memory_settings.h"
#include "shell/ui/main_window.h"
#include "support/family.h"
#include "support/ui_session.h"

namespace tav::test {

class CheckUiTest : public ::testing::Test {
 protected:
  CheckUiTest();
  ~CheckUiTest() override;

  // Closes the family's file and opens it in the main window, through
  // `files` (the host's when null); the person list opens with it.
  WindowHandle start(Family& f, FileSystem* files = nullptr);
  // Command 54 with the level button `level` pressed; the error window or 0.
  WindowHandle dataCheck(int level);
  // Command 53 answered `answer`; the error window or 0.
  WindowHandle integrityCheck(int answer);

  // The error window's client area `rows` lines of its font high (and the
  // line height and character width taken from a paint).
  void fit(WindowHandle w, int rows);
  // The texts of a paint above the status bar, in order.
  std::vector<std::string> lines(WindowHandle w);
  Point rowPoint(int row) const { return {cw + 3, row * lh + lh / 2}; }
  int topOf(WindowHandle w);

  UiSession ui;
  TempDir dir;
  MemorySettings settings;
  WindowHandle main = 0;
  int lh = 16, cw = 8;
};

}  // namespace tav::test
