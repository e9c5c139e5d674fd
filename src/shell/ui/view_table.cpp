/*
 * Ties each view window to its menu command and to the functions that register, open and close it,
 * so that callers can walk viewTable or look a command up instead of naming the views.
 */
#include "shell/ui/view_table.h"

#include "charts/ancestor_window.h"
#include "charts/descendant_chart_window.h"
#include "resources/dialogue.h"
#include "views/direct_relations_window.h"
#include "views/event_list_window.h"
#include "views/index_window.h"
#include "views/person_list_window.h"
#include "views/relations_window.h"

namespace tav {
namespace {

// The order of the rows is the order in which the window classes are registered.
constexpr ViewRow kViews[] = {
    {"Personal", CMD_PERSON_LIST, registerPersonListClass, openPersonList, closePersonList},
    {"Events", CMD_EVENT_LIST, registerEventListClass, openEventList, closeEventList},
    {"Ancestor", CMD_ANCESTOR_CHART, registerAncestorChartClass, chooseAncestorChart,
     closeAncestorChart},
    {"Familytree", CMD_DESCENDANT_CHART, registerDescendantChartClass, openDescendantChartView,
     closeDescendantChart},
    {"Relations", CMD_RELATIVE_LIST, registerRelationsClass, openRelationsList, closeRelationsList},
    {"Index", CMD_INDEX, registerIndexClass, openIndex, closeIndex},
    // Opened from the person dialog and the summary only.
    {"DirRels", 0, registerDirectRelationsClasses, nullptr, closeDirectRelations},
};

}  // namespace

std::span<const ViewRow> viewTable() {
  return kViews;
}

const ViewRow* viewOfCommand(int command) {
  // Command 0 marks a row without a menu command, so asking for 0 must give null and not the
  // DirRels row.
  for (const ViewRow& row : kViews)
    if (row.command != 0 && row.command == command) return &row;
  return nullptr;
}

}  // namespace tav
