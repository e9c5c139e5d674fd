// taviolin-tool print: a print-out written to a PDF file, without a display.
#include <cstdlib>
#include <iostream>
#include <string>

#include "app/tool_args.h"
#include "app/tool_host.h"
#include "app/tool_verbs.h"
#include "platform/print.h"
#include "platform/window.h"
#include "printing/print_job.h"
#include "printing/printer.h"
#include "store/database.h"
#include "views/person_list_print.h"
#include "resources/show_message.h"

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

// What can be printed: the word after OUT.pdf, whether a refno follows it,
// and the print-out, which returns its pages (0 none, -1 refused).
struct PrintSubject {
  const char* name;
  bool takesRefno;
  int (*print)(PrintRequest& request);
};

constexpr PrintSubject kSubjects[] = {
    {"people", false, printPeople},
};

const PrintSubject* subjectNamed(const std::string& name) {
  for (const PrintSubject& s : kSubjects)
    if (name == s.name) return &s;
  return nullptr;
}

}  // namespace

int runPrint(int argc, char** argv) {
  auto args = parseToolArgs(argc, argv, {"sort", "names", "from", "to"},
                            {"full", "no-headers", "no-footers"});
  if (!args || args->positional.size() < 3) return toolUsage();
  const PrintSubject* subject = subjectNamed(args->positional[2]);
  if (subject == nullptr || args->positional.size() != (subject->takesRefno ? 4u : 3u))
    return toolUsage();
  const std::string sort = args->value("sort").value_or("refno");
  if (sort != "refno" && sort != "name" && sort != "age") return toolUsage();
  int refno = 0;
  if (subject->takesRefno) {
    const auto n = parseWholeNumber(args->positional[3], 1, 32767);
    if (!n) return toolUsage();
    refno = *n;
  }
  // Fonts are measured and pages drawn by the desktop's printing, on its
  // offscreen platform: no display is needed.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  char name[] = "taviolin-tool";
  char* qtArgv[] = {name, nullptr};
  int qtArgc = 1;
  if (!startWindowSystem(qtArgc, qtArgv)) return toolFailure("printing is not available");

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
