#include "interchange/extract.h"

#include <cstring>
#include <filesystem>
#include <memory>
#include <new>
#include <vector>

#include "resources/messages.h"
#include "resources/show_message.h"
#include "resources/strings.h"
#include "store/person_text.h"
#include "store/relatives.h"

namespace tav {
namespace {

// Asks the overwrite warning; true when the user goes on.
bool overwriteAllowed(Host& host, WindowHandle owner) {
  MessageRequest ask;
  ask.id = MSG_FILE_EXISTS;
  ask.text = std::string(res::stringText(MSG_FILE_EXISTS)) +
             std::string(res::stringText(MSG_WILL_OVERWRITE));
  ask.caption = "WARNING";
  ask.icon = MessageIcon::kWarning;
  ask.buttons = MessageButtons::kOkCancel;
  ask.defaultButton = kIdCancel;
  return host.messageBox(owner, ask) == kIdOk;
}

// The new file while it is written.
class ExtractWriter {
 public:
  ExtractWriter(Database& db, FileSystem& files, const ExtractRequest& request)
      : db_(db), files_(files), request_(request), header_(db.header) {}

  int run(ExtractResult& result) {
    WaitCursor wait(db_.host());
    try {
      newNumber_.assign(static_cast<std::size_t>(db_.maxPeople) + 1, -1);
      people_.reserve(static_cast<std::size_t>(db_.maxPeople));
      events_.reserve(static_cast<std::size_t>(db_.maxEvents));
    } catch (const std::bad_alloc&) {
      return stop(MSG_NO_MEMORY);
    }
    if (!selectPeople() || !selectEvents()) return 0;
    prepareHeader();
    if (!writeSlots() || !reopen() || !copyNotes() || !writeHeader()) return 0;
    target_.reset();
    // As after the dialog: the buffers hold the open file's first records.
    db_.readPerson(1);
    db_.readEvent(1);
    result.people = header_.usedPeople;
    result.events = header_.usedEvents;
    result.path = trimBlanks(request_.path);
    result.title = fieldText(header_.title);
    return 1;
  }

 private:
  // Ends the extract after `message` (MSG_NONE: the store has said why).
  int stop(MessageId message) {
    if (message != MSG_NONE) showMessage(db_.host(), db_.owner(), message);
    out_ = nullptr;
    target_.reset();
    return 0;
  }

  bool selectPeople() {
    std::vector<int> found;
    const int p = request_.person;
    switch (request_.selection) {
      case ExtractSelection::kEveryone:
        for (int r = 1; r <= db_.maxPeople; ++r) {
          if (!db_.personFree(r)) found.push_back(r);
        }
        break;
      case ExtractSelection::kAncestors:
        if (collectAncestors(db_, p, found, true) == 0) return false;
        break;
      case ExtractSelection::kDescendants:
        if (collectDescendants(db_, p, found, true) == 0) return false;
        break;
      case ExtractSelection::kRelations:
        if (collectRelations(db_, p, found) == 0) return false;
        break;
    }
    if (found.empty()) return stop(MSG_NOBODY_TO_EXTRACT), false;
    if (static_cast<int>(found.size()) > request_.people) {
      return stop(MSG_EXTRACT_TOO_SMALL_PEOPLE), false;
    }
    for (std::size_t k = 0; k < found.size(); ++k) {
      newNumber_[static_cast<std::size_t>(found[k])] = static_cast<Refno>(k + 1);
    }
    people_ = std::move(found);
    return true;
  }

  Refno newNumberOf(int refno) const {
    return db_.validPerson(refno) ? newNumber_[static_cast<std::size_t>(refno)] : Refno{-1};
  }

  // An event is copied exactly when its principal person is.
  bool selectEvents() {
    for (int r = 1; r <= db_.maxEvents; ++r) {
      if (db_.eventFree(r)) continue;
      if (db_.readEvent(r) == 0) return false;
      if (db_.EventBuffer.type == 0 || newNumberOf(db_.EventBuffer.persons[0]) < 1) continue;
      if (static_cast<int>(events_.size()) == request_.events)
        return stop(MSG_EXTRACT_TOO_SMALL_EVENTS), false;
      events_.push_back(db_.EventBuffer);
      events_.back().refno = static_cast<Refno>(r);
    }
    return true;
  }

