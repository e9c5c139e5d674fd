#include "views/find_print.h"

#include "platform/host.h"
#include "store/database.h"
#include "views/find_list.h"
#include "views/people_set_list.h"

namespace tav {
namespace {

// A new page whose lines start half a line down the text area, clipped to
// it. Only whole lines fit: the last starts at least a line above the
// area's bottom, so the clip never cuts it.
bool startPage(ListPageSetup& setup, PageState& page) {
  if (startListPage(setup, page) == 0) return false;
  const Rect area = listTextArea(setup);
  setup.device.dc().setClip(area);
  page.y = area.top + page.lineHeight / 2;
  page.linesLeft = (area.height() - page.lineHeight / 2) / page.lineHeight;
  page.x = area.left;
  return true;
}

}  // namespace

int printFoundNames(PrintDevice& device, PrintJob& job, Database& db, const PageBorders& borders,
                    const std::vector<int>& refnos, std::string_view findText) {
  ListPageSetup setup{device, job, db, borders, findTitle(db, findText), "Selection"};
  PageState page;
  bool failed = false;
  for (std::size_t i = 0; i < refnos.size() && !job.aborted(); ++i) {
    if (page.linesLeft < 1 && (!startPage(setup, page) || page.linesLeft < 1)) {
      failed = true;
      break;
    }
    const std::string text = formatText(" %04d   ", refnos[i]) + setListName(db, refnos[i]);
    DC& dc = device.dc();
    dc.selectFont(device.fonts().text);
    dc.textOut(page.x, page.y, text);
    lineDown(page);
  }
  endListJob(setup, page, failed);
  return failed || job.aborted() || page.firstPage ? 0 : page.page;
}

}  // namespace tav
