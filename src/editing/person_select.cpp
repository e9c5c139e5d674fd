/*
 * Decides who can be picked from the list of person slots and what a click, a scroll or a typed
 * refno leads to; asking and showing messages is left to the caller. PersonSelectList keeps the
 * top and the pressed row, but press does not judge the person, so the caller must test the refno
 * before passing it to selectStep as `chosen`. There a typed refno goes before the clicked row,
 * unless the choice was a double-click.
 */
#include "editing/person_select.h"

#include <algorithm>
#include <climits>

#include "platform/host.h"

namespace tav {

namespace {

std::string displayString(Database& db, int refno) {
  char text[kDisplayStringSize] = {};
  db.personDisplayString(refno, text);
  return text;
}

// The leading digits as a number, held at INT_MAX once it is that large,
// so that no long number typed wraps round to a valid refno.
int leadingNumber(std::string_view typed) {
  // Wide enough for INT_MAX * 10 + 9 before the limit is applied. "12a" gives 12; "x7" and an
  // empty text give 0, which selectStep takes as no refno typed.
  long long value = 0;
  for (char c : typed) {
    if (c < '0' || c > '9') break;
    value = std::min<long long>(value * 10 + (c - '0'), INT_MAX);
  }
  return static_cast<int>(value);
}

}  // namespace

std::string selectTitle(Database& db, const PersonSelectRequest& request) {
  const std::string& format = request.titleFormat;
  const std::size_t at = format.find("%s");
  if (format.find('%') == std::string::npos) return format;
  // Without a subject the %s is filled with nothing.
  const std::string name = request.subject > 0 ? displayString(db, request.subject) : "";
  // Only the one %s is filled: a title is never a format of the user's.
  if (at == std::string::npos) return format;
  return format.substr(0, at) + name + format.substr(at + 2);
}

bool canChoose(Database& db, const PersonSelectRequest& request, int refno) {
  if (!db.validPerson(refno)) return false;
  if (displayString(db, refno).starts_with('.')) return false;
  if (request.excludedSex != 0 && db.personSexCached(refno) == request.excludedSex) return false;
  return refno != request.subject && refno != request.other;
}

SelectStep selectStep(Database& db, const Choosable& choosable, int chosen, std::string_view typed,
                      bool doubleClicked) {
  const bool rowChosen = chosen > 0;
  if (doubleClicked) return {rowChosen ? SelectStep::kClose : SelectStep::kNothingChosen};
  const int refno = leadingNumber(typed);
  if (refno > db.maxPeople) return {SelectStep::kBadRefno};
  if (refno > 0) {
    if (db.readPerson(refno) == 0) return {SelectStep::kStay, refno};
    return {choosable(refno) ? SelectStep::kAsk : SelectStep::kRefused, refno};
  }
  return {rowChosen ? SelectStep::kClose : SelectStep::kNothingChosen};
}

PersonSelectList::PersonSelectList(const PersonSelectRequest& request, int maxPeople,
                                   int visibleRows)
    : maxPeople_(maxPeople), visible_(visibleRows) {
  const int start = request.scrollTo >= 1 ? request.scrollTo : request.subject;
  if (start < 1) return;
  // With 30 rows and 1000 people, start 20 gives top 10. Start 100 gives 90, which is past the
  // first screen and goes back to 75, putting that person on row 26. Start 995 gives 985, held at
  // 973.
  int top = start - visible_ / 3;
  if (top < 1)
    top = 1;
  else if (top > maxPeople_ - visible_ + 3)
    top = maxPeople_ - visible_ + 3;
  else if (top > visible_)
    top -= visible_ / 2;
  top_ = top;
}

int PersonSelectList::limitTop(int top) const {
  // At the largest top the last person stands on row visible_ - 2: with 1000 people and 30 rows,
  // top 973 and row 28. The outer max keeps a list shorter than the window at top 1.
  return std::max(1, std::min(top, maxPeople_ - visible_ + 3));
}

bool PersonSelectList::scroll(Scroll request, int position) {
  int top = top_;
  switch (request) {
    case Scroll::kLineUp:
      top = top_ - 1;
      break;
    case Scroll::kLineDown:
      top = top_ + 1;
      break;
    case Scroll::kPageUp:
      // One row stays in view from page to page: with 30 rows, top 1 shows 1 to 29, and a page
      // down goes to top 29.
      top = top_ - visible_ + 2;
      break;
    case Scroll::kPageDown:
      top = top_ + visible_ - 2;
      break;
    case Scroll::kThumb:
      top = position;
      break;
    case Scroll::kTop:
      top = 1;
      break;
    case Scroll::kBottom:
      top = maxPeople_ - visible_ + 1;
      break;
    case Scroll::kOther:
      break;
  }
  top = limitTop(top);
  if (top == top_) return false;
  top_ = top;
  return true;
}

int PersonSelectList::press(int row, int& previous) {
  // Set on a miss too, where the selection stays as it was.
  previous = selected_;
  if (row < 1 || row > visible_ - 1) return -1;
  const int refno = top_ + row - 1;
  if (refno < 1 || refno > maxPeople_) return -1;
  selected_ = refno;
  return refno;
}

std::string selectRowText(Database& db, int refno) {
  return formatText("%04d    ", refno) + displayString(db, refno);
}

}  // namespace tav
