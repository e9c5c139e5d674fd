/*
 * Supplies the two questions importGedcom asks on its way, as callbacks: which file to read, and
 * whether to go on after seeing its header. The importer decides when each is called. The path
 * chosen in the first is kept in a local of importGedcomCommand, which the header dialog and the
 * completion box then show.
 */
#include "interchange/ui/gedcom_import_dialog.h"

#include <optional>
#include <string>

#include "interchange/gedcom_import.h"
#include "interchange/ui/gedcom_done_box.h"
#include "interchange/ui/program_waits.h"
#include "platform/common_dialogs.h"
#include "resources/dialogue.h"
#include "resources/messages.h"
#include "resources/strings.h"
#include "resources/texts.h"
#include "ui/dialog_buttons.h"
#include "ui/file_dialog_request.h"
#include "ui/session.h"

namespace tav {
namespace {

// Both references are good only while the modal header dialog runs inside confirmHeader.
struct Header {
  const std::string& path;
  const GedcomHeader& header;
};

// A value of the header, or "(not supplied)" when it gives none.
void showValue(WindowHandle dialog, int id, const std::string& value) {
  setItemLiteral(dialog, id, value.empty() ? std::string(res::kNotSupplied) : value);
}

void fillHeader(WindowHandle dialog) {
  const Header& s = *dialogState<Header>(dialog);
  const GedcomHeader& h = s.header;
  setItemPath(dialog, IMPORTGC_PATH, s.path);
  showValue(dialog, IMPORTGC_SOURCE, h.source);
  showValue(dialog, IMPORTGC_DATE, h.date);
  showValue(dialog, IMPORTGC_SUBMITTER, h.name);
  showValue(dialog, IMPORTGC_ADDRESS1, h.address1);
  // The second lines of address and comments are shown as they are, blank when empty, so that
  // "(not supplied)" stands only on the first line of each pair.
  setItemLiteral(dialog, IMPORTGC_ADDRESS2, h.address2);
  showValue(dialog, IMPORTGC_COMMENTS1, h.comments1);
  setItemLiteral(dialog, IMPORTGC_COMMENTS2, h.comments2);
  showValue(dialog, IMPORTGC_PHONE, h.phone);
  setItemText(dialog, IMPORTGC_INDIVIDUALS, std::to_string(h.individuals));
}

}  // namespace

std::intptr_t GCHEADERDLGPROC(WindowHandle dialog, const Message& message) {
  return dialogButtonMessage(
      dialog, message, {.fill = fillHeader, .okId = IMPORTGC_OK, .cancelId = IMPORTGC_CANCEL});
}

bool importGedcomCommand(Session& session, WindowHandle owner,
                         const std::filesystem::path& startDirectory) {
  const ProgramWaits waits;
  std::string path;
  GedcomImportRequest request;
  // Both callbacks capture this function's locals by reference, which holds because the request
  // lives no longer than they do. On Cancel the path stays empty and the empty optional goes back
  // to the importer.
  request.choosePath = [&]() -> std::optional<std::string> {
    FileDialogRequest files =
        fileDialogRequest(res::stringText(MSG_OPEN_GEDCOM_TITLE),
                          res::stringText(MSG_GEDCOM_FILTER), startDirectory.string(), "GED");
    files.mustExist = true;
    const std::optional<std::string> chosen = openFileDialog(owner, files);
    if (chosen) path = *chosen;
    return chosen;
  };
  request.confirmHeader = [&](const GedcomHeader& header) {
    Header shown{path, header};
    // Only OK gives 1; any other way out of the dialog counts as a refusal and ends the import.
    return dialogBox(owner, "GCHeaderDlgBox", GCHEADERDLGPROC, shown) == 1;
  };
  const GedcomImportResult result = importGedcom(session.db, request, session.files);
  if (!result.finished) return false;
  showGedcomDone(owner,
                 {"LoadGCDoneDlgBox", IMPORTGCDONE_PATH, IMPORTGCDONE_INDIVIDUALS,
                  IMPORTGCDONE_FAMILIES, IMPORTGCDONE_OK},
                 path, result.individuals, result.families);
  return true;
}

}  // namespace tav
