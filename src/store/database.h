#pragma once
// The one open data file and its in-memory state: the header copy, the
// shared record buffers, the person-to-event links, the free maps and the
// display-string windows of the list views. Every other part of the program
// reads and writes people, events and notes through these operations.
//
// Failures are reported at once through the host's message service and the
// operation returns 0 (or -1 for operations that return a refno).

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/file.h"
#include "platform/host.h"
#include "resources/messages.h"
#include "store/dates.h"
#include "store/records.h"

namespace tav {

inline constexpr int kCacheSlots = 300;
inline constexpr int kDisplayStringSize = 128;
inline constexpr int kDisplayTextMax = 96;
inline constexpr char kFreeSlotText[] = ". . .  not in use  . . .";

// A window of display strings over consecutive refnos.
struct DisplayCache {
  int first = 0;
  int last = 0;
  char strings[kCacheSlots][kDisplayStringSize] = {};
  char sex[kCacheSlots] = {};
};

using PersonEventRow = std::array<Refno, kEventsPerPerson>;

class Database {
 public:
  explicit Database(Host& host, FileSystem& files = hostFileSystem());
  // Releases the file without flushing the header: the program always calls
  // closeDatabase first, and a database abandoned without it behaves like a
  // program that was killed.
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  // --- Opening, creating, closing ---
  // Opens `path`; 1 opened, 0 refused (message shown, nothing open). A file
  // of an earlier format is refused without a message: olderFormat() tells
  // the caller, whose own notice says what to do with it.
  int openDatabase(WindowHandle owner);
  // Allocates the tables of the open file; false (message 8) when memory runs out.
  bool allocateTables(WindowHandle owner);
  // Builds the person-to-event links and free maps; 0 on failure (file closed).
  int buildTables();
  // The whole open sequence: open, allocate and build under the hourglass;
  // clears headerChanged. 1 when the file is open; 0 when it was refused;
  // -1 when it opened but its tables could not be built (message shown, file
  // closed), after which the main window closes.
  int openFile(WindowHandle owner);
  // Creates `path` from the header copy and opens it (tables not yet built).
  int createDatabase(WindowHandle owner);
  void flushHeader();
  void writeHeader();
  // Flushes the header, commits gathered writes and closes the file.
  void closeDatabase();

  // --- Writing a command's changes in few calls ---
  // From now on writes are gathered in memory (reads see them) until
  // commitWrites, so that a command's many small writes reach the file in
  // as few calls as the layout allows.
  void gatherWrites();
  // Ends a command that changed the file: writes what was gathered, area
  // by area with the header last (a kill part-way leaves lines and slots
  // that no header names yet), then puts the file on the disk. False
  // (message 12, handle lost) when the file could not be written.
  bool commitWrites();

  // --- Records ---
  int readPerson(int refno);
  int writePerson(int refno, bool withNotes);
  int readEvent(int refno);
  int writeEvent(int refno, bool withNotes);
  int createEvent(char type, int principal);
  int eraseEvent(int refno);
  // Takes event slot `refno` out of the rows of the people named in
  // EventBuffer. The rows hold slot numbers, so the slot is given, not taken
  // from the record's own refno field, which a damaged file may get wrong.
  void unlinkEvent(int refno);
  int eventIsEmpty() const;
  // Moves the links of event slot `refno` from the people it had
  // (`oldPersons`) to those of `event`. An invalid slot links nothing.
  void relinkEvent(int refno, const EventRecord& event, const Refno (&oldPersons)[3]);
  void erasePerson(int refno);
  void detachPersonFromEvents(int refno);

  // --- Display strings of the list views ---
  // Copies the list line of person `refno` into `out` (at least 97 bytes);
  // returns its length.
  int personDisplayString(int refno, char* out);
  // The line of `record`: surname, ", " and the forenames when there are
  // any (and, unless `forenamesIfBlank`, they do not start with a blank),
  // then the life years; into `out` (kDisplayStringSize bytes).
  void buildPersonLine(const PersonRecord& record, bool forenamesIfBlank, char* out) const;
  char personSexCached(int refno);
  int eventDisplayString(int refno, char* out);
  void invalidateEventTitles();

  // --- Notes ---
  int readNotes(std::int32_t first);
  std::int32_t writeNotes(char kind, int owner);
  int eraseNotes(std::int32_t first, char kind, int owner);
  int countNoteLines() const;
  int copyNotesToClipboard(WindowHandle owner);
  int pasteNotesFromClipboard(WindowHandle owner);

  // --- Single note lines, for the checks, which report in their own words ---
  enum class LineRead { kRead, kUnreachable, kShort };
  // True for an offset in the note area, on its 72-byte step, with a whole
  // line inside the file.
  bool validNoteOffset(std::int32_t offset) const;
  // Reads the line at `offset` without a message: kUnreachable when the
  // offset is not valid or cannot be positioned to, kShort when fewer than
  // 72 bytes could be read.
  LineRead readNoteLineQuietly(std::int32_t offset, NoteLine& line);
  // Writes one line in place; false (no message) when it could not be written.
  bool writeNoteLine(std::int32_t offset, const NoteLine& line);
  std::int32_t noteAreaOffset() const { return noteArea_; }

