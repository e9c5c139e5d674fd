/*
 * Prints people as one-line summaries or as full entries with sections for birth, baptism,
 * marriages and death. printPersonList picks and sorts the refnos and passes them to
 * printPeopleList, which reads each person, gathers what is to be printed and has
 * PersonListPrinter place it on the page. Gathering needs the person in PersonBuffer; printing
 * goes back to the database just for the text of notes. A false from a printing step ends the job,
 * and the result is the page count, or 0 for failure.
 */
#include "views/person_list_print.h"

#include <cstdio>
#include <vector>

#include "store/database.h"
#include "store/dates.h"
#include "store/person_text.h"
#include "store/relatives.h"
#include "resources/show_message.h"

namespace tav {
namespace {

constexpr int kRefnoColumn = 8;    // summary: the name after the refno, in print characters
constexpr int kDetailColumn = 12;  // full: everything but the labels

// A number read whole: nothing when the text is empty or has anything but digits.
std::optional<long long> digitsValue(std::string_view text) {
  if (text.empty()) return std::nullopt;
  long long v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    // Once the value reaches 1,000,000,000 further digits are checked but not added, so a long
    // entry cannot overflow: 12345678901 reads as 1234567890.
    if (v < 1'000'000'000) v = v * 10 + (c - '0');
  }
  return v;
}

std::string refnoText(int refno) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04d)", refno);
  return buf;
}

// "%s,  %s", or the surname alone when the forenames are empty or start blank.
std::string printName(const PersonRecord& p) {
  std::string name = fieldText(p.surname);
  const std::string fore = fieldText(p.forenames);
  if (!fore.empty() && fore[0] != ' ') name += ",  " + fore;
  return name;
}

std::string dateText(const Database& db, const EventRecord& e) {
  if (e.year < 1 && e.month < 1) return "unknown date";
  return formatDate(db.dateStyle(), e.day, e.month, e.year);
}

// One section's content. An empty place, source or parent is a line left out; `present` tells no
// event at all from one without details.
struct EventPrint {
  bool present = false;
  std::string date, place, source;
  // Where the notes are stored, not their text, which is read again for printing.
  std::int32_t notes = 0;
  int noteLines = 0;
  std::string parent1, parent2;  // birth
  std::string spouse;            // marriage
};

// Everything printed about one person, gathered before it prints so that
// page breaks and paints between pages change nothing of it.
struct PersonPrint {
  std::string refno, name;
  std::int32_t notes = 0;
  int noteLines = 0;
  EventPrint birth, baptism, death;
  std::vector<EventPrint> marriages;
  int lines = 0;
};

std::string personNameOf(Database& db, int refno) {
  // Overwrites PersonBuffer. No person and a failed read both give an empty name.
  if (refno < 1 || db.readPerson(refno) == 0) return {};
  return printName(db.PersonBuffer);
}

int noteLinesAt(Database& db, std::int32_t position) {
  if (position <= 0 || db.readNotes(position) == 0) return 0;
  return db.countNoteLines();
}

EventPrint eventPrint(Database& db) {
  const EventRecord& e = db.EventBuffer;
  EventPrint p;
  p.present = true;
  p.date = dateText(db, e);
  p.place = fieldText(e.place);
  p.source = fieldText(e.source);
  p.notes = e.notes;
  return p;
}

int linesOf(const EventPrint& e) {
  // The 2 stands for the labelled line and the blank after the section; a birth with a place and
  // both parents has 2 + 1 + 2 = 5 lines.
  return 2 + !e.place.empty() + !e.source.empty() + !e.parent1.empty() + !e.parent2.empty() +
         !e.spouse.empty() + e.noteLines;
}

// Gathers the person in the person buffer; the buffer holds it again after.
PersonPrint gather(Database& db, int refno, bool full) {
  PersonPrint p;
  // A copy, because the names of parents and spouses are read through the same buffer.
  const PersonRecord person = db.PersonBuffer;
  p.refno = refnoText(refno);
  p.name = printName(person);
  if (!full) {
    appendYears(p.name, person);
    p.lines = 1;
    return p;
  }
  p.lines = 2;
  p.notes = person.notes;
  if (person.notes > 0) {
    p.noteLines = noteLinesAt(db, person.notes);
    p.lines += p.noteLines;
  }
  const PersonEventRow row = db.eventsOf(refno);
  for (Refno ev : row) {
    if (ev <= 0 || db.readEvent(ev) == 0) continue;
    const EventRecord e = db.EventBuffer;
    EventPrint item = eventPrint(db);
    switch (e.type) {
      case 'A':
        // A later baptism, death or birth in the row replaces an earlier one, while marriages add
        // up in row order.
        p.baptism = item;
        break;
      case 'D':
        p.death = item;
        break;
      case 'B':
        // A birth in which this person is not the first, as for a parent, is not their own.
        if (e.persons[0] != refno) continue;
        item.parent1 = personNameOf(db, e.persons[1]);
        item.parent2 = personNameOf(db, e.persons[2]);
        p.birth = item;
        break;
      case 'M': {
        // Picks the other of the two: with persons 5 and 9, the print for 9 names 5 and the print
        // for 5 names 9.
        const int spouse = e.persons[1] < 1 || e.persons[1] == refno ? e.persons[0] : e.persons[1];
        item.spouse = personNameOf(db, spouse);
        p.marriages.push_back(item);
        break;
      }
      default:
        continue;
    }
  }
  // Counted once the names are filled in, because linesOf counts those lines too.
  for (EventPrint* e : {&p.birth, &p.baptism, &p.death}) {
    if (!e->present) continue;
    e->noteLines = noteLinesAt(db, e->notes);
    p.lines += linesOf(*e);
  }
  for (EventPrint& m : p.marriages) {
    m.noteLines = noteLinesAt(db, m.notes);
    p.lines += linesOf(m);
  }
  db.readPerson(refno);
  return p;
}

