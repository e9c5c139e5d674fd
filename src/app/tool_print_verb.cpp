// taviolin-tool print: a print-out written to a PDF file, without a display.
#include <cstdlib>
#include <iostream>
#include <set>
#include <string>

#include "app/tool_args.h"
#include "app/tool_host.h"
#include "app/tool_verbs.h"
#include "editing/event_print.h"
#include "editing/person_print.h"
#include "platform/print.h"
#include "platform/window.h"
#include "printing/print_job.h"
#include "printing/printer.h"
#include "printing/refno_range.h"
#include "resources/show_message.h"
#include "store/database.h"
#include "views/direct_relations_print.h"
#include "views/event_list_print.h"
#include "views/index_print.h"
#include "views/person_index.h"
#include "views/person_list_print.h"

namespace tav {
namespace {

// The options every print-out reads what it needs from.
struct PrintRequest {
  const ToolArgs& args;
  Database& db;
  PrintDevice& device;
  PrintJob& job;
  int refno = 0;  // the person or event, for the print-outs of one
};

// The person list, with the checks and messages of its print dialog.
int printPeople(PrintRequest& r) {
  const ToolArgs& a = r.args;
  PersonListPrintOptions options;
  if (const auto refused =
          readPersonListSelection(a.value("names").value_or(""), a.value("from").value_or("First"),
                                  a.value("to").value_or("Last"), r.db.maxPeople, options)) {
    showMessage(r.db.host(), 0, *refused);
    return -1;
  }
  options.full = a.has("full");
  const std::string sort = a.value("sort").value_or("refno");
  using Order = PersonListPrintOptions::Order;
  options.order = sort == "name" ? Order::kName : sort == "age" ? Order::kAge : Order::kRefno;
  options.headers = !a.has("no-headers");
  options.footers = !a.has("no-footers");
  return printPersonList(r.device, r.job, r.db, options, standardBorders(r.device.info(), true));
}

// The event list, with the checks and messages of its print dialog: there
// is no upper limit, a To beyond the slots prints to the last event.
int printEvents(PrintRequest& r) {
  const ToolArgs& a = r.args;
  const RefnoRange range = readRefnoRange(a.value("from").value_or("First"),
                                          a.value("to").value_or("Last"), r.db.maxEvents + 1);
  if (range.message != MSG_NONE) {
    showMessage(r.db.host(), 0, range.message);
    return -1;
  }
  return printEventList(r.device, r.job, r.db, standardBorders(r.device.info()),
                        {a.has("full"), range.first, range.last});
}

int printPerson(PrintRequest& r) {
  if (r.db.personFree(r.refno)) {
    toolFailure("there is no person " + std::to_string(r.refno));
    return -1;
  }
  return printPersonDetails(r.device, r.job, r.db, standardBorders(r.device.info()), r.refno);
}

int printEvent(PrintRequest& r) {
  if (r.db.eventFree(r.refno) || r.db.readEvent(r.refno) == 0) {
    toolFailure("there is no event " + std::to_string(r.refno));
    return -1;
  }
  const EventRecord event = r.db.EventBuffer;
  return printEventDetails(r.device, r.job, r.db, standardBorders(r.device.info()), event);
}

// The index of everybody, with children (or --parents), sorted by name
// with --sort name.
int printIndexOfAll(PrintRequest& r) {
  const ToolArgs& a = r.args;
  PersonIndex index;
  const IndexShow show = a.has("parents") ? IndexShow::kParents : IndexShow::kChildren;
  if (!buildPersonIndex(r.db, r.db.host(), 0, IndexScope::kEverybody, show,
                        a.value("sort").value_or("refno") == "name", -1, index))
    return -1;
  return printIndex(r.device, r.job, r.db, standardBorders(r.device.info()), index,
                    IndexScope::kEverybody, -1);
}

// A person's direct relations on one page.
int printRelativesOf(PrintRequest& r) {
  DirectRelatives relatives;
  if (r.db.personFree(r.refno) || !collectDirectRelatives(r.db, r.refno, relatives)) {
    toolFailure("there is no person " + std::to_string(r.refno));
    return -1;
  }
  return printDirectRelations(r.device, r.job, r.db, standardBorders(r.device.info()), relatives);
}

// What can be printed: the word after OUT.pdf, whether a refno follows it,
// the options it takes, and the print-out, which returns its pages (0 none,
// -1 refused).
struct PrintSubject {
  const char* name;
  bool takesRefno;
  std::set<std::string> options;
  int (*print)(PrintRequest& request);
};

const PrintSubject kSubjects[] = {
    {"people",
     false,
     {"full", "sort", "names", "from", "to", "no-headers", "no-footers"},
     printPeople},
    {"events", false, {"full", "from", "to"}, printEvents},
    {"person", true, {}, printPerson},
    {"event", true, {}, printEvent},
    {"index", false, {"sort", "parents"}, printIndexOfAll},
    {"relatives", true, {}, printRelativesOf},
};

// Every option given is one the subject takes.
bool takesOptions(const PrintSubject& subject, const ToolArgs& args) {
  for (const auto& [name, value] : args.values)
    if (subject.options.count(name) == 0) return false;
  for (const std::string& flag : args.flags)
    if (subject.options.count(flag) == 0) return false;
  return true;
}

const PrintSubject* subjectNamed(const std::string& name) {
  for (const PrintSubject& s : kSubjects)
    if (name == s.name) return &s;
  return nullptr;
}

}  // namespace

bool startPrintingWithoutDisplay() {
  // Fonts are measured and pages drawn by the desktop's printing, on its
  // offscreen platform: no display is needed.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static char name[] = "taviolin-tool";
  static char* qtArgv[] = {name, nullptr};
  static int qtArgc = 1;
  return startWindowSystem(qtArgc, qtArgv);
}

int runPrint(int argc, char** argv) {
  auto args = parseToolArgs(argc, argv, {"sort", "names", "from", "to"},
                            {"full", "no-headers", "no-footers", "parents"});
  if (!args || args->positional.size() < 3) return toolUsage();
  const PrintSubject* subject = subjectNamed(args->positional[2]);
  if (subject == nullptr || args->positional.size() != (subject->takesRefno ? 4u : 3u) ||
      !takesOptions(*subject, *args))
    return toolUsage();
  const std::string sort = args->value("sort").value_or("refno");
  if (sort != "refno" && sort != "name" && sort != "age") return toolUsage();
  int refno = 0;
  if (subject->takesRefno) {
    const auto n = parseWholeNumber(args->positional[3], 1, 32767);
    if (!n) return toolUsage();
    refno = *n;
  }
  if (!startPrintingWithoutDisplay()) return toolFailure("printing is not available");

  ToolHost host;
  Database db(host);
  if (!openForTool(db, args->positional[0])) return kExitFailure;
  PrintDevice device(openPdfPrinter(args->positional[1]), db.header.fonts, 100);
  if (!device.fontsUsable()) {
    showMessage(host, 0, MSG_NO_PRINTER_FONT);
    db.closeDatabase();
    return kExitFailure;
  }
  PrintJob job;
  PrintRequest request{*args, db, device, job, refno};
  const int pages = subject->print(request);
  db.closeDatabase();
  if (pages <= 0) return kExitFailure;
  std::cout << "Pages printed: " << pages << "\n";
  return 0;
}

}  // namespace tav
