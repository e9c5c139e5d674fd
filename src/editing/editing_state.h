#pragma once
// The program-wide values of the editing dialogs: the person and event the
// summaries show, and the one request the person selection runs on. One
// object for the whole run, reached through the session; it outlives every
// dialog that uses it.
#include <functional>
#include <string>

#include "platform/host.h"
#include "store/records.h"

namespace tav {

inline constexpr int kChosenNothing = -1;  // Cancel, or nothing chosen yet
inline constexpr int kChosenNoOne = -9;    // "&No one" was pressed
inline constexpr int kTitleFormatLimit = 79;

// What the person selection is asked for. Callers fill every field before
// each run (`chosen` = kChosenNothing); a field left alone keeps the value
// the previous caller gave it.
struct PersonSelectRequest {
  int chosen = kChosenNothing;  // the result: a refno, kChosenNothing or kChosenNoOne
  int slot = 0;      // the caller's purpose (1, 2: parent or spouse slot; 100, 101: charts)
  int scrollTo = 0;  // the list starts here; below 1: at `subject`
  int subject = -1;  // whose relative is chosen: in the title, never chosen; -1 none
  int other = -1;    // already in the other slot: never chosen; -1 none
  bool allowCreate = false;
  bool allowNoOne = false;
  WindowHandle ownerWindow = 0;
  char excludedSex = 0;     // people of this sex are grey; 0 excludes nobody
  std::string titleFormat;  // with a "%" it is a format with one %s for the subject
};

struct EditingState {
  int SummaryPerson = -1;  // the person the person summary shows
  int SummaryEvent = -1;   // the event the event summary shows
  PersonSelectRequest select;
  // The event print-out, given the event dialogs' working copy once it is
  // saved; none until the program has one, and their &Print is greyed.
  std::function<void(WindowHandle owner, const EventRecord& event)> printEvent;
  // The chart windows, opened by the person dialog's chart buttons for the
  // person shown; each closes its open chart first. Set by the main window;
  // while one is not set, its button is greyed.
  std::function<void(WindowHandle owner, int refno)> openAncestorChart;
  std::function<void(WindowHandle owner, int refno)> openDescendantChart;
  // The direct relations window of `refno` above `owner`, which it keeps
  // disabled while it is open: mode 1 from the person dialog (a
  // double-click opens a relative's summary), 0 from the summary. Set by
  // the main window; while it is not set, "&Relations" is greyed.
  std::function<void(WindowHandle owner, int refno, int mode)> openDirectRelations;
  // True while a direct relations window is open (the summary greys its
  // "&Relations" then).
  std::function<bool()> directRelationsOpen;
};

}  // namespace tav
