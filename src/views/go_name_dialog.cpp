#include "views/go_name_dialog.h"

#include "platform/window.h"
#include "resources/dialogue.h"
#include "views/person_list.h"

namespace tav {
namespace {

constexpr int kNameLimit = 31;

struct GoName {
  PersonList& list;
  Host& host;
};

GoName& state(WindowHandle dialog) { return *reinterpret_cast<GoName*>(windowData(dialog)); }

void initialise(WindowHandle dialog, std::intptr_t param) {
  setWindowData(dialog, param);
  setEditLimit(dialog, GONAME_NAME, kNameLimit);
  setItemText(dialog, GONAME_NAME, state(dialog).list.goToNameStartText());
}

// An empty name keeps the dialog open; otherwise it ends with the refno
// found, 0 when nobody matched.
void pressOk(WindowHandle dialog) {
  GoName& s = state(dialog);
  const GoToNameOutcome outcome =
      s.list.pressGoToNameOk(s.host, dialog, itemText(dialog, GONAME_NAME));
  if (outcome.close) endDialog(dialog, outcome.found > 0 ? outcome.found : 0);
}

}  // namespace

std::intptr_t GONAMEDLGPROC(WindowHandle dialog, const Message& message) {
  switch (message.kind) {
    case MessageKind::kInitDialog: initialise(dialog, message.param); return 1;
    case MessageKind::kCommand:
      switch (message.id) {
        case GONAME_OK: pressOk(dialog); return 1;
        case GONAME_CANCEL: endDialog(dialog, 0); return 1;
        default: return 0;
      }
    default: return 0;
  }
}

int goNameDialog(WindowHandle owner, PersonList& list, Host& host) {
  GoName s{list, host};
  const int result =
      dialogBox(owner, "GoNameDlgBox", GONAMEDLGPROC, reinterpret_cast<std::intptr_t>(&s));
  return result > 0 ? result : 0;
}

}  // namespace tav
