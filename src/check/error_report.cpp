/*
 * Prints the stored reports line by line, starting list pages as needed, and closes the job
 * through endListJob whether it finished, failed or was cancelled.
 */
#include "check/error_report.h"

#include "platform/host.h"
#include "store/person_text.h"

namespace tav {

int printErrorReport(PrintDevice& device, PrintJob& job, Database& db, const ErrorList& reports,
                     const PageBorders& borders) {
  ListPageSetup setup{device,
                      job,
                      db,
                      borders,
                      formatText("%s - Error Report", fieldText(db.header.title).c_str()),
                      "Error List"};
  PageState page;
  bool failed = false;
  for (int i = 0; i < reports.count(); ++i) {
    // Asked before each line, so a cancelled job stops without starting another page.
    if (job.aborted()) break;
    if (page.linesLeft < 2 && startListPage(setup, page) == 0) {
      failed = true;
      break;
    }
    DC& dc = device.dc();
    dc.selectFont(device.fonts().text);
    dc.textOut(page.x, page.y, reports.lineText(i));
    lineDown(page);
  }
  endListJob(setup, page, failed);
  // firstPage still set means that no page was begun, as with an empty list.
  return failed || job.aborted() || page.firstPage ? 0 : page.page;
}

}  // namespace tav
