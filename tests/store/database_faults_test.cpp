// Disk failures: each reports its own message, and a failed event read or
// any failed write leaves the file closed behind the program's back.
#include <gtest/gtest.h>

#include <cstring>

#include "resources/messages.h"
#include "support/family.h"

namespace tav::test {
namespace {

using Op = FaultyFileSystem::Op;

// Each test starts on an open file holding Ann, who has refno 1, and her birth as the one event in
// use. Faults are armed through f.files, and the messages they cause collect in f.host.
class DiskFaults : public ::testing::Test {
 protected:
  void SetUp() override {
    ann = f.person("Smith", "Ann").born(1900);
    // Dropping the setup's messages lets a test compare messageIds() as a complete list.
    f.host.clear();
  }
  Family f;
  int ann = 0;
};

TEST_F(DiskFaults, PersonReadFailuresLeaveTheFileOpen) {
  f.files.failOn(Op::kSeek);
  EXPECT_EQ(f.db.readPerson(ann), 0);
  // An armed fault hits once and is then spent, so this one is armed only after the seek fault has
  // been used up. That is also why the last readPerson() succeeds without a call to heal().
  f.files.failOn(Op::kRead);
  EXPECT_EQ(f.db.readPerson(ann), 0);
  // A failed read leaves the buffer blank, so a caller that ignores the 0 does not find a surname
  // in it.
  EXPECT_EQ(f.db.PersonBuffer.surname[0], 0);
  EXPECT_EQ(f.host.messageIds(), (std::vector<int>{MSG_LOCATE_PERSON, MSG_READ_PERSON}));
  EXPECT_EQ(f.host.lastMessage().text, "An error occurred attempting to read person 1");
  EXPECT_EQ(f.host.lastMessage().owner, 0u);
  EXPECT_FALSE(f.db.handleLost());
  EXPECT_EQ(f.db.readPerson(ann), 1);
}

TEST_F(DiskFaults, EventReadFailuresCloseTheFile) {
  struct Case {
    Op op;
    MessageId message;
  } const cases[] = {{Op::kSeek, MSG_LOCATE_EVENT}, {Op::kRead, MSG_READ_EVENT}};
  for (const Case& c : cases) {
    // A lost handle stays lost, so each case needs a data file of its own.
    Family g;
    const int p = g.person("Smith");
    const int e = g.event(kEventDeath, p);
    g.host.clear();
    g.files.failOn(c.op);
    EXPECT_EQ(g.db.readEvent(e), 0);
    EXPECT_EQ(g.db.EventBuffer.type, 0);
    EXPECT_TRUE(g.db.handleLost());
    // From now on nothing reaches the file: every access fails as a positioning.
    EXPECT_EQ(g.db.writePerson(p, false), 0);
    EXPECT_EQ(g.db.readPerson(p), 0);
    EXPECT_EQ(g.db.readEvent(e), 0);
    // Only the first message comes from the armed fault; the other three come from the lost
    // handle. The write reports MSG_SEEK_ERROR, while the two reads report that their record could
    // not be located.
    EXPECT_EQ(g.host.messageIds(),
              (std::vector<int>{c.message, MSG_SEEK_ERROR, MSG_LOCATE_PERSON, MSG_LOCATE_EVENT}));
  }
}

TEST_F(DiskFaults, WriteFailuresCloseTheFileAndWriteNothingBack) {
  struct Case {
    const char* name;
    Op op;
    bool person;
    MessageId message;
  } const cases[] = {
      {"person seek", Op::kSeek, true, MSG_SEEK_ERROR},
      {"person write", Op::kWrite, true, MSG_WRITE_ERROR},
      {"event seek", Op::kSeek, false, MSG_SEEK_ERROR},
      {"event write", Op::kWrite, false, MSG_WRITE_ERROR},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Family g;
    const int p = g.person("Smith");
    const int e = g.event(kEventDeath, p);
    // The header takes up the first 616 bytes. They are kept here to show that closing after the
    // failure does not touch them.
    const std::string header = fileBytes(g.path()).substr(0, 616);
    g.host.clear();
    ASSERT_EQ(c.person ? g.db.readPerson(p) : g.db.readEvent(e), 1);
    std::strcpy(g.db.PersonBuffer.surname, "Changed");
    g.db.EventBuffer.year = 1999;
    g.files.failOn(c.op);
    EXPECT_EQ(c.person ? g.db.writePerson(p, false) : g.db.writeEvent(e, false), 0);
    EXPECT_EQ(g.host.messageIds(), std::vector<int>{c.message});
    EXPECT_TRUE(g.db.handleLost());
    // On a healthy file this flag makes closeDatabase() write the header with a new time stamp.
    // After a lost handle it must have no effect.
    g.db.headerChanged = true;
    g.db.closeDatabase();  // nothing in memory is written back
    EXPECT_TRUE(fileBytes(g.path()).substr(0, 616) == header);
  }
}

TEST_F(DiskFaults, CreateEventThatCannotBeWrittenUndoesItself) {
  f.files.failOn(Op::kWrite);
  EXPECT_EQ(f.db.createEvent(kEventDeath, ann), -1);
  EXPECT_EQ(f.host.messageIds(), std::vector<int>{MSG_WRITE_ERROR});
  // The count is back to Ann's birth alone. A refno above 1 in her list would be a link to the
  // event that was undone.
  EXPECT_EQ(f.db.usedEvents, 1);
  for (Refno e : f.db.eventsOf(ann)) EXPECT_LE(e, 1);
}

TEST_F(DiskFaults, FailedHeaderWriteClosesTheFile) {
  f.files.failOn(Op::kWrite);
  // The failure is visible only through the message and handleLost(), as no result is checked
  // here.
  f.db.writeHeader();
  EXPECT_EQ(f.host.messageIds(), std::vector<int>{MSG_WRITE_ERROR});
  EXPECT_TRUE(f.db.handleLost());
}

TEST_F(DiskFaults, BuildTablesFailures) {
  struct Case {
    const char* name;
    Op op;
    int n;
  } const cases[] = {
      {"seek to the events", Op::kSeek, 2},  // after the header's
      {"reading an event", Op::kRead, 2},
      {"seek to the people", Op::kSeek, 3},
      {"reading a person", Op::kRead, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    f.db.closeDatabase();
    f.host.clear();
    f.files.heal();
    // The count runs from this call: operation 1 belongs to the header, 2 to the single event and
    // 3 to the single person. More records in the fixture would shift these numbers.
    f.files.failOn(c.op, c.n);
    f.db.path = f.path();
    // A failure while the tables are built gives -1, unlike the 0 for a file that is refused or
    // cannot be opened.
    EXPECT_EQ(f.db.openFile(0), -1);
    EXPECT_EQ(f.host.messageIds(),
              std::vector<int>{c.op == Op::kSeek ? MSG_SEEK_ERROR : MSG_READ_ERROR});
    EXPECT_FALSE(f.db.isOpen());
    f.files.heal();
    f.db.path = f.path();
    // A failed open must leave nothing behind that blocks the next one. This also gives the next
    // round an open file to close.
    ASSERT_EQ(f.db.openFile(0), 1);
  }
}

TEST(CreateDatabase, Failures) {
  struct Case {
    const char* name;
    bool refuseCreate;
    int writeFailure;  // 0: none
    MessageId message;
  } const cases[] = {
      {"file cannot be created", true, 0, MSG_CREATE_FILE_FAILED},
      {"header written short", false, 2, MSG_WRITE_ERROR},
      {"a slot written short", false, 1, MSG_WRITE_ERROR},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    RecordingHost host;
    FaultyFileSystem files;
    Database db(host, files);
    files.refuseOpen = c.refuseCreate;
    // A count of 0 means no write fault, so nothing is armed for the case where creation itself is
    // refused.
    if (c.writeFailure != 0) files.failOn(Op::kWrite, c.writeFailure);
    prepareNewHeader(db, "Smiths", 50, 100);
    db.path = dir.file("NEW.KVB");
    EXPECT_EQ(db.createDatabase(0), 0);
    EXPECT_EQ(host.messageIds(), std::vector<int>{c.message});
    EXPECT_FALSE(db.isOpen());
  }
}

TEST(CreateDatabase, LeavesAFileOpenInAnotherInstanceAlone) {
  Family f;
  f.person("Smith");
  // The file is still held open by f. Creating over it must fail before anything is truncated, so
  // the bytes are compared and not just the result.
  const std::string before = fileBytes(f.path());
  RecordingHost host;
  Database other(host);
  prepareNewHeader(other, "Other", 50, 100);
  other.path = f.path();
  EXPECT_EQ(other.createDatabase(0), 0);
  EXPECT_EQ(host.messageIds(), std::vector<int>{MSG_CREATE_FILE_FAILED});
  EXPECT_TRUE(fileBytes(f.path()) == before);
}

}  // namespace
}  // namespace tav::test
