/*
 * Backs up the open data file by copying it block by block to a temporary file and renaming that
 * to the backup name. The header is flushed first so that the copy includes it. An existing backup
 * is not touched until the copy is complete, and a failure removes the temporary file and shows
 * one message.
 */
#include "shell/backup.h"

#include <algorithm>
#include <array>

#include "platform/cp1252.h"
#include "resources/messages.h"
#include "resources/show_message.h"
#include "resources/strings.h"

namespace tav {
namespace {

constexpr std::size_t kBlockSize = 2048;
constexpr char kTemporarySuffix[] = ".tmp~";

// Copies all of `from` into `to`, advancing the clock cursor before each
// block; the message of the first failure, or MSG_NONE.
MessageId copyAll(Host& host, PositionedFile& from, PositionedFile& to) {
  // An empty file skips the loop and counts as copied.
  const std::int64_t size = from.seekEnd();
  if (size < 0 || from.seek(0) != 0) return MSG_READ_ERROR;
  std::array<char, kBlockSize> block{};
  std::int64_t copied = 0;
  for (int frame = 1; copied < size; ++frame) {
    host.setCursor(CursorShape::kClock, frame % 8);
    // The last block is cut to what remains: 5000 bytes go as 2048, 2048 and 904. A shorter read
    // is therefore an error, not the end of the file.
    const auto wanted = static_cast<std::size_t>(
        std::min<std::int64_t>(static_cast<std::int64_t>(kBlockSize), size - copied));
    if (from.read(block.data(), wanted) != wanted) return MSG_READ_ERROR;
    if (to.write(block.data(), wanted) != wanted) return MSG_BACKUP_WRITE_FAILED;
    copied += static_cast<std::int64_t>(wanted);
  }
  return MSG_NONE;
}

void showBackedUp(Host& host, WindowHandle owner, const std::string& backup) {
  // Filled in here because showMessage sets neither the information icon nor hostText.
  MessageRequest request;
  request.id = MSG_BACKED_UP;
  // The path is the host's, UTF-8: so is the whole text.
  request.text = formatText(cp1252ToUtf8(res::stringText(MSG_BACKED_UP)).c_str(), backup.c_str());
  request.hostText = true;
  request.caption = programTitle();
  request.icon = MessageIcon::kInformation;
  host.messageBox(owner, request);
}

}  // namespace

std::string backupPathFor(const std::string& dataPath) {
  const std::size_t slash = dataPath.rfind('/');
  const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  // The dot must lie in the file name: "a.b/tree" gives an empty result, "a.b/tree.kvb" gives
  // "a.b/tree.BAK".
  const std::size_t dot = dataPath.rfind('.');
  if (dot == std::string::npos || dot < nameStart) return {};
  return dataPath.substr(0, dot) + ".BAK";
}

int createBackup(Host& host, WindowHandle owner, Database& db, FileSystem& files) {
  if (!db.isOpen()) return 0;
  // A handle lost earlier cannot be positioned, as for every other call.
  if (db.handleLost()) return showMessage(host, owner, MSG_SEEK_ERROR), 0;
  {
    WaitCursor wait(host);
    db.flushHeader();
  }
  if (db.handleLost()) return 0;  // the flush showed its message
  const std::string backup = backupPathFor(db.path);
  if (backup.empty()) return showMessage(host, owner, MSG_CANNOT_BACKUP_NAME), 0;
  // A data file that is itself named .BAK would otherwise be replaced by its own copy.
  if (sameFile(backup, db.path)) return showMessage(host, owner, MSG_BACKUP_CREATE_FAILED), 0;

  const std::string temporary = backup + kTemporarySuffix;
  MessageId failure = MSG_NONE;
  bool created = false;
  {
    std::unique_ptr<PositionedFile> to = files.create(temporary);
    created = to != nullptr;
    std::unique_ptr<PositionedFile> from = files.openForReading(db.path);
    if (to == nullptr) {
      failure = MSG_BACKUP_CREATE_FAILED;
    } else if (from == nullptr) {
      failure = MSG_READ_ERROR;
    } else {
      failure = copyAll(host, *from, *to);
    }
    // Both files close here, before the rename.
  }
  if (failure == MSG_NONE && !files.rename(temporary, backup)) failure = MSG_BACKUP_CREATE_FAILED;
  host.setCursor(CursorShape::kArrow);
  if (failure != MSG_NONE) {
    // Only a temporary file that this call created is removed.
    if (created) files.remove(temporary);
    showMessage(host, owner, failure);
    return 0;
  }
  showBackedUp(host, owner, backup);
  return 1;
}

}  // namespace tav