// Carries the page position from one person to the next. It holds the setup and the options by
// reference, so both must outlive it.
class PersonListPrinter {
 public:
  PersonListPrinter(ListPageSetup& setup, Database& db, const PeopleListPrint& print)
      : s_(setup), db_(db), print_(print) {}

  bool newPageIf(bool needed) { return !needed || startListPage(s_, page_) != 0; }

  bool summary(const PersonPrint& p) {
    if (!newPageIf(page_.linesLeft < 7)) return false;
    if (!text(page_.x, p.refno, false)) return false;
    textAt(page_.x + kRefnoColumn * page_.charWidth, p.name, false);
    lineDown(page_);
    return true;
  }

  bool full(const PersonPrint& p) {
    // A person starts on this page if they fit whole or 20 lines are left, provided their own
    // notes leave 7 lines over. With 25 left, an entry of 30 lines with 5 of notes starts here;
    // with 15 left it gets a new page.
    if (!newPageIf((page_.linesLeft < p.lines && page_.linesLeft < 20) ||
                   page_.linesLeft - 7 < p.noteLines))
      return false;
    // Set before the first section, because section, line and notes all place their text at it.
    xd_ = page_.x + kDetailColumn * page_.charWidth;
    if (!text(page_.x, p.refno, true)) return false;
    textAt(xd_, p.name, true);
    if (p.notes <= 0) {
      lineDown(page_, 2);
    } else {
      lineDown(page_);
      if (!notes(p.notes)) return false;
      lineDown(page_);
    }
    if (p.birth.present && !section("Born:", p.birth, print_.birthLines)) return false;
    if (p.baptism.present && !section("Baptised:", p.baptism, print_.baptismLines)) return false;
    for (const EventPrint& m : p.marriages)
      if (!section("Married:", m, print_.marriageLines)) return false;
    if (p.death.present && !section("Died:", p.death, print_.deathLines)) return false;
    lineDown(page_);
    return true;
  }

  bool finish(bool failed) {
    endListJob(s_, page_, failed);
    // When every person was skipped no page was started, and that counts as nothing printed.
    return !failed && !s_.job.aborted() && !page_.firstPage;
  }
  int pages() const { return page_.page; }

 private:
  // A labelled section of the full print: the label and the first item on
  // one line, each further item on its own line at xd, the notes, a blank.
  bool section(std::string_view label, const EventPrint& e, int reserve) {
    // Keeps the notes on the page of their heading where there is room: 4 note lines and a reserve
    // of 6 ask for 10 lines left.
    if (!newPageIf(page_.linesLeft < e.noteLines + reserve)) return false;
    // The label's text picks the layout, so rewording it at the call would drop the spouse from
    // the first line.
    const bool married = label == "Married:";
    if (!text(page_.x, label, true)) return false;
    textAt(xd_, married ? e.spouse : e.date, false);
    lineDown(page_);
    if (married && !line(e.date)) return false;
    if (!e.parent1.empty() || !e.parent2.empty()) {
      const std::string_view lead =
          !e.parent1.empty() && !e.parent2.empty() ? "Parents - " : "Parent - ";
      if (!text(xd_, lead, false)) return false;
      // Measured in the regular font the lead is drawn in, so the second parent stands right under
      // the first.
      const int under = xd_ + textWidth(lead);
      textAt(under, !e.parent1.empty() ? e.parent1 : e.parent2, false);
      lineDown(page_);
      if (!e.parent1.empty() && !e.parent2.empty()) {
        if (!text(under, e.parent2, false)) return false;
        lineDown(page_);
      }
    }
    if (!e.place.empty() && !line(e.place)) return false;
    if (!e.source.empty() && !line("Source - " + e.source)) return false;
    if (e.notes > 0 && !notes(e.notes)) return false;
    lineDown(page_);
    return true;
  }

  bool line(std::string_view t) {
    if (!text(xd_, t, false)) return false;
    lineDown(page_);
    return true;
  }

  bool notes(std::int32_t position) {
    // Notes that cannot be read are passed over and the print goes on.
    if (db_.readNotes(position) == 0) return true;
    // A copy, since a page break among the notes may let other notes be read into NotesText.
    const std::string copy(db_.NotesText.data());
    return printNotesText(s_, page_, xd_, copy) != 0;
  }

