// Notes: chains of 72-byte lines after the event slots, with a free list
// whose ends are kept in the header.
#include <algorithm>
#include <cstring>

#include "platform/cp1252.h"
#include "resources/messages.h"
#include "resources/show_message.h"
#include "store/database.h"

namespace tav {
namespace {

// Counted in code-page bytes after conversion, so a CR added before a lone LF uses up part of it.
constexpr std::size_t kPasteLimit = 2478;

}  // namespace

// An offset must fall on the 72-byte steps from noteArea_ and leave a whole line inside the file.
// With noteArea_ at 322816, 322888 can pass and 322850 cannot. The sum is 64-bit so that a huge
// offset from a damaged file does not overflow.
bool Database::validNoteOffset(std::int32_t offset) const {
  return offset >= noteArea_ && (offset - noteArea_) % kNoteLineSize == 0 &&
         std::int64_t{offset} + kNoteLineSize <= fileSize_;
}

bool Database::readNoteLine(std::int32_t offset, NoteLine& line, MessageId seekMessage, MessageId readMessage) {
  if (!seekTo(offset)) {
    showMessage(host_, owner_, seekMessage);
    return false;
  }
  if (readHere(&line, sizeof line) != sizeof line) {
    showMessage(host_, owner_, readMessage);
    return false;
  }
  return true;
}

Database::LineRead Database::readNoteLineQuietly(std::int32_t offset, NoteLine& line) {
  if (!validNoteOffset(offset) || !seekTo(offset)) return LineRead::kUnreachable;
  return readHere(&line, sizeof line) == sizeof line ? LineRead::kRead : LineRead::kShort;
}

bool Database::writeNoteLine(std::int32_t offset, const NoteLine& line) {
  return seekTo(offset) && writeHere(&line, sizeof line) == sizeof line;
}

// Takes one line: up to 62 characters go into `line`, and the rest as far as the CR is stepped
// over. The break may be CR, CR LF or CR CR LF. Returns the start of the next line: "ab\r\ncd"
// gives "ab" and a pointer to "cd".
const char* takeNoteLine(const char* text, NoteLine& line) {
  int n = 0;
  while (n < kNoteLineChars && text[n] != 0 && text[n] != '\r') ++n;
  std::memcpy(line.text, text, static_cast<std::size_t>(n));
  line.text[n] = 0;
  text += n;
  while (*text != 0 && *text != '\r') ++text;
  if (*text == '\r') ++text;
  if (*text == '\r') ++text;
  if (*text == '\n') ++text;
  return text;
}

// Follows the chain from `first` and joins its lines with CR LF in NotesText. Returns 0 on a
// failed read or a line of another owner, keeping the text gathered so far; an empty chain gives
// "" and 1.
int Database::readNotes(std::int32_t first) {
  std::size_t length = 0;
  int result = 1;
  Refno owner = 0;
  char kind = 0;
  std::int32_t offset = first;
  // The limit of 40 lines also ends a chain that loops, and bounds the text: 40 * (62 + 2) = 2560
  // bytes.
  for (int lines = 0; lines < kMaxNoteLines && offset > 0 && validNoteOffset(offset); ++lines) {
    NoteLine line{};
    if (!readNoteLine(offset, line, MSG_SEEK_ERROR, MSG_READ_NOTES)) {
      result = 0;
      break;
    }
    if (lines == 0) {
      owner = line.owner;
      kind = line.ownerKind;
    } else if (line.owner != owner || line.ownerKind != kind) {
      showMessage(host_, owner_, MSG_CORRUPT_NOTE_LINES);
      result = 0;
      break;
    }
    const std::size_t n = strnlen(line.text, kNoteLineChars);
    std::memcpy(NotesText.data() + length, line.text, n);
    length += n;
    NotesText[length++] = '\r';
    NotesText[length++] = '\n';
    offset = line.next;
  }
  // Drops the CR LF after the last line, which also makes room for the NUL when all 40 lines are
  // full.
  if (length > 1) length -= 2;
  NotesText[length] = 0;
  return result;
}

// Stores NotesText as a new chain and returns the offset of its first line, or -1 when no line was
// stored. After a later error the lines linked so far remain and their offset is still returned.
std::int32_t Database::writeNotes(char kind, int owner) {
  std::int32_t result = -1;
  std::int32_t previous = -1;
  NoteLine previousLine{};
  NotesText.back() = 0;
  const char* text = NotesText.data();
  headerChanged = true;
  for (int lines = 0; lines < kMaxNoteLines && *text != 0; ++lines) {
    std::int32_t slot = -1;
    const bool freeList =
        validNoteOffset(header.freeNoteFirst) && validNoteOffset(header.freeNoteLast);
    if (freeList) {
      NoteLine line{};
      slot = header.freeNoteFirst;
      if (!readNoteLine(slot, line, MSG_SEEK_FREE_LINE, MSG_READ_FIRST_FREE)) break;
      // A line on the free list must have no owner; one that has shows a damaged list, and taking
      // it would overwrite notes in use.
      if (line.owner > 0 || line.ownerKind != 0) {
        showMessage(host_, owner_, MSG_CORRUPT_NOTE_POINTERS);
        break;
      }
      if (validNoteOffset(line.next)) {
        header.freeNoteFirst = line.next;
      } else {
        header.freeNoteFirst = header.freeNoteLast = -1;
      }
    } else {
      // Lines are appended on the 72-byte step of the note area, whatever
      // a damaged tail of the file holds.
      // Gathered lines lie past the end of the file on the disk.
      std::int64_t end = file_ != nullptr ? file_->seekEnd() : -1;
      if (end < 1) {
        showMessage(host_, owner_, MSG_SEEK_END);
        break;
      }
      end = std::max(end, fileSize_);
      // Rounds up to the next whole line: a tail of 100 bytes past noteArea_ gives (100 + 71) / 72
      // = 2, so the slot starts 144 bytes in.
      const std::int64_t past = std::max<std::int64_t>(end - noteArea_, 0);
      const std::int64_t at =
          noteArea_ + (past + kNoteLineSize - 1) / kNoteLineSize * kNoteLineSize;
      if (at + kNoteLineSize > kLargestDataFile) {
        showMessage(host_, owner_, MSG_APPEND_NOTES);
        break;
      }
      slot = static_cast<std::int32_t>(at);
      NoteLine blank{};
      blank.next = -1;
      if (!writeNoteLine(slot, blank)) {
        showMessage(host_, owner_, MSG_APPEND_NOTES);
        break;
      }
      fileSize_ = std::max<std::int64_t>(fileSize_, slot + kNoteLineSize);
      if (header.notesStart < 1) header.notesStart = slot;
      if (slot > header.notesEnd) header.notesEnd = slot;
    }

    NoteLine line{};
    line.owner = static_cast<Refno>(owner);
    line.ownerKind = kind;
    line.next = -1;
    text = takeNoteLine(text, line);

    if (!writeNoteLine(slot, line)) {
      showMessage(host_, owner_, MSG_WRITE_NOTES);
      break;
    }
    if (result == -1) {
      result = slot;
    } else {
      // The new line is written before the previous one is made to point to it, so a failed write
      // does not leave a link to an unwritten line.
      previousLine.next = slot;
      if (!writeNoteLine(previous, previousLine)) {
        showMessage(host_, owner_, MSG_WRITE_NOTES);
        break;
      }
    }
    previous = slot;
    previousLine = line;
  }
  storeHeader();
  return result;
}

// Returns a chain to the free list line by line, at its tail. Stops with 0 at the first error;
// lines released before that stay released, and the header is stored either way.
int Database::eraseNotes(std::int32_t first, char kind, int owner) {
  headerChanged = true;
  int result = 1;
  for (std::int32_t offset = first; offset > 0 && validNoteOffset(offset);) {
    NoteLine line{};
    if (!readNoteLine(offset, line, MSG_SEEK_ERROR, MSG_READ_NOTES)) {
      result = 0;
      break;
    }
    // A line already blanked has owner 0, so a chain that loops back on itself stops here for any
    // non-zero owner.
    if (line.owner != owner || line.ownerKind != kind) {
      showMessage(host_, owner_, MSG_CORRUPT_NOTE_LINES);
      result = 0;
      break;
    }
    NoteLine blank{};
    blank.next = -1;
    if (!writeNoteLine(offset, blank)) {
      showMessage(host_, owner_, MSG_ERASE_NOTES);
      result = 0;
      break;
    }
    // A list with either end invalid is started afresh with this line alone.
    if (!validNoteOffset(header.freeNoteFirst) || !validNoteOffset(header.freeNoteLast)) {
      header.freeNoteFirst = header.freeNoteLast = offset;
    } else {
      NoteLine last{};
      if (!readNoteLine(header.freeNoteLast, last, MSG_SEEK_LAST_FREE, MSG_READ_LAST_FREE)) {
        result = 0;
        break;
      }
      if (last.next > 0 || last.owner > 0) {
        showMessage(host_, owner_, MSG_CORRUPT_FREE_LINES);
        result = 0;
        break;
      }
      last.next = offset;
      if (!writeNoteLine(header.freeNoteLast, last)) {
        showMessage(host_, owner_, MSG_REWRITE_LAST_FREE);
        result = 0;
        break;
      }
      header.freeNoteLast = offset;
    }
    // `line` was read before the slot was blanked, so its link is still known.
    offset = line.next;
  }
  storeHeader();
  return result;
}

// Starts at 1, so an empty text counts as one line. A break at the very end adds none:
// "a\r\nb\r\n" gives 2.
int Database::countNoteLines() const {
  int count = 1;
  const char* p = NotesText.data();
  while (*p != 0) {
    if (*p++ != '\r') continue;
    if (*p == '\r') ++p;
    if (*p == '\n') ++p;
    if (*p != 0) ++count;
  }
  return count;
}

int Database::copyNotesToClipboard(WindowHandle owner) {
  if (!host_.setClipboardText(NotesText.data())) {
    showMessage(host_, owner, MSG_NO_MEMORY);
    return 0;
  }
  return 1;
}

// Builds the converted text aside, so a refused paste leaves NotesText as it was.
int Database::pasteNotesFromClipboard(WindowHandle owner) {
  const auto text = host_.clipboardText();
  if (!text) return 0;
  // The clipboard holds UTF-8. Nothing is replaced silently: a letter the
  // code page lacks becomes its plain form, anything else refuses the paste.
  std::string notes;
  for (std::size_t pos = 0; pos < text->size() && (*text)[pos] != 0;) {
    const std::size_t at = pos;
    const char32_t code = decodeUtf8(*text, pos).value_or(0xFFFD);
    if (const auto byte = unicodeToCp1252(code)) {
      // Text from other programs may end its lines with LF alone.
      if (*byte == '\n' && (at == 0 || (*text)[at - 1] != '\r')) notes += '\r';
      notes += static_cast<char>(*byte);
    } else if (const std::string_view plain = plainLetter(code); !plain.empty()) {
      notes += plain;
    } else {
      showMessageFormatted(host_, owner, MSG_CANNOT_PASTE_CHARACTER, static_cast<unsigned>(code));
      return 0;
    }
  }
  notes.resize(std::min(notes.size(), kPasteLimit));
  std::memcpy(NotesText.data(), notes.data(), notes.size());
  NotesText[notes.size()] = 0;
  return 1;
}

}  // namespace tav
