#pragma once
// What the UI test driver puts in place of the desktop's own dialogs and
// of drawing straight on windows. Free of Qt types, so that the driver's
// users need no Qt headers. Every member is optional; a missing one leaves
// the desktop's behaviour.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/common_dialogs.h"
#include "platform/gdi.h"
#include "platform/host.h"
#include "platform/print.h"

namespace tav::qt {

struct UiHooks {
  // A dialog made from a template has been initialised and shown. A modal
  // dialog calls this before its loop runs: when the hook ends the dialog,
  // no loop runs at all.
  std::function<void(WindowHandle dialog, bool modal)> dialogShown;
  // In place of the open (save false) and save (save true) dialogs.
  std::function<std::optional<std::string>(const FileDialogRequest&, bool save)> fileDialog;
  std::function<std::optional<FontChoice>(const FontChoice&)> fontDialog;
  // A DC to hand out instead of one on the window; null for the real one.
  std::function<std::unique_ptr<DC>(WindowHandle window)> windowDC;
  // Asked before a window of a registered class is made: true refuses it,
  // and createWindow gives 0 as when the desktop has no room for it.
  std::function<bool(std::string_view className)> refuseWindow;
  // In place of a printer's set-up dialog: its answer.
  std::function<bool(WindowHandle owner)> printerSetup;
};

// Installs the hooks (null: none). They must outlive their installation.
void setUiHooks(UiHooks* hooks);
UiHooks* uiHooks();

}  // namespace tav::qt
