#pragma once
// The relations list's print dialog "PrintRelDlgBox": whose relations, the
// printer rows of every print dialog, and the level of detail.
#include <cstdint>

#include "platform/window.h"
#include "printing/printer.h"
#include "views/relations_list.h"

namespace tav {

struct Session;

// Runs the dialog over the printer opened for it; it opens at summary
// level every time. 1 with `full` and `borders` (half an inch above and
// below, a quarter at the sides) set; 0 on Cancel or without a printer.
int printRelationsDialog(Session& session, WindowHandle owner, PrintDevice& device,
                         const RelationsChoice& choice, bool& full, PageBorders& borders);

std::intptr_t PRINTRELDLGPROC(WindowHandle dialog, const Message& message);

}  // namespace tav