  void prepareHeader() {
    FileHeader& h = header_;
    setField(h.title, trimBlanks(request_.title));
    h.maxPeople = static_cast<std::int16_t>(request_.people);
    h.maxEvents = static_cast<std::int16_t>(request_.events);
    const std::string stamp = timestampText(db_.host().now());
    setField(h.lastChanged, stamp);
    setField(h.created, stamp);
    h.highestPerson = h.usedPeople = static_cast<std::int16_t>(people_.size());
    h.highestEvent = h.usedEvents = static_cast<std::int16_t>(events_.size());
    h.notesStart = h.notesEnd = h.freeNoteFirst = h.freeNoteLast = -1;
  }

  bool put(std::int64_t offset, const void* data, std::size_t n) {
    return out_->seek(offset) == offset && out_->write(data, n) == n;
  }

  // Free slots `from` .. `last`: zero bytes, their own refno, no notes.
  template <typename Record>
  void appendBlanks(int from, int last) {
    for (int slot = from; slot <= last; ++slot) {
      Record blank{};
      blank.refno = static_cast<Refno>(slot);
      blank.notes = -1;
      appendSlot(blank);
    }
  }
  template <typename Record>
  void appendSlot(const Record& record) {
    const auto* bytes = reinterpret_cast<const char*>(&record);
    slots_.insert(slots_.end(), bytes, bytes + sizeof record);
  }

  // The slots are built in memory and written in one piece; the header
  // follows once the notes are in.
  bool writeSlots() {
    target_ = std::make_unique<ReplacementFile>(files_, trimBlanks(request_.path));
    if (target_->file() == nullptr) return stop(MSG_CREATE_FILE_FAILED), false;
    out_ = target_->file();
    slots_.reserve(
        static_cast<std::size_t>(noteAreaStart(request_.people, request_.events) - kHeaderSize));
    int slot = 1;
    for (const int source : people_) {
      if (db_.readPerson(source) == 0) return stop(MSG_NONE), false;
      PersonRecord p = db_.PersonBuffer;
      personNotes_.push_back(std::int32_t{p.notes});
      p.refno = static_cast<Refno>(slot++);
      // The chain is appended later: no offset of the open file survives.
      p.notes = -1;
      appendSlot(p);
    }
    appendBlanks<PersonRecord>(slot, request_.people);
    slot = 1;
    for (const EventRecord& source : events_) {
      EventRecord e = source;
      e.refno = static_cast<Refno>(slot++);
      e.notes = -1;
      // People left behind are dropped and the rest move up, as when a
      // person is detached: no one follows an empty place.
      int kept = 0;
      for (int k = 0; k < 3; ++k) {
        const Refno n = newNumberOf(source.persons[k]);
        if (n > 0) e.persons[kept++] = n;
      }
      while (kept < 3) e.persons[kept++] = -1;
      appendSlot(e);
    }
    appendBlanks<EventRecord>(slot, request_.events);
    end_ = noteAreaStart(request_.people, request_.events);
    if (!put(kHeaderSize, slots_.data(), slots_.size())) return stop(MSG_WRITE_ERROR), false;
    return true;
  }

  bool reopen() {
    out_ = target_->reopen();
    if (out_ == nullptr) return stop(MSG_REOPEN_FAILED), false;
    return true;
  }

  // Appends NotesText as a new chain of `kind` and `owner` to the gathered
  // lines; its first line's offset goes to `first` (-1 when the text is empty).
  void appendChain(char kind, int owner, std::int32_t& first) {
    first = -1;
    db_.NotesText.back() = 0;
    const char* text = db_.NotesText.data();
    for (int lines = 0; lines < kMaxNoteLines && *text != 0; ++lines) {
      NoteLine line{};
      line.owner = static_cast<Refno>(owner);
      line.ownerKind = kind;
      text = takeNoteLine(text, line);
      const auto at = static_cast<std::int32_t>(end_);
      // Lines of one chain are appended one after the other.
      line.next = *text != 0 && lines + 1 < kMaxNoteLines ? at + kNoteLineSize : -1;
      const auto* bytes = reinterpret_cast<const char*>(&line);
      notes_.insert(notes_.end(), bytes, bytes + sizeof line);
      end_ += kNoteLineSize;
      if (first < 0) first = at;
      if (header_.notesStart < 1) header_.notesStart = at;
      header_.notesEnd = at;
    }
  }

