/*
 * Runs a GEDCOM export from the choice of file to the closing counts. The file is chosen first,
 * then the dialog collects the submitter and the people, and only its OK lets the command save the
 * submitter and write the file. The dialog works on a request owned by exportGedcomCommand, which
 * adds the path before it and the character set after it. A cancelled dialog or an unfinished
 * export returns without the completion box.
 */
#include "interchange/ui/gedcom_export_dialog.h"

#include <optional>
#include <string>

#include "interchange/gedcom_export.h"
#include "interchange/ui/gedcom_done_box.h"
#include "interchange/ui/program_waits.h"
#include "interchange/ui/selection_buttons.h"
#include "platform/common_dialogs.h"
#include "resources/dialogue.h"
#include "resources/messages.h"
#include "resources/strings.h"
#include "shell/file_state.h"
#include "shell/settings_store.h"
#include "store/database.h"
#include "ui/dialog_buttons.h"
#include "ui/file_dialog_request.h"
#include "ui/session.h"

namespace tav {
namespace {

constexpr SelectionButtons kButtons = {EXPORTGC_EVERYONE, EXPORTGC_ANCESTORS, EXPORTGC_DESCENDANTS,
                                       EXPORTGC_RELATIONS};
// pressOk casts the kind by number, so a different value for kRelations in either enumeration must
// stop the build.
static_assert(static_cast<int>(SelectionKind::kRelations) ==
              static_cast<int>(ExportSelection::kRelations));

// The returned function keeps a reference to the settings, so it must not outlive them; here it is
// used up within the call it is passed to.
SettingValue storedValue(SettingsStore& settings) {
  return [&settings](const std::string& section, const std::string& key) {
    return settings.get(section, key);
  };
}

// The file's name proposed: the data file's base name as the host spells
// it, case and length kept, with ".GED".
std::string proposedName(const Database& db) {
  // A base name "Family" proposes "Family.GED"; an empty one falls back to DATA.GED, so that the
  // proposal is never a bare extension.
  const std::string base = baseName(db.path);
  return base.empty() ? "DATA.GED" : base + ".GED";
}

// The save dialog, until it names a file the export may write (the open
// data file is refused and the dialog comes back); nothing for Cancel.
std::optional<std::string> chooseFile(Session& session, WindowHandle owner,
                                      const std::filesystem::path& startDirectory) {
  FileDialogRequest request =
      fileDialogRequest(res::stringText(MSG_CREATE_GEDCOM_TITLE),
                        res::stringText(MSG_GEDCOM_FILTER), startDirectory.string(), "GED");
  request.proposedName = proposedName(session.db);
  request.confirmOverwrite = true;
  for (;;) {
    const std::optional<std::string> path = saveFileDialog(owner, request);
    // The empty path is tested first, so Cancel leaves the loop before the path is dereferenced. A
    // refused file asks again with the same request and proposed name.
    if (!path || checkExportFile(session.db, session.files, *path) != 0) return path;
  }
}

struct ExportDialog {
  Session& session;
  GedcomExportRequest& request;
  Selection selection;
};
ExportDialog& state(WindowHandle dialog) {
  return *dialogState<ExportDialog>(dialog);
}

// Name, phone and address come from the settings as last saved; the comments get no stored text.
// The selection starts again at everyone.
void fill(WindowHandle dialog) {
  ExportDialog& s = state(dialog);
  const StoredSubmitter stored = loadSubmitter(storedValue(s.session.settings));
  setItemText(dialog, EXPORTGC_SUBMITTER, stored.name);
  setItemText(dialog, EXPORTGC_PHONE, stored.phone);
  setItemText(dialog, EXPORTGC_ADDRESS, stored.address);
  // Where the edits wrapped a line counts as a line break when they are split.
  setSoftLineBreaks(dialog, EXPORTGC_ADDRESS, true);
  setSoftLineBreaks(dialog, EXPORTGC_COMMENTS, true);
  startSelection(dialog, kButtons, s.selection);
}

// The four texts go through typedSubmitter together, and the selection is taken from the state the
// buttons keep. When checkExportPerson returns 0 the dialog stays open, and the next OK fills the
// request again.
void pressOk(WindowHandle dialog) {
  ExportDialog& s = state(dialog);
  GedcomExportRequest& r = s.request;
  r.submitter =
      typedSubmitter(itemText(dialog, EXPORTGC_SUBMITTER), itemText(dialog, EXPORTGC_PHONE),
                     itemText(dialog, EXPORTGC_ADDRESS), itemText(dialog, EXPORTGC_COMMENTS));
  r.selection = static_cast<ExportSelection>(s.selection.kind);
  r.person = s.selection.person;
  if (checkExportPerson(s.session.db, r.selection, r.person) != 0) endDialog(dialog, 1);
}

}  // namespace

std::intptr_t EXTRACTGCDLGPROC(WindowHandle dialog, const Message& message) {
  ExportDialog* s = dialogState<ExportDialog>(dialog);
  if (s == nullptr) return 0;
  return selectionDialogMessage(
      s->session, dialog, message, kButtons, s->selection,
      {.fill = fill, .okId = EXPORTGC_OK, .pressOk = pressOk, .cancelId = EXPORTGC_CANCEL});
}

void exportGedcomCommand(Session& session, WindowHandle owner,
                         const std::filesystem::path& startDirectory) {
  const ProgramWaits waits;
  const std::optional<std::string> path = chooseFile(session, owner, startDirectory);
  if (!path) return;
  GedcomExportRequest request;
  request.path = *path;
  ExportDialog dialog{session, request, {}};
  if (dialogBox(owner, "ExtractGCDlgBox", EXTRACTGCDLGPROC, dialog) != 1) return;
  // Saved after OK, so Cancel leaves the settings alone, but before the export, so the submitter
  // is kept even when the export does not finish.
  session.settings.replaceSection(kGedcomDataSection, submitterValues(request.submitter));
  // The character set is read from the settings, since the dialog has no control for it.
  request.charset = loadExportCharset(storedValue(session.settings));
  const GedcomExportResult result = exportGedcom(session.db, request, session.files);
  if (!result.finished) return;
  showGedcomDone(owner,
                 {"ExtGCDoneDlgBox", EXPORTGCDONE_PATH, EXPORTGCDONE_INDIVIDUALS,
                  EXPORTGCDONE_FAMILIES, EXPORTGCDONE_OK},
                 *path, result.individuals, result.families);
}

}  // namespace tav
