/*
 * Takes the path, title, sizes and choice of people for a new data file, has the extract written
 * and shows what was copied. extractCommand owns the request and the result and lends them to the
 * two dialogs. OK fills the request from the controls, and the dialog closes with 1 only once
 * checkExtractRequest accepts it, so extractDatabase gets a checked request. Cancel or an extract
 * that returns 0 ends the command before the completion box.
 */
#include "interchange/ui/extract_dialog.h"

#include <string>

#include "interchange/extract.h"
#include "interchange/ui/program_waits.h"
#include "interchange/ui/selection_buttons.h"
#include "platform/cp1252.h"
#include "resources/dialogue.h"
#include "store/database.h"
#include "store/person_text.h"
#include "ui/dialog_buttons.h"
#include "ui/session.h"

namespace tav {
namespace {

constexpr char kProposedPath[] = "EXTRACT.KVB";
constexpr SelectionButtons kButtons = {EXTRACT_EVERYONE, EXTRACT_ANCESTORS, EXTRACT_DESCENDANTS,
                                       EXTRACT_RELATIONS};
// pressOk casts the kind by number, so the two enumerations must keep the same values.
static_assert(static_cast<int>(SelectionKind::kRelations) ==
              static_cast<int>(ExtractSelection::kRelations));

// The references point at extractCommand's locals and arguments, which outlive the modal dialog.
// The selection follows the buttons and reaches the request only on OK.
struct ExtractDialog {
  Session& session;
  const std::filesystem::path& startDirectory;
  ExtractRequest& request;
  Selection selection;
};
ExtractDialog& state(WindowHandle dialog) {
  return *dialogState<ExtractDialog>(dialog);
}

// A count as typed: its leading digits, all of them, so that no number
// typed wraps round to one the file takes.
int typedCount(const std::string& text) {
  return static_cast<int>(readUnsigned(text));
}

// The path typed, as the host's path: relative ones are taken from the
// file dialogs' start directory. Blank stays blank, for the engine to refuse.
std::string hostPath(const ExtractDialog& s, const std::string& typed) {
  const std::string trimmed = trimBlanks(typed);
  if (trimmed.empty()) return trimmed;
  // The typed text is in code page 1252 and becomes UTF-8 before a path is made of it. With the
  // start directory /data, "OLD.KVB" gives /data/OLD.KVB, while an absolute path is kept.
  const std::filesystem::path path(cp1252ToUtf8(trimmed));
  return (path.is_relative() ? s.startDirectory / path : path).string();
}

void fill(WindowHandle dialog) {
  ExtractDialog& s = state(dialog);
  const Database& db = s.session.db;
  setItemText(dialog, EXTRACT_PATH, kProposedPath);
  setItemText(dialog, EXTRACT_TITLE, fieldText(db.header.title));
  setItemText(dialog, EXTRACT_PEOPLE, std::to_string(db.maxPeople));
  setItemText(dialog, EXTRACT_EVENTS, std::to_string(db.maxEvents));
  startSelection(dialog, kButtons, s.selection);
}

// Each press writes all the fields again, so a corrected second try keeps nothing of a refused
// one. A check that returns 0 leaves the dialog open with the entries as typed.
void pressOk(WindowHandle dialog) {
  ExtractDialog& s = state(dialog);
  ExtractRequest& r = s.request;
  r.path = hostPath(s, itemText(dialog, EXTRACT_PATH));
  r.title = itemText(dialog, EXTRACT_TITLE);
  r.people = typedCount(itemText(dialog, EXTRACT_PEOPLE));
  r.events = typedCount(itemText(dialog, EXTRACT_EVENTS));
  r.selection = static_cast<ExtractSelection>(s.selection.kind);
  r.person = s.selection.person;
  if (checkExtractRequest(s.session.db, s.session.files, r) != 0) endDialog(dialog, 1);
}

void fillDone(WindowHandle dialog) {
  const ExtractResult& result = *dialogState<ExtractResult>(dialog);
  setItemText(dialog, EXTDONE_COUNTS, result.completionText());
  setItemPath(dialog, EXTDONE_PATH, result.path);
  setItemLiteral(dialog, EXTDONE_TITLE, result.title);
}

}  // namespace

std::intptr_t EXTRACTDLGPROC(WindowHandle dialog, const Message& message) {
  ExtractDialog* s = dialogState<ExtractDialog>(dialog);
  if (s == nullptr) return 0;
  return selectionDialogMessage(
      s->session, dialog, message, kButtons, s->selection,
      {.fill = fill, .okId = EXTRACT_OK, .pressOk = pressOk, .cancelId = EXTRACT_CANCEL});
}

std::intptr_t EXTDONEDLGPROC(WindowHandle dialog, const Message& message) {
  return dialogButtonMessage(dialog, message, {.fill = fillDone, .okId = EXTDONE_OK});
}

void extractCommand(Session& session, WindowHandle owner,
                    const std::filesystem::path& startDirectory) {
  // Made first and so destroyed last: the other windows stay disabled until the completion box has
  // closed, and come back on the early returns too.
  const ProgramWaits waits;
  ExtractRequest request;
  ExtractDialog dialog{session, startDirectory, request, {}};
  if (dialogBox(owner, "ExtractDlgBox", EXTRACTDLGPROC, dialog) != 1) return;
  ExtractResult result;
  if (extractDatabase(session.db, session.files, request, result) == 0) return;
  dialogBox(owner, "ExtDoneDlgBox", EXTDONEDLGPROC, result);
}

}  // namespace tav
