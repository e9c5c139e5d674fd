// The host's files: positions, short reads at the end, and the lock that
// keeps a second instance out.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "platform/file.h"
#include "platform/posix/posix_calls.h"
#include "resources/messages.h"
#include "support/family.h"

namespace tav::test {
namespace {

TEST(PosixFile, PositionsReadsAndTheEnd) {
  TempDir dir;
  const std::string path = dir.file("f.bin");
  auto f = hostFileSystem().create(path);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->write("abcdef", 6), 6u);
  EXPECT_EQ(f->seek(2), 2);
  char buf[8] = {};
  EXPECT_EQ(f->read(buf, 8), 4u);  // short at the end
  EXPECT_STREQ(buf, "cdef");
  EXPECT_EQ(f->seekEnd(), 6);
  EXPECT_EQ(f->seek(10), 10);  // beyond the end is a position too
  EXPECT_EQ(f->read(buf, 1), 0u);
}

TEST(PosixFile, ExclusiveLockKeepsOthersOut) {
  TempDir dir;
  const std::string path = dir.file("f.bin");
  std::ofstream(path) << "data";
  FileSystem& fs = hostFileSystem();
  EXPECT_FALSE(fs.isLockedOrMissing(path));
  {
    auto held = fs.openExclusive(path);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(fs.openExclusive(path), nullptr);
    EXPECT_EQ(fs.create(path), nullptr);
    EXPECT_TRUE(fs.isLockedOrMissing(path));
    EXPECT_NE(fs.openForReading(path), nullptr);  // reading needs no lock
  }
  EXPECT_EQ(fileBytes(path), "data");  // the refused create emptied nothing
  EXPECT_NE(fs.openExclusive(path), nullptr);
  EXPECT_TRUE(fs.isLockedOrMissing(dir.file("missing")));
}

// A data file deleted from its folder while open: the next write gives it
// its name back holding everything written before, or fails when it cannot,
// so that the program reports the failed write instead of writing on into a
// file that vanishes when closed.
TEST(PosixFile, ADataFileDeletedWhileOpenIsPutBackOrTheWriteFails) {
  struct Case {
    const char* what;
    bool folderGone;
  };
  for (const Case c : {Case{"the folder is there", false}, Case{"the folder is gone too", true}}) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const std::filesystem::path folder = dir.path() / "sub";
    std::filesystem::create_directory(folder);
    const std::string path = (folder / "f.kvb").string();
    std::ofstream(path) << "abcdef";
    FileSystem& fs = hostFileSystem();
    auto f = fs.openExclusive(path);
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->seek(1), 1);
    ASSERT_EQ(f->write("B", 1), 1u);
    std::filesystem::remove(path);
    if (c.folderGone) std::filesystem::remove(folder);
    ASSERT_EQ(f->seek(2), 2);
    if (c.folderGone) {
      EXPECT_EQ(f->write("C", 1), 0u);
      EXPECT_TRUE(f->failed());
      EXPECT_FALSE(std::filesystem::exists(path));
      continue;
    }
    EXPECT_EQ(f->write("C", 1), 1u);
    EXPECT_FALSE(f->failed());
    EXPECT_EQ(fileBytes(path), "aBCdef");
    EXPECT_TRUE(fs.isLockedOrMissing(path));  // still ours alone
    ASSERT_EQ(f->seek(3), 3);
    EXPECT_EQ(f->write("D", 1), 1u);  // and written in place from then on
    EXPECT_EQ(fileBytes(path), "aBCDef");
  }
}

TEST(PathUsable, ProbesAnyPath) {
  TempDir dir;
  RecordingHost host;
  Database db(host);
  std::ofstream(dir.file("there.kvb")) << "x";
  EXPECT_EQ(db.pathUsable(""), 1);
  EXPECT_EQ(db.pathUsable(" anything"), 1);
  EXPECT_EQ(db.pathUsable(dir.file("there.kvb")), 1);
  EXPECT_EQ(db.pathUsable(dir.file("gone.kvb")), 0);
  EXPECT_EQ(db.fileAbsent(dir.file("gone.kvb")), 1);
  EXPECT_EQ(db.fileAbsent(dir.file("there.kvb")), 0);
}

// The system calls of the host's files, failing from a given byte on: the
// fault lies below the file layer, so its own error paths are the ones run.
struct FailingCalls {
  enum class Fault { kError, kShortRead, kDiskFull, kSyncFails };
  static inline Fault fault = Fault::kError;
  static inline off_t from = 0;  // the first byte that fails

  static ssize_t pread(int fd, void* buffer, std::size_t n, off_t offset) {
    if (fault == Fault::kError && offset + static_cast<off_t>(n) > from) return errno = EIO, -1;
    if (fault == Fault::kShortRead && offset + static_cast<off_t>(n) > from) {
      // The bytes before the cut come, then the file seems to end.
      if (offset >= from) return 0;
      n = static_cast<std::size_t>(from - offset);
    }
    return ::pread(fd, buffer, n, offset);
  }
  static ssize_t pwrite(int fd, const void* buffer, std::size_t n, off_t offset) {
    if (fault == Fault::kDiskFull && offset + static_cast<off_t>(n) > from) {
      if (offset >= from) return errno = ENOSPC, -1;
      n = static_cast<std::size_t>(from - offset);
    }
    return ::pwrite(fd, buffer, n, offset);
  }
  static int fdatasync(int fd) {
    if (fault == Fault::kSyncFails) return errno = EIO, -1;
    return ::fdatasync(fd);
  }
};

