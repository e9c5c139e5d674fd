#pragma once
// The person list's print dialog "PrintLevDlgBox": level of detail, order,
// names including a text and a refno range, with the printer rows of every
// print dialog.
#include <cstdint>

#include "platform/window.h"
#include "printing/printer.h"
#include "views/person_list_print.h"

namespace tav {

struct Session;

// Runs the dialog over the printer opened for it. 1 with `options` and
// `borders` set (the dialog opens at summary level in refno order); 0 when
// the user cancelled or there is no printer.
int printPersonListDialog(Session& session, WindowHandle owner, PrintDevice& device,
                          PersonListPrintOptions& options, PageBorders& borders);

std::intptr_t PRINTLEVDLGPROC(WindowHandle dialog, const Message& message);

}  // namespace tav
