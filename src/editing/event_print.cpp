#include "editing/event_print.h"

#include "platform/host.h"
#include "printing/print_text.h"
#include "store/dates.h"
#include "store/person_text.h"

namespace tav {
namespace {

constexpr std::size_t kHeadingLimit = 125;  // longer marriage headings take two lines
constexpr int kValueColumn = 12;            // values stand 12 bold characters right of the labels

// Everything the print-out prints, gathered first: the names read on the
// way replace what the buffers hold, and paints between pages may too.
struct EventDetails {
  EventHeading heading;
  std::string refno, date;
  std::string parent1, parent2;  // births: "%s,  %s"; empty when not named
  EventPrintDetails more;
};

EventDetails gather(Database& db, const EventRecord& e) {
  EventDetails d;
  d.heading = eventHeading(db, e);
  d.refno = formatText("%04d", e.refno);
  d.date = e.day > 0 || e.month > 0 || e.year > 0
               ? formatDate(db.dateStyle(), e.day, e.month, e.year)
               : "Unknown date";
  if (e.type == kEventBirth) {
    if (e.persons[1] > 0) d.parent1 = printedName(db, e.persons[1], ",  ");
    if (e.persons[2] > 0) d.parent2 = printedName(db, e.persons[2], ",  ");
    if (d.parent1.empty()) std::swap(d.parent1, d.parent2);
  }
  d.more = eventPrintDetails(db, e);
  return d;
}

class EventPrinter {
 public:
  EventPrinter(ListPageSetup& setup, PageState& page) : s_(setup), page_(page) {}

  bool print(const EventDetails& d) {
    if (startListPage(s_, page_) == 0) return false;
    DC& dc = s_.device.dc();
    // The event's page keeps half a character from the frame, not a whole one.
    page_.x = s_.borders.left + page_.charWidth / 2;
    dc.selectFont(fonts().textBold);
    xv_ = page_.x + kValueColumn * dc.textMetrics().averageCharWidth;
    if (!heading(d.heading)) return false;
    lineDown(page_, 3);
    if (!labelled("Refno:", d.refno)) return false;
    lineDown(page_, 2);
    if (!labelled("Date:", d.date)) return false;
    lineDown(page_, 2);
    if (!d.parent1.empty()) {
      if (!labelled(d.parent2.empty() ? "Parent:" : "Parents:", d.parent1)) return false;
      if (!d.parent2.empty()) {
        lineDown(page_);
        if (!line()) return false;
        text(xv_, fonts().text, d.parent2);
      }
      lineDown(page_, 2);
    }
    if (!d.more.place.empty()) {
      if (!labelled("Place:", d.more.place)) return false;
      lineDown(page_, 2);
    }
    if (!d.more.source.empty()) {
      if (!labelled("Source:", d.more.source)) return false;
      lineDown(page_, 2);
    }
    if (d.more.hasNotes) {
      if (!line()) return false;
      text(page_.x, fonts().textBold, "Notes:");
      if (printNotesText(s_, page_, xv_, d.more.notes) == 0) return false;
      lineDown(page_, 2);
    }
    return true;
  }

 private:
  const PrintFonts& fonts() const { return s_.device.fonts(); }

  // The next line fits, or goes on a new page (its furniture says "Page 2").
  // The job's Cancel is seen at the page's end.
  bool line() {
    if (page_.linesLeft >= 1) return true;
    return !s_.job.aborted() && startListPage(s_, page_) != 0;
  }
  void text(int x, const FontDescription& font, std::string_view t) {
    DC& dc = s_.device.dc();
    dc.selectFont(font);
    dc.textOut(x, page_.y, t);
  }
  int boldWidth(std::string_view t) {
    DC& dc = s_.device.dc();
    dc.selectFont(fonts().textBold);
    return dc.textExtent(t).cx;
  }
  bool labelled(std::string_view label, std::string_view value) {
    if (!line()) return false;
    text(page_.x, fonts().textBold, label);
    text(xv_, fonts().text, value);
    return true;
  }

  bool heading(const EventHeading& h) {
    const FontDescription& bold = fonts().textBold;
    std::string first = h.typeWord + " " + h.principal;
    if (!h.spouse.empty() && !h.split) first += " to " + h.spouse;
    text(page_.x, bold, first);
    if (!h.split) return true;
    // "to" under the "of" of "Marriage of", the spouse under the principal.
    lineDown(page_);
    if (!line()) return false;
    text(page_.x + boldWidth("Marriage "), bold, "to");
    text(page_.x + boldWidth(h.typeWord + " "), bold, h.spouse);
    return true;
  }

  ListPageSetup& s_;
  PageState& page_;
  int xv_ = 0;
};

}  // namespace

EventHeading eventHeading(Database& db, const EventRecord& event) {
  EventHeading h;
  h.typeWord = std::string(eventTypeWord(event.type));
  h.principal = printedName(db, event.persons[0]);
  if (event.type == kEventMarriage && event.persons[1] > 0)
    h.spouse = printedName(db, event.persons[1]);
  h.split =
      !h.spouse.empty() && h.typeWord.size() + h.principal.size() + h.spouse.size() > kHeadingLimit;
  return h;
}

int printEventDetails(PrintDevice& device, PrintJob& job, Database& db, const PageBorders& borders,
                      const EventRecord& event) {
  const EventDetails details = gather(db, event);
  ListPageSetup setup{device, job, db, borders, fieldText(db.header.title), "Event details"};
  PageState page;
  EventPrinter printer(setup, page);
  const bool printed = printer.print(details);
  endListJob(setup, page, !printed);
  return printed && !job.aborted() ? page.page : 0;
}

}  // namespace tav
