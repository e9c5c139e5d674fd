#pragma once
// OldVersionDlgBox: the chosen file is of an earlier format and must be
// converted first; its Help button opens the topic on converting.
#include "platform/qt/qt_host.h"

namespace tav {

void olderFormatDialog(WindowHandle owner);

// The desktop program's Host: the Qt host, with the older-format notice
// shown in its own dialog rather than a plain message box.
class DesktopHost : public QtHost {
 public:
  void showOlderFormatDialog(WindowHandle owner) override { olderFormatDialog(owner); }
};

}  // namespace tav