  // Gives slot `offset` of the new file the chain of notes now in NotesText.
  template <typename Record>
  bool attachNotes(std::int64_t offset, char kind, int owner, MessageId rereadMessage) {
    Record record{};
    if (out_->seek(offset) != offset || out_->read(&record, sizeof record) != sizeof record) {
      return stop(rereadMessage), false;
    }
    std::int32_t first = -1;
    appendChain(kind, owner, first);
    record.notes = first;
    std::memcpy(slots_.data() + (offset - kHeaderSize), &record, sizeof record);
    return true;
  }

  // The lines first, then the slots that now point to them.
  bool copyNotes() {
    for (std::size_t k = 0; k < people_.size(); ++k) {
      const int t = static_cast<int>(k) + 1;
      if (personNotes_[k] <= 0 || db_.readNotes(personNotes_[k]) == 0) continue;
      if (!attachNotes<PersonRecord>(personOffset(t), 'P', t, MSG_REREAD_PERSON)) return false;
    }
    for (std::size_t k = 0; k < events_.size(); ++k) {
      const int w = static_cast<int>(k) + 1;
      const std::int32_t notes = events_[k].notes;
      if (notes <= 0 || db_.readNotes(notes) == 0) continue;
      if (!attachNotes<EventRecord>(eventOffset(request_.people, w), 'E', w, MSG_REREAD_EVENT)) {
        return false;
      }
    }
    if (notes_.empty()) return true;
    const std::int64_t area = noteAreaStart(request_.people, request_.events);
    if (!put(area, notes_.data(), notes_.size())) return stop(MSG_WRITE_NOTES), false;
    if (!put(kHeaderSize, slots_.data(), slots_.size())) return stop(MSG_WRITE_ERROR), false;
    return true;
  }

  // The header, and the file on the disk in the target's place.
  bool writeHeader() {
    if (!put(0, &header_, sizeof header_)) return stop(MSG_WRITE_ERROR), false;
    out_ = nullptr;
    if (!target_->commit()) return stop(MSG_WRITE_ERROR), false;
    return true;
  }

  Database& db_;
  FileSystem& files_;
  const ExtractRequest& request_;
  FileHeader header_;
  std::unique_ptr<ReplacementFile> target_;
  PositionedFile* out_ = nullptr;  // the new file while it is written
  std::vector<char> slots_;        // its slots, as they are written
  std::vector<char> notes_;        // its note lines
  std::vector<Refno> newNumber_;
  std::vector<int> people_;
  std::vector<std::int32_t> personNotes_;
  std::vector<EventRecord> events_;
  std::int64_t end_ = 0;
};

}  // namespace

std::string ExtractResult::completionText() const {
  return formatText(std::string(res::stringText(MSG_COPIED)).c_str(), people, events);
}

int checkExtractRequest(Database& db, FileSystem& files, const ExtractRequest& request) {
  Host& host = db.host();
  const WindowHandle owner = db.owner();
  if (request.selection != ExtractSelection::kEveryone) {
    if (request.person <= 0) return showMessage(host, owner, MSG_SELECT_PERSON), 0;
    // A free slot is nobody, as much as a refno outside the file.
    if (db.personFree(request.person) || db.readPerson(request.person) == 0) {
      return showMessage(host, owner, MSG_NO_SUCH_PERSON), 0;
    }
  }
  const std::string title = trimBlanks(request.title);
  if (title.empty()) return showMessage(host, owner, MSG_TITLE_REQUIRED), 0;
  const std::string path = trimBlanks(request.path);
  if (path.empty()) return showMessage(host, owner, MSG_FILE_NAME_REQUIRED), 0;
  std::error_code ec;
  if (std::filesystem::exists(path, ec)) {
    if (sameFile(path, db.path) || files.isLockedOrMissing(path)) {
      return showMessage(host, owner, MSG_CANNOT_USE_FILE), 0;
    }
    if (!overwriteAllowed(host, owner)) return 0;
  }
  return checkNewDatabaseValues(host, owner, title, request.people, request.events);
}

int extractDatabase(Database& db, FileSystem& files, const ExtractRequest& request,
                    ExtractResult& result) {
  return ExtractWriter(db, files, request).run(result);
}

}  // namespace tav
