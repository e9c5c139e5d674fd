// The verbs of taviolin-tool that extract to a new file and check a file.
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "app/tool_args.h"
#include "app/tool_host.h"
#include "app/tool_verbs.h"
#include "check/data_check.h"
#include "check/integrity_check.h"
#include "interchange/extract.h"
#include "platform/cp1252.h"
#include "store/person_text.h"

namespace tav {
namespace {

// The report lines as the error window shows them, then its summary line.
void printReports(const ErrorList& reports) {
  // Each line goes through terminalText because it may quote text from the data file, whose
  // control bytes would otherwise reach the terminal.
  for (int i = 0; i < reports.count(); ++i) std::cout << terminalText(reports.lineText(i)) << "\n";
  std::cout << reports.summaryText() << "\n";
}

// Runs `check` on FILE and prints its reports; 0 whatever they say.
template <typename Check>
int runOnFile(ToolHost& host, const std::string& file, Check check) {
  // The steps shared by check and integrity: open, run, close, then print. `check` takes the open
  // database and the list to fill.
  Database db(host);
  if (!openForTool(db, file)) return kExitFailure;
  auto reports = std::make_unique<ErrorList>();
  const int ran = check(db, *reports);
  db.closeDatabase();
  // A result of 0 means the check did not run to a usable end, so no reports or summary are
  // printed. Reports that were found do not count as failure.
  if (ran == 0) return kExitFailure;
  printReports(*reports);
  return 0;
}

// The --ancestors, --descendants or --relations option, at most one of them.
bool readSelection(const ToolArgs& args, ExtractRequest& request) {
  const std::pair<const char*, ExtractSelection> options[] = {
      {"ancestors", ExtractSelection::kAncestors},
      {"descendants", ExtractSelection::kDescendants},
      {"relations", ExtractSelection::kRelations},
  };
  // `given` counts the options present. With "--ancestors 5 --relations 7" the first sets the
  // request and the second raises the count to 2, which returns false; the request is then half
  // filled and must be dropped. With no option the request keeps its defaults and the result is
  // true.
  int given = 0;
  for (const auto& [name, selection] : options) {
    const auto value = args.value(name);
    if (!value) continue;
    const auto refno = parseWholeNumber(*value, 0, 99999);
    if (!refno || ++given > 1) return false;
    request.selection = selection;
    request.person = *refno;
  }
  return true;
}

}  // namespace

int runExtract(int argc, char** argv) {
  auto args = parseToolArgs(argc, argv,
                            {"title", "people", "events", "ancestors", "descendants", "relations"},
                            {"yes"});
  if (!args || args->positional.size() != 2 || !args->value("title")) return toolUsage();
  ExtractRequest request;
  if (!readSelection(*args, request)) return toolUsage();
  // Left empty when the option is absent, so that the file's own sizes can stand in once it is
  // open. An option that is present but did not parse is also empty, which is why the test below
  // looks at both the option and the number.
  std::optional<int> people, events;
  if (args->value("people")) people = parseWholeNumber(*args->value("people"), 0, 99999);
  if (args->value("events")) events = parseWholeNumber(*args->value("events"), 0, 99999);
  if ((args->value("people") && !people) || (args->value("events") && !events)) {
    return toolUsage();
  }
  const auto title = utf8ToCp1252(*args->value("title"));
  if (!title) return toolFailure("the title holds a character that a data file cannot store");
  // Measured after conversion, when each character is one byte: "é" takes two bytes in UTF-8 but
  // counts once here. Blanks at the ends do not count.
  if (trimBlanks(*title).size() > 31) return toolFailure("the title is longer than 31 characters");

  // Declared before the database that is built on it, so it is destroyed after it.
  ToolHost host(args->has("yes"));
  Database db(host);
  if (!openForTool(db, args->positional[0])) return kExitFailure;
  request.path = args->positional[1];
  request.title = *title;
  // The fallback sizes come from the source file, so this has to follow openForTool.
  request.people = people.value_or(db.maxPeople);
  request.events = events.value_or(db.maxEvents);
  ExtractResult result;
  // The && keeps extractDatabase from running on a request that checkExtractRequest refused.
  // Either way the database is closed before the result is looked at.
  const bool done = checkExtractRequest(db, hostFileSystem(), request) != 0 &&
                    extractDatabase(db, hostFileSystem(), request, result) != 0;
  db.closeDatabase();
  if (!done) return kExitFailure;
  std::cout << cp1252ToUtf8(result.completionText()) << "\n";
  // Notes that could not be read were left out of the new file, with a message.
  return host.reportedFailure() ? kExitFailure : 0;
}

int runCheck(int argc, char** argv) {
  auto args = parseToolArgs(argc, argv, {"level"}, {});
  if (!args || args->positional.size() != 1) return toolUsage();
  const std::string level = args->value("level").value_or("standard");
  CheckLevel chosen;
  // Names match exactly, so "Full" is a usage error. Each branch either sets `chosen` or returns,
  // so it is never read unset.
  if (level == "minimum") chosen = CheckLevel::kMinimum;
  else if (level == "standard") chosen = CheckLevel::kStandard;
  else if (level == "full") chosen = CheckLevel::kFull;
  else return toolUsage();
  ToolHost host;
  // The lambda fits dataCheck to the two arguments runOnFile passes. Capturing by reference is
  // sound because runOnFile calls it before returning.
  return runOnFile(host, args->positional[0],
                   [&](Database& db, ErrorList& reports) { return dataCheck(db, chosen, reports); });
}

int runIntegrity(int argc, char** argv) {
  auto args = parseToolArgs(argc, argv, {}, {"repair"});
  if (!args || args->positional.size() != 1) return toolUsage();
  // The question before correcting is answered Yes by --repair alone.
  ToolHost host(args->has("repair"), "--repair");
  return runOnFile(host, args->positional[0], askAndCheckIntegrity);
}

}  // namespace tav
