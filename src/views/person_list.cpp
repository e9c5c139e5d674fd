/*
 * Keeps the person list's state and rules and tells the caller by return value what to do next.
 * PersonNavigation is shared by reference: clicks, scrolling and goTo move the search anchor in
 * it, and the searches start from there. A search only finds a refno; the caller must pass it to
 * goTo, which moves the anchor, or the next search begins at the same place again.
 */
#include "views/person_list.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "resources/messages.h"
#include "resources/show_message.h"
#include "resources/strings.h"
#include "store/person_text.h"

namespace tav {
namespace {

// Kept apart from -1, no match, so that a failed read does not also bring up the no-match message.
constexpr int kReadFailed = -2;
constexpr std::size_t kNameLimit = 31;

}  // namespace

ListRect personListPlacement(int screenWidth, int screenHeight, int mainCharWidth) {
  // On a 1200 by 800 screen with 8-pixel characters: left 30, top 20, width min(1110, 560) = 560,
  // height 760.
  const int dx = screenWidth / 40;
  const int dy = screenHeight / 40;
  return {dx, dy, std::min(screenWidth - 3 * dx, 70 * mainCharWidth), screenHeight - 2 * dy};
}

std::optional<int> goToRefnoResult(std::string_view typed, int maxPeople) {
  const std::string text = trimBlanks(typed);
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  // Catches empty text and a lone sign.
  if (i == text.size()) return std::nullopt;
  std::int64_t value = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    // Anything this large is no refno; stop before it could wrap.
    value = std::min<std::int64_t>(value * 10 + (text[i] - '0'), INT32_MAX);
  }
  if (negative || value < 1 || value > maxPeople) return std::nullopt;
  return static_cast<int>(value);
}

PersonList::PersonList(Database& db, PersonNavigation& nav, int charWidth, int lineHeight)
    : db_(db), nav_(nav), model_(ListKind::kSlots, true) {
  // The rest of PersonNavigation, such as GoToRefno, stays as it was.
  nav_.searchAnchor = -1;
  nav_.CurrentPerson = -1;
  nav_.lastNameSearched.clear();
  model_.setMetrics(charWidth, lineHeight);
  model_.setCount(db_.maxPeople);
  model_.setTop(1);
}

std::string PersonList::caption() const {
  const std::string title = fieldText(db_.title);
  return title.empty() ? programTitle() : title;
}

std::string_view PersonList::hintText() { return res::stringText(MSG_PERSON_LIST_HINT); }

LineContent PersonList::lineFor(int refno) {
  char text[kDisplayStringSize];
  db_.personDisplayString(refno, text);
  // Free slots keep the normal colours in this list.
  return {refno, text, false};
}

LineSource PersonList::source() {
  // The function holds `this`, so it must not outlive the list.
  return [this](int refno) { return lineFor(refno); };
}

ListPaint PersonList::paint(int hintTextHeight) {
  // Taken afresh at each paint, since the shared CurrentPerson can change outside this class.
  model_.setHighlighted(nav_.CurrentPerson);
  return model_.paint(source(), hintText(), hintTextHeight);
}

bool PersonList::scroll(ScrollRequest request, int thumbPosition) {
  const ScrollOutcome outcome = model_.scroll(request, thumbPosition);
  // `requested` is where the scroll aimed before the limits; top() is where it ended.
  nav_.searchAnchor = outcome.requested < 1 ? -1 : model_.top();
  return outcome.changed;
}

bool PersonList::key(ListKey key, int& command) {
  const KeyAction action = listKeyAction(key, true, true);
  command = action.command;
  // Only a scrolling key reaches scroll, so F1 and F3 leave the search anchor alone.
  return action.scrolls && scroll(action.scroll);
}

std::vector<PaintLine> PersonList::click(int y) {
  const int refno = model_.itemAt(y);
  if (refno < 1) return {};
  nav_.CurrentPerson = refno;
  nav_.searchAnchor = refno;
  return model_.click(y, source());
}

