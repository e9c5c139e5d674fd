#pragma once
// The editing dialogs on a small family, run as the person list runs them:
// a test queues its scripts, then opens a dialog on the session.
#include <gtest/gtest.h>

#include "check/error_list.h"
#include "editing/editing_state.h"
#include "printing/print_job.h"
#include "platform/file.h"
#include "platform/window.h"
#include "resources/resource_set.h"
#include "shell/memory_settings.h"
#include "support/dialog_driver.h"
#include "support/family.h"
#include "support/ui_session.h"
#include "ui/session.h"
#include "views/person_list.h"

namespace tav::test {

class EditingFixture : public ::testing::Test {
 protected:
  EditingFixture();

  // The person dialog on `refno`, as the person list opens it.
  void openPerson(int refno);
  // The stored record of `refno`.
  PersonRecord stored(int refno);
  // What the store itself reported through the file's host, in order.
  std::vector<int> storeMessages() const;

  Family f{20, 40, "The Hills"};
  UiSession ui;
  PersonNavigation nav;
  MemorySettings settings;
  ErrorList errors;
  EditingState editing;
  PrintJob printing;
  WindowHandle main = 0;
  Session session{ui.host(), hostFileSystem(), settings, f.db, nav, errors, editing, printing};
};

}  // namespace tav::test
