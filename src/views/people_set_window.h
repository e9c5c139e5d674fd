#pragma once
// What the find and relations windows share: a set list of people whose
// entries a click makes the current one and a double-click shows in the
// person summary. Each window keeps one PeopleSetWindow in its state and
// hands it the messages it does not handle itself.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/gdi.h"
#include "platform/window.h"
#include "views/people_set_list.h"

namespace tav {

struct Session;

struct PeopleSetWindow {
  PeopleSetWindow(Session& session, std::vector<int> refnos, int& current, std::string_view hint,
                  bool helpKey)
      : session(session),
        pending(std::move(refnos)),
        current(current),
        hint(hint),
        helpKey(helpKey) {}
  Session& session;
  std::vector<int> pending;  // handed to the list at kCreate
  int& current;              // the person highlighted, which a click sets
  std::string_view hint;     // the hint bar's text
  bool helpKey;              // F1 opens help
  FontDescription font;
  std::optional<PeopleSetList> list;  // from kCreate on
};

// kCreate: the screen font, the list and the scroll bar. False when the
// window has no DC.
bool createPeopleSetWindow(PeopleSetWindow& s, WindowHandle window);

// Paints, sizes, scrolls, keys, clicks and double-clicks; everything else
// goes to defaultWindowProc.
std::intptr_t peopleSetWindowMessage(PeopleSetWindow& s, WindowHandle window,
                                     const Message& message);

// A new set in the window, shown from its first entry.
void replacePeopleSet(PeopleSetWindow& s, WindowHandle window, std::vector<int> refnos);

}  // namespace tav
