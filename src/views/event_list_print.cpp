/*
 * Prints used events in refno order. printEventList reads slot after slot, gatherEventEntry turns
 * a record into finished strings, eventEntryLines counts the lines these need, and printEntry
 * draws them, on a new page when too few lines are left. All steps share one PageState, which
 * holds the position on the page. A drawing step that returns false ends the loop, and the failure
 * goes on to endListJob.
 */
#include "views/event_list_print.h"

#include "platform/host.h"
#include "printing/print_text.h"
#include "store/dates.h"
#include "store/person_text.h"

namespace tav {
namespace {

// Only the first character decides: a field that starts with a blank counts as empty, even with
// text after it.
bool printable(const char (&field)[80]) {
  return field[0] != 0 && field[0] != ' ';
}

// Where the parts of an entry stand on its lines.
struct EntryColumns {
  int x0 = 0;     // refno text and labels
  int title = 0;  // the title of a summary line
  int x1 = 0;     // values of the full print
};

class EntryPrinter {
 public:
  EntryPrinter(ListPageSetup& setup, PageState& page) : setup_(setup), page_(page) {}

  // Starts a line: a new page first when the frame is full. False when that
  // page could not be started.
  bool line() { return ensureLine(setup_, page_) != 0; }
  void text(int x, const FontDescription& font, std::string_view s) {
    DC& dc = setup_.device.dc();
    dc.selectFont(font);
    dc.textOut(x, page_.y, s);
  }
  // A label and its value on a line of their own, then `down` lines down.
  bool labelled(const EntryColumns& c, std::string_view label, std::string_view value,
                int down = 2) {
    // Must come before the drawing: a new page changes the y that text() draws at.
    if (!line()) return false;
    text(c.x0, fonts().textBold, label);
    text(c.x1, fonts().text, value);
    // The default of 2 leaves one blank line under the value; 1 lets a further value follow
    // directly.
    lineDown(page_, down);
    return true;
  }
  const PrintFonts& fonts() const { return setup_.device.fonts(); }
  ListPageSetup& setup() { return setup_; }
  PageState& page() { return page_; }

 private:
  ListPageSetup& setup_;
  PageState& page_;
};

bool printFull(EntryPrinter& p, const EntryColumns& c, const EventPrintEntry& e) {
  PageState& page = p.page();
  if (!p.line()) return false;
  p.text(c.x0, p.fonts().textBold, e.refnoText);
  p.text(c.x1, p.fonts().textBold, e.title);
  lineDown(page, 2);
  if (!p.labelled(c, "Date:", e.dateText)) return false;
  // Two parents take three lines (1 + 1 + a blank one), a single parent two. eventEntryLines
  // counts the same way.
  if (!e.parent1.empty()) {
    if (!p.labelled(c, e.parent2.empty() ? "Parent:" : "Parents:", e.parent1, 1)) return false;
    if (!e.parent2.empty()) {
      if (!p.line()) return false;
      p.text(c.x1, p.fonts().text, e.parent2);
      lineDown(page);
    }
    lineDown(page);
  }
  if (!e.place.empty() && !p.labelled(c, "Place:", e.place)) return false;
  if (!e.source.empty() && !p.labelled(c, "Source:", e.source)) return false;
  if (e.hasNotes) {
    if (!p.line()) return false;
    p.text(c.x0, p.fonts().textBold, "Notes:");
    if (printNotesText(p.setup(), page, c.x1, e.notes) == 0) return false;
    lineDown(page, 2);
  }
  return true;
}

bool printEntry(EntryPrinter& p, const EventPrintEntry& e, bool full) {
  const PageState& page = p.page();
  // Reads the page's left edge and character width, so a page must have been started before. With
  // x 100 and width 10 the columns are 100, 170 and 200.
  const EntryColumns c{page.x, page.x + 7 * page.charWidth, page.x + 10 * page.charWidth};
  if (full) return printFull(p, c, e);
  if (!p.line()) return false;
  p.text(c.x0, p.fonts().text, e.refnoText);
  p.text(c.title, p.fonts().text, e.title);
  lineDown(p.page());
  return true;
}

}  // namespace

EventPrintEntry gatherEventEntry(Database& db, const EventRecord& event, bool full) {
  EventPrintEntry e;
  e.refnoText = formatText("%04d)", event.refno);
  e.title = eventPrintTitle(db, event);
  // A day alone is not enough: day 12 with month 0 and year 0 gives "Unknown".
  e.dateText = event.year > 0 || event.month > 0
                   ? formatDate(db.dateStyle(), event.day, event.month, event.year)
                   : "Unknown";
  if (!full) return e;
  // The second parent is looked at only when there is a first, and printFull relies on this by
  // testing parent2 inside the parent1 branch.
  if (event.type == kEventBirth && event.persons[1] > 0) {
    e.parent1 = printedName(db, event.persons[1], ",  ");
    if (event.persons[2] > 0) e.parent2 = printedName(db, event.persons[2], ",  ");
  }
  if (printable(event.place)) e.place = fieldText(event.place);
  if (printable(event.source)) e.source = fieldText(event.source);
  // Notes that cannot be read are left out, and the entry still prints without them.
  if (event.notes > 0 && db.readNotes(event.notes) != 0) {
    e.hasNotes = true;
    e.notes = db.NotesText.data();
  }
  return e;
}

int eventEntryLines(const EventPrintEntry& e, bool full) {
  if (!full) return 1;
  // Title and date, each with a blank line, make the 4. A birth with two parents and a place, but
  // no source or notes, needs 4 + 3 + 2 = 9. Any change to the line steps in printFull must be
  // made here too, or entries break across pages wrongly.
  int lines = 4;
  if (!e.parent1.empty()) lines += e.parent2.empty() ? 2 : 3;
  if (!e.place.empty()) lines += 2;
  if (!e.source.empty()) lines += 2;
  if (e.hasNotes) lines += notesTextLines(e.notes) + 2;
  return lines;
}

void printEventList(PrintDevice& device, PrintJob& job, Database& db, const PageBorders& borders,
                    const EventListPrintOptions& options) {
  ListPageSetup setup{device,
                      job,
                      db,
                      borders,
                      formatText("%s - Event List", fieldText(db.header.title).c_str()),
                      "Event List"};
  // No page is started here; that waits for the first entry in the range.
  PageState page;
  EntryPrinter printer(setup, page);
  bool failed = false;
  // A cancel leaves the loop with failed still false; endListJob gets the job itself through
  // setup.
  for (int refno = 1; refno <= db.maxEvents && !job.aborted(); ++refno) {
    if (db.readEvent(refno) == 0) {
      failed = true;
      break;
    }
    const EventRecord event = db.EventBuffer;
    // Slots below the range are still read, so a failed read there ends the print-out too. Free
    // slots are skipped before the upper limit is tested: with last 10, a free slot 11 is passed
    // over and the next used one stops the loop.
    if (event.type == 0 || refno < options.first) continue;
    if (refno > options.last) break;
    const EventPrintEntry entry = gatherEventEntry(db, event, options.full);
    // The entry starts on a new page when what is left cannot hold it all;
    // one taller than a page goes on over the next.
    if (page.linesLeft < eventEntryLines(entry, options.full) && startListPage(setup, page) == 0) {
      failed = true;
      break;
    }
    if (!printEntry(printer, entry, options.full)) {
      failed = true;
      break;
    }
  }
  endListJob(setup, page, failed);
}

}  // namespace tav
