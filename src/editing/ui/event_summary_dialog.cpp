/*
 * Shows one event with its people, date, place, source and notes, and lets the user change all but
 * the people. The event is the one in the session's editing.SummaryEvent, which has to be set
 * before showEventSummary is called. On opening, fill loads it into an EventSummary that lives as
 * long as the dialog, and OK saves the typed text against that same summary.
 */
#include "editing/editing_state.h"
#include "editing/end_command.h"
#include "editing/event_summary.h"
#include "editing/notes_text.h"
#include "editing/ui/summary_dialogs.h"
#include "resources/dialogue.h"
#include "store/database.h"
#include "store/person_text.h"
#include "ui/session.h"

namespace tav {
namespace {

struct EventSummaryDialog {
  Session& session;
  EventSummary summary;
};

void fill(EventSummaryDialog& s, WindowHandle dialog) {
  Database& db = s.session.db;
  EventSummary& e = s.summary;
  // An event that cannot be opened closes the dialog during its own initialising, before any
  // control is filled.
  if (!openEventSummary(db, s.session.editing.SummaryEvent, e)) {
    endDialog(dialog, 0);
    return;
  }
  // Refno 37 is shown as 0037.
  setItemText(dialog, SHOWEVENT_REFNO, formatText("%04d", e.refno));
  setItemText(dialog, SHOWEVENT_LINE1, e.lines[0]);
  setItemText(dialog, SHOWEVENT_LINE2, e.lines[1]);
  setItemText(dialog, SHOWEVENT_LINE3, e.lines[2]);
  setItemText(dialog, SHOWEVENT_DATE,
              formatDate(db.dateStyle(), e.work.day, e.work.month, e.work.year));
  setItemText(dialog, SHOWEVENT_SOURCE, fieldText(e.work.source));
  setItemText(dialog, SHOWEVENT_PLACE, fieldText(e.work.place));
  setSoftLineBreaks(dialog, SHOWEVENT_NOTES, true);
  if (const auto notes = readNotesText(db, e.work.notes))
    setItemText(dialog, SHOWEVENT_NOTES, *notes);
}

void pressOk(EventSummaryDialog& s, WindowHandle dialog) {
  Database& db = s.session.db;
  EventInput input{itemText(dialog, SHOWEVENT_DATE), itemText(dialog, SHOWEVENT_PLACE),
                   itemText(dialog, SHOWEVENT_SOURCE), std::nullopt};
  db.gatherWrites();
  // Notes the user did not change stay nullopt, so they are not handed over as new text.
  if (editModified(dialog, SHOWEVENT_NOTES)) input.notes = itemText(dialog, SHOWEVENT_NOTES);
  const bool saved = saveEventSummary(db, s.session.host, dialog, s.summary, input);
  // Refused input keeps the dialog; a store that lost its file can save
  // nothing more, so the dialog goes.
  const bool onDisk = endCommand(db);
  // The one case that stays open is a save that was refused while the file is still there.
  if (saved || !onDisk) endDialog(dialog, 1);
}

}  // namespace

std::intptr_t SHOWEVENTDLGPROC(WindowHandle dialog, const Message& message) {
  EventSummaryDialog* s = dialogState<EventSummaryDialog>(dialog);
  if (s == nullptr) return 0;
  switch (message.kind) {
    case MessageKind::kInitDialog:
      fill(*s, dialog);
      return 1;
    case MessageKind::kCommand:
      if (message.id == SHOWEVENT_OK) pressOk(*s, dialog);
      if (message.id == SHOWEVENT_CANCEL) endDialog(dialog, 0);
      return 1;
    default:
      return 0;
  }
}

void showEventSummary(Session& session, WindowHandle owner) {
  EventSummaryDialog state{session, {}};
  dialogBox(owner, "ShowEventDlgBox", SHOWEVENTDLGPROC, state);
}

}  // namespace tav
