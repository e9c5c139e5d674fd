#pragma once
// UI tests of the shell: the program's own resources installed, a real
// session on the offscreen platform, and a small open data file.
#include <gtest/gtest.h>

#include "platform/templates.h"
#include "resources/resource_set.h"
#include "support/family.h"
#include "support/ui_session.h"

namespace tav::test {

class ShellUiTest : public ::testing::Test {
 protected:
  ShellUiTest() { installResources(res::programResources()); }
  UiSession ui;
};

}  // namespace tav::test