  // Text at the start of a line: a page follows first when none is left.
  bool text(int x, std::string_view t, bool bold) {
    // Asked once, at the start of a line; further items on that line go through textAt, so no page
    // break can split them.
    if (ensureLine(s_, page_) == 0) return false;
    textAt(x, t, bold);
    return true;
  }
  void textAt(int x, std::string_view t, bool bold) {
    DC& dc = s_.device.dc();
    dc.selectFont(bold ? s_.device.fonts().textBold : s_.device.fonts().text);
    dc.textOut(x, page_.y, t);
  }
  int textWidth(std::string_view t) {
    DC& dc = s_.device.dc();
    dc.selectFont(s_.device.fonts().text);
    return dc.textExtent(t).cx;
  }

  ListPageSetup& s_;
  Database& db_;
  const PeopleListPrint& print_;
  PageState page_;
  int xd_ = 0;
};

}  // namespace

std::optional<MessageId> readPersonListSelection(std::string_view names, std::string_view from,
                                                 std::string_view to, int maxPeople,
                                                 PersonListPrintOptions& options) {
  long long first = 1, last = maxPeople;
  if (from != "First") {
    const std::optional<long long> v = digitsValue(from);
    if (!v) return MSG_BAD_FIRST_REFNO;
    first = *v;
  }
  if (to != "Last") {
    const std::optional<long long> v = digitsValue(to);
    if (!v) return MSG_BAD_LAST_REFNO;
    last = *v;
  }
  if (last < first || last > maxPeople) return MSG_LAST_REFNO_GREATER;
  // The options are written only after both ends have passed, so an error leaves them unchanged.
  options.namesIncluding = trimBlanks(names.substr(0, 31));
  options.first = static_cast<int>(first);
  options.last = static_cast<int>(last);
  return std::nullopt;
}

std::string personListTitle(const Database& db, int first, int last) {
  const std::string title = fieldText(db.header.title);
  char buf[64];
  // With 500 slots, 10 to 500 adds "(from 0010)", 1 to 50 adds "(from 0001 to 0050)" and 1 to 500
  // adds nothing.
  const bool fromStart = first <= 1, toEnd = last >= db.maxPeople;
  if (fromStart && toEnd) return title;
  if (fromStart)
    std::snprintf(buf, sizeof buf, " (from 0001 to %04d)", last);
  else if (toEnd)
    std::snprintf(buf, sizeof buf, " (from %04d)", first);
  else
    std::snprintf(buf, sizeof buf, " (from %04d to %04d)", first, last);
  return title + buf;
}

int printPersonList(PrintDevice& device, PrintJob& job, Database& db,
                    const PersonListPrintOptions& options, const PageBorders& borders) {
  Host& host = db.host();
  const WindowHandle owner = db.owner();
  std::vector<int> refnos;
  job.setProgressDetail("selecting");
  const std::string upper = upperAscii(options.namesIncluding);
  // A first refno of 0 passes readPersonListSelection, so it is raised to 1 here.
  for (int r = std::max(options.first, 1); r <= options.last; ++r) {
    if (upper.empty()) {
      // Free slots print nothing: a range of them alone is an empty selection.
      if (!db.personFree(r)) refnos.push_back(r);
    } else if (db.readPerson(r) != 0 && nameContains(db.PersonBuffer, upper)) {
      refnos.push_back(r);
    }
  }
  if (refnos.empty()) {
    showMessage(host, owner, MSG_NO_PEOPLE_ON_FILE);
    return 0;
  }
  using Order = PersonListPrintOptions::Order;
  if (options.order != Order::kRefno && refnos.size() >= 2) {
    job.setProgressDetail("sorting");
    const int sorted =
        options.order == Order::kName ? sortByName(db, refnos) : sortByAge(db, refnos, false);
    if (sorted == 0) return 0;
  }
  return printPeopleList(device, job, db, refnos,
                         {.title = personListTitle(db, options.first, options.last),
                          .documentName = "Person List",
                          .full = options.full,
                          .headers = options.headers,
                          .footers = options.footers},
                         borders);
}

int printPeopleList(PrintDevice& device, PrintJob& job, Database& db,
                    const std::vector<int>& refnos, const PeopleListPrint& print,
                    const PageBorders& borders) {
  ListPageSetup setup{.device = device,
                      .job = job,
                      .db = db,
                      .borders = borders,
                      .title = print.title,
                      .documentName = print.documentName,
                      .headers = print.headers,
                      .footers = print.footers};
  PersonListPrinter out(setup, db, print);
  bool failed = false;
  for (std::size_t i = 0; i < refnos.size() && !failed && !job.aborted(); ++i) {
    if (db.readPerson(refnos[i]) == 0) {
      failed = true;
      break;
    }
    job.setProgressDetail("processing " + std::to_string(i + 1));
    // Not a failure: a person without a surname is passed over and the rest still print.
    if (db.PersonBuffer.surname[0] == 0) continue;
    const PersonPrint p = gather(db, refnos[i], print.full);
    failed = !(print.full ? out.full(p) : out.summary(p));
  }
  return out.finish(failed) ? out.pages() : 0;
}

}  // namespace tav
