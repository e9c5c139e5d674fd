#pragma once
// The scrolling list of every person slot that the person selection
// ("PersSel") and the link-to dialog ("LinkSel") choose from, with their
// Select button. Each class's procedure finds its dialog's SelectionList
// and hands it every message; the two differ only in who may be chosen
// and what Select asks.
#include <cstdint>
#include <optional>
#include <utility>

#include "editing/person_select.h"
#include "platform/window.h"

namespace tav {

struct Session;

struct SelectionList {
  SelectionList(Session& session, Choosable choosable, int& chosen, int selectCommand)
      : session(session),
        choosable(std::move(choosable)),
        chosen(chosen),
        selectCommand(selectCommand) {}
  Session& session;
  Choosable choosable;
  int& chosen;                           // a click leaves the row's refno here, -1 for a grey row
  int selectCommand;                     // what a double-click sends the dialog
  std::optional<PersonSelectList> rows;  // from startSelectionList on
  int lineHeight = 1;
  int charWidth = 1;
  bool doubleClicked = false;  // once set, it stays for the rest of the dialog
};

// Measures list control `list` and places its first row around
// `start.scrollTo` (or `start.subject`).
void startSelectionList(SelectionList& s, WindowHandle list, const PersonSelectRequest& start);

// Painting, keys, scrolling, clicks and double-clicks of the list control.
std::intptr_t selectionListProc(SelectionList& s, WindowHandle list, const Message& message);

// Select: the refno typed in `refnoEdit`, else the row clicked; a person
// who may be chosen is asked about with `askFormat` ("Select %s") and on
// Yes is `chosen` and the dialog ends with 1.
void pressSelect(SelectionList& s, WindowHandle dialog, int refnoEdit, const char* askFormat);
// The same for any list: `chosen` the person its rows chose (-1 none), the
// edit's text `typed`. It ends the dialog with 1 once `chosen` stands, and
// leaves -1 in `chosen` when the user said No to the person typed.
void carryOutSelect(Session& session, WindowHandle dialog, const Choosable& choosable, int& chosen,
                    std::string_view typed, bool doubleClicked, const char* askFormat);

}  // namespace tav
