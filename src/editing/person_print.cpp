#include "editing/person_print.h"

#include <vector>

#include "platform/host.h"
#include "resources/messages.h"
#include "resources/strings.h"
#include "store/dates.h"
#include "store/families.h"
#include "store/person_text.h"

namespace tav {
namespace {

constexpr int kValueColumn = 12;  // values stand 12 bold characters right of the labels
// Lines an event section is thought to need besides its notes.
constexpr int kBirthLines = 11, kMarriageLines = 7, kOtherEventLines = 6;

// "%s, %s" of the person's names; string 159 when they cannot be read.
std::string fullName(Database& db, int refno) {
  if (!db.validPerson(refno) || db.readPerson(refno) == 0)
    return std::string(res::stringText(MSG_UNKNOWN_PERSON));
  return fieldText(db.PersonBuffer.surname) + ", " + fieldText(db.PersonBuffer.forenames);
}

std::string notesAt(Database& db, std::int32_t position) {
  if (position <= 0 || db.readNotes(position) == 0) return {};
  return db.NotesText.data();
}

// One event section, gathered before anything prints: the names read on
// the way replace what the buffers hold, and paints between pages may too.
struct EventSection {
  std::string label;
  int estimate = 0;    // lines besides the notes
  std::string spouse;  // marriages with another spouse
  std::string date;    // empty without day, month or year
  std::string place, source, notes;
  std::vector<std::string> parents;  // births
};

struct PersonDetails {
  std::string surname, forenames, refno, notes;
  std::vector<EventSection> sections;
  std::vector<std::string> children;  // "%s, %s" and the years
};

EventSection sectionOf(Database& db, int eventRefno, std::string label, int estimate) {
  EventSection s;
  s.label = std::move(label);
  s.estimate = estimate;
  if (db.readEvent(eventRefno) == 0) return s;
  const EventRecord e = db.EventBuffer;
  if (e.day > 0 || e.month > 0 || e.year > 0)
    s.date = formatDate(db.dateStyle(), e.day, e.month, e.year);
  s.place = fieldText(e.place);
  s.source = fieldText(e.source);
  s.notes = notesAt(db, e.notes);
  if (e.type == kEventBirth)
    for (int parent : {e.persons[1], e.persons[2]})
      if (parent > 0) s.parents.push_back(fullName(db, parent));
  return s;
}

std::optional<PersonDetails> gather(Database& db, int refno) {
  if (!db.validPerson(refno) || db.readPerson(refno) == 0) return std::nullopt;
  const PersonRecord person = db.PersonBuffer;
  PersonDetails d;
  d.surname = fieldText(person.surname);
  d.forenames = fieldText(person.forenames);
  d.refno = formatText("%04d", refno);
  d.notes = notesAt(db, person.notes);
  if (const int birth = birthEventOf(db, refno); birth > 0)
    d.sections.push_back(sectionOf(db, birth, "Born:", kBirthLines));
  if (const int baptism = baptismEventOf(db, refno); baptism > 0)
    d.sections.push_back(sectionOf(db, baptism, "Baptised:", kOtherEventLines));
  EventList events;
  marriagesOf(db, refno, events);
  for (int m : events) {
    if (m <= 0) break;
    if (db.readEvent(m) == 0) continue;
    const EventRecord e = db.EventBuffer;
    const int other = e.persons[0] == refno ? e.persons[1] : e.persons[0];
    EventSection s = sectionOf(db, m, "Married:", kMarriageLines);
    if (other > 0) s.spouse = fullName(db, other);
    d.sections.push_back(std::move(s));
  }
  if (const int death = deathEventOf(db, refno); death > 0)
    d.sections.push_back(sectionOf(db, death, "Died:", kOtherEventLines));
  childrenOf(db, refno, events);
  for (int b : events) {
    if (b <= 0) break;
    if (db.readEvent(b) == 0) continue;
    const int child = db.EventBuffer.persons[0];
    std::string line = fullName(db, child);
    if (db.validPerson(child) && db.PersonBuffer.refno == child) appendYears(line, db.PersonBuffer);
    d.children.push_back(std::move(line));
  }
  db.readPerson(refno);
  return d;
}

class PersonPrinter {
 public:
  PersonPrinter(ListPageSetup& setup, PageState& page) : s_(setup), page_(page) {}

  bool print(const PersonDetails& d) {
    if (!newPage()) return false;
    if (!name(d)) return false;
    if (!room()) return false;
    text(page_.x, true, "Refno:");
    text(xv_, false, d.refno);
    down(lh_);
    if (!d.notes.empty()) {
      if (!room()) return false;
      text(page_.x, true, "Notes:");
      if (!notes(xv_, d.notes)) return false;
    }
    for (const EventSection& s : d.sections)
      if (!section(s)) return false;
    return children(d.children);
  }

 private:
  const PrintFonts& fonts() const { return s_.device.fonts(); }
  int frameBottom() const { return s_.device.info().pageHeight - s_.borders.bottom; }

