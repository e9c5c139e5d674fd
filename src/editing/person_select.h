#pragma once
// The person selection's rules, without its window: who may be chosen, the
// title line, and the "PersSel" list's rows, scrolling and clicks.
#include <functional>
#include <string>
#include <string_view>

#include "editing/editing_state.h"
#include "store/database.h"

namespace tav {

// The title line: the format filled with the subject's display string when
// it holds a "%", else the text as it stands.
std::string selectTitle(Database& db, const PersonSelectRequest& request);

// True when `refno` may be chosen: a person in use, not of the excluded
// sex, neither the subject nor the other.
bool canChoose(Database& db, const PersonSelectRequest& request, int refno);

// Whether a refno may be chosen, by the rule of the list asking.
using Choosable = std::function<bool(int refno)>;

// What Select does with the refno edit's text and the row clicked before
// (`chosen`, above 0 when a choosable row was clicked).
struct SelectStep {
  enum Kind {
    kClose,          // `chosen` stands: the dialog ends
    kNothingChosen,  // message 124
    kBadRefno,       // message 153
    kAsk,            // ask "Select %s" about `refno`
    kRefused,        // "Person %04d can not be selected" for `refno`
    kStay,           // the person could not be read: stay without a word
  } kind = kNothingChosen;
  int refno = 0;
};
// `doubleClicked`: the choice was made by a double-click, so the edit is
// not read. The text is read in full, its leading digits taken as one
// number, so no refno typed wraps round to a valid one.
SelectStep selectStep(Database& db, const Choosable& choosable, int chosen, std::string_view typed,
                      bool doubleClicked);

// The list's top and selection. Rows are client rows of the list's line
// height; row 0 stays empty, row r shows refno top + r - 1.
class PersonSelectList {
 public:
  PersonSelectList(const PersonSelectRequest& request, int maxPeople, int visibleRows);

  int top() const { return top_; }
  int visibleRows() const { return visible_; }
  int selected() const { return selected_; }

  // A scroll request (ScrollRequest's order, as an int) and the thumb's
  // position; true when the top moved and the list must be repainted.
  enum class Scroll { kLineUp, kLineDown, kPageUp, kPageDown, kThumb, kTop, kBottom, kOther };
  bool scroll(Scroll request, int position = 0);

  // A press on client row `row`: the refno pressed, -1 when the row shows
  // nobody. It becomes the selection; `previous` is the one before (-1 none).
  int press(int row, int& previous);

 private:
  int limitTop(int top) const;

  int maxPeople_;
  int visible_;
  int top_ = 1;
  int selected_ = -1;
};

// The text of one list row: "%04d    " and the display string.
std::string selectRowText(Database& db, int refno);

}  // namespace tav
