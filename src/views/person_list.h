#pragma once
// The person list window's own rules, without its window: a slot list over
// every person slot, the program-wide CurrentPerson / GoToRefno hand-over
// with the person dialog, the search anchor, go to refno, go to name and go
// to name again (F3). PERSONWNDPROC keeps one PersonList while the window
// exists and translates its messages into these calls; whatever a call
// returns says what the procedure does next (repaint, draw lines, open the
// person dialog, post the follow-on message).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host.h"
#include "store/database.h"
#include "views/list_model.h"

namespace tav {

// Program-wide values of the list windows: what the person list shares with
// the person dialog, the go-to dialogs and the find window, and the event
// list's print level. They outlive the windows.
struct PersonNavigation {
  int CurrentPerson = -1;  // highlighted in the person list; -1 none
  int GoToRefno = -1;      // left by the person dialog: go on to this person
  int searchAnchor = -1;   // go to name and F3 search after it; -1 none
  std::string lastNameSearched;  // at most 31 characters
  bool eventListFullPrint = false;  // the event list's print level, summary at start
  std::string findText = {};  // the find window's text, at most 31 characters
};

// Where command 40 creates the person list on a screen of the given size,
// `mainCharWidth` being the main window font's average character width.
ListRect personListPlacement(int screenWidth, int screenHeight, int mainCharWidth);

// Go to refno (GoRefnoDlgBox) "O&K": the edit read in full as a signed whole
// number. The refno to go to when it is one from 1 to `maxPeople` (the
// dialog ends with success and the list calls goTo); nothing otherwise (the
// dialog ends with failure, without a message).
std::optional<int> goToRefnoResult(std::string_view typed, int maxPeople);

// Go to name (GoNameDlgBox) "O&K".
struct GoToNameOutcome {
  bool close = false;  // false: message 157 was shown, the dialog stays open
  int found = -1;      // above 0: the dialog ends with success and the list calls goTo
};

class PersonList {
 public:
  // Creating the window: resets the search anchor, CurrentPerson, the
  // highlighted line and the last name searched; top 1, one item per slot.
  PersonList(Database& db, PersonNavigation& nav, int charWidth, int lineHeight);

  // The window's caption: the database title, or the program title.
  std::string caption() const;
  // Hint-bar text, string 125.
  static std::string_view hintText();
  // The go-to-name edit's initial text.
  std::string goToNameStartText() const { return nav_.lastNameSearched.substr(0, 31); }

  ListModel& model() { return model_; }
  void resize(int width, int height) { model_.setClientSize(width, height); }

  // A paint of the window from the display cache; `hintTextHeight` is the
  // height of the hint text in the screen font.
  ListPaint paint(int hintTextHeight);

  // Scroll-bar requests; every one moves the search anchor to the new top
  // (or drops it when the request went before the first slot). True: repaint.
  bool scroll(ScrollRequest request, int thumbPosition = 0);
  // Key-down: the scroll keys scroll (true when the window must repaint);
  // F1 and F3 give command 30 or 64 in `command`.
  bool key(ListKey key, int& command);

  // A single click: the person clicked becomes CurrentPerson and the search
  // anchor; draws the two changed lines, nothing when the click hit no line.
  std::vector<PaintLine> click(int y);
  // A double-click (after its single click): true when the person dialog is
  // to be opened on CurrentPerson (it could be read; free slots too).
  bool doubleClick(int y);
  // The person dialog has closed. True: post the open follow-on message
  // (GoToRefno became CurrentPerson); false: repaint.
  bool personDialogClosed();
  // The open follow-on message: true when CurrentPerson could be read; the
  // list has scrolled to it, repaint and open the person dialog on it.
  bool openFollowOn();
  // The show-current message of the find window: true when the list has
  // scrolled to CurrentPerson and must repaint.
  bool showCurrent();

  // Moves to refno `d`: anchor and CurrentPerson become d, with d on the
  // third line where it can be. Repaint.
  void goTo(int d);

  // Go to name "O&K" with the edit's text: message 157 for an empty name;
  // otherwise the name becomes the last name searched and the slots after
  // the search anchor are searched by surname and forenames, then the slots
  // up to the anchor by surname alone; message 158 when nobody matched.
  GoToNameOutcome pressGoToNameOk(Host& host, WindowHandle owner, std::string_view typed);
  // Command 64, go to name again: the refno found by surname, which the
  // caller then passes to goTo; -1 when none was found (message 158 shown),
  // and -1 without a word when no name has been searched yet.
  int searchAgain(Host& host, WindowHandle owner);

 private:
  LineContent lineFor(int refno);
  LineSource source();
  // First refno from `from` to `to` for which `matches` holds on the person
  // read; -1 when none, -2 when a read failed.
  template <typename Match>
  int scan(int from, int to, Match matches);
  // The two-pass search of go to name and F3; -2 after a read failure.
  template <typename FirstPass, typename SecondPass>
  int searchFromAnchor(FirstPass first, SecondPass second);

  Database& db_;
  PersonNavigation& nav_;
  ListModel model_;
};

}  // namespace tav
