/*
 * Keeps one data file and gives access to its header, person slots, event slots and note lines,
 * which lie on disk in that order. Records pass through the shared PersonBuffer and EventBuffer: a
 * read fills the buffer and a write stores what it holds, so a second read replaces the first
 * record. openFile checks the header and builds the free maps and the table of each person's
 * events, which later changes must keep in step with the file. From gatherWrites until
 * commitWrites, writes stay in memory, where reads still see them. A failed record write drops the
 * handle, and seekTo then refuses all further access.
 */
#include "store/database.h"
#include "resources/messages.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <limits>
#include <new>

#include "resources/show_message.h"
#include "resources/version.h"
#include "store/default_fonts.h"

namespace tav {
namespace {

constexpr char kMagic[] = "Kovabin";

// A date separator that could not be read back from a numeric date.
bool usableSeparator(char c) {
  // std::isalnum is undefined for negative values, which a plain char above 0x7F can be.
  auto u = static_cast<unsigned char>(c);
  return c != 0 && c != ' ' && !std::isalnum(u);
}

template <std::size_t N>
void copyField(char (&to)[N], const char (&from)[N]) {
  std::memcpy(to, from, N);
  to[N - 1] = 0;
}

}  // namespace

Database::Database(Host& host, FileSystem& files) : host_(host), files_(files) {}

// Writes nothing itself: closeDatabase has to run first, or gathered writes and a changed header
// do not reach the file.
Database::~Database() = default;

// ---------------------------------------------------------------------------
// Low-level access

void Database::loseHandle() {
  // open_ stays as it is. With no handle seekTo fails, so later reads and writes report an error
  // instead of touching a file in an unknown state.
  file_.reset();
}

// pos_ is the logical position that readHere and writeHere work from. It moves only when the seek
// succeeded, so callers must check the result before they read or write; the two functions use
// file_ without testing it.
bool Database::seekTo(std::int64_t offset) {
  if (file_ == nullptr || file_->seek(offset) != offset) return false;
  pos_ = offset;
  return true;
}

// Reads from the disk first and then lays the gathered runs over the result, so newer bytes win.
// Example: 100 bytes are wanted at 1000, the file ends at 1040 and a run covers 1040 to 1080. The
// disk gives 40 bytes, the run joins on without a gap, and the result is 80. A run that began at
// 1050 would be copied but not counted, because the bytes before it are unknown.
std::size_t Database::readHere(void* buffer, std::size_t n) {
  std::size_t got = file_->read(buffer, n);
  if (gathered_.empty()) {
    pos_ += static_cast<std::int64_t>(got);
    return got;
  }
  const std::int64_t end = pos_ + static_cast<std::int64_t>(n);
  auto* out = static_cast<char*>(buffer);
  // upper_bound finds the first run that starts after pos_. The one before it may still reach into
  // the wanted range, so the walk starts one run earlier.
  auto it = gathered_.upper_bound(pos_);
  if (it != gathered_.begin()) --it;
  for (; it != gathered_.end() && it->first < end; ++it) {
    const std::int64_t runEnd = it->first + static_cast<std::int64_t>(it->second.size());
    const std::int64_t from = std::max(pos_, it->first);
    const std::int64_t to = std::min(end, runEnd);
    if (from >= to) continue;
    std::memcpy(out + (from - pos_), it->second.data() + (from - it->first),
                static_cast<std::size_t>(to - from));
    // Bytes gathered past the end of the file count as read.
    if (from <= pos_ + static_cast<std::int64_t>(got)) {
      got = std::max(got, static_cast<std::size_t>(to - pos_));
    }
  }
  pos_ += static_cast<std::int64_t>(got);
  // The handle moved only by what the disk delivered; this brings it to pos_ again, so that the
  // next read in sequence starts at the right place.
  file_->seek(pos_);
  return got;
}

// Outside gathering the bytes go straight to the file and are marked as not yet synced. While
// gathering they are merged into gathered_, whose runs are kept apart: no two overlap or touch.
// Example: with a run from 100 to 110, writing 10 bytes at 105 gives one run from 100 to 115.
// Writing at 110 joins that run too, since touching is enough.
std::size_t Database::writeHere(const void* buffer, std::size_t n) {
  const auto* bytes = static_cast<const char*>(buffer);
  if (!gathering_) {
    unsynced_ = true;
    const std::size_t done = file_->write(bytes, n);
    pos_ += static_cast<std::int64_t>(done);
    return done;
  }
  const std::int64_t start = pos_;
  const std::int64_t end = pos_ + static_cast<std::int64_t>(n);
  pos_ = end;
  // The first run that reaches the new bytes, and every later one they reach.
  auto first = gathered_.upper_bound(start);
  if (first != gathered_.begin()) {
    auto before = std::prev(first);
    if (before->first + static_cast<std::int64_t>(before->second.size()) >= start) first = before;
  }
  // first to last is now the range of runs that the new bytes touch or overlap; an empty range
  // means that a new run is needed.
  auto last = first;
  while (last != gathered_.end() && last->first <= end) ++last;
  if (first == last) {
    gathered_.emplace(start, std::vector<char>(bytes, bytes + n));
    return n;
  }
  std::vector<char>& run = first->second;
  // The merged run starts at the lower of the two starts; all offsets into it below are counted
  // from here.
  const std::int64_t runStart = std::min(start, first->first);
  if (runStart < first->first) {
    // Moves the run to its new start: rare, for a write just before a run.
    std::vector<char> moved(static_cast<std::size_t>(first->first - runStart));
    moved.insert(moved.end(), run.begin(), run.end());
    gathered_.erase(first);
    first = gathered_.emplace(runStart, std::move(moved)).first;
    last = std::next(first);
    while (last != gathered_.end() && last->first <= end) ++last;
  }
  std::vector<char>& into = first->second;
  // The later runs are copied in before the new bytes, so that the new bytes win wherever both
  // cover a place. Gaps that resize fills with zeros lie under the new write and are overwritten
  // by it.
  for (auto later = std::next(first); later != last; ++later) {
    const auto at = static_cast<std::size_t>(later->first - runStart);
    if (into.size() < at + later->second.size()) into.resize(at + later->second.size());
    std::memcpy(into.data() + at, later->second.data(), later->second.size());
  }
  gathered_.erase(std::next(first), last);
  const auto at = static_cast<std::size_t>(start - runStart);
  if (into.size() < at + n) into.resize(at + n);
  std::memcpy(into.data() + at, bytes, n);
  return n;
}

// Without an open file gathering stays off. Each start is to be paired with commitWrites;
// closeDatabase commits what is still pending.
void Database::gatherWrites() {
  gathering_ = file_ != nullptr;
}

bool Database::writeRun(std::int64_t offset, const char* bytes, std::size_t n) {
  return file_->seek(offset) == offset && file_->write(bytes, n) == n;
}

// Ends gathering whatever happens, and empties gathered_ even after a failure: a failed commit is
// not tried again. False means that the file was already lost or that a write or sync failed.
bool Database::commitWrites() {
  gathering_ = false;
  if (file_ == nullptr) {
    gathered_.clear();
    return false;
  }
  // Area by area, in the order that leaves a file the integrity check can
  // mend when a kill stops the writes part-way: the note lines first (no
  // one points to new ones yet), then the people, then the events that
  // name them, and the header last, which until then describes the file as
  // it was before the command.
  bool ok = true;
  // Cuts each run to the given area, since merging may have joined bytes of two areas into one
  // run. A run that covers the header and the first person slot is thus written in two pieces, the
  // slot before the header. After the first failure nothing more is written.
  const auto writeArea = [&](std::int64_t from, std::int64_t to) {
    for (auto it = gathered_.begin(); ok && it != gathered_.end(); ++it) {
      const std::int64_t start = std::max(from, it->first);
      const std::int64_t end =
          std::min(to, it->first + static_cast<std::int64_t>(it->second.size()));
      if (start >= end) continue;
      unsynced_ = true;
      ok = writeRun(start, it->second.data() + (start - it->first),
                    static_cast<std::size_t>(end - start));
    }
  };
  const std::int64_t events = eventOffset(maxPeople, 1);
  writeArea(noteArea_, std::numeric_limits<std::int64_t>::max());
  writeArea(kHeaderSize, events);
  writeArea(events, noteArea_);
  writeArea(0, kHeaderSize);
  gathered_.clear();
  // unsynced_ may also be set by direct writes made before gathering began, so a commit with no
  // runs can still need the sync.
  if (ok && unsynced_) ok = file_->sync();
  unsynced_ = false;
  if (!ok) {
    showMessage(host_, owner_, MSG_WRITE_ERROR);
    loseHandle();
  }
  return ok;
}

// The int is what the code works with and the 16-bit field is what goes to disk; setting both here
// keeps storeHeader from writing an old value.
void Database::setHighestPerson(int value) {
  highestPerson = value;
  header.highestPerson = static_cast<std::int16_t>(value);
}

void Database::setHighestEvent(int value) {
  highestEvent = value;
  header.highestEvent = static_cast<std::int16_t>(value);
}

void Database::storeHeader() {
  if (file_ == nullptr) return;
  header.usedPeople = static_cast<std::int16_t>(usedPeople);
  // onDisk_ is the header as last read or written, including one that is only gathered so far. The
  // time stamp does not get in the way of the comparison, because only flushHeader changes it in
  // an open file.
  header.usedEvents = static_cast<std::int16_t>(usedEvents);
  // Most record writes leave the header as it is on disk already.
  if (std::memcmp(&header, &onDisk_, sizeof header) == 0) return;
  writeHeader();
}

void Database::adjustUsedPeople(int delta) {
  usedPeople += delta;
  headerChanged = true;
  storeHeader();
}

// ---------------------------------------------------------------------------
// Opening and creating

int Database::openDatabase(WindowHandle owner) {
  // Reads and checks the header and takes its values over, but builds no tables; openFile does
  // that. path must be set before the call. A refusal returns 0 with the handle closed. An older
  // format is refused without a message and leaves olderFormat_ set, so that the caller can
  // explain it.
  owner_ = owner;
  olderFormat_ = false;
  file_ = files_.openExclusive(path);
  if (file_ == nullptr) {
    showMessage(host_, owner, cannotOpenMessage(files_, path));
    return 0;
  }
  const auto refuse = [&](MessageId message) {
    if (message != MSG_NONE) showMessage(host_, owner, message);
    file_.reset();
    return 0;
  };
  // Nothing larger than a data file can be is read into memory.
  const std::int64_t size = file_->seekEnd();
  if (size > kLargestDataFile) return refuse(MSG_NOT_DATA_FILE);
  FileHeader h{};
  if (file_->seek(0) != 0 || file_->read(&h, sizeof h) != sizeof h) return refuse(MSG_READ_ERROR);
  if (std::memcmp(h.magic, kMagic, 4) != 0 || h.formatVersion[1] != '.') {
    return refuse(MSG_NOT_DATA_FILE);
  }
  // Copied before the version is judged, so the title is available even when the format is
  // refused.
  std::memcpy(title, h.title, sizeof title);
  title[sizeof title - 1] = 0;
  // The digit is a byte: 0x80 and above are later versions, not older ones.
  const auto format = static_cast<unsigned char>(h.formatVersion[0]);
  if (format < '2') {
    olderFormat_ = true;
    return refuse(MSG_NONE);
  }
  if (format > '2') return refuse(MSG_OTHER_VERSION);

  // A header that cannot describe a file of ours is not one, whatever its magic.
  if (h.maxPeople < 1 || h.maxPeople > kMaxPeople || h.maxEvents < 1 || h.maxEvents > kMaxEvents ||
      size < noteAreaStart(h.maxPeople, h.maxEvents)) {
    return refuse(MSG_NOT_DATA_FILE);
  }
  if (!headerFitsFile(h, size)) return refuse(MSG_HEADER_DOES_NOT_FIT);
  // onDisk_ keeps the values as read while header gets the clamped ones below. If a highest number
  // had to be corrected, the two differ and the next storeHeader writes the correction. With
  // maxPeople 500, a stored 900 becomes 500 and a stored -7 becomes -1, which means no slot in
  // use.
  header = h;
  onDisk_ = h;
  maxPeople = h.maxPeople;
  maxEvents = h.maxEvents;
  highestPerson = std::clamp<int>(h.highestPerson, -1, maxPeople);
  highestEvent = std::clamp<int>(h.highestEvent, -1, maxEvents);
  header.highestPerson = static_cast<std::int16_t>(highestPerson);
  header.highestEvent = static_cast<std::int16_t>(highestEvent);
  usedPeople = h.usedPeople;
  usedEvents = h.usedEvents;
  numericDates = h.numericDates;
  dayFirst = h.dayFirst;
  // An unusable separator is replaced for the session only; the header keeps its own character.
  dateSeparator = usableSeparator(h.dateSeparator) ? h.dateSeparator : '/';
  defaultCentury = h.defaultCentury;
  unitsCentimetres = h.units == 'c';
  fileSize_ = size;
  noteArea_ = noteAreaStart(maxPeople, maxEvents);
  open_ = true;
  return 1;
}

// Slot counts that no longer describe the file put every slot and note line
// in the wrong place, and a repair would then write records over each other.
// One damaged field is left to the integrity check; two facts of the file
// that disagree with the counts refuse it.
bool Database::headerFitsFile(const FileHeader& h, std::int64_t size) {
  if (h.usedPeople < 0 || h.usedPeople > h.maxPeople || h.usedEvents < 0 ||
      h.usedEvents > h.maxEvents) {
    return false;
  }
  const std::int64_t area = noteAreaStart(h.maxPeople, h.maxEvents);
  // Zero or less means that there is no such line. Otherwise a pointer has to lie in the note area
  // at a whole number of lines from its start.
  const auto onStep = [&](std::int32_t at) {
    return at <= 0 || (at >= area && (at - area) % kNoteLineSize == 0);
  };
  // Counts the facts that speak against the header; two are enough to refuse. A file with no note
  // pointers but a broken piece of a line after the slots scores twice. A highestPerson above
  // maxPeople scores once, and if nothing else is wrong the file opens and the value is clamped.
  int against = 0;
  if ((size - area) % kNoteLineSize != 0) ++against;
  if (!onStep(h.notesStart)) ++against;
  if (!onStep(h.notesEnd)) ++against;
  // Lines that no pointer of the header knows of.
  if (h.notesStart <= 0 && h.notesEnd <= 0 && size != area) ++against;
  if (h.highestPerson > h.maxPeople) ++against;
  if (h.highestEvent > h.maxEvents) ++against;
  // With a single doubt the first event slot decides, provided that events were ever stored. A
  // failed read counts neither way.
  if (against == 1 && h.highestEvent >= 1) {
    // Every slot carries its own number: the first event slot says whether
    // the person slots end where the header says.
    EventRecord first{};
    if (seekTo(eventOffset(h.maxPeople, 1)) && file_->read(&first, sizeof first) == sizeof first &&
        first.refno != 1) {
      ++against;
    }
  }
  return against < 2;
}

void Database::releaseTables() {
  PersonEventTable.clear();
  PersonEventTable.shrink_to_fit();
  PersonFreeMap.clear();
  EventFreeMap.clear();
  PersonNameCache.reset();
  EventTitleCache.reset();
}

// The free maps start with every slot free and are indexed by refno - 1. If memory runs out
// part-way, the tables made so far are released again, so a failure leaves none behind.
bool Database::allocateTables(WindowHandle owner) {
  releaseTables();
  try {
    PersonEventTable.assign(static_cast<std::size_t>(maxPeople), PersonEventRow{});
    EventFreeMap.assign(static_cast<std::size_t>(maxEvents) + 1, 1);
    PersonFreeMap.assign(static_cast<std::size_t>(maxPeople) + 1, 1);
    PersonNameCache = std::make_unique<DisplayCache>();
    EventTitleCache = std::make_unique<DisplayCache>();
  } catch (const std::bad_alloc&) {
    releaseTables();
    showMessage(host_, owner, MSG_NO_MEMORY);
    return false;
  }
  NotesText.fill(0);
  return true;
}

// Fills the maps and the event table in one pass over the events and one over the people, up to
// the highest numbers only; -1 reads nothing. Both passes read slot after slot after a single
// seek. PersonBuffer serves as the read buffer and holds the last slot read afterwards. A failure
// shows its message and drops the handle.
int Database::buildTables() {
  for (auto& row : PersonEventTable) row.fill(0);
  // Every slot counts as free until it is read and found in use.
  std::fill(EventFreeMap.begin(), EventFreeMap.end(), 1);
  std::fill(PersonFreeMap.begin(), PersonFreeMap.end(), 1);
  lowestFreeEvent_ = 1;
  const auto fail = [&](MessageId message) {
    showMessage(host_, owner_, message);
    loseHandle();
    return 0;
  };
  if (!seekTo(eventOffset(maxPeople, 1))) return fail(MSG_SEEK_ERROR);
  EventRecord e{};
  eventSlotsRead_ = eventSlotsMisnumbered_ = 0;
  for (int i = 0; i < maxEvents && i < highestEvent; ++i) {
    if (readHere(&e, sizeof e) != sizeof e) return fail(MSG_READ_ERROR);
    ++eventSlotsRead_;
    // Counted for free slots too, since each slot carries its number even when empty; openFile
    // judges the total.
    if (e.refno != i + 1) ++eventSlotsMisnumbered_;
    if (e.type == 0) continue;
    EventFreeMap[static_cast<std::size_t>(i)] = 0;
    const auto refno = static_cast<Refno>(i + 1);
    for (Refno person : e.persons) {
      // A birth may name a second parent without a first: skip, don't stop.
      if (!validPerson(person)) continue;
      auto& row = eventsOf(person);
      // A person named twice in one event gets one entry. New entries take the first zero in the
      // row, and a full row takes no more.
      if (std::find(row.begin(), row.end(), refno) != row.end()) continue;
      auto slot = std::find(row.begin(), row.end(), 0);
      if (slot != row.end()) *slot = refno;
    }
  }
  if (!seekTo(kHeaderSize)) return fail(MSG_SEEK_ERROR);
  for (int j = 0; j < maxPeople && j < highestPerson; ++j) {
    if (readHere(&PersonBuffer, sizeof PersonBuffer) != sizeof PersonBuffer) {
      return fail(MSG_READ_ERROR);
    }
    PersonFreeMap[static_cast<std::size_t>(j)] = PersonBuffer.surname[0] == 0 ? 1 : 0;
  }
  return 1;
}

// Returns 1 when the file is ready, 0 when it was refused, and -1 when it passed the header check
// but its tables could not be built. The messages have been shown by then.
int Database::openFile(WindowHandle owner) {
  WaitCursor wait(host_);
  if (openDatabase(owner) == 0) return 0;
  if (!allocateTables(owner) || buildTables() == 0) {
    file_.reset();
    open_ = false;
    releaseTables();
    return -1;
  }
  // Event slots that mostly carry other numbers do not start where the
  // header's person count puts them.
  if (eventSlotsRead_ >= 2 && 2 * eventSlotsMisnumbered_ > eventSlotsRead_) {
    showMessage(host_, owner, MSG_HEADER_DOES_NOT_FIT);
    file_.reset();
    open_ = false;
    releaseTables();
    return 0;
  }
  headerChanged = false;
  return 1;
}

// Expects header to be filled already, by prepareNewHeader and the user's choices, and path to
// name the target. Builds the file through a ReplacementFile and then reads it back with
// openDatabase, whose result it returns. The tables are not built here.
int Database::createDatabase(WindowHandle owner) {
  owner_ = owner;
  file_.reset();
  ReplacementFile out(files_, path);
  if (out.file() == nullptr) {
    showMessage(host_, owner, MSG_CREATE_FILE_FAILED);
    return 0;
  }
  const std::string stamp = timestampText(host_.now());
  // The fields are cleared first and one byte is held back from the copy, so the stamp is ended by
  // a zero even if it has to be cut.
  std::memset(header.lastChanged, 0, sizeof header.lastChanged);
  std::memset(header.created, 0, sizeof header.created);
  std::memcpy(header.lastChanged, stamp.data(),
              std::min(stamp.size(), sizeof header.lastChanged - 1));
  std::memcpy(header.created, stamp.data(), std::min(stamp.size(), sizeof header.created - 1));
  maxPeople = header.maxPeople;
  maxEvents = header.maxEvents;
  highestPerson = header.highestPerson;
  highestEvent = header.highestEvent;
  usedPeople = header.usedPeople;
  usedEvents = header.usedEvents;
  numericDates = header.numericDates;
  dayFirst = header.dayFirst;
  dateSeparator = header.dateSeparator;
  defaultCentury = header.defaultCentury;
  unitsCentimetres = header.units == 'c';
  const ScreenFontFacts facts = host_.screenFontFacts();
  resetFontSlots(header.fonts, facts.face, facts.systemFontHeight, facts.pixelsPerInch);

  // The slots are written in one piece, then the header; the file takes
  // the target's place only once it is whole and on the disk.
  const int total = maxPeople + maxEvents;
  // One step of the clock for each eighth of the slots. With 300 people and 500 events, step is
  // 100 and the frame moves 8 times, back to 0. The lower bound of 1 keeps the remainder in tick
  // from dividing by zero.
  const int step = std::max(1, total / 8);
  int written = 0;
  int frame = 0;
  host_.setCursor(CursorShape::kClock, frame);
  const auto tick = [&]() {
    if (++written % step == 0) host_.setCursor(CursorShape::kClock, frame = (frame + 1) % 8);
  };
  std::vector<char> slots(
      static_cast<std::size_t>(noteAreaStart(maxPeople, maxEvents) - kHeaderSize));
  char* at = slots.data();
  PersonRecord p{};
  // Every slot is blank except for its own number, which headerFitsFile and buildTables later
  // compare with the slot's place.
  for (int n = 1; n <= maxPeople; ++n, tick(), at += sizeof p) {
    p.refno = static_cast<Refno>(n);
    std::memcpy(at, &p, sizeof p);
  }
  EventRecord e{};
  for (int n = 1; n <= maxEvents; ++n, tick(), at += sizeof e) {
    e.refno = static_cast<Refno>(n);
    std::memcpy(at, &e, sizeof e);
  }
  PositionedFile& file = *out.file();
  const bool whole = file.seek(kHeaderSize) == kHeaderSize &&
                     file.write(slots.data(), slots.size()) == slots.size() && file.seek(0) == 0 &&
                     file.write(&header, sizeof header) == sizeof header;
  host_.setCursor(CursorShape::kArrow);
  if (!whole || !out.commit()) {
    showMessage(host_, owner, MSG_WRITE_ERROR);
    return 0;
  }
  return openDatabase(owner);
}

void Database::writeHeader() {
  // A handle already lost cannot be positioned: the same message as every
  // other write after the loss.
  if (!seekTo(0)) {
    showMessage(host_, owner_, MSG_SEEK_ERROR);
    loseHandle();
    return;
  }
  if (writeHere(&header, sizeof header) != sizeof header) {
    showMessage(host_, owner_, MSG_WRITE_ERROR);
    loseHandle();
    return;
  }
  onDisk_ = header;
}

// Runs only when something changed, and stamps the time of change just before writing. While
// writes are gathered the header goes into gathered_, so a commit must still follow.
void Database::flushHeader() {
  WaitCursor wait(host_);
  if (!headerChanged || file_ == nullptr) return;
  const std::string stamp = timestampText(host_.now());
  std::memset(header.lastChanged, 0, sizeof header.lastChanged);
  std::memcpy(header.lastChanged, stamp.data(),
              std::min(stamp.size(), sizeof header.lastChanged - 1));
  header.usedPeople = static_cast<std::int16_t>(usedPeople);
  header.usedEvents = static_cast<std::int16_t>(usedEvents);
  headerChanged = false;
  writeHeader();
}

void Database::closeDatabase() {
  // The header comes first, because it may itself be gathered or need a sync; the commit after it
  // then covers both. path is cleared further down and has to be set again before another open.
  if (open_) flushHeader();
  if (file_ != nullptr && (gathering_ || unsynced_)) commitWrites();
  gathered_.clear();
  gathering_ = unsynced_ = false;
  file_.reset();
  open_ = false;
  releaseTables();
  // A closed database holds nothing: every refno is invalid.
  maxPeople = 0;
  maxEvents = 0;
  path.clear();
  title[0] = 0;
}

// ---------------------------------------------------------------------------
// People and events

int Database::readPerson(int refno) {
  // Blank names are how a free slot looks, so after a failure the buffer does not pass for the
  // person read before. Unlike readEvent, a failure here leaves the file open.
  PersonBuffer.surname[0] = 0;
  PersonBuffer.forenames[0] = 0;
  if (!validPerson(refno) || !seekTo(personOffset(refno))) {
    showMessage(host_, owner_, MSG_LOCATE_PERSON);
    return 0;
  }
  if (readHere(&PersonBuffer, sizeof PersonBuffer) != sizeof PersonBuffer) {
    PersonBuffer.surname[0] = 0;
    PersonBuffer.forenames[0] = 0;
    showMessageFormatted(host_, 0, MSG_READ_PERSON, refno);
    return 0;
  }
  // Text read from the file ends inside its field, whatever the file says.
  PersonBuffer.surname[sizeof PersonBuffer.surname - 1] = 0;
  PersonBuffer.forenames[sizeof PersonBuffer.forenames - 1] = 0;
  return 1;
}

// Type 0 marks a free slot and is set first, so a failed read leaves no usable event in
// EventBuffer. Every failure also drops the handle.
int Database::readEvent(int refno) {
  EventBuffer.type = 0;
  if (!validEvent(refno) || !seekTo(eventOffset(maxPeople, refno))) {
    showMessage(host_, owner_, MSG_LOCATE_EVENT);
    loseHandle();
    return 0;
  }
  if (readHere(&EventBuffer, sizeof EventBuffer) != sizeof EventBuffer) {
    EventBuffer.type = 0;
    showMessage(host_, owner_, MSG_READ_EVENT);
    loseHandle();
    return 0;
  }
  EventBuffer.place[sizeof EventBuffer.place - 1] = 0;
  EventBuffer.source[sizeof EventBuffer.source - 1] = 0;
  return 1;
}

// Stores PersonBuffer in slot refno and then brings the name cache, the highest number, the free
// map and the header into line. An empty surname makes the slot free. The buffer must hold the
// whole record, as all of it is written.
int Database::writePerson(int refno, bool withNotes) {
  if (!validPerson(refno)) {
    showMessage(host_, owner_, MSG_SEEK_ERROR);
    loseHandle();
    return 0;
  }
  PersonRecord& p = PersonBuffer;
  if (withNotes) {
    // The new chain is stored even when freeing the old one failed part-way:
    // the owner must never keep a pointer into lines already freed.
    if (p.notes > 0) eraseNotes(p.notes, 'P', refno);
    p.notes = writeNotes('P', refno);
  }
  if (!seekTo(personOffset(refno))) {
    showMessage(host_, owner_, MSG_SEEK_ERROR);
    loseHandle();
    return 0;
  }
  if (writeHere(&p, sizeof p) != sizeof p) {
    showMessage(host_, owner_, MSG_WRITE_ERROR);
    loseHandle();
    return 0;
  }
  DisplayCache& cache = *PersonNameCache;
  // cache.first of 0 means that the cache is empty. Otherwise the line is replaced in place: with
  // first at 41, person 45 is entry 4.
  if (refno >= cache.first && refno <= cache.last && cache.first > 0) {
    const int k = refno - cache.first;
    cache.sex[k] = p.sex;
    // An erased person's line shows the free slot at once, as a refill would.
    if (p.surname[0] == 0)
      std::memcpy(cache.strings[k], kFreeSlotText, sizeof kFreeSlotText);
    else
      buildPersonLine(p, true, cache.strings[k]);
  }
  const bool used = p.surname[0] != 0;
  // Erasing the topmost person steps back by one slot only: 12 becomes 11, whether or not 11 is in
  // use.
  if (refno > highestPerson && used)
    setHighestPerson(refno);
  else if (refno == highestPerson && !used)
    setHighestPerson(highestPerson - 1);
  PersonFreeMap[static_cast<std::size_t>(refno - 1)] = used ? 0 : 1;
  headerChanged = true;
  storeHeader();
  // storeHeader returns nothing, but a failure in it drops the handle, which this test turns into
  // a failed write.
  return file_ != nullptr ? 1 : 0;
}

// The same steps as writePerson, with type 0 as the sign of a free slot. The table of each
// person's events is not touched: callers do that with createEvent, relinkEvent or unlinkEvent.
int Database::writeEvent(int refno, bool withNotes) {
  if (!validEvent(refno)) {
    showMessage(host_, owner_, MSG_SEEK_ERROR);
    loseHandle();
    return 0;
  }
  EventRecord& e = EventBuffer;
  if (withNotes) {
    if (e.notes > 0) eraseNotes(e.notes, 'E', refno);
    e.notes = writeNotes('E', refno);
  }
  if (!seekTo(eventOffset(maxPeople, refno))) {
    showMessage(host_, owner_, MSG_SEEK_ERROR);
    loseHandle();
    return 0;
  }
  if (writeHere(&e, sizeof e) != sizeof e) {
    showMessage(host_, owner_, MSG_WRITE_ERROR);
    loseHandle();
    return 0;
  }
  if (refno > highestEvent && e.type != 0)
    setHighestEvent(refno);
  else if (refno == highestEvent && e.type == 0)
    setHighestEvent(highestEvent - 1);
  EventFreeMap[static_cast<std::size_t>(refno - 1)] = e.type == 0 ? 1 : 0;
  // No free slot up to highestEvent may lie below lowestFreeEvent_, or createEvent would pass it
  // over; freeing an earlier slot therefore lowers it.
  if (e.type == 0) lowestFreeEvent_ = std::min(lowestFreeEvent_, refno);
  invalidateEventTitles();
  headerChanged = true;
  storeHeader();
  return file_ != nullptr ? 1 : 0;
}

// Takes the lowest free slot, or the one after highestEvent, and returns its refno, or -1 on
// failure. On success EventBuffer holds the new event, ready to be filled in and written again. An
// invalid principal gives an event without a first person.
int Database::createEvent(char type, int principal) {
  int r = 0;
  for (int i = lowestFreeEvent_; i <= highestEvent; ++i) {
    if (EventFreeMap[static_cast<std::size_t>(i - 1)] != 0) {
      r = i;
      break;
    }
  }
  // highestEvent is -1 in a new file; max turns that into 0, so the first event gets number 1.
  if (r == 0) r = std::max(highestEvent, 0) + 1;
  if (r > maxEvents) {
    showMessage(host_, owner_, MSG_NO_FREE_EVENTS);
    return -1;
  }
  if (r > highestEvent) {
    // Above highestEvent every slot counts as free; one that is in use on
    // disk means the header is behind, and it must not be overwritten.
    if (readEvent(r) == 0) return -1;
    if (EventBuffer.type != 0) {
      showMessage(host_, owner_, MSG_INCONSISTENT);
      return -1;
    }
  }
  EventRecord& e = EventBuffer;
  std::memset(&e, 0, sizeof e);
  e.refno = static_cast<Refno>(r);
  e.type = type;
  e.persons[0] = static_cast<Refno>(validPerson(principal) ? principal : 0);
  e.persons[1] = -1;
  e.persons[2] = -1;
  e.notes = -1;
  Refno* entry = nullptr;
  if (validPerson(principal)) {
    auto& row = eventsOf(principal);
    // Both 0 and -1 mark a free entry: clearing a link leaves 0, and relinkEvent puts -1 at the
    // end of a row.
    auto it = std::find_if(row.begin(), row.end(), [](Refno v) { return v <= 0; });
    if (it == row.end()) {
      showMessage(host_, owner_, MSG_TOO_MANY_PERSON_EVENTS);
      e.type = 0;
      e.persons[0] = 0;
      return -1;
    }
    *it = static_cast<Refno>(r);
    entry = &*it;
  }
  // Raised before the write because writeEvent stores the header with this count; a failed write
  // takes back both the count and the table entry.
  ++usedEvents;
  if (writeEvent(r, false) == 0) {
    if (entry != nullptr) *entry = 0;
    --usedEvents;
    return -1;
  }
  lowestFreeEvent_ = r + 1;
  return r;
}

// EventBuffer must hold event refno as stored, since its notes and type are used here. A slot that
// is already free does not lower the count again. The persons are wiped from the buffer, so
// unlinkEvent, which reads them there, has to run before this.
int Database::eraseEvent(int refno) {
  if (EventBuffer.type != 0) {
    --usedEvents;
    if (EventBuffer.notes > 0) eraseNotes(EventBuffer.notes, 'E', refno);
  }
  std::memset(&EventBuffer, 0, sizeof EventBuffer);
  EventBuffer.notes = -1;
  EventBuffer.refno = static_cast<Refno>(refno);
  return writeEvent(refno, false);
}

// Clears the event from the rows of the people whom EventBuffer names, in memory only. The zeros
// left behind are free entries for later events.
void Database::unlinkEvent(int refno) {
  if (!validEvent(refno)) return;
  for (Refno person : EventBuffer.persons) {
    if (!validPerson(person)) continue;
    for (Refno& v : eventsOf(person)) {
      if (v == refno) v = 0;
    }
  }
}

// Type and first person do not count: an event that names only its principal is still empty.
int Database::eventIsEmpty() const {
  const EventRecord& e = EventBuffer;
  return e.day < 1 && e.month < 1 && e.year < 1 && e.persons[1] < 1 && e.persons[2] < 1 &&
                 e.place[0] == 0 && e.source[0] == 0 && e.notes <= 0
             ? 1
             : 0;
}

// Moves the table entries from the old persons to the new ones after an edit; the record itself is
// not written. A change of order alone moves nothing: from 3, 5, 0 to 5, 3, 0 both people are
// still in the event and keep their entries.
void Database::relinkEvent(int slot, const EventRecord& event, const Refno (&oldPersons)[3]) {
  if (!validEvent(slot)) return;
  if (std::equal(std::begin(oldPersons), std::end(oldPersons), std::begin(event.persons))) return;
  const auto refno = static_cast<Refno>(slot);
  for (int k = 0; k < 3; ++k) {
    const Refno old = oldPersons[k];
    if (old == event.persons[k] || !validPerson(old)) continue;
    // Someone who still has another place in the event keeps the link.
    if (std::find(std::begin(event.persons), std::end(event.persons), old) !=
        std::end(event.persons))
      continue;
    auto& row = eventsOf(old);
    // Closes the gap instead of leaving a zero: a row ending in 7, 9, 0 that loses 7 ends in 9, 0,
    // -1. The search is repeated in case the event is entered more than once.
    for (auto it = std::find(row.begin(), row.end(), refno); it != row.end();
         it = std::find(row.begin(), row.end(), refno)) {
      std::copy(it + 1, row.end(), it);
      row.back() = -1;
    }
  }
  for (int k = 0; k < 3; ++k) {
    const Refno now = event.persons[k];
    if (now == oldPersons[k] || !validPerson(now)) continue;
    auto& row = eventsOf(now);
    auto it = std::find_if(row.begin(), row.end(), [&](Refno v) { return v == refno || v <= 0; });
    if (it != row.end()) *it = refno;
  }
}

// The notes are freed first, while the record still points to them. The blank record keeps its
// number, and writePerson marks the slot as free because the surname is empty. After that the
// person leaves the events, and the count goes down.
void Database::erasePerson(int refno) {
  if (!validPerson(refno)) return;
  if (readPerson(refno) != 0 && PersonBuffer.notes > 0) {
    eraseNotes(PersonBuffer.notes, 'P', refno);
  }
  std::memset(&PersonBuffer, 0, sizeof PersonBuffer);
  PersonBuffer.refno = static_cast<Refno>(refno);
  PersonBuffer.notes = 0;
  writePerson(refno, false);
  detachPersonFromEvents(refno);
  adjustUsedPeople(-1);
}

// Goes through the person's row and either erases each event or takes the person out of it.
// EventBuffer is overwritten on the way. A read error ends the work at once, since readEvent has
// dropped the handle.
void Database::detachPersonFromEvents(int refno) {
  if (!validPerson(refno)) return;
  const auto p = static_cast<Refno>(refno);
  for (int k = 0; k < kEventsPerPerson; ++k) {
    const Refno e = eventsOf(refno)[static_cast<std::size_t>(k)];
    if (e <= 0) continue;
    if (readEvent(e) == 0) return;
    EventRecord& ev = EventBuffer;
    const bool single =
        ev.type == kEventBirth || ev.type == kEventBaptism || ev.type == kEventDeath;
    // The event goes with the person when it is the person's own birth, baptism or death, or when
    // one of the first two places holds the person and the other is empty. A birth of 5, 8, 9 is
    // erased with person 5, but without person 8 it stays as 5, 9, 0.
    const bool alone = (ev.persons[0] == p && single) ||
                       (ev.persons[0] == p && ev.persons[1] < 1) ||
                       (ev.persons[1] == p && ev.persons[0] < 1);
    if (alone) {
      // The other people named in the event lose their entries too, before eraseEvent wipes the
      // list of persons.
      for (Refno person : ev.persons) {
        if (!validPerson(person)) continue;
        for (Refno& v : eventsOf(person)) {
          if (v == e) v = 0;
        }
      }
      eraseEvent(e);
    } else {
      for (int pos = 0; pos < 3; ++pos) {
        // The later persons move up, which can bring the same person into this place again, hence
        // the loop: 5, 5, 9 without 5 becomes 5, 9, 0 and then 9, 0, 0.
        while (ev.persons[pos] == p) {
          for (int later = pos; later < 2; ++later) ev.persons[later] = ev.persons[later + 1];
          ev.persons[2] = 0;
        }
      }
      writeEvent(e, false);
    }
    eventsOf(refno)[static_cast<std::size_t>(k)] = 0;
  }
}

// ---------------------------------------------------------------------------
// Helpers

int Database::fileSizeEstimate(int people, int events) {
  const std::int32_t bytes = 123 * people + 182 * events + 616;
  return bytes / 1024;
}

// An empty path or one that starts with a space passes without a look at the disk; any other must
// open for reading.
int Database::pathUsable(const std::string& candidate) {
  if (candidate.empty() || candidate[0] == ' ') return 1;
  return files_.openForReading(candidate) != nullptr ? 1 : 0;
}

int Database::fileAbsent(const std::string& candidate) {
  return files_.isLockedOrMissing(candidate) ? 1 : 0;
}

// A file that can be read but is reported as locked or missing must be locked, so it is in use.
// One that cannot even be read gets the general message.
MessageId cannotOpenMessage(FileSystem& files, const std::string& path) {
  const bool readable = files.openForReading(path) != nullptr;
  return readable && files.isLockedOrMissing(path) ? MSG_FILE_IN_USE : MSG_CANNOT_OPEN;
}

// Sets up the header in memory for createDatabase; nothing is written here. Clearing it first
// leaves no bytes of an earlier file in it, and the title is cut so that a zero always follows.
// The -1 values mean no slots in use and no note lines yet.
void prepareNewHeader(Database& db, const std::string& title, int people, int events) {
  FileHeader& h = db.header;
  std::memset(&h, 0, sizeof h);
  std::memcpy(h.magic, kMagic, sizeof kMagic - 1);
  std::memcpy(h.formatVersion, res::kProductVersion.data(), res::kProductVersion.size());
  std::memcpy(h.title, title.data(), std::min(title.size(), sizeof h.title - 1));
  std::memcpy(db.title, h.title, sizeof db.title);
  h.maxEvents = static_cast<std::int16_t>(events);
  h.maxPeople = static_cast<std::int16_t>(people);
  h.dateSeparator = '/';
  h.numericDates = 0;
  h.dayFirst = 1;
  h.defaultCentury = 1900;
  h.chartLineWidth = 1;
  h.ancestorGenerations = 4;
  h.descendantGenerations = 9;
  h.highestEvent = -1;
  h.highestPerson = -1;
  h.units = 'i';
  h.notesStart = h.notesEnd = h.freeNoteFirst = h.freeNoteLast = -1;
  h.usedPeople = h.usedEvents = 0;
  db.usedPeople = db.usedEvents = 0;
}

// Shows a message for the first rule that fails and returns 0; 1 means that all of them hold. The
// title must come trimmed, since only an empty one is refused. Equal counts are refused as well:
// 500 people need at least 501 events.
int checkNewDatabaseValues(Host& host, WindowHandle owner, const std::string& trimmedTitle,
                           int people, int events) {
  if (trimmedTitle.empty()) return showMessage(host, owner, MSG_TITLE_REQUIRED), 0;
  if (people > kMaxPeople) return showMessage(host, owner, MSG_BAD_MAX_PEOPLE), 0;
  if (events > kMaxEvents) return showMessage(host, owner, MSG_BAD_MAX_EVENTS), 0;
  if (people < kMinPeople) {
    return showMessageFormatted(host, owner, MSG_TOO_FEW_PEOPLE, kMinPeople), 0;
  }
  if (events < kMinEvents) {
    return showMessageFormatted(host, owner, MSG_TOO_FEW_EVENTS, kMinEvents), 0;
  }
  if (people >= events) return showMessage(host, owner, MSG_MORE_EVENTS_THAN_PEOPLE), 0;
  return 1;
}

}  // namespace tav
