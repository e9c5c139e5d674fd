#pragma once
// AboutDlgBox (command 35): the program title and the legal notice.
#include "platform/host.h"

namespace tav {

void aboutDialog(WindowHandle owner);

// Puts the program title and the legal notice into two controls of
// `dialog` (the About box and the older-format dialog show both).
void showTitleAndNotice(WindowHandle dialog, int titleId, int noticeId);

}  // namespace tav
