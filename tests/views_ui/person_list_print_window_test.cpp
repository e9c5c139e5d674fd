// The person list's print command as the user meets it: the print dialog
// typed into and pressed, the set-up it offers, the progress box while the
// job runs and its Cancel, and the windows given back afterwards.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>

#include "platform/message.h"
#include "printing/printer.h"
#include "resources/dialogue.h"
#include "resources/messages.h"
#include "resources/show_message.h"
#include "support/recording_printer.h"
#include "views_ui/views_ui_fixture.h"

namespace tav::test {
namespace {

using End = PrintedDocument::End;

// The tests queue a script for the print dialog, send the command, and then read what
// RecordingPrinter kept: one PrintedDocument for each job, with its pages and the way it ended.
// Checks on the state during a job run inside a callback set with cancelAt, because print() comes
// back only when the job is over.
class PersonListPrintWindowTest : public PersonListFixture {
 protected:
  // Runs the list's print command with `script` as the user in the print dialog.
  void print(std::function<void(DialogDriver&)> script) {
    // The script has to be queued before the command is sent: the dialog is typed into and pressed
    // while ui.command is still running.
    ui.expectDialog("PrintLevDlgBox", std::move(script));
    ui.command(list, CMD_PRINT);
  }
  // The refnos of the people on a page, in the order printed ("0004)").
  static std::vector<int> refnosOn(const Drawing& page) {
    std::vector<int> refnos;
    // The length is tested first, so that index 4 exists. The digit in front gives stoi something
    // to convert, and stoi stops at the bracket: "0004)" becomes 4.
    for (const DrawnText& t : page.texts)
      if (t.text.size() == 5 && t.text[4] == ')' &&
          std::isdigit(static_cast<unsigned char>(t.text[0])))
        refnos.push_back(std::stoi(t.text));
    return refnos;
  }
  // Whether the program's windows take input, main window then person list.
  std::pair<bool, bool> enabled() const { return {isWindowEnabled(main), isWindowEnabled(list)}; }

