/*
 * Checks the details dialog, which shows the file's header and lets the user change its title.
 * Opening it refreshes the header's counters from the live ones and turns them into text. Pressing
 * OK trims the typed title, refuses an empty one and writes a changed one straight to the file, so
 * the tests compare memory, disk and the number of writes.
 */
#include "shell/details.h"

#include <gtest/gtest.h>

#include <cstring>

#include "resources/messages.h"
#include "support/family.h"

namespace tav::test {
namespace {

// Reads the title from the file and not from the database, so that a change held only in memory is
// not mistaken for a saved one. The text ends at its first zero byte.
std::string titleOnDisk(const std::string& path) {
  const std::string bytes = fileBytes(path);
  return bytes.substr(offsetof(FileHeader, title), std::strlen(bytes.c_str() + 24));
}

TEST(DetailsDialog, ShowsTheHeaderAndTheLiveCounters) {
  Family f(60, 120, "Smiths");
  f.person("Smith", "Ann", 'F');
  f.person("Smith", "Tom", 'M').born(1920);
  f.db.header.usedPeople = 0;  // the copy lags behind until the dialog opens
  const DetailsFields d = openDetails(f.db);
  EXPECT_EQ(d.file, f.path());
  EXPECT_EQ(d.title, "Smiths");
  EXPECT_EQ(d.usedPeople, "2");
  EXPECT_EQ(d.usedEvents, "1");
  EXPECT_EQ(d.maxPeople, "60");
  EXPECT_EQ(d.maxEvents, "120");
  EXPECT_EQ(d.created, std::string(f.db.header.created));
  EXPECT_FALSE(d.created.empty());
  EXPECT_EQ(f.db.header.usedPeople, 2);
}

TEST(DetailsDialog, OkWritesAChangedTitleAtOnce) {
  struct Case {
    const char* typed;
    const char* stored;
    bool written;
  };
  const Case cases[] = {
      {"  Smiths  ", "Smiths", false},
      {"SMITHS", "SMITHS", true},  // case alone counts as a change
      {"The Smith family", "The Smith family", true},
  };
  for (const auto& c : cases) {
    Family f(50, 100, "Smiths");
    // Creating the file has already caused writes, so only the calls made after this point tell
    // whether OK wrote. "  Smiths  " trims to the stored title and causes none.
    const int writesBefore = f.files.calls(FaultyFileSystem::Op::kWrite);
    EXPECT_TRUE(pressDetailsOk(f.host, 0, f.db, c.typed)) << c.typed;
    EXPECT_STREQ(f.db.title, c.stored);
    EXPECT_STREQ(f.db.header.title, c.stored);
    EXPECT_EQ(titleOnDisk(f.path()), c.stored) << c.typed;
    EXPECT_EQ(f.files.calls(FaultyFileSystem::Op::kWrite) > writesBefore, c.written) << c.typed;
    EXPECT_TRUE(f.host.messages.empty());
  }
}

TEST(DetailsDialog, EmptyTitleIsRefusedAndNothingChanges) {
  Family f(50, 100, "Smiths");
  EXPECT_FALSE(pressDetailsOk(f.host, 0, f.db, "    "));
  EXPECT_EQ(f.host.messageIds(), std::vector<int>{MSG_TITLE_REQUIRED});
  EXPECT_STREQ(f.db.title, "Smiths");
  EXPECT_EQ(titleOnDisk(f.path()), "Smiths");
}

TEST(DetailsDialog, RetitleAfterTheHandleWasLostGivesTheLostHandleMessage) {
  Family f(50, 100, "Smiths");
  f.person("Smith", "Ann").born(1900);
  f.files.failOn(FaultyFileSystem::Op::kRead);
  ASSERT_EQ(f.db.readEvent(1), 0);
  ASSERT_TRUE(f.db.handleLost());
  f.host.clear();
  // OK is accepted even though nothing reaches the disk, so the result does not tell whether the
  // title was saved; the message does.
  EXPECT_TRUE(pressDetailsOk(f.host, 0, f.db, "Jones"));
  EXPECT_EQ(f.host.messageIds(), std::vector<int>{MSG_SEEK_ERROR});
  EXPECT_EQ(titleOnDisk(f.path()), "Smiths");
}

}  // namespace
}  // namespace tav::test
