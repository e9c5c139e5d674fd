#pragma once
// GEDCOM export in the PAF dialect: everyone, or the ancestors, descendants
// or relations of one person, with a submitter record. The export dialog
// collects the request; this engine writes the file and returns the counts
// the completion box shows.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/file.h"
#include "platform/profile.h"
#include "store/database.h"

namespace tav {

enum class ExportSelection { kEveryone, kAncestors, kDescendants, kRelations };

struct SubmitterDetails {
  std::string name;   // at most 32 characters
  std::string phone;  // at most 23
  std::string address1, address2;
  std::string comments1, comments2;
};

// Typed text (address or comments) split into two lines of at most 72
// characters, at its first line break or else at a space or comma.
struct TwoLines {
  std::string first, second;
};
TwoLines splitTwoLines(std::string_view text);

// The submitter's details as typed in the export dialog's four fields: the
// submitter cut to 32 characters, the phone to 23, the address and the
// comments each split into two lines.
SubmitterDetails typedSubmitter(std::string_view name, std::string_view phone,
                                std::string_view address, std::string_view comments);

// What the export dialog opens with, from the settings file's "GEDCOM Data":
// the submitter (35 characters at most), the phone (22) and the address as
// one text, its two lines joined by a line break.
struct StoredSubmitter {
  std::string name, phone, address;
};
StoredSubmitter loadSubmitter(const Profile& settings);
// Replaces the section with the submitter, phone and address lines (the
// comments are not kept) and saves the file; false when it could not be saved.
bool storeSubmitter(Profile& settings, const SubmitterDetails& details);

// The same over any store of the settings, which `value` reads (a key of a
// section): what the dialog opens with, and the section's name with the
// values that replace it, in order.
using SettingValue = std::function<std::string(const std::string& section, const std::string& key)>;
StoredSubmitter loadSubmitter(const SettingValue& value);
inline constexpr char kGedcomDataSection[] = "GEDCOM Data";
std::vector<std::pair<std::string, std::string>> submitterValues(const SubmitterDetails& details);

// The export dialog's O&K checks of the chosen person: 170 when a person is
// needed and none was chosen, 169 when it cannot be read. 1 when they pass.
int checkExportPerson(Database& db, ExportSelection selection, int person);

// The file chosen for the export may be written: neither the open data
// file nor a file another copy of the program holds (message 234, and the
// file is left as it was). 1 when it may be written; what cannot be
// created at all is for the export to find.
int checkExportFile(Database& db, FileSystem& files, const std::string& path);

// The character set of the export: the dialect's IBMPC, the text as the
// data file holds it, or UTF-8.
enum class GedcomExportCharset { kIbmpc, kUtf8 };

// The desktop export's character set, from the settings file's section
// "GEDCOM Export", key "Charset" ("UTF-8", else IBMPC).
GedcomExportCharset loadExportCharset(const Profile& settings);
GedcomExportCharset loadExportCharset(const SettingValue& value);

struct GedcomExportRequest {
  std::string path;  // the GEDCOM file, replaced when it exists
  ExportSelection selection = ExportSelection::kEveryone;
  int person = -1;  // the person of the other selections
  SubmitterDetails submitter;
  GedcomExportCharset charset = GedcomExportCharset::kIbmpc;
};

struct GedcomExportResult {
  // True when the whole file was written. False when the export did not
  // start or stopped part-way; its message was shown, and the counts are
  // only what was reached.
  bool finished = false;
  int individuals = 0;
  int families = 0;
};

// Writes the file, after checkExportFile; messages go through the
// database's host.
GedcomExportResult exportGedcom(Database& db, const GedcomExportRequest& request,
                                FileSystem& files = hostFileSystem());

// "15 Mar 1900", "Mar 1900" or "1900", as dates are written to GEDCOM; a
// month or day that no date has is left out.
std::string gedcomDate(int day, int month, int year);

}  // namespace tav
