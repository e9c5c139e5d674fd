#pragma once
// The charts' print commands and their dialogs "PrintAncestDlgBox" and
// "PrintDescDlgBox", alike but for their control numbers: the printer and
// its paper, the borders shown and typed in the file's units, the page
// furniture and the chart's size. The dialog comes first, with the
// program's windows disabled; the printer is then opened with its chart
// font at the chosen size.
#include <cstdint>

#include "charts/ancestor_chart.h"
#include "charts/chart_print.h"
#include "charts/descendant_chart.h"
#include "platform/window.h"

namespace tav {

struct Session;

// Command 55 of the ancestor chart: "PrintAncestDlgBox", then `list` on
// sheets.
void printAncestorChart(Session& session, WindowHandle window, const AncestorList& list);
// Command 55 of the descendant chart: "PrintDescDlgBox", then `chart` on
// sheets, laid out afresh in the printer's font (the window's layout stays).
void printDescendantChart(Session& session, WindowHandle window, const DescendantChart& chart);

// Both dialogs' procedure. O&K refuses a size that is not a whole number
// above 4 (message 139) and borders that are no length or leave no chart
// area on the page (140), and the dialog stays open; otherwise it ends with
// 1 and the settings, borders in the printer's units, are the print-out's.
// A dialog without a printer ends at once with 0 (message 49).
std::intptr_t PRINTANCESTDLGPROC(WindowHandle dialog, const Message& message);
std::intptr_t PRINTDESCDLGPROC(WindowHandle dialog, const Message& message);

}  // namespace tav