class FailingDisk : public ::testing::Test {
 protected:
  void fail(FailingCalls::Fault fault, off_t from) {
    FailingCalls::fault = fault;
    FailingCalls::from = from;
    posixCalls() = {FailingCalls::pread, FailingCalls::pwrite, FailingCalls::fdatasync};
  }
  void TearDown() override { posixCalls() = saved_; }

 private:
  PosixCalls saved_ = posixCalls();
};

// A read that fails or comes up short part-way through a data file is a
// read error at opening, never the end of the file: nothing is shown as
// if the notes were empty, and no repair gets to run on what was read.
TEST_F(FailingDisk, ADataFileThatCannotBeReadWholeIsNotOpened) {
  const struct {
    const char* name;
    FailingCalls::Fault fault;
  } cases[] = {{"an error", FailingCalls::Fault::kError},
               {"a short read", FailingCalls::Fault::kShortRead}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Family f;
    f.person("Ash", "Ann").notes("Ann's notes");
    f.db.closeDatabase();
    const std::string before = fileBytes(f.path());
    fail(c.fault, noteAreaStart(50, 100) + 10);  // inside the first note line
    RecordingHost host;
    Database db(host);
    db.path = f.path();
    EXPECT_EQ(db.openFile(0), 0);
    EXPECT_EQ(host.messageIds(), std::vector<int>{MSG_READ_ERROR});
    TearDown();
    EXPECT_EQ(fileBytes(f.path()), before);
  }
}

// A file opened for reading only is read block by block: an error there
// ends the transfer and is told apart from the end of the file.
TEST_F(FailingDisk, AReadOnlyFileTellsAnErrorFromItsEnd) {
  TempDir dir;
  const std::string path = dir.file("f.ged");
  std::ofstream(path) << std::string(100, 'x');
  fail(FailingCalls::Fault::kError, 40);
  auto f = hostFileSystem().openForReading(path);
  ASSERT_NE(f, nullptr);
  char buffer[64];
  EXPECT_EQ(f->read(buffer, 32), 32u);
  EXPECT_FALSE(f->failed());
  EXPECT_EQ(f->read(buffer, 32), 0u);
  EXPECT_TRUE(f->failed());
  TearDown();
  auto whole = hostFileSystem().openForReading(path);
  char all[128];
  EXPECT_EQ(whole->read(all, sizeof all), 100u);
  EXPECT_FALSE(whole->failed()) << "the end of the file is no error";
}

// A full disk, or a disk that cannot keep what was written, fails the write
// and the sync; a new file so refused never takes the target's place.
TEST_F(FailingDisk, AFullDiskFailsTheWriteAndLeavesTheTargetAsItWas) {
  const struct {
    const char* name;
    FailingCalls::Fault fault;
  } cases[] = {{"full disk", FailingCalls::Fault::kDiskFull},
               {"sync refused", FailingCalls::Fault::kSyncFails}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::string target = dir.file("NEW.KVB");
    std::ofstream(target) << "the older file";
    fail(c.fault, 1000);
    RecordingHost host;
    Database db(host);
    prepareNewHeader(db, "Smiths", 50, 100);
    db.path = target;
    EXPECT_EQ(db.createDatabase(0), 0);
    EXPECT_EQ(host.messageIds(), std::vector<int>{MSG_WRITE_ERROR});
    TearDown();
    EXPECT_EQ(fileBytes(target), "the older file");
    EXPECT_FALSE(std::filesystem::exists(target + ReplacementFile::kSuffix));
  }
}

// A pipe in place of a file would wait for its other end for ever, and a
// file larger than a data file can be is not read into memory.
TEST(PosixFile, OnlyRegularFilesOfADataFilesSizeAreOpened) {
  TempDir dir;
  const std::string pipe = dir.file("PIPE.KVB");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  FileSystem& fs = hostFileSystem();
  EXPECT_EQ(fs.openExclusive(pipe), nullptr);
  EXPECT_EQ(fs.openForReading(pipe), nullptr);
  EXPECT_EQ(fs.create(pipe), nullptr);
  EXPECT_TRUE(fs.isLockedOrMissing(pipe));
  EXPECT_EQ(ReplacementFile(fs, pipe).file(), nullptr);
  EXPECT_EQ(fs.openExclusive(dir.path().string()), nullptr) << "a folder";

  // Of the largest capacity, so that the grown tail is whole note lines.
  Family f(kMaxPeople, kMaxEvents);
  f.db.closeDatabase();
  const std::string path = f.path();
  resizeFile(path, static_cast<std::uintmax_t>(kLargestDataFile) + 1);
  RecordingHost host;
  Database db(host);
  db.path = path;
  EXPECT_EQ(db.openFile(0), 0);
  EXPECT_EQ(host.messageIds(), std::vector<int>{MSG_NOT_DATA_FILE});
  resizeFile(path, static_cast<std::uintmax_t>(kLargestDataFile));
  host.clear();
  EXPECT_EQ(db.openFile(0), 1) << "the largest a data file can be still opens";
  db.closeDatabase();
}

}  // namespace
}  // namespace tav::test
