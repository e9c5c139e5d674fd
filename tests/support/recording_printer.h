#pragma once
// A printer for tests, in place of the desktop's while it lives: every
// printer the program opens draws into a recording DC with the fixed metrics
// of recording_dc.h, the page's size and the resolution of `info`. Each
// document is kept with its name, its pages (one record per page, in drawing
// order) and how it ended. The test can make the printer refuse the document
// or a page, act as the user at the n-th call of the abort callback, and
// answer its set-up by turning the paper to landscape.
#include <functional>
#include <string>
#include <vector>

#include "platform/print.h"
#include "support/recording_dc.h"

namespace tav::test {

struct PrintedDocument {
  enum class End { kOpen, kEnded, kAborted, kRefused };
  std::string name;
  std::vector<Drawing> pages;  // every page started; a page cut short holds what was drawn
  End end = End::kOpen;
};

class RecordingPrinter {
 public:
  RecordingPrinter();   // installs itself through setPrinterFactory
  ~RecordingPrinter();  // the desktop's printer again
  RecordingPrinter(const RecordingPrinter&) = delete;
  RecordingPrinter& operator=(const RecordingPrinter&) = delete;

  // ---- How the printer behaves, set before the program opens it
  // US Letter at 300 dots per inch, with a sixth of an inch unprintable.
  PrinterInfo info{"Recording printer", 2550, 3300, 2450, 3200, 300, 300};
  bool available = true;        // false: openDefaultPrinter gives nothing
  bool refuseDocument = false;  // startDocument fails
  int refusePage = 0;       // startPage fails from the n-th page of a document on (1: the first)
  bool setupAnswer = true;  // what the set-up returns
  // A confirmed set-up turns the paper to landscape, as a user would choose
  // there: the printer it ran on and every printer opened after it (a set-up
  // holds for the run) report the sheet, area and resolutions turned.
  bool setupTurnsLandscape = false;
  // At the `call`-th call of the abort callback (counted from 1 over all
  // documents) `user` runs first, as the user acting while the page spools
  // (pressing Cancel in the progress box, say); then the program's callback
  // is asked. Without `user` the callback's answer is taken to be stop.
  void cancelAt(int call, std::function<void()> user = {});

  // ---- What happened
  std::vector<PrintedDocument> documents;
  int printersOpened = 0;
  int setups = 0;
  int abortCallbacks = 0;  // calls of the abort callback so far

  // Called by the printers it made.
  bool callBack(const std::function<bool()>& programs);

 private:
  int cancelCall_ = 0;
  std::function<void()> user_;
};

}  // namespace tav::test