bool PersonList::doubleClick(int y) {
  if (model_.itemAt(y) < 1) return false;
  click(y);
  return db_.readPerson(nav_.CurrentPerson) != 0;
}

bool PersonList::personDialogClosed() {
  if (nav_.GoToRefno < 1) return false;
  nav_.CurrentPerson = nav_.GoToRefno;
  // Used once: left set, it would bring this person back at the next close.
  nav_.GoToRefno = -1;
  return true;
}

bool PersonList::openFollowOn() {
  const int current = nav_.CurrentPerson;
  if (!db_.validPerson(current) || db_.readPerson(current) == 0) return false;
  // Person 10 gives top 8 and so stands on the third line; persons 1 and 2 become the top
  // themselves.
  model_.setTop(current > 2 ? current - 2 : current);
  return true;
}

bool PersonList::showCurrent() {
  const int current = nav_.CurrentPerson;
  if (!db_.validPerson(current) || db_.readPerson(current) == 0) return false;
  model_.setTop(current <= 2 ? current : current - 2);
  return true;
}

void PersonList::goTo(int d) {
  nav_.searchAnchor = d;
  nav_.CurrentPerson = d;
  model_.setTop(d < 3 ? d : d - 2);
}

template <typename Match>
int PersonList::scan(int from, int to, Match matches) {
  for (int refno = from; refno <= to; ++refno) {
    if (db_.readPerson(refno) == 0) return kReadFailed;
    if (matches(db_.PersonBuffer)) return refno;
  }
  return -1;
}

template <typename FirstPass, typename SecondPass>
int PersonList::searchFromAnchor(FirstPass first, SecondPass second) {
  // An anchor beyond the slots (a file smaller than the last one) counts as the last slot.
  const int anchor = std::min(nav_.searchAnchor, db_.maxPeople);
  // With 100 slots and anchor 40 the passes cover 41 to 100, then 1 to 40. Anchor 100 has no slot
  // after it, so the first pass covers them all.
  const int start = anchor <= 0 || anchor + 1 > db_.maxPeople ? 1 : anchor + 1;
  const int found = scan(start, db_.maxPeople, first);
  // Without an anchor the first pass has seen every slot; after a failed read no second pass is
  // tried.
  if (found != -1 || anchor <= 0) return found;
  return scan(1, anchor, second);
}

GoToNameOutcome PersonList::pressGoToNameOk(Host& host, WindowHandle owner,
                                            std::string_view typed) {
  const std::string name = trimBlanks(typed.substr(0, std::min(typed.size(), kNameLimit)));
  if (name.empty()) {
    showMessage(host, owner, MSG_ENTER_NAME);
    return {false, -1};
  }
  // Reached only with a name, so an empty edit keeps the one F3 repeats.
  nav_.lastNameSearched = name;
  const std::string wanted = upperAscii(name);
  const auto inFullName = [&](const PersonRecord& p) {
    const std::string forenames = upperAscii(fieldText(p.forenames));
    return textContains(upperAscii(fieldText(p.surname)) + forenames, wanted) ||
           textContains(forenames, wanted);
  };
  const auto inSurname = [&](const PersonRecord& p) {
    return textContains(upperAscii(fieldText(p.surname)), wanted);
  };
  const int found = searchFromAnchor(inFullName, inSurname);
  if (found > 0) return {true, found};
  // A failed read has said so already.
  if (found == -1) showMessage(host, owner, MSG_NAME_NO_MATCH);
  return {true, -1};
}

int PersonList::searchAgain(Host& host, WindowHandle owner) {
  if (nav_.lastNameSearched.empty()) return -1;
  const std::string wanted = upperAscii(nav_.lastNameSearched);
  const auto inSurname = [&](const PersonRecord& p) {
    return textContains(upperAscii(fieldText(p.surname)), wanted);
  };
  // Surname in both passes: someone whom go to name found by forenames alone is not found by F3.
  const int found = searchFromAnchor(inSurname, inSurname);
  if (found > 0) return found;
  if (found == -1) showMessage(host, owner, MSG_NAME_NO_MATCH);
  return -1;
}

}  // namespace tav
