#pragma once
// The person list controls of the relations-list and index dialogs: class
// "RelSel" in "ShowRelDlgBox", class "IndSel" in "IndexDlgBox". One
// procedure serves both; the dialog owns a SlotSelectList with the rules of
// its class and hands it to its control at kInitDialog:
//
//   SlotSelectList list{session.db, kRelationsSelectRules, RELS_OK};
//   // kInitDialog:
//   startSlotSelectList(list, dialogItem(dialog, RELS_LIST), session.nav.CurrentPerson);
//   // O&K: list.selection.chosen(), list.selection.pickedInList()
//
// The control draws in the system font, scrolls by its scroll bar, the
// scroll keys and the mouse wheel, chooses the person of the line clicked
// and sends its dialog the O&K command on a double-click.
#include <cstdint>
#include <string_view>

#include "platform/window.h"
#include "views/slot_select.h"

namespace tav {

inline constexpr std::string_view kRelationsSelectClass = "RelSel";
inline constexpr std::string_view kIndexSelectClass = "IndSel";

struct SlotSelectList {
  SlotSelectList(Database& db, SlotSelectRules rules, int okCommand)
      : selection(db, rules), okCommand(okCommand) {}
  SlotSelection selection;
  int okCommand;  // what a double-click sends the dialog
};

// Makes `list` the state of control `control`, measures the control and
// places its first line (around `currentPerson` when the rules say so).
void startSlotSelectList(SlotSelectList& list, WindowHandle control, int currentPerson);

// Registers "RelSel" and "IndSel"; call once before the first dialog.
void registerSlotSelectClasses();

// The procedure of both classes; a control not yet started does nothing.
std::intptr_t SLOTSELWNDPROC(WindowHandle window, const Message& message);

}  // namespace tav
