/*
 * Checks how a backup's name is formed and how an open data file is copied to it. The copy runs on
 * a real folder through a file system that can be told to fail, while a recording host collects
 * the messages and clock frames. A backup first flushes a changed header, then copies block by
 * block into a temporary file, which takes the backup's name only on success. The failure tests
 * therefore look at three things: the message shown, the old backup's content and the files left
 * in the folder.
 */
#include "shell/backup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "resources/messages.h"
#include "support/family.h"

namespace tav::test {
namespace {

namespace fs = std::filesystem;
using Op = FaultyFileSystem::Op;

// The extension starts at the last dot of the file name, so my.family.kvb keeps "my.family". A dot
// in a folder name does not count: v1.2/FAMILY has no extension and gives an empty path, which
// means that no backup can be named.
TEST(BackupPath, ReplacesTheFileNamesExtensionOnly) {
  struct Case {
    const char* data;
    const char* backup;
  };
  const Case cases[] = {
      {"/home/ann/DATA.KVB", "/home/ann/DATA.BAK"},
      {"/home/ann/family.kvb", "/home/ann/family.BAK"},
      {"/home/ann/family.database", "/home/ann/family.BAK"},
      {"/home/ann/v1.2/FAMILY.KVB", "/home/ann/v1.2/FAMILY.BAK"},
      {"/home/ann/my.family.kvb", "/home/ann/my.family.BAK"},
      {"/home/ann/FAMILY.", "/home/ann/FAMILY.BAK"},
      {"DATA.KVB", "DATA.BAK"},
      {"/home/ann/v1.2/FAMILY", ""},
      {"/home/ann/FAMILY", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(backupPathFor(c.data), c.backup) << c.data;
}

class BackupTest : public ::testing::Test {
 protected:
  // Adding the person and the birth may itself leave messages or clock frames, so both records are
  // emptied to leave each test with those of the backup alone.
  BackupTest() {
    f.person("Smith", "Ann", 'F').born(1900);
    f.host.clear();
    f.host.clockFrames.clear();
  }
  std::string backupPath() const { return f.dir.file("FAMILY.BAK"); }
  int backup() { return createBackup(f.host, 0, f.db, f.files); }
  // Directory iteration has no fixed order, so the names are sorted before they are compared with
  // a literal list.
  std::vector<std::string> filesInFolder() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(f.dir.path())) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }
  void writeOldBackup() { std::ofstream(backupPath()) << "old backup"; }

  Family f{60, 120};
};

TEST_F(BackupTest, CopiesTheFileWithItsHeaderFlushed) {
  f.db.header.chartLineWidth = 3;  // a change held in memory only
  f.db.headerChanged = true;
  // The flush has to come before the copy. Otherwise the backup would hold the old line width
  // while memory holds 3.
  ASSERT_EQ(backup(), 1);
  EXPECT_FALSE(f.db.headerChanged);
  const std::string copy = fileBytes(backupPath());
  EXPECT_EQ(copy, fileBytes(f.path()));
  EXPECT_EQ(static_cast<int>(copy[offsetof(FileHeader, chartLineWidth)]), 3);
  EXPECT_STRNE(copy.c_str() + offsetof(FileHeader, lastChanged), "");

  ASSERT_EQ(f.host.messageIds(), std::vector<int>{MSG_BACKED_UP});
  const MessageRequest& shown = f.host.lastMessage();
  EXPECT_EQ(shown.text, "File backed up to " + backupPath());
  EXPECT_EQ(shown.icon, MessageIcon::kInformation);
  EXPECT_EQ(shown.caption, "Taviolin 2.2");
  EXPECT_EQ(filesInFolder(), (std::vector<std::string>{"FAMILY.BAK", "FAMILY.KVB"}));
}

TEST_F(BackupTest, AdvancesTheClockCursorBeforeEachBlock) {
  ASSERT_EQ(backup(), 1);
  const auto size = fs::file_size(f.path());
  // Rounds up so that a partly filled last block counts: 2049 bytes make 2 blocks. More than 8
  // blocks are required below so that the frame number is seen to wrap from 7 to 0.
  const auto blocks = static_cast<int>((size + 2047) / 2048);
  ASSERT_GT(blocks, 8);
  ASSERT_EQ(static_cast<int>(f.host.clockFrames.size()), blocks);
  for (int i = 0; i < blocks; ++i) EXPECT_EQ(f.host.clockFrames[i], (i + 1) % 8) << i;
}

// The data file is itself named FAMILY.BAK, so its backup path is its own path. Going on would
// overwrite the source while it is being read.
TEST_F(BackupTest, ABackupThatWouldBeTheOpenFileItselfIsRefused) {
  // The file is closed before the rename and opened again under the new path, so that the database
  // and the folder agree on the name.
  f.db.closeDatabase();
  const std::string bak = f.dir.file("FAMILY.BAK");
  fs::rename(f.path(), bak);
  const std::string before = fileBytes(bak);
  f.db.path = bak;
  ASSERT_EQ(f.db.openFile(0), 1);
  EXPECT_EQ(backup(), 0);
  EXPECT_EQ(f.host.messageIds(), std::vector<int>{MSG_BACKUP_CREATE_FAILED});
  f.db.closeDatabase();
  EXPECT_EQ(fileBytes(bak), before);
}

TEST_F(BackupTest, AFileNameWithoutExtensionIsRefused) {
  f.db.closeDatabase();
  fs::create_directory(f.dir.path() / "v1.2");
  const std::string plain = (f.dir.path() / "v1.2" / "FAMILY").string();
  fs::rename(f.path(), plain);
  f.db.path = plain;
  ASSERT_EQ(f.db.openFile(0), 1);
  EXPECT_EQ(backup(), 0);
  EXPECT_EQ(f.host.messageIds(), std::vector<int>{MSG_CANNOT_BACKUP_NAME});
  // A search for the last dot in the whole path would find the one in "v1.2" and write v1.BAK
  // beside the folder.
  EXPECT_FALSE(fs::exists(f.dir.path() / "v1.BAK"));
}

TEST_F(BackupTest, AFailedCopyKeepsTheOldBackupAndLeavesNoTemporaryFile) {
  struct Case {
    Op op;
    MessageId message;
  };
  for (const Case& c : {Case{Op::kRead, MSG_READ_ERROR}, Case{Op::kWrite, MSG_BACKUP_WRITE_FAILED},
                        Case{Op::kSeekEnd, MSG_READ_ERROR}}) {
    writeOldBackup();
    f.host.clear();
    // Fail the third transfer of the copy (after the header flush).
    f.db.headerChanged = false;
    // The size is asked for by one seek to the end, so its first call fails; reads and writes fail
    // in mid-copy, when the temporary file already has content.
    f.files.failOn(c.op, c.op == Op::kSeekEnd ? 1 : 3);
    EXPECT_EQ(backup(), 0);
    f.files.heal();
    EXPECT_EQ(f.host.messageIds(), std::vector<int>{c.message});
    EXPECT_EQ(fileBytes(backupPath()), "old backup");
    EXPECT_EQ(filesInFolder(), (std::vector<std::string>{"FAMILY.BAK", "FAMILY.KVB"}));
    // A failure during the copy leaves the database usable, unlike a failed record read, which
    // marks the handle as lost.
    EXPECT_TRUE(f.db.isOpen());
    EXPECT_FALSE(f.db.handleLost());
  }
}

TEST_F(BackupTest, ASuccessfulCopyReplacesTheOldBackup) {
  writeOldBackup();
  ASSERT_EQ(backup(), 1);
  EXPECT_EQ(fileBytes(backupPath()), fileBytes(f.path()));
}

// The write that fails here is the flush, so the message is the database's general write error and
// not the one for a failed backup write.
TEST_F(BackupTest, AHeaderThatCannotBeFlushedStopsTheBackup) {
  f.db.headerChanged = true;
  f.files.failOn(Op::kWrite);
  EXPECT_EQ(backup(), 0);
  EXPECT_EQ(f.host.messageIds(), std::vector<int>{MSG_WRITE_ERROR});
  EXPECT_FALSE(fs::exists(backupPath()));
}

TEST_F(BackupTest, AFileWhoseHandleWasLostGivesTheLostHandleMessage) {
  f.files.failOn(Op::kRead);
  ASSERT_EQ(f.db.readEvent(1), 0);
  ASSERT_TRUE(f.db.handleLost());
  f.host.clear();
  EXPECT_EQ(backup(), 0);
  EXPECT_EQ(f.host.messageIds(), std::vector<int>{MSG_SEEK_ERROR});
  EXPECT_FALSE(fs::exists(backupPath()));
}

TEST_F(BackupTest, ABackupThatCannotBeCreatedIsReported) {
  fs::create_directory(f.dir.path() / "FAMILY.BAK.tmp~");  // nothing can be created there
  EXPECT_EQ(backup(), 0);
  EXPECT_EQ(f.host.messageIds(), std::vector<int>{MSG_BACKUP_CREATE_FAILED});
  EXPECT_FALSE(fs::exists(backupPath()));
}

}  // namespace
}  // namespace tav::test
