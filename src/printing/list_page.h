#pragma once
// The page furniture of every list print-out (startListPage): a centred title
// just above a frame, a footer with the program title, the date and time and
// the page number just below it, and the text column, line step and lines
// left inside it. Also the notes text in the print font, and the job's end.
#include <string>
#include <string_view>

#include "printing/print_job.h"
#include "printing/printer.h"

namespace tav {

class Database;

struct PageState {
  int page = 0;           // the page being printed, from 1
  bool firstPage = true;  // no document started yet
  int charWidth = 0;      // the text font's average character width
  int lineHeight = 0;     // its character height plus external leading
  int x = 0;              // the text column: left border + one character width
  int y = 0;              // the top of the next line
  int linesLeft = -1;     // lines still free on the page; -1 before the first
  bool inPage = false;    // a page was started and not yet ended
};

// What every page of one list print-out shares.
struct ListPageSetup {
  PrintDevice& device;
  PrintJob& job;
  Database& db;  // its title is the fall-back title; its date style and clock the footer's
  PageBorders borders;
  std::string title;         // centred above the frame
  std::string documentName;  // "Person List": the job is named by PrintJob::documentName
  bool headers = true;       // the title above the frame
  bool footers = true;       // the footer below it
};

// Starts the next page and draws its furniture; 1 when it is ready, 0 when
// the printer refused the document or the page, or the job was cancelled.
// On the first page the printer's paper, resolution and fonts are read
// afresh (the set-up may have changed them), the abort procedure is
// installed and the document started; a font whose line cannot fit the frame
// gives message 50 there, before anything prints. Later pages end the one
// before. The title falls back to the database title alone when, centred, it
// would start left of the left border. Drawing is clipped to the frame.
int startListPage(ListPageSetup& setup, PageState& page);

// The frame's inside narrowed by 2 device units on every side: the text
// area of the print-outs that place their lines themselves.
Rect listTextArea(const ListPageSetup& setup);

// Moves down `lines` lines (blank lines included).
void lineDown(PageState& page, int lines = 1);
// Makes sure one more line fits: starts a new page when none is left. 0 when
// the new page could not be started.
int ensureLine(ListPageSetup& setup, PageState& page);

// Prints a notes text (a copy of the notes text buffer: paints between
// pages may read other notes) in the text font at `x`, one printed line per
// stored line, a line ending at a CR or LF and printing at most 70 of its
// characters; up to two CRs and one LF after it are skipped. One line down
// after each; a line that would reach the frame's bottom goes on a new page
// at the same x. 0 when that page could not be started.
int printNotesText(ListPageSetup& setup, PageState& page, int x, std::string_view notes);
// The lines printNotesText prints for `notes`.
int notesTextLines(std::string_view notes);

// Ends the job: the last page and the document when a page was started and
// nothing failed (`failed` false) and the job was not cancelled; otherwise
// the document is aborted, so nothing of it is printed.
void endListJob(ListPageSetup& setup, PageState& page, bool failed);

}  // namespace tav
