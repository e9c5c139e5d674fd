// The settings file is written when a value changes, once for values stored
// together, and never when nothing changed: the program starts and closes
// files without rewriting it for nothing.
#include "shell/profile_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <map>

#include "shell/memory_settings.h"
#include "shell/recent_files.h"
#include "support/family.h"

namespace tav::test {
namespace {

namespace fs = std::filesystem;

// Gives a test a real settings file with known bytes and a known time, so that it can tell a file
// left alone from one rewritten with the same content.
class ProfileSettingsTest : public ::testing::Test {
 protected:
  ProfileSettingsTest() {
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before its time is set and its bytes are read. File3 and File4 are present with empty
    // values, which is not the same as being absent.
    std::ofstream(path) << "[Recently Used Files]\nFile1=/a.kvb\nFile2=/b.kvb\nFile3=\nFile4=\n"
                        << "[Initial Defaults]\nDirectory=/home\n";
    // Old enough that a rewrite shows even on a coarse clock.
    fs::last_write_time(path, fs::last_write_time(path) - std::chrono::hours(1));
    before = fileBytes(path);
    // Read back from the file, not computed, because a file system may round the time it is given.
    stamp = fs::last_write_time(path);
  }
  // The bytes alone would miss a rewrite of identical content; the time shows it.
  bool untouched() const { return fileBytes(path) == before && fs::last_write_time(path) == stamp; }

  TempDir dir;
  std::string path = dir.file("Kovabin.ini");
  std::string before;
  fs::file_time_type stamp;
};

TEST_F(ProfileSettingsTest, OnlyAChangeWritesTheFile) {
  struct Case {
    const char* name;
    const char* section;
    const char* key;
    const char* value;
    int writes;
  } const cases[] = {
      {"the same value", "Initial Defaults", "Directory", "/home", 0},
      {"the same value, names in another case", "initial defaults", "DIRECTORY", "/home", 0},
      {"the same first line", "Initial Defaults", "Directory", "/home\nmore", 0},
      {"an empty key set empty", "Recently Used Files", "File3", "", 0},
      {"another value", "Initial Defaults", "Directory", "/tmp", 1},
      {"a new key, even empty", "Initial Defaults", "Other", "", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new object reads the file as the previous round restored it and starts its count of writes
    // at zero.
    ProfileSettings settings(path);
    settings.set(c.section, c.key, c.value);
    EXPECT_EQ(settings.writes(), c.writes);
    EXPECT_EQ(untouched(), c.writes == 0);
    // A second object reads the file itself, so the value is checked on disk. Five characters are
    // enough: "/home\nmore" is kept as its first line, "/home", and the other values are no longer
    // than that.
    EXPECT_EQ(ProfileSettings(path).get(c.section, c.key), std::string(c.value).substr(0, 5));
    // The content is put back before the time, since writing would set the time anew.
    std::ofstream(path) << before;
    fs::last_write_time(path, stamp);
  }
}

TEST_F(ProfileSettingsTest, TheRecentFilesAreWrittenOnceAndOnlyWhenTheyChanged) {
  ProfileSettings settings(path);
  RecentFiles recent;
  // These paths do not exist on disk, so the check for usable files is replaced by one that
  // accepts them; otherwise the list could come back empty and the file would change.
  recent.read(settings, [](const std::string&) { return true; });
  recent.write(settings);
  EXPECT_EQ(settings.writes(), 0);
  EXPECT_TRUE(untouched()) << "a file written back as it was read is not rewritten";

  // A closed file goes to the top, so the list becomes /e, /d, /c, /a, and /b drops off the end as
  // the fifth of four places.
  for (const char* file : {"/c.kvb", "/d.kvb", "/e.kvb"}) recent.noteClosed(file);
  recent.write(settings);
  EXPECT_EQ(settings.writes(), 1) << "four values, one write";
  ProfileSettings reread(path);
  for (const auto& [key, value] : {std::pair{"File1", "/e.kvb"}, {"File2", "/d.kvb"},
                                   {"File3", "/c.kvb"}, {"File4", "/a.kvb"}})
    EXPECT_EQ(reread.get("Recently Used Files", key), value) << key;
  EXPECT_EQ(reread.get("Initial Defaults", "Directory"), "/home");
}

// A section replaced loses the keys it no longer holds and nothing else,
// in one write; the store in memory that the tests use agrees.
TEST_F(ProfileSettingsTest, AReplacedSectionKeepsOnlyItsNewValues) {
  // File2 is empty but named and must remain as a key; File3 and File4 are not named and must go.
  const SettingsStore::Values values = {{"File1", "/z.kvb"}, {"File2", ""}};
  ProfileSettings settings(path);
  MemorySettings memory;
  for (const char* key : {"File1", "File2", "File3"}) memory.set("Recently Used Files", key, "/x");
  memory.set("Initial Defaults", "Directory", "/home");
  // The list's type is written out because the two addresses have different types and nothing
  // could be deduced from the braces alone.
  for (SettingsStore* store : std::initializer_list<SettingsStore*>{&settings, &memory}) {
    store->replaceSection("Recently Used Files", values);
  }
  EXPECT_EQ(settings.writes(), 1);
  // The raw text is searched because File3 was empty from the start, so reading its value would
  // not show that the key has gone.
  const std::string text = fileBytes(path);
  EXPECT_EQ(text.find("File3"), std::string::npos) << text;
  EXPECT_EQ(text.find("/a.kvb"), std::string::npos) << text;
  ProfileSettings reread(path);
  EXPECT_EQ(reread.get("Recently Used Files", "File1"), "/z.kvb");
  EXPECT_EQ(reread.get("Initial Defaults", "Directory"), "/home");
  // The whole map is compared, so a leftover File3 in the store in memory fails as well, and so
  // does a lost directory.
  EXPECT_EQ(memory.values,
            (std::map<std::string, std::string>{{"Initial Defaults/Directory", "/home"},
                                                {"Recently Used Files/File1", "/z.kvb"},
                                                {"Recently Used Files/File2", ""}}));
}

}  // namespace
}  // namespace tav::test
