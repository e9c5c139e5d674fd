// The host's files: positions, short reads at the end, and the lock that
// keeps a second instance out.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/file.h"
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

}  // namespace
}  // namespace tav::test
