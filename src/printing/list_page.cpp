/*
 * Carries a list print-out from its first page to its end and keeps the text position in between.
 * startListPage closes the page before, opens the next and draws what surrounds the text, leaving
 * the column, the next line's top and the lines left in PageState. ensureLine calls it when no
 * line is left, and lineDown moves the position on. As a fresh PageState has linesLeft at -1 and
 * firstPage true, the first ensureLine also starts the document. endListJob comes last and tells
 * from the same flags whether to finish the document or drop it.
 */
#include "printing/list_page.h"

#include "platform/host.h"
#include "resources/show_message.h"
#include "resources/messages.h"
#include "store/database.h"
#include "store/dates.h"
#include "store/person_text.h"
#include "resources/show_message.h"

namespace tav {
namespace {

constexpr std::size_t kNotesLineMax = 70;

Rect frameOf(const PrinterInfo& info, const PageBorders& b) {
  return {b.left, b.top, info.pageWidth - b.right, info.pageHeight - b.bottom};
}

// Half a line stays free above the first line, matching the first y in drawFurniture, and one
// whole line is held back. A page 3000 high with borders of 150 and lines of 50 gives (3000 - 25 -
// 300) / 50 = 53, less 1 is 52.
int linesPerPage(const PrinterInfo& info, const PageBorders& b, int lineHeight) {
  return (info.pageHeight - lineHeight / 2 - b.bottom - b.top) / lineHeight - 1;
}

// The document starts: the paper, the resolution and the fonts are those of
// the printer now, after its dialog. A font whose line cannot fit the frame
// would never let a page hold anything: message 50, and nothing prints.
bool startDocument(ListPageSetup& s) {
  PrintDevice& device = s.device;
  bool usable = device.refresh();
  if (usable) {
    DC& dc = device.dc();
    dc.selectFont(device.fonts().text);
    usable = linesPerPage(device.info(), s.borders, dc.textMetrics().lineHeight()) >= 1;
  }
  if (!usable) {
    showMessage(s.db.host(), s.db.owner(), MSG_NO_PRINTER_FONT);
    return false;
  }
  PrintJob& job = s.job;
  // Installed before the document starts, so it is in place from the beginning. It holds the job
  // by reference, so the job must outlive the printer's use of it.
  device.printer().setAbortCallback([&job] { return job.abortProcedure(); });
  return device.printer().startDocument(job.documentName(s.documentName));
}

void drawTitle(ListPageSetup& s, DC& dc) {
  const PrinterInfo& info = s.device.info();
  const PageBorders& b = s.borders;
  dc.selectFont(s.device.fonts().title);
  std::string title = s.title;
  Size extent = dc.textExtent(title);
  int x = (info.pageWidth - extent.cx) / 2;
  // On a page 2400 wide with a left border of 150, a title 2200 wide would start at 100, so the
  // database title replaces it and is centred by its own width.
  if (x < b.left) {
    title = fieldText(s.db.header.title);
    extent = dc.textExtent(title);
    x = (info.pageWidth - extent.cx) / 2;
  }
  dc.textOut(x, b.top - extent.cy - 1, title);
}

void drawFooter(ListPageSetup& s, const PageState& page, DC& dc) {
  const PrinterInfo& info = s.device.info();
  const PageBorders& b = s.borders;
  dc.selectFont(s.device.fonts().footer);
  const int footerY = info.pageHeight - b.bottom + 1;
  dc.textOut(b.left, footerY,
             programTitle() + " - " + printDateText(s.db.dateStyle(), s.db.host().now()));
  const std::string number = "Page " + std::to_string(page.page);
  dc.textOut(info.pageWidth - b.right - dc.textExtent(number).cx, footerY, number);
}

void drawFurniture(ListPageSetup& s, PageState& page) {
  PrintDevice& device = s.device;
  DC& dc = device.dc();
  const PrinterInfo& info = device.info();
  const PageBorders& b = s.borders;
  const PrintFonts& fonts = device.fonts();

  dc.selectFont(fonts.text);
  const TextMetrics text = dc.textMetrics();
  page.charWidth = text.averageCharWidth;
  page.lineHeight = text.lineHeight();
  page.x = b.left + page.charWidth;

  dc.setBackgroundMode(BackgroundMode::kTransparent);
  if (s.headers) drawTitle(s, dc);
  if (s.footers) drawFooter(s, page, dc);

  dc.selectBrush({kWhite, true});
  dc.rectangle(frameOf(info, b));

  // The title and the footer select fonts of their own, so the text font goes back before the
  // caller prints its lines.
  dc.selectFont(fonts.text);
  page.y = b.top + page.lineHeight / 2;
  page.linesLeft = linesPerPage(info, b, page.lineHeight);
  // Set only after the title and the footer are drawn, as both lie outside the frame.
  dc.setClip(frameOf(info, b));
}

}  // namespace

int startListPage(ListPageSetup& s, PageState& page) {
  Printer& printer = s.device.printer();
  ++page.page;
  if (page.firstPage) {
    if (!startDocument(s)) return 0;
    page.firstPage = false;
  } else if (page.inPage) {
    // Cleared before the page is ended: if ending it or starting the next one fails, endListJob
    // finds no open page and aborts the document.
    page.inPage = false;
    if (!printer.endPage()) return 0;
  }
  if (!printer.startPage()) return 0;
  page.inPage = true;
  drawFurniture(s, page);
  return 1;
}

Rect listTextArea(const ListPageSetup& setup) {
  const Rect frame = frameOf(setup.device.info(), setup.borders);
  return {frame.left + 2, frame.top + 2, frame.right - 2, frame.bottom - 2};
}

// Both values change together, so ensureLine can go by the count alone. No page starts here; the
// count may fall below 0, and the next ensureLine then starts one.
void lineDown(PageState& page, int lines) {
  page.y += page.lineHeight * lines;
  page.linesLeft -= lines;
}

int ensureLine(ListPageSetup& setup, PageState& page) {
  if (page.linesLeft >= 1) return 1;
  return startListPage(setup, page);
}

namespace {

// The stored line that starts at `i`, and where the next one starts.
struct NotesLine {
  std::string_view text;
  std::size_t next = 0;
};
// The text is cut at 70 characters but `next` is counted from the full line, so the rest of a
// longer line is dropped, not wrapped. For ab, CR, CR, LF, cd read from 0, the text is ab and
// `next` is 5.
NotesLine notesLineAt(std::string_view notes, std::size_t i) {
  std::size_t end = i;
  while (end < notes.size() && notes[end] != 0 && notes[end] != '\r' && notes[end] != '\n') ++end;
  NotesLine line{notes.substr(i, std::min(end - i, kNotesLineMax)), end};
  for (int cr = 0; cr < 2 && line.next < notes.size() && notes[line.next] == '\r'; ++cr)
    ++line.next;
  if (line.next < notes.size() && notes[line.next] == '\n') ++line.next;
  return line;
}

// A NUL ends the notes even before the view does. When this is true, notesLineAt moves on by at
// least one character, so the loops over the notes end.
bool moreNotes(std::string_view notes, std::size_t i) {
  return i < notes.size() && notes[i] != 0;
}

}  // namespace

int printNotesText(ListPageSetup& setup, PageState& page, int x, std::string_view notes) {
  for (std::size_t i = 0; moreNotes(notes, i);) {
    const NotesLine line = notesLineAt(notes, i);
    // Has to come before page.y is read, since a new page sets it back to the top.
    if (ensureLine(setup, page) == 0) return 0;
    DC& dc = setup.device.dc();
    dc.selectFont(setup.device.fonts().text);
    dc.textOut(x, page.y, line.text);
    lineDown(page);
    i = line.next;
  }
  return 1;
}

// Steps exactly as printNotesText does, so the two agree: a, CR, LF, CR, LF, b counts 3 with the
// empty line, and empty notes count 0.
int notesTextLines(std::string_view notes) {
  int lines = 0;
  for (std::size_t i = 0; moreNotes(notes, i); i = notesLineAt(notes, i).next) ++lines;
  return lines;
}

void endListJob(ListPageSetup& setup, PageState& page, bool failed) {
  Printer& printer = setup.device.printer();
  if (page.firstPage) return;  // no document was started
  // A page change that failed leaves inPage false, so the document is dropped even if the caller
  // passes `failed` as false.
  if (failed || setup.job.aborted() || !page.inPage) {
    printer.abortDocument();
    return;
  }
  page.inPage = false;
  // Cancel may have been pressed while the page was ending, so the flag is looked at again before
  // the document is completed.
  if (!printer.endPage() || setup.job.aborted()) {
    printer.abortDocument();
    return;
  }
  if (!printer.endDocument()) printer.abortDocument();
}

}  // namespace tav
