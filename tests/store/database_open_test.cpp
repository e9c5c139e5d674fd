// Opening files: what is refused, with which message, and what is taken
// from a header that cannot be trusted.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>

#include "resources/messages.h"
#include "store/records.h"
#include "support/family.h"

namespace tav::test {
namespace {

// A closed data file with one person, ready to be damaged and opened.
class OpenFile : public ::testing::Test {
 protected:
  // Closing the database lets the tests change the bytes on disk directly and have the next open
  // read them afresh.
  void SetUp() override {
    family.person("Smith", "Ann", 'F').born(1900);
    family.db.closeDatabase();
    family.host.clear();
  }
  // Returns the result of openFile(): 1 when the file is open, 0 when it is refused. The path is
  // set again before each attempt.
  int open() {
    family.db.path = family.path();
    return family.db.openFile(0);
  }
  Family family;
};

TEST_F(OpenFile, VersionAndMagicRules) {
  struct Case {
    const char* name;
    std::int64_t offset;
    // The NUL case builds its string from a length, because a literal "\0" would convert to a
    // string of no bytes and damage nothing.
    std::string bytes;
    int result;
    // The format byte is ranked as unsigned: 0x80 and 0xff count as later than '2', and NUL as
    // earlier. Ranked as signed char, the first two could pass for earlier formats.
    std::vector<int> messages;
    int olderDialogs;
  } const cases[] = {
      {"format 2.9 is ours", 16, "2.9", 1, {}, 0},
      {"byte 17 not a full stop", 17, ",", 0, {MSG_NOT_DATA_FILE}, 0},
      {"only the first four bytes of the magic count", 4, "XYZ", 1, {}, 0},
      {"wrong magic", 0, "Kavo", 0, {MSG_NOT_DATA_FILE}, 0},
      {"earlier format", 16, "1", 0, {}, 1},
      {"later format", 16, "3", 0, {223}, 0},
      {"format byte 0x80", 16, "\x80", 0, {223}, 0},
      {"format byte 0xff", 16, "\xff", 0, {223}, 0},
      {"format byte NUL", 16, std::string(1, '\0'), 0, {}, 1},
  };
  const std::string good = fileBytes(family.path());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pokeBytes(family.path(), c.offset, c.bytes.data(), c.bytes.size());
    family.host.clear();
    EXPECT_EQ(open(), c.result);
    EXPECT_EQ(family.host.messageIds(), c.messages);
    // An earlier format is reported through olderFormat() and not by a host message. The flag must
    // also drop again at the next open, since the later-format cases that follow expect 0.
    EXPECT_EQ(family.db.olderFormat() ? 1 : 0, c.olderDialogs);
    EXPECT_EQ(family.db.isOpen(), c.result == 1);
    if (c.result == 1) family.db.closeDatabase();
    EXPECT_EQ(fileBytes(family.path()).size(), good.size());  // never changed by a refusal
    // All the damage lies within the header, so putting back its 616 bytes is enough for the next
    // case.
    pokeBytes(family.path(), 0, good.data(), 616);
  }
}

TEST_F(OpenFile, ShortFileIsAReadError) {
  // One byte less than the header needs. The file counts as unreadable, not as a file of another
  // kind.
  resizeFile(family.path(), 615);
  EXPECT_EQ(open(), 0);
  EXPECT_EQ(family.host.messageIds(), std::vector<int>{MSG_READ_ERROR});
}

TEST_F(OpenFile, MissingFileCannotBeOpened) {
  family.db.path = family.dir.file("NONE.KVB");
  EXPECT_EQ(family.db.openFile(0), 0);
  EXPECT_EQ(family.host.messageIds(), std::vector<int>{MSG_CANNOT_OPEN});
}

TEST_F(OpenFile, FileHeldByAnotherInstanceCannotBeOpened) {
  ASSERT_EQ(open(), 1);
  // The second instance has its own host, so its message does not mix with those of the first.
  RecordingHost otherHost;
  Database other(otherHost);
  other.path = family.path();
  EXPECT_EQ(other.openFile(0), 0);
  EXPECT_EQ(otherHost.messageIds(), std::vector<int>{MSG_FILE_IN_USE});  // it says why
  family.db.closeDatabase();
  EXPECT_EQ(other.openFile(0), 1);  // free again once closed
  other.closeDatabase();
}

TEST_F(OpenFile, HeaderThatCannotDescribeTheFileIsNotADataFile) {
  // Offset 118 holds the number of person slots and 116 the number of event slots. 1001 and 3001
  // lie just above the limits; 1000 people is within them but needs more slots than this file
  // contains.
  struct Case {
    const char* name;
    std::int64_t offset;
    std::int16_t value;
  } const cases[] = {
      {"no people", 118, 0}, {"too many people", 118, 1001}, {"negative people", 118, -5},
      {"no events", 116, 0}, {"too many events", 116, 3001}, {"slots beyond the file", 118, 1000},
  };
  const std::string good = fileBytes(family.path());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    poke(family.path(), c.offset, c.value);
    family.host.clear();
    EXPECT_EQ(open(), 0);
    EXPECT_EQ(family.host.messageIds(), std::vector<int>{MSG_NOT_DATA_FILE});
    pokeBytes(family.path(), 0, good.data(), 616);
  }
}

