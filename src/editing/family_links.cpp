/*
 * Reads and rewrites the people an event names, for the code that creates and links relatives. An
 * event's people sit in three slots, the principal first, and a slot of zero or less is empty.
 * Both makeEvent and changePeople check for room, write the event and then relink it from the
 * people it named before. They work through the shared EventBuffer, so a caller must read its
 * event again after calling them.
 */
#include "editing/family_links.h"

#include <algorithm>

#include "editing/event_edit.h"
#include "editing/name_text.h"
#include "resources/messages.h"
#include "resources/show_message.h"
#include "store/person_text.h"

namespace tav {

std::string_view relativeLine(RelativeKind kind, char personSex) {
  switch (kind) {
    case RelativeKind::kParent:
      return "Parent";
    case RelativeKind::kChild:
      return "Child";
    case RelativeKind::kSibling:
      return "Full Brother or Sister";
    case RelativeKind::kSpouse:
      break;
  }
  // A sex other than 'F' or 'M' gets the line that names both.
  return personSex == 'F' ? "Husband" : personSex == 'M' ? "Wife" : "Husband or Wife";
}

std::string displayText(Database& db, int refno) {
  char text[kDisplayStringSize] = {};
  db.personDisplayString(refno, text);
  return text;
}

// For a marriage of 12 and 15, asking for 12 gives 15 and asking for 15 gives 12. The marriage is
// left in EventBuffer when it could be read.
int otherSpouse(Database& db, int person, int marriage) {
  if (marriage <= 0 || db.readEvent(marriage) == 0) return -1;
  const EventRecord& m = db.EventBuffer;
  const int spouse = m.persons[0] == person ? m.persons[1] : m.persons[0];
  return spouse > 0 ? spouse : -1;
}

bool askOtherParent(Database& db, Host& host, WindowHandle owner, int spouse, int chars) {
  MessageRequest question;
  question.text = formatText("Is %s the other parent?", personName(db, spouse, chars).c_str());
  question.caption.assign(1, ' ');  // a blank title; GCC 12 misreads the literal form
  question.icon = MessageIcon::kQuestion;
  question.buttons = MessageButtons::kYesNo;
  question.defaultButton = kIdYes;
  return host.messageBox(owner, question) == kIdYes;
}

// One known part is enough, so a year alone counts as a date.
bool hasDate(const Date& d) {
  return d.day > 0 || d.month > 0 || d.year > 0;
}

int makeEvent(Database& db, Host& host, WindowHandle owner, char type, int principal,
              const Date& date, int second, int third) {
  // Parents -1 and 7 become 7 and -1, so a lone parent sits in the first parent slot.
  if (type == 'B' && second <= 0) std::swap(second, third);
  // Checked before the event is created, so a refusal leaves no half-made event behind; -1 stands
  // for the event that does not exist yet.
  if (!roomForEvent(db, host, owner, second, -1) || !roomForEvent(db, host, owner, third, -1))
    return -1;
  const int event = db.createEvent(type, principal);
  if (event < 0) {
    showMessage(host, owner, MSG_CREATE_EVENT_FAILED);
    return -1;
  }
  EventRecord& e = db.EventBuffer;
  // The people as createEvent left them; relinkEvent needs them beside the new ones to tell who
  // was added.
  const Refno before[3] = {e.persons[0], e.persons[1], e.persons[2]};
  e.day = static_cast<std::int8_t>(date.day);
  e.month = static_cast<std::int8_t>(date.month);
  e.year = static_cast<std::int16_t>(date.year);
  e.persons[1] = static_cast<Refno>(second);
  e.persons[2] = static_cast<Refno>(third);
  if (db.writeEvent(event, false) == 0) return -1;
  const EventRecord written = db.EventBuffer;
  db.relinkEvent(event, written, before);
  return event;
}

namespace {

bool names(const Refno (&persons)[3], int person) {
  return std::find(std::begin(persons), std::end(persons), person) != std::end(persons);
}

}  // namespace

bool changePeople(Database& db, Host& host, WindowHandle owner,
                  std::initializer_list<PeopleChange> changes) {
  // The first pass only checks. Someone the event already names is passed over, because staying in
  // the event needs no further room.
  for (const PeopleChange& c : changes) {
    if (db.readEvent(c.event) == 0) return false;
    const EventRecord stored = db.EventBuffer;
    for (int p : c.persons)
      if (p > 0 && !names(stored.persons, p) && !roomForEvent(db, host, owner, p, c.event))
        return false;
  }
  for (const PeopleChange& c : changes) {
    // The checking pass left the buffer on another event, or on one changed since, so each event
    // is read afresh before it is altered.
    if (db.readEvent(c.event) == 0) return false;
    EventRecord& e = db.EventBuffer;
    const Refno before[3] = {e.persons[0], e.persons[1], e.persons[2]};
    int persons[3] = {c.persons[0], c.persons[1], c.persons[2]};
    // A birth given as {30, -1, 9} is stored as {30, 9, -1}.
    if (e.type == 'B' && persons[1] <= 0 && persons[2] > 0) std::swap(persons[1], persons[2]);
    for (int i = 0; i < 3; ++i) e.persons[i] = static_cast<Refno>(persons[i]);
    if (db.writeEvent(c.event, false) == 0) return false;
    const EventRecord written = db.EventBuffer;
    db.relinkEvent(c.event, written, before);
  }
  return true;
}

}  // namespace tav
