/*
 * Lays a built index out on printed pages, reading the relatives from the database as it goes.
 * printIndex walks the index's order, while IndexPages keeps the page's geometry and the space
 * left on it and starts a page whenever the next entry needs one. The job is ended in one place
 * after the loop, whether the loop ran through, was cancelled or lost a page.
 */
#include "views/index_print.h"

#include <cstdio>

#include "printing/list_page.h"
#include "store/database.h"
#include "store/person_text.h"

namespace tav {
namespace {

std::string titleOf(Database& db, IndexScope scope, int chosen) {
  if (scope == IndexScope::kEverybody) return fieldText(db.title);
  // The name is taken from db.PersonBuffer only after readPerson has succeeded; a person who
  // cannot be read leaves the title without a name.
  const std::string name = db.validPerson(chosen) && db.readPerson(chosen) != 0
                               ? nameForWidth(db.PersonBuffer, 45)
                               : std::string();
  return (scope == IndexScope::kAncestors ? "Ancestors of - " : "Descendants of - ") + name;
}

// Keeps references to the setup and the index, so both must outlive it.
class IndexPages {
 public:
  IndexPages(ListPageSetup& setup, const PersonIndex& index) : setup_(setup), index_(index) {}

  // A new page with its headings; false when the printer refused it.
  bool newPage() {
    if (startListPage(setup_, page_) == 0) return false;
    PrintDevice& device = setup_.device;
    DC& dc = device.dc();
    const PrinterInfo& info = device.info();
    const PageBorders& b = setup_.borders;
    area_ = {b.left + 2, b.top + 2, info.pageWidth - b.right - 2, info.pageHeight - b.bottom - 2};
    pcw_ = page_.charWidth;
    plh_ = page_.lineHeight;
    dc.selectFont(device.fonts().textBoldItalicUnderlined);
    const int headingHeight = dc.textMetrics().lineHeight();
    dc.textOut(nameColumn(), area_.top + 4, "Name");
    dc.textOut(relativeColumn(), area_.top + 4,
               index_.show == IndexShow::kChildren ? "Children" : "Parents");
    y_ = area_.top + headingHeight + 6;
    // The clip starts below the headings, so it is set only once they are drawn.
    dc.setClip({area_.left, y_, area_.right, area_.bottom});
    dc.selectFont(device.fonts().text);
    spaceLeft_ = area_.bottom - y_ - plh_;
    return true;
  }

  // Prints one entry, on a new page when it does not fit; false when that
  // page was refused.
  bool entry(Database& db, const IndexEntry& e, const std::string& name) {
    const int relatives = static_cast<int>(e.relatives.size());
    // Children need a line each, at least two for the name and the years beside them, plus one
    // spare. Three children at a line height of 20 ask for 80, of which the entry then uses 70:
    // half a line of gap and three lines.
    const int needs = index_.show == IndexShow::kChildren ? plhOr(1) * (std::max(relatives, 2) + 1)
                                                          : plhOr(1) * 3;
    if (spaceLeft_ < needs && !newPage()) return false;
    DC& dc = setup_.device.dc();
    y_ += plh_ / 2;
    char refno[16];
    std::snprintf(refno, sizeof refno, " %04d)", e.refno);
    dc.textOut(area_.left, y_, refno);
    dc.textOut(nameColumn(), y_, name);
    // A blank record carries just the two years to appendYears, so the person need not be read
    // again.
    PersonRecord years{};
    years.birthYear = static_cast<std::int16_t>(e.born);
    years.deathYear = static_cast<std::int16_t>(e.died);
    std::string yearsText;
    appendYears(yearsText, years);
    dc.textOut(nameColumn() + 2 * pcw_, y_ + plh_, yearsText);
    for (int i = 0; i < relatives; ++i) {
      const int refnoOf = e.relatives[static_cast<std::size_t>(i)];
      // A relative who is skipped leaves an empty line, because the row comes from i; the others
      // keep their places.
      if (refnoOf <= 0 || !db.validPerson(refnoOf) || db.readPerson(refnoOf) == 0) continue;
      dc.textOut(relativeColumn(), y_ + i * plh_, nameForWidth(db.PersonBuffer, 44));
    }
    const int lines = std::max(index_.show == IndexShow::kChildren ? relatives : 2, 2);
    y_ += lines * plh_;
    spaceLeft_ -= plh_ / 2 + lines * plh_;
    return true;
  }

  PageState& page() { return page_; }

 private:
  int plhOr(int lines) const { return plh_ * lines; }
  int nameColumn() const { return area_.left + 8 * pcw_; }
  int relativeColumn() const { return area_.left + 54 * pcw_; }

  ListPageSetup& setup_;
  const PersonIndex& index_;
  PageState page_;
  Rect area_;
  int pcw_ = 0, plh_ = 0, y_ = 0;
  // Until a page is started plh_ is 0 and an entry's needs come to 0, so only a negative value
  // here makes the first entry start one.
  int spaceLeft_ = -1;  // before the first page
};

}  // namespace

int printIndex(PrintDevice& device, PrintJob& job, Database& db, const PageBorders& borders,
               const PersonIndex& index, IndexScope scope, int chosen) {
  ListPageSetup setup{device, job, db, borders, titleOf(db, scope, chosen), "Index"};
  IndexPages pages(setup, index);
  bool failed = false;
  for (int position : index.order) {
    if (job.aborted()) break;
    const std::size_t e = static_cast<std::size_t>(position);
    if (!pages.entry(db, index.entries[e], index.names[e])) {
      failed = true;
      break;
    }
  }
  // Worked out before endListJob is handed the same page state.
  const bool printed = !failed && !job.aborted() && pages.page().inPage;
  endListJob(setup, pages.page(), failed);
  return printed ? pages.page().page : 0;
}

}  // namespace tav