// Slot counts that no longer fit the file would put every slot and note line
// in the wrong place: such a file is refused and left as it is, while one
// damaged field beside sound counts still opens for the integrity check.
TEST(OpenHeaderGeometry, CountsThatDoNotFitTheFileAreRefused) {
  Family f;
  // The 23 people have three note lines each, 69 in all. This data beyond the slots means a slot
  // count that is too high need not run past the end of the file, so a check of the file's length
  // alone would miss it.
  for (int i = 0; i < 23; ++i) {
    f.person("Smith", "Kid", 'M').born(1900 + i).notes("one\r\ntwo\r\nthree");
  }
  f.db.closeDatabase();
  const std::string good = fileBytes(f.path());
  // The true counts are 50 person and 100 event slots. 74 and 26 are both 24 person slots away
  // from the truth, and with 74 the rest still divides into whole note lines, so divisibility
  // alone does not prove a count right.
  struct Case {
    const char* name;
    std::int64_t offset;
    std::int16_t value;
    int result;
    std::vector<int> messages;
  } const cases[] = {
      {"one event slot more", offsetof(FileHeader, maxEvents), 101, 0, {MSG_HEADER_DOES_NOT_FIT}},
      {"one event slot fewer", offsetof(FileHeader, maxEvents), 99, 0, {MSG_HEADER_DOES_NOT_FIT}},
      {"a low byte of the person count, lines still whole",
       offsetof(FileHeader, maxPeople),
       74,
       0,
       {MSG_HEADER_DOES_NOT_FIT}},
      {"fewer people, every event slot shifted", offsetof(FileHeader, maxPeople), 26, 0, {MSG_HEADER_DOES_NOT_FIT}},
      {"more people in use than slots", offsetof(FileHeader, usedPeople), 51, 0, {MSG_HEADER_DOES_NOT_FIT}},
      {"more events in use than slots", offsetof(FileHeader, usedEvents), 101, 0, {MSG_HEADER_DOES_NOT_FIT}},
      {"a negative count in use", offsetof(FileHeader, usedEvents), -1, 0, {MSG_HEADER_DOES_NOT_FIT}},
      {"one damaged highest refno alone", offsetof(FileHeader, highestPerson), 60, 1, {}},
      {"one damaged notes pointer alone", offsetof(FileHeader, notesEnd), 7, 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    poke(f.path(), c.offset, c.value);
    f.host.clear();
    f.db.path = f.path();
    EXPECT_EQ(f.db.openFile(0), c.result);
    EXPECT_EQ(f.host.messageIds(), c.messages);
    if (c.result == 1) {
      f.db.closeDatabase();
    } else {
      // The expected bytes are the good file plus the same two damaged bytes, so a repair
      // attempted during a refusal would show up as well.
      std::string damaged = good;
      std::memcpy(damaged.data() + c.offset, &c.value, sizeof c.value);
      EXPECT_TRUE(fileBytes(f.path()) == damaged) << "a refused file was changed";
    }
    // The whole file is put back, not just the field, so whatever a successful open and close may
    // have written does not reach the next case.
    pokeBytes(f.path(), 0, good.data(), good.size());
  }
}

TEST_F(OpenFile, HighestRefnosAreClampedToTheSlots) {
  poke<std::int16_t>(family.path(), 122, 30000);  // highestPerson
  poke<std::int16_t>(family.path(), 120, -300);   // highestEvent
  ASSERT_EQ(open(), 1);
  // 30000 comes down to the 50 slots there are, and -300 comes up to -1, which stands for no
  // events. Ann's slot is therefore read, while her birth event in slot 1 is passed over and looks
  // free.
  EXPECT_EQ(family.db.highestPerson, 50);
  EXPECT_EQ(family.db.highestEvent, -1);
  EXPECT_FALSE(family.db.personFree(1));
  EXPECT_TRUE(family.db.eventFree(1));  // not read: above highestEvent
}

TEST_F(OpenFile, UnusableDateSeparatorReadsAsSlashAndIsNotWrittenBack) {
  // NUL, a letter, a digit and a space are all unusable as separators.
  for (char bad : {'\0', 'x', '7', ' '}) {
    poke<char>(family.path(), 108, bad);
    ASSERT_EQ(open(), 1);
    EXPECT_EQ(family.db.dateSeparator, '/');
    // Forces the header to be written at closing. Byte 108 must still hold the bad value
    // afterwards, so the slash is a substitute in memory only.
    family.db.headerChanged = true;
    family.db.closeDatabase();
    EXPECT_EQ(fileBytes(family.path())[108], bad);
  }
  // A usable separator other than the slash is kept, which shows that the slash is not simply
  // forced on every file.
  poke<char>(family.path(), 108, '-');
  ASSERT_EQ(open(), 1);
  EXPECT_EQ(family.db.dateSeparator, '-');
}

TEST_F(OpenFile, TitleIsCopiedEvenWhenTheVersionIsRefused) {
  poke<char>(family.path(), 16, '3');
  EXPECT_EQ(open(), 0);
  // A caller can still name the file after the format byte has made openFile() return 0.
  EXPECT_STREQ(family.db.title, "Test family");
}

TEST_F(OpenFile, NoEventSlotIsReadWhenHighestEventIsMinusOne) {
  poke<std::int16_t>(family.path(), 120, -1);
  // failFrom() makes the third read and those after it fail, where failOn() hits just one. Reading
  // even a single event slot would be the third read and make the open fail.
  family.files.failFrom(FaultyFileSystem::Op::kRead, 3);  // header and the person slot only
  ASSERT_EQ(open(), 1);
  for (int e = 1; e <= family.db.maxEvents; ++e) EXPECT_TRUE(family.db.eventFree(e));
  EXPECT_TRUE(family.host.messages.empty());
}

TEST_F(OpenFile, OpeningClearsHeaderChangedAndClosingWithoutChangesKeepsTheStamp) {
  ASSERT_EQ(open(), 1);
  EXPECT_FALSE(family.db.headerChanged);
  // The clock is moved on before closing, so an unwanted header write would show as a 2030 stamp.
  // The stamp is 16 characters at offset 56, day first: {2030, 1, 2, 3, 4} becomes 02/01/2030
  // 03:04.
  family.host.time = {2030, 1, 2, 3, 4, 0};
  family.db.closeDatabase();
  EXPECT_EQ(fileBytes(family.path()).substr(56, 16), "22/12/2026 09:05");
  ASSERT_EQ(open(), 1);
  family.db.headerChanged = true;
  family.db.closeDatabase();
  EXPECT_EQ(fileBytes(family.path()).substr(56, 16), "02/01/2030 03:04");
}

}  // namespace
}  // namespace tav::test

