#pragma once
// The find window's search dialog "FindDlgBox": the text that names must
// contain.
#include <cstdint>

#include "platform/window.h"

namespace tav {

struct PersonNavigation;

// Runs the dialog showing `nav.findText`. "O&K" keeps the text typed
// without its outer blanks and ends with 1; "&Cancel" empties the find text
// and ends with 0.
int findDialog(PersonNavigation& nav, WindowHandle owner);

std::intptr_t FINDDLGPROC(WindowHandle dialog, const Message& message);

}  // namespace tav