  // --- Helpers ---
  static int fileSizeEstimate(int people, int events);
  int pathUsable(const std::string& candidate);
  int fileAbsent(const std::string& candidate);
  // Adds `delta` to usedPeople and keeps the file's header copy up to date.
  void adjustUsedPeople(int delta);
  // Set the highest refno in use, in the Database and its header copy.
  void setHighestPerson(int value);
  void setHighestEvent(int value);

  bool isOpen() const { return open_; }
  // True when the last open refused the file as one of an earlier format.
  bool olderFormat() const { return olderFormat_; }
  // True while the file counts as open but its handle was closed by a failure.
  bool handleLost() const { return open_ && file_ == nullptr; }
  bool validPerson(int refno) const { return refno >= 1 && refno <= maxPeople; }
  bool validEvent(int refno) const { return refno >= 1 && refno <= maxEvents; }
  bool personFree(int refno) const {
    return !validPerson(refno) || PersonFreeMap[static_cast<std::size_t>(refno - 1)] != 0;
  }
  bool eventFree(int refno) const {
    return !validEvent(refno) || EventFreeMap[static_cast<std::size_t>(refno - 1)] != 0;
  }
  // The row of person `refno` (which must be valid).
  PersonEventRow& eventsOf(int refno) {
    return PersonEventTable[static_cast<std::size_t>(refno - 1)];
  }
  DateStyle dateStyle() const { return {numericDates, dayFirst, dateSeparator, defaultCentury}; }
  Host& host() { return host_; }
  WindowHandle owner() const { return owner_; }

  // --- State, named as the rest of the program knows it ---
  std::string path;
  // The records are packed; aligned here, their refno and person fields can
  // be bound to references as the code does.
  alignas(8) FileHeader header{};
  char title[32] = {};
  int maxPeople = 0;
  int maxEvents = 0;
  int highestPerson = -1;
  int highestEvent = -1;
  int usedPeople = 0;
  int usedEvents = 0;
  int dayFirst = 1;
  int numericDates = 0;
  char dateSeparator = '/';
  int defaultCentury = 1900;
  bool unitsCentimetres = true;
  bool headerChanged = false;

  alignas(8) PersonRecord PersonBuffer{};
  alignas(8) EventRecord EventBuffer{};
  std::array<char, kNotesTextSize> NotesText{};

  std::vector<PersonEventRow> PersonEventTable;
  std::vector<std::uint8_t> PersonFreeMap;
  std::vector<std::uint8_t> EventFreeMap;
  std::unique_ptr<DisplayCache> PersonNameCache;
  std::unique_ptr<DisplayCache> EventTitleCache;

 private:
  // Writes the header copy, counters included, so that what is on disk
  // always describes the slots in use; lastChanged is left to flushHeader.
  void storeHeader();
  bool headerFitsFile(const FileHeader& h, std::int64_t size);
  void loseHandle();
  bool seekTo(std::int64_t offset);
  // Reads and writes at the position seekTo reached, through the gathered
  // writes while they are being gathered.
  std::size_t readHere(void* buffer, std::size_t n);
  std::size_t writeHere(const void* buffer, std::size_t n);
  bool writeRun(std::int64_t offset, const char* bytes, std::size_t n);
  void refillPersonCache(int start);
  void refillEventCache(int start);
  bool readNoteLine(std::int32_t offset, NoteLine& line, MessageId seekMessage, MessageId readMessage);
  void releaseTables();

  Host& host_;
  FileSystem& files_;
  std::unique_ptr<PositionedFile> file_;
  bool open_ = false;
  bool olderFormat_ = false;
  WindowHandle owner_ = 0;
  std::int64_t fileSize_ = 0;
  FileHeader onDisk_{};  // the header as last read from or written to the file
  std::int32_t noteArea_ = 0;
  // Of the event slots the last buildTables read, how many carried a refno
  // other than their own.
  int eventSlotsRead_ = 0;
  int eventSlotsMisnumbered_ = 0;
  std::int64_t pos_ = 0;
  // No free event slot lies below this one.
  int lowestFreeEvent_ = 1;
  bool gathering_ = false;
  bool unsynced_ = false;  // written since the file was last put on the disk
  // Gathered writes: runs of bytes by offset, none touching another.
  std::map<std::int64_t, std::vector<char>> gathered_;
};

// Takes the next stored line of a notes text into `line.text`: at most 62
// characters up to a CR or the NUL, the rest of a longer line skipped, then
// one CR, a second CR and one LF each skipped if present. Returns where the
// following line starts.
const char* takeNoteLine(const char* text, NoteLine& line);

// Why `path` could not be opened for writing: 260 when it exists but another
// program holds it, else 7.
MessageId cannotOpenMessage(FileSystem& files, const std::string& path);

// Fills the header copy with the values of a new file, ready for createDatabase.
void prepareNewHeader(Database& db, const std::string& title, int people, int events);

// The checks of a new file's values, in the new-database dialog's order:
// title (19), too many people (16) or events (17), too few people (42) or
// events (43), more events than people (161).
// 1 when all pass; otherwise the first failure's message was shown.
int checkNewDatabaseValues(Host& host, WindowHandle owner, const std::string& trimmedTitle,
                           int people, int events);

}  // namespace tav
