/*
 * Prints the family diagram on one list page: startListPage opens the page and gives its character
 * size, drawDiagram draws into the printer's DC, and endListJob closes the job on both paths.
 */
#include "views/direct_relations_print.h"

#include "store/database.h"
#include "store/person_text.h"

namespace tav {

int printDirectRelations(PrintDevice& device, PrintJob& job, Database& db,
                         const PageBorders& borders, const DirectRelatives& relatives) {
  ListPageSetup setup{device, job, db, borders, fieldText(db.title), "Relatives"};
  PageState page;
  if (startListPage(setup, page) == 0) {
    endListJob(setup, page, true);
    return 0;
  }
  const PrinterInfo& info = device.info();
  const int pcw = page.charWidth, plh = page.lineHeight;
  // The same geometry as on screen in printer units. With borders of 100, a page 2000 wide and pcw
  // = 20, mid is (100 + 10 + 2000 - 100) / 2 = 1005.
  DiagramGeometry g{.cw = pcw,
                    .lh = plh,
                    .mid = (borders.left + pcw / 2 + info.pageWidth - borders.right) / 2,
                    .base = borders.top + 6 * plh,
                    .listExtra = 0};
  DiagramStyle style;
  style.boxFont = device.fonts().text;
  style.labelFont = device.fonts().textBold;
  style.paper = true;
  for (RelativeKind kind :
       {RelativeKind::kSpouses, RelativeKind::kChildren, RelativeKind::kSiblings})
    if (relatives.of(kind).size() > 1)
      style.listNames[static_cast<int>(kind)] = relativeNames(db, relatives.of(kind));
  drawDiagram(device.dc(), db, relatives, g, style);
  const bool printed = !job.aborted();
  endListJob(setup, page, false);
  return printed ? 1 : 0;
}

}  // namespace tav
