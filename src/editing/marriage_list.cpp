/*
 * Builds one line of text for each readable marriage of a person, in the order marriagesOf gives,
 * with the spouse's name after the year if there is one. Empty or unreadable entries are skipped,
 * and a sole remaining line becomes the initial choice.
 */
#include "editing/marriage_list.h"

#include "editing/name_text.h"
#include "store/families.h"

namespace tav {
namespace {

constexpr int kUndatedNameChars = 63;
constexpr int kDatedNameChars = 54;

// The other party of a marriage, neither a blank slot nor the person.
int spouseIn(const EventRecord& m, int person) {
  if (m.persons[0] > 0 && m.persons[0] != person) return m.persons[0];
  if (m.persons[1] > 0 && m.persons[1] != person) return m.persons[1];
  return -1;
}

}  // namespace

MarriageList marriageList(Database& db, int person) {
  MarriageList list;
  EventList marriages;
  marriagesOf(db, person, marriages);
  for (int refno : marriages) {
    if (refno <= 0 || db.readEvent(refno) == 0) continue;
    const int year = db.EventBuffer.year;
    const int spouse = spouseIn(db.EventBuffer, person);
    // The prefix "1850  -  " takes 9 characters, so 54 for the name keeps a dated line within the
    // same 63.
    const int chars = year > 0 ? kDatedNameChars : kUndatedNameChars;
    std::string name = spouse > 0 ? personName(db, spouse, chars) : "(name unknown)";
    list.lines.push_back({refno, year > 0 ? formatText("%04d  -  ", year) + name : name});
  }
  if (list.lines.size() == 1) list.initial = list.lines[0].refno;
  return list;
}

}  // namespace tav