namespace tav::test {
namespace {

// Every byte of the header, and of the first slots, damaged in turn: the file
// opens or is refused with a message, every slot reads back without a crash,
// and a refused file is left as it was.
TEST_F(OpenFile, ClosedDatabaseHasNoSlots) {
  ASSERT_EQ(open(), 1);
  family.db.closeDatabase();
  // With both counts at 0, refno 1 is out of range although its slots were in use a moment ago.
  // The free queries must then answer true without looking at the tables.
  EXPECT_EQ(family.db.maxPeople, 0);
  EXPECT_EQ(family.db.maxEvents, 0);
  EXPECT_FALSE(family.db.validPerson(1));
  EXPECT_FALSE(family.db.validEvent(1));
  // Queries of a closed database read no freed table.
  EXPECT_TRUE(family.db.personFree(1));
  EXPECT_TRUE(family.db.eventFree(1));
}

TEST(CorruptionSweep, HeaderAndSlotBytes) {
  Family f;
  const int ann = f.person("Smith", "Ann", 'F').born(1900).notes("one\r\ntwo");
  // The marriage ties two people to one event, so damaged bytes can also hit links between
  // records.
  f.marriage(ann, f.person("Jones", "Bob", 'M'), 1920);
  f.db.closeDatabase();
  const std::string good = fileBytes(f.path());
  // The header plus the 246 bytes after it, 862 positions in all, each tried with up to three
  // values.
  const std::size_t upTo = 616 + 2 * 123;
  for (std::size_t at = 0; at < upTo; ++at) {
    // In the high byte of a signed 16-bit field, 0x7F gives a large positive number and 0xFF a
    // negative one.
    for (unsigned char value : {0x00, 0x7F, 0xFF}) {
      // The cast matters where char is signed: a stored 0xFF would otherwise compare as -1 and not
      // be recognised as equal.
      if (static_cast<unsigned char>(good[at]) == value) continue;
      poke(f.path(), static_cast<std::int64_t>(at), value);
      f.host.clear();
      f.db.path = f.path();
      if (f.db.openFile(0) == 1) {
        char line[kDisplayStringSize];
        // The strings are not checked. The point is that formatting any slot, free or damaged, and
        // following links to other records does not crash.
        for (int r = 1; r <= f.db.maxPeople; ++r) f.db.personDisplayString(r, line);
        for (int r = 1; r <= f.db.maxEvents; ++r) f.db.eventDisplayString(r, line);
        // The notes pointer may itself be damaged, so it is followed only when it is positive, and
        // readNotes() has to cope with any such value.
        if (f.db.readPerson(ann) == 1 && f.db.PersonBuffer.notes > 0) {
          f.db.readNotes(f.db.PersonBuffer.notes);
        }
        f.db.closeDatabase();
      } else {
        // A refusal without a message is accepted only for an earlier format, which is reported
        // through olderFormat().
        ASSERT_FALSE(f.host.messages.empty() && !f.db.olderFormat()) << at;
        ASSERT_TRUE(fileBytes(f.path()) == [&] {
          std::string damaged = good;
          damaged[at] = static_cast<char>(value);
          return damaged;
        }()) << at;
      }
      pokeBytes(f.path(), 0, good.data(), good.size());
    }
  }
}

}  // namespace
}  // namespace tav::test