  // A page with its furniture; y on its first line, or a line below it
  // where a part of the print-out begins. Cancel is seen here, at the end
  // of the page before.
  bool newPage(bool lineBelow = true) {
    if (s_.job.aborted() || startListPage(s_, page_) == 0) return false;
    lh_ = page_.lineHeight;
    DC& dc = s_.device.dc();
    dc.selectFont(fonts().textBold);
    xv_ = page_.x + kValueColumn * dc.textMetrics().averageCharWidth;
    down(lineBelow ? lh_ : 0);
    return true;
  }
  void down(int dy) {
    page_.y += dy;
    page_.linesLeft = (frameBottom() - page_.y) / lh_;
  }
  // What is estimated to need `lines` lines starts on a new page when it
  // would reach the bottom limit, a line above the frame's bottom.
  bool reserve(int lines) {
    if (page_.y + lines * lh_ < frameBottom() - lh_) return true;
    return newPage();
  }
  // The next line fits inside the frame; else it goes on at the top of a new page.
  bool room() { return page_.y + lh_ <= frameBottom() || newPage(false); }
  void text(int x, bool bold, std::string_view t) {
    DC& dc = s_.device.dc();
    dc.selectFont(bold ? fonts().textBold : fonts().text);
    dc.textOut(x, page_.y, t);
  }
  Size extent(std::string_view t, bool bold) {
    DC& dc = s_.device.dc();
    dc.selectFont(bold ? fonts().textBold : fonts().text);
    return dc.textExtent(t);
  }
  bool notes(int x, std::string_view t) {
    down(0);
    if (printNotesText(s_, page_, x, t) == 0) return false;
    down(0);
    return true;
  }

  // "Name:" and the names in bold; the forenames go on the next line when
  // the whole would reach the right limit.
  bool name(const PersonDetails& d) {
    const int rightLimit = s_.device.info().pageWidth - s_.borders.right;
    const std::string whole = d.surname + ", " + d.forenames;
    const Size size = extent(whole, true);
    const bool split = xv_ + size.cx >= rightLimit;
    if (!room()) return false;
    text(page_.x, true, "Name:");
    text(xv_, true, split ? d.surname + "," : whole);
    if (split) {
      down(size.cy);
      if (!room()) return false;
      text(xv_, true, d.forenames);
    }
    down(size.cy + lh_);
    return true;
  }

  // The section's label stands beside its first item, a line below what
  // went before; later items keep a third of a line apart. A `label` given
  // for a later item (the parents') stands beside it as well.
  bool startItem(std::string_view label, bool& labelled, bool labelAnyway = false) {
    down(labelled ? lh_ / 3 : lh_);
    if (!room()) return false;
    if (!labelled || labelAnyway) text(page_.x, true, label);
    labelled = true;
    return true;
  }
  bool item(std::string_view label, bool& labelled, std::string_view value) {
    if (!startItem(label, labelled)) return false;
    text(xv_, false, value);
    down(lh_);
    return true;
  }

  bool section(const EventSection& s) {
    if (!reserve(notesTextLines(s.notes) + s.estimate)) return false;
    bool labelled = false;
    if (!s.spouse.empty() && !item(s.label, labelled, s.spouse)) return false;
    if (!s.date.empty() && !item(s.label, labelled, s.date)) return false;
    if (!s.place.empty() && !item(s.label, labelled, s.place)) return false;
    if (!s.source.empty() && !item(s.label, labelled, "Source: " + s.source)) return false;
    if (!s.notes.empty()) {
      static constexpr std::string_view kLead = "Notes  -  ";
      if (!startItem(s.label, labelled)) return false;
      text(xv_, false, kLead);
      if (!notes(xv_ + extent(kLead, false).cx, s.notes)) return false;
    }
    if (s.parents.empty()) return true;
    if (!startItem(s.parents.size() == 1 ? "Parent:" : "Parents:", labelled, true)) return false;
    for (const std::string& parent : s.parents) {
      if (!room()) return false;
      text(xv_, false, parent);
      down(lh_);
    }
    return true;
  }

  bool children(const std::vector<std::string>& children) {
    if (children.empty()) {
      down(lh_);
      if (!room()) return false;
      text(page_.x, true, "No children are recorded");
      down(lh_);
      return true;
    }
    if (!reserve(static_cast<int>(children.size()) + 3)) return false;
    const std::string_view label = children.size() == 1 ? "Child:" : "Children:";
    bool labelled = false;
    for (const std::string& child : children)
      if (!item(label, labelled, child)) return false;
    return true;
  }

  ListPageSetup& s_;
  PageState& page_;
  int lh_ = 1;
  int xv_ = 0;
};

}  // namespace

int printPersonDetails(PrintDevice& device, PrintJob& job, Database& db, const PageBorders& borders,
                       int refno) {
  const std::optional<PersonDetails> details = gather(db, refno);
  if (!details) return 0;
  ListPageSetup setup{device, job, db, borders, fieldText(db.header.title), "Person details"};
  PageState page;
  PersonPrinter printer(setup, page);
  const bool printed = printer.print(*details);
  endListJob(setup, page, !printed);
  db.readPerson(refno);
  return printed && !job.aborted() ? page.page : 0;
}

}  // namespace tav
