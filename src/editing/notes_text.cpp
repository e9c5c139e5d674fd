/*
 * Reads a notes chain and copies its text out of the shared buffer.
 */
#include "editing/notes_text.h"

namespace tav {

std::optional<std::string> readNotesText(Database& db, std::int32_t first) {
  if (first <= 0 || db.readNotes(first) == 0) return std::nullopt;
  return std::string(db.NotesText.data());
}

}  // namespace tav
