/*
 * Serves export and import with one procedure: the caller's template name and control numbers
 * travel in Done beside the counts.
 */
#include "interchange/ui/gedcom_done_box.h"

#include "ui/dialog_buttons.h"

namespace tav {
namespace {

// Holds references, even to a box the caller made as a temporary; they stay valid because
// dialogBox returns before showGedcomDone does.
struct Done {
  const GedcomDoneBox& box;
  const std::string& path;
  int individuals, families;
};

}  // namespace

std::intptr_t GEDCOMDONEDLGPROC(WindowHandle dialog, const Message& message) {
  const Done* done = dialogState<Done>(dialog);
  if (done == nullptr) return 0;
  if (message.kind == MessageKind::kInitDialog) {
    setItemPath(dialog, done->box.path, done->path);
    setItemText(dialog, done->box.individuals, std::to_string(done->individuals));
    setItemText(dialog, done->box.families, std::to_string(done->families));
    return 1;
  }
  return dialogButtonMessage(dialog, message, {.okId = done->box.ok});
}

void showGedcomDone(WindowHandle owner, const GedcomDoneBox& box, const std::string& path,
                    int individuals, int families) {
  Done done{box, path, individuals, families};
  dialogBox(owner, box.name, GEDCOMDONEDLGPROC, done);
}

}  // namespace tav
