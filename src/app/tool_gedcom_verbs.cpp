// The verbs of taviolin-tool that exchange GEDCOM files: what the import
// and export commands do, with the dialogs' fields taken from the command
// line.
#include "app/tool_gedcom_verbs.h"

#include <iostream>
#include <optional>
#include <string>

#include "app/tool_args.h"
#include "app/tool_host.h"
#include "app/tool_verbs.h"
#include "interchange/gedcom_export.h"
#include "interchange/gedcom_import.h"
#include "platform/cp1252.h"
#include "platform/profile.h"
#include "store/person_text.h"

namespace tav {
namespace {

struct Selection {
  ExportSelection mode = ExportSelection::kEveryone;
  int person = -1;
};

// The one selection option given, if any; nothing when the options clash
// or the refno is not a number.
std::optional<Selection> selectionOf(const ToolArgs& args) {
  static constexpr std::pair<const char*, ExportSelection> kModes[] = {
      {"ancestors", ExportSelection::kAncestors},
      {"descendants", ExportSelection::kDescendants},
      {"relations", ExportSelection::kRelations},
  };
  Selection s;
  int given = 0;
  for (const auto& [name, mode] : kModes) {
    const auto value = args.value(name);
    if (!value) continue;
    const auto refno = parseWholeNumber(*value, 1, 32767);
    if (!refno || ++given > 1) return std::nullopt;
    s.mode = mode;
    s.person = *refno;
  }
  return s;
}

}  // namespace

int runImport(int argc, char** argv) {
  auto args = parseToolArgs(argc, argv, {}, {"yes"});
  if (!args || args->positional.size() != 2) return toolUsage();
  ToolHost host(args->has("yes"));
  Database db(host);
  if (!openForTool(db, args->positional[0])) return kExitFailure;
  GedcomImportRequest request;
  request.path = args->positional[1];
  const GedcomImportResult result = importGedcom(db, request);
  db.closeDatabase();
  if (!result.finished) return kExitFailure;
  std::cout << "Individuals imported: " << result.individuals << "\n"
            << "Families imported: " << result.families << "\n";
  return host.reportedFailure() ? kExitFailure : 0;
}

int runExport(int argc, char** argv) {
  auto args = parseToolArgs(argc, argv,
                            {"ancestors", "descendants", "relations", "submitter", "phone",
                             "address", "comments", "charset"},
                            {});
  if (!args || args->positional.size() != 2) return toolUsage();
  const auto selection = selectionOf(*args);
  if (!selection) return toolUsage();

  // What the dialog would show: the settings file, unless the command line
  // says otherwise.
  Profile settings(settingsFilePath());
  const StoredSubmitter stored = loadSubmitter(settings);
  // The settings file's character set, unless the command line names one.
  GedcomExportCharset charset = loadExportCharset(settings);
  if (const auto named = args->value("charset")) {
    const std::string name = upperAscii(*named);
    if (name == "UTF-8")
      charset = GedcomExportCharset::kUtf8;
    else if (name == "IBMPC")
      charset = GedcomExportCharset::kIbmpc;
    else
      return toolUsage();
  }
  std::string fields[4] = {stored.name, stored.phone, stored.address, ""};
  const char* names[4] = {"submitter", "phone", "address", "comments"};
  for (int i = 0; i < 4; ++i) {
    const auto typed = args->value(names[i]);
    if (!typed) continue;
    const auto text = utf8ToCp1252(*typed);
    if (!text)
      return toolFailure(std::string("the ") + names[i] +
                         " holds a character that a GEDCOM file of ours cannot hold");
    fields[i] = *text;
  }
  const SubmitterDetails details = typedSubmitter(fields[0], fields[1], fields[2], fields[3]);

  ToolHost host;
  Database db(host);
  if (!openForTool(db, args->positional[0])) return kExitFailure;
  // As the save dialog refuses it: the open data file is never written over.
  if (checkExportFile(db, hostFileSystem(), args->positional[1]) == 0 ||
      checkExportPerson(db, selection->mode, selection->person) == 0) {
    db.closeDatabase();
    return kExitFailure;
  }
  // The export goes on without keeping the submitter, and says so.
  const bool kept = storeSubmitter(settings, details);
  if (!kept) toolFailure("warning: the settings file " + settings.path() + " could not be saved");
  GedcomExportRequest request;
  request.path = args->positional[1];
  request.selection = selection->mode;
  request.person = selection->person;
  request.submitter = details;
  request.charset = charset;
  const GedcomExportResult result = exportGedcom(db, request);
  db.closeDatabase();
  if (!result.finished) return kExitFailure;
  std::cout << "Individuals extracted: " << result.individuals << "\n"
            << "Families extracted: " << result.families << "\n";
  return host.reportedFailure() || !kept ? kExitFailure : 0;
}

}  // namespace tav