  // Declared before the list, and so constructed before open() runs and destroyed after the
  // handle.
  RecordingPrinter printer;
  WindowHandle list = open();
};

TEST_F(PersonListPrintWindowTest, DialogOpensWithThePrintersNameAndPaperAndEverybodyInRefnoOrder) {
  print([](DialogDriver& d) {
    EXPECT_EQ(d.text(PRINTLEV_PRINTER), "Recording printer");
    EXPECT_EQ(d.text(PRINTLEV_WIDTH), "8.5\"");
    EXPECT_EQ(d.text(PRINTLEV_HEIGHT), "11\"");
    EXPECT_TRUE(d.isChecked(PRINTLEV_SUMMARY));
    EXPECT_TRUE(d.isChecked(PRINTLEV_BY_REFNO));
    EXPECT_EQ(d.text(PRINTLEV_FROM), "First");
    EXPECT_EQ(d.text(PRINTLEV_TO), "Last");
    d.press(PRINTLEV_OK);
  });
  ASSERT_EQ(printer.documents.size(), 1u);
  const PrintedDocument& doc = printer.documents[0];
  EXPECT_EQ(doc.end, End::kEnded);
  ASSERT_EQ(doc.pages.size(), 1u);
  EXPECT_EQ(refnosOn(doc.pages[0]), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_TRUE(doc.pages[0].findText("The Joneses"));
  EXPECT_FALSE(doc.pages[0].findText("Born:")) << "summary print";
  // One opening serves both the dialog and the job that follows it.
  EXPECT_EQ(printer.printersOpened, 1) << "the dialog shows the printer the job prints on";
}

TEST_F(PersonListPrintWindowTest, WhatIsTypedDecidesWhoIsPrintedOrWhichMessageKeepsTheDialogOpen) {
  struct Case {
    const char* names;
    const char* from;
    const char* to;
    int order;  // the order's radio button, 0 to leave refno order
    bool full;
    int message;  // 0: it prints
    std::vector<int> refnos;
    const char* title;
  };
  // "  mary  " finds Green, Mary Ann (3) and Jones, Mary (1), whatever the spaces and capitals,
  // and name order puts Green first. "First" is accepted but "first" is not. There are 200 slots,
  // so 201 and 40000 get the same message as a range that runs backwards, 5 to 4.
  const Case cases[] = {
      {"  mary  ", "First", "Last", PRINTLEV_BY_NAME, false, 0, {3, 1}, "The Joneses"},
      {"", "2", "4", 0, false, 0, {2, 3, 4}, "The Joneses (from 0002 to 0004)"},
      {"", "4", "Last", 0, true, 0, {4, 5}, "The Joneses (from 0004)"},
      {"", "first", "Last", 0, false, MSG_BAD_FIRST_REFNO, {}, ""},
      {"", "", "Last", 0, false, MSG_BAD_FIRST_REFNO, {}, ""},
      {"", "First", "", 0, false, MSG_BAD_LAST_REFNO, {}, ""},
      {"", "First", "12a", 0, false, MSG_BAD_LAST_REFNO, {}, ""},
      {"", "40000", "Last", 0, false, MSG_LAST_REFNO_GREATER, {}, ""},
      {"", "1", "201", 0, false, MSG_LAST_REFNO_GREATER, {}, ""},
      {"", "5", "4", 0, false, MSG_LAST_REFNO_GREATER, {}, ""},
      {"", "zzz", "", 0, false, MSG_BAD_FIRST_REFNO, {}, ""},  // the first check that fails
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.names) + "|" + c.from + "|" + c.to);
    printer.documents.clear();
    // The messages pile up over the cases, so the count so far marks where this case's own begin;
    // that many are erased from the front below.
    const std::size_t shown = ui.messages().size();
    bool stayedOpen = false;
    print([&](DialogDriver& d) {
      d.type(PRINTLEV_NAMES_INCLUDING, c.names);
      d.type(PRINTLEV_FROM, c.from);
      d.type(PRINTLEV_TO, c.to);
      if (c.order != 0) d.press(c.order);
      if (c.full) d.press(PRINTLEV_FULL);
      d.press(PRINTLEV_OK);
      // A refused entry leaves the dialog open, and then the script itself must press Cancel to
      // end it.
      stayedOpen = d.isOpen();
      if (stayedOpen) d.press(PRINTLEV_CANCEL);
    });
    std::vector<int> messages = ui.messageIds();
    messages.erase(messages.begin(), messages.begin() + static_cast<std::ptrdiff_t>(shown));
    if (c.message != 0) {
      EXPECT_EQ(messages, std::vector<int>{c.message});
      EXPECT_TRUE(stayedOpen);
      EXPECT_TRUE(printer.documents.empty());
      continue;
    }
    EXPECT_TRUE(messages.empty());
    ASSERT_EQ(printer.documents.size(), 1u);
    const Drawing& page = printer.documents[0].pages.at(0);
    EXPECT_EQ(refnosOn(page), c.refnos);
    ASSERT_TRUE(page.findText(c.title));
    // The search also finds a longer title that contains the words, so the whole text is compared:
    // a stray "(from 0002 to 0004)" would fail here.
    EXPECT_EQ(page.findText("The Joneses")->text, c.title);
    EXPECT_EQ(page.findText("Born:").has_value(), c.full);
  }
}

TEST_F(PersonListPrintWindowTest, FieldsHoldWhatTheirLimitsAllowAndCancelPrintsNothing) {
  print([](DialogDriver& d) {
    d.type(PRINTLEV_FROM, "1234567");
    EXPECT_EQ(d.text(PRINTLEV_FROM), "123456");
    d.type(PRINTLEV_NAMES_INCLUDING, std::string(40, 'a'));
    EXPECT_EQ(d.text(PRINTLEV_NAMES_INCLUDING), std::string(31, 'a'));
    d.press(PRINTLEV_CANCEL);
  });
  EXPECT_TRUE(printer.documents.empty());
  EXPECT_EQ(enabled(), std::make_pair(true, true));
}

// The set-up is made on the printer the dialog shows; the paper and fonts of
// the job are read when its document starts, so a turn there reaches the pages.
TEST_F(PersonListPrintWindowTest, LandscapeChosenInTheDialogReachesThePages) {
  // 2550 dots at 300 to the inch make 8.5 inches, and 6600 at 600 make 11. With unequal
  // resolutions a turn must swap these too: half an inch down the page is 300 dots before the turn
  // and 150 after it.
  printer.info = {"Recording printer", 2550, 6600, 2450, 6400, 300, 600};
  printer.setupTurnsLandscape = true;
  print([](DialogDriver& d) {
    EXPECT_EQ(d.text(PRINTLEV_WIDTH), "8.5\"");
    d.press(PRINTLEV_DEVICE_MODE);
    EXPECT_EQ(d.text(PRINTLEV_WIDTH), "11\"");
    EXPECT_EQ(d.text(PRINTLEV_HEIGHT), "8.5\"");
    d.press(PRINTLEV_OK);
  });
  EXPECT_EQ(printer.setups, 1);
  ASSERT_EQ(printer.documents.size(), 1u);
  const Drawing& page = printer.documents[0].pages.at(0);
  const PrinterInfo turned = printer.info;
  // 6400 was the height before the turn. Unless the set-up really swapped it, the borders worked
  // out next would describe the wrong sheet.
  ASSERT_EQ(turned.pageWidth, 6400);
  const PageBorders b = standardBorders(turned, true);
  ASSERT_EQ(page.rects.size(), 1u);
  EXPECT_EQ(page.rects[0].rect,
            (Rect{b.left, b.top, turned.pageWidth - b.right, turned.pageHeight - b.bottom}));
  EXPECT_EQ(b.top, 150) << "half an inch at the turned sheet's resolution down";
  EXPECT_EQ(page.findText("0001)")->font.height,
            makePrintFonts(f.db.header.fonts, 300, 100).text.height);
  const DrawnText number = *page.findText("Page 1");
  // The frame's bottom edge is at pageHeight - b.bottom, so the page number starts one dot below
  // it.
  EXPECT_EQ(number.y, turned.pageHeight - b.bottom + 1);
}

// Eleven people a page, so page 1 ends while the twelfth is processed.
TEST_F(PersonListPrintWindowTest, ProgressBoxSaysWhatPrintsAndItsCancelWithdrawsTheJob) {
  for (int i = 0; i < 25; ++i) f.person("Young", "P" + std::to_string(i));
  f.db.header.fonts[kPrintFont].size = 38;
  const int lh = std::abs(makePrintFonts(f.db.header.fonts, 300, 100).text.height);
  const PageBorders b = standardBorders(printer.info, true);
  // Guards the premise of the test: should the font or the borders change, it fails here and not
  // at the puzzling "(processing 12)" further down. The lh used is the printed line's height and
  // hides the fixture's one for the screen.
  ASSERT_EQ((printer.info.pageHeight - lh / 2 - b.top - b.bottom) / lh - 1 - 6, 11)
      << "a summary page holds its lines less six people";
  const std::pair<const char*, std::function<void(DialogDriver&)>> cancels[] = {
      {"Cancel", [](DialogDriver& d) { d.press(PRINTING_CANCEL); }},
      {"Enter", [](DialogDriver& d) { d.key(kKeyReturn); }},
      {"Escape", [](DialogDriver& d) { d.key(kKeyEscape); }},
  };
  for (const auto& [how, cancel] : cancels) {
    SCOPED_TRACE(how);
    printer.documents.clear();
    // The callbacks are counted from zero for each way of cancelling, so that 2 means the second
    // one of this job.
    printer.abortCallbacks = 0;
    bool seen = false;
    // The second callback comes as page 1 ends.
    printer.cancelAt(2, [&, &cancel = cancel] {
      const WindowHandle box = ui.openDialog("PrintingDlgBox");
      // A failed ASSERT leaves only the callback, not the test; `seen` then stays false and is
      // checked after the job.
      ASSERT_NE(box, 0u);
      seen = true;
      DialogDriver d(box);
      EXPECT_EQ(caption(box), programTitle());
      EXPECT_EQ(d.text(PRINTING_LINE1), "Printing person list");
      EXPECT_EQ(d.text(PRINTING_LINE2), "(processing 12)");
      EXPECT_EQ(enabled(), std::make_pair(false, false));
      EXPECT_TRUE(isWindowEnabled(box));
      // The cancel is pressed while the job is still inside its callback, so the two checks after
      // it show that the windows come back before the job has unwound.
      cancel(d);
      EXPECT_EQ(ui.openDialog("PrintingDlgBox"), 0u) << "the box goes at once";
      EXPECT_EQ(enabled(), std::make_pair(true, true)) << "and the user has the program back";
    });
    print([](DialogDriver& d) { d.press(PRINTLEV_OK); });
    EXPECT_TRUE(seen);
    ASSERT_EQ(printer.documents.size(), 1u);
    EXPECT_EQ(printer.documents[0].end, End::kAborted);
    EXPECT_EQ(printer.documents[0].pages.size(), 1u);
    EXPECT_EQ(enabled(), std::make_pair(true, true));
  }
}

// Only what the job disabled comes back: a window another part of the
// program had disabled stays so, however the job ends.
TEST_F(PersonListPrintWindowTest, WindowsComeBackAfterEveryEndButOneDisabledBeforeStaysSo) {
  // With the fixture's five this makes 155 people, enough for a second page, which the refusal of
  // page 2 needs.
  for (int i = 0; i < 150; ++i) f.person("Young", "P" + std::to_string(i));
  const WindowHandle other =
      createWindow({.className = "Kovabin", .caption = "Other", .style = kVisible});
  enableWindow(other, false);
  struct Case {
    const char* what;
    bool refuseDocument;
    int refusePage;
    bool cancel;
    End end;
  };
  const Case cases[] = {
      {"printed whole", false, 0, false, End::kEnded},
      {"document refused", true, 0, false, End::kRefused},
      {"page 2 refused", false, 2, false, End::kAborted},
      {"Cancel as page 1 ends", false, 0, true, End::kAborted},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    printer.documents.clear();
    // Both switches are set in every round, so that a refusal from the case before does not carry
    // over.
    printer.refuseDocument = c.refuseDocument;
    printer.refusePage = c.refusePage;
    printer.abortCallbacks = 0;
    bool duringJob = false;
    printer.cancelAt(2, [&] {
      duringJob = true;
      EXPECT_FALSE(isWindowEnabled(other));
      EXPECT_EQ(enabled(), std::make_pair(false, false));
      if (c.cancel) DialogDriver(ui.openDialog("PrintingDlgBox")).press(PRINTING_CANCEL);
    });
    print([](DialogDriver& d) { d.press(PRINTLEV_OK); });
    ASSERT_EQ(printer.documents.size(), 1u);
    EXPECT_EQ(printer.documents[0].end, c.end);
    // A refused document is still recorded, but its job never gets as far as the second callback.
    EXPECT_EQ(duringJob, !c.refuseDocument);
    if (c.end == End::kEnded) {
      EXPECT_GT(printer.documents[0].pages.size(), 1u);
    }
    EXPECT_EQ(ui.openDialog("PrintingDlgBox"), 0u);
    EXPECT_EQ(enabled(), std::make_pair(true, true));
    EXPECT_FALSE(isWindowEnabled(other));
  }
}

// What the program does when it ends during a job (the desktop session
// ends, a signal): the document goes at once; the program then ends. The
// user cannot close a window the job disabled.
TEST_F(PersonListPrintWindowTest, DuringAJobTheCloseBoxesDoNothingAndTheProgramsEndWithdrawsIt) {
  for (int i = 0; i < 150; ++i) f.person("Young", "P" + std::to_string(i));
  printer.cancelAt(2, [&] {
    // Both windows are disabled at this point, so their close boxes must leave them standing.
    ui.closeBox(list);
    ui.closeBox(main);
    EXPECT_TRUE(isWindow(list));
    EXPECT_TRUE(isWindow(main));
    session.printing.abortDocument();
    EXPECT_EQ(printer.documents.at(0).end, End::kAborted) << "withdrawn before the program ends";
  });
  print([](DialogDriver& d) { d.press(PRINTLEV_OK); });
  ASSERT_EQ(printer.documents.size(), 1u);
  EXPECT_EQ(printer.documents[0].end, End::kAborted);
  EXPECT_EQ(printer.documents[0].pages.size(), 1u);
  EXPECT_EQ(session.printing.printer, nullptr);
  EXPECT_EQ(enabled(), std::make_pair(true, true));
  // The same close box that did nothing during the job now closes the list, which shows that it
  // was the job that held it.
  ui.closeBox(list);
  EXPECT_FALSE(isWindow(list)) << "after the job the close box works again";
}

}  // namespace
}  // namespace tav::test
