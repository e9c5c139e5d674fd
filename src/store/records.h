/*
 * Defines the layout of a data file: a header, slots for people, slots for events, then a growing
 * area of note lines. The capacities in the header fix the size of the slot areas, so the offset
 * functions find a record by arithmetic alone. Events refer to people by refno, counted from 1,
 * while note lines are linked by file offset. The static_asserts stop the build when a checked
 * field moves, since existing files would then be misread.
 */
#pragma once
// The fixed-size records of a data file, exactly as they lie on disk.
// Integers are little-endian; the structures are packed so that a record can be
// read and written as a block of bytes.

#include <bit>
#include <cstddef>
#include <cstdint>

namespace tav {

static_assert(std::endian::native == std::endian::little,
              "records are read and written as little-endian blocks");

using Refno = std::int16_t;

// These letters are stored in EventRecord::type, where 0 marks a free slot; changing one would
// make existing events unrecognised.
inline constexpr char kEventBirth = 'B';
inline constexpr char kEventBaptism = 'A';
inline constexpr char kEventMarriage = 'M';
inline constexpr char kEventDeath = 'D';

#pragma pack(push, 1)

struct FontSetting {
  char face[32];
  std::int16_t size;
  std::int16_t reserved;
  std::int16_t bold;
  std::int16_t italic;
};

inline constexpr int kFontSlots = 10;
// The values are positions in FileHeader::fonts and so part of the file format; slots 6 to 9 have
// no name.
enum FontSlot : int {
  kScreenFont = 0,
  kPrintFont = 1,
  kPrintChartFont = 2,
  kPrintTitleFont = 3,
  kChartFont = 4,
  kPrintFooterFont = 5,
};

struct FileHeader {
  char magic[16];
  char formatVersion[8];
  char title[32];
  char lastChanged[24];
  char created[24];
  std::int16_t dayFirst;
  std::int16_t numericDates;
  char dateSeparator;
  std::uint8_t chartLineWidth;
  std::uint8_t ancestorGenerations;
  std::uint8_t descendantGenerations;
  std::int16_t defaultCentury;
  std::int16_t reserved114;
  // The two capacities fix where the event slots and the note area begin, so they cannot change
  // without moving the data behind them.
  std::int16_t maxEvents;
  std::int16_t maxPeople;
  // The display caches show slots above these two marks as free without reading them.
  std::int16_t highestEvent;
  std::int16_t highestPerson;
  std::int16_t usedPeople;
  std::int16_t usedEvents;
  char units;
  char reserved129[7];
  // Set once, to the first line writeNotes appends; notesEnd follows the highest line appended.
  std::int32_t notesStart;
  std::int32_t notesEnd;
  // Ends of the free list: writeNotes takes lines from the first, eraseNotes adds behind the last,
  // and both become -1 when the list is used up.
  std::int32_t freeNoteFirst;
  std::int32_t freeNoteLast;
  FontSetting fonts[kFontSlots];
  char reserved552[64];
};

struct PersonRecord {
  Refno refno;
  char sex;
  // An empty surname marks a free slot.
  char surname[32];
  char forenames[64];
  std::int16_t birthYear;
  std::int16_t deathYear;
  std::int32_t notes;
  char reserved[16];
};

struct EventRecord {
  Refno refno;
  char type;
  char reserved3;
  std::int8_t day;
  std::int8_t month;
  std::int16_t year;
  // persons[0] is the one born, baptised or deceased; for a birth persons[1] and persons[2] are
  // the parents, and for a marriage persons[0] and persons[1] are the couple.
  Refno persons[3];
  char place[80];
  char source[80];
  char reserved174[4];
  std::int32_t notes;
};

// One link of a notes chain. Owner and kind are repeated in each line so that a link into another
// chain is noticed; a free line has both at 0.
struct NoteLine {
  Refno owner;
  char ownerKind;
  char reserved;
  // The value -1 ends a chain or the free list.
  std::int32_t next;
  char text[64];
};

#pragma pack(pop)

static_assert(sizeof(FontSetting) == 40);
static_assert(offsetof(FontSetting, size) == 32 && offsetof(FontSetting, bold) == 36 &&
              offsetof(FontSetting, italic) == 38);

static_assert(sizeof(FileHeader) == 616);
static_assert(offsetof(FileHeader, formatVersion) == 16 && offsetof(FileHeader, title) == 24 &&
              offsetof(FileHeader, lastChanged) == 56 && offsetof(FileHeader, created) == 80 &&
              offsetof(FileHeader, dayFirst) == 104 && offsetof(FileHeader, numericDates) == 106 &&
              offsetof(FileHeader, dateSeparator) == 108 &&
              offsetof(FileHeader, chartLineWidth) == 109 &&
              offsetof(FileHeader, ancestorGenerations) == 110 &&
              offsetof(FileHeader, descendantGenerations) == 111 &&
              offsetof(FileHeader, defaultCentury) == 112 &&
              offsetof(FileHeader, maxEvents) == 116 && offsetof(FileHeader, maxPeople) == 118 &&
              offsetof(FileHeader, highestEvent) == 120 &&
              offsetof(FileHeader, highestPerson) == 122 &&
              offsetof(FileHeader, usedPeople) == 124 && offsetof(FileHeader, usedEvents) == 126 &&
              offsetof(FileHeader, units) == 128 && offsetof(FileHeader, notesStart) == 136 &&
              offsetof(FileHeader, notesEnd) == 140 && offsetof(FileHeader, freeNoteFirst) == 144 &&
              offsetof(FileHeader, freeNoteLast) == 148 && offsetof(FileHeader, fonts) == 152 &&
              offsetof(FileHeader, reserved552) == 552);

static_assert(sizeof(PersonRecord) == 123);
static_assert(offsetof(PersonRecord, sex) == 2 && offsetof(PersonRecord, surname) == 3 &&
              offsetof(PersonRecord, forenames) == 35 && offsetof(PersonRecord, birthYear) == 99 &&
              offsetof(PersonRecord, deathYear) == 101 && offsetof(PersonRecord, notes) == 103 &&
              offsetof(PersonRecord, reserved) == 107);

static_assert(sizeof(EventRecord) == 182);
static_assert(offsetof(EventRecord, type) == 2 && offsetof(EventRecord, day) == 4 &&
              offsetof(EventRecord, month) == 5 && offsetof(EventRecord, year) == 6 &&
              offsetof(EventRecord, persons) == 8 && offsetof(EventRecord, place) == 14 &&
              offsetof(EventRecord, source) == 94 && offsetof(EventRecord, reserved174) == 174 &&
              offsetof(EventRecord, notes) == 178);

static_assert(sizeof(NoteLine) == 72);
static_assert(offsetof(NoteLine, ownerKind) == 2 && offsetof(NoteLine, next) == 4 &&
              offsetof(NoteLine, text) == 8);

// These sizes must equal the asserted record sizes above, as the offsets are worked out from them.
inline constexpr std::int32_t kHeaderSize = 616;
inline constexpr std::int32_t kPersonSize = 123;
inline constexpr std::int32_t kEventSize = 182;
inline constexpr std::int32_t kNoteLineSize = 72;
// With its NUL a full line takes 63 of the 64 text bytes.
inline constexpr int kNoteLineChars = 62;
inline constexpr int kMaxNoteLines = 40;
// Holds 40 lines of 62 characters, each with CR LF: 40 * 64 = 2560.
inline constexpr int kNotesTextSize = 2560;
inline constexpr int kEventsPerPerson = 20;

inline constexpr int kMinPeople = 50;
inline constexpr int kMaxPeople = 1000;
inline constexpr int kMinEvents = 100;
inline constexpr int kMaxEvents = 3000;

// Where things lie in a file of the given capacity.
inline constexpr std::int32_t personOffset(int refno) {
  // Refno 1 lies right behind the header at 616, refno 2 at 739.
  return kHeaderSize + (refno - 1) * kPersonSize;
}
inline constexpr std::int32_t eventOffset(int maxPeople, int refno) {
  return kHeaderSize + maxPeople * kPersonSize + (refno - 1) * kEventSize;
}
inline constexpr std::int32_t noteAreaStart(int maxPeople, int maxEvents) {
  return kHeaderSize + maxPeople * kPersonSize + maxEvents * kEventSize;
}
// 616 + 400 * 123 = 49816, and 1500 events of 182 bytes more give 322816.
static_assert(eventOffset(400, 1) == 49816 && noteAreaStart(400, 1500) == 322816);
// The largest a data file can grow: the slots of the largest capacity and
// a full chain of notes for every one of them (free lines are used again
// before any is appended). Note offsets stay well inside 32 bits.
inline constexpr std::int64_t kLargestDataFile =
    noteAreaStart(kMaxPeople, kMaxEvents) +
    std::int64_t{kMaxPeople + kMaxEvents} * kMaxNoteLines * kNoteLineSize;

}  // namespace tav
