#pragma once
// OldVersionDlgBox: the chosen file is of an earlier format and must be
// converted first; its Help button opens the topic on converting.
#include "platform/host.h"

namespace tav {

// Shown when the data file refused a file as one of an earlier format.
void olderFormatDialog(WindowHandle owner);

}  // namespace tav
