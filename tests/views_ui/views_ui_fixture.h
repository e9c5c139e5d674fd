#pragma once
// A person list over a small family, opened beside a main window that
// records the commands posted to it.
#include <gtest/gtest.h>

#include <vector>

#include "check/error_list.h"
#include "editing/editing_state.h"
#include "printing/print_job.h"
#include "platform/window.h"
#include "resources/resource_set.h"
#include "shell/memory_settings.h"
#include "support/family.h"
#include "support/ui_session.h"
#include "ui/session.h"
#include "views/event_list_window.h"
#include "views/find_window.h"
#include "views/person_list.h"
#include "views/person_list_window.h"
#include "views/relations_window.h"
#include "views/slot_select_list.h"

namespace tav::test {

// The commands the main window received.
std::vector<int>& mainCommands();

class PersonListFixture : public ::testing::Test {
 protected:
  PersonListFixture();

  // Opens the person list with a client area `rows` lines of the list high
  // and takes the list's metrics from its first paint.
  WindowHandle open(int rows = 20);
  // Sizes an open list window as open does.
  WindowHandle fit(WindowHandle w, int rows);
  // A point inside client row `row` (row 0 is the empty first row).
  Point rowPoint(int row) const { return {cw + 3, row * lh + lh / 2}; }
  // The top line after a repaint, as the scroll bar shows it.
  int topOf(WindowHandle w);

  Family f{200, 400, "The Joneses"};
  UiSession ui;
  PersonNavigation nav;
  MemorySettings settings;
  ErrorList errors;
  EditingState editing;
  PrintJob printing;
  WindowHandle main = 0;
  Session session{ui.host(), hostFileSystem(), settings, f.db, nav, errors, editing, printing};
  int lh = 0, cw = 0;
};

// The same family with a marriage, a death and a free slot among its events,
// for the event list.
class EventListFixture : public PersonListFixture {
 protected:
  EventListFixture();
  // Opens the event list as open does the person list.
  WindowHandle openEvents(int rows = 20) { return fit(openEventList(session), rows); }
};

}  // namespace tav::test
