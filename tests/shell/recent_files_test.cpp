#include "shell/recent_files.h"

#include <gtest/gtest.h>

#include <set>

#include "resources/dialogue.h"
#include "shell/memory_settings.h"

namespace tav::test {
namespace {

constexpr char kSection[] = "Recently Used Files/";

class RecentFilesTest : public ::testing::Test {
 protected:
  // Fills the keys from File1 upward. A list shorter than an earlier one would leave the later
  // keys as they were, so the tests give four values.
  void store(const std::vector<std::string>& files) {
    for (std::size_t i = 0; i < files.size(); ++i) {
      // The inner brackets make a std::string first; without them two character arrays would be
      // added, which does not compile.
      settings.values[kSection + ("File" + std::to_string(i + 1))] = files[i];
    }
  }
  // A path is usable unless the test has put it in missing, so the disk plays no part. The set is
  // consulted during the call and must be filled beforehand.
  void read() {
    recent.read(settings, [&](const std::string& p) { return missing.count(p) == 0; });
  }
  // Copies the empty places too, so a comparison covers the position of an entry as well as its
  // presence.
  std::vector<std::string> entries() const {
    std::vector<std::string> out;
    for (int i = 0; i < kRecentFileCount; ++i) out.push_back(recent.entry(i));
    return out;
  }

  MemorySettings settings;
  std::set<std::string> missing;
  RecentFiles recent;
};

TEST_F(RecentFilesTest, ReadingClosesUpGapsDuplicatesBlanksAndUnusableFiles) {
  // The second /a.kvb is dropped and the first keeps its place; /b.kvb moves up over the blank
  // from third to second.
  store({"/a.kvb", "", "/b.kvb", "/a.kvb"});
  read();
  EXPECT_EQ(entries(), (std::vector<std::string>{"/a.kvb", "/b.kvb", "", ""}));

  // A path that starts with a blank is dropped, not trimmed. With /gone.kvb unusable as well, the
  // third and fourth values become the first and second.
  store({" /x.kvb", "/gone.kvb", "/c.kvb", "/d.kvb"});
  missing = {"/gone.kvb"};
  read();
  EXPECT_EQ(entries(), (std::vector<std::string>{"/c.kvb", "/d.kvb", "", ""}));
}

TEST_F(RecentFilesTest, SecondItemShowsTheThirdEntryWhenTheSecondIsEmpty) {
  store({"/a.kvb", "", "/c.kvb", ""});
  read();
  // All false: the menu has no recent files yet.
  std::array<bool, kRecentFileCount> exists{};
  const auto items = recent.menuItems(exists);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[1].command, CMD_RECENT_FILE2);
  EXPECT_EQ(items[1].text, "2  /c.kvb");
  // The command is turned back into a path by the same closed-up places the menu shows. A place
  // without an entry and a command of another kind both give an empty path.
  EXPECT_EQ(recent.pathForCommand(CMD_RECENT_FILE2), "/c.kvb");
  EXPECT_EQ(recent.pathForCommand(CMD_RECENT_FILE3), "");
  EXPECT_EQ(recent.pathForCommand(CMD_BACKUP), "");
}

TEST_F(RecentFilesTest, ClosingMovesTheFileToTheTop) {
  struct Case {
    const char* closed;
    std::vector<std::string> after;
  };
  // Closing /3 moves it up and shifts /1 and /2 down, leaving /4 alone. A new file pushes /4 off
  // the end, and an empty path changes nothing.
  const Case cases[] = {
      {"/1", {"/1", "/2", "/3", "/4"}},
      {"/3", {"/3", "/1", "/2", "/4"}},
      {"/4", {"/4", "/1", "/2", "/3"}},
      {"/new", {"/new", "/1", "/2", "/3"}},
      {"", {"/1", "/2", "/3", "/4"}},
  };
  for (const auto& c : cases) {
    // Stored and read again in each round, because noteClosed has reordered the list held in
    // memory.
    store({"/1", "/2", "/3", "/4"});
    read();
    recent.noteClosed(c.closed);
    EXPECT_EQ(entries(), c.after) << c.closed;
  }
}

TEST_F(RecentFilesTest, ClosingIntoAShortListFillsTheNextPlace) {
  store({"/1", "", "", ""});
  read();
  recent.noteClosed("/2");
  EXPECT_EQ(entries(), (std::vector<std::string>{"/2", "/1", "", ""}));
  // Empty places are written too, so an old value under a later key cannot come back at the next
  // reading.
  recent.write(settings);
  EXPECT_EQ(settings.values.at("Recently Used Files/File1"), "/2");
  EXPECT_EQ(settings.values.at("Recently Used Files/File2"), "/1");
  EXPECT_EQ(settings.values.at("Recently Used Files/File3"), "");
}

TEST_F(RecentFilesTest, MenuItemsAreAppendedOnceThenChanged) {
  read();
  // Shared by the calls below: menuItems reads it to choose between appending and changing, and
  // marks the places it has handed out.
  std::array<bool, kRecentFileCount> exists{};
  EXPECT_TRUE(recent.menuItems(exists).empty());

  recent.noteClosed("/home/ann/Smith & Jones.kvb");
  auto items = recent.menuItems(exists);
  ASSERT_EQ(items.size(), 1u);
  // In a menu text a single "&" marks the shortcut letter, so it is doubled to be shown as itself.
  // The path keeps one.
  EXPECT_EQ(items[0].text, "1  /home/ann/Smith && Jones.kvb");
  EXPECT_EQ(items[0].path, "/home/ann/Smith & Jones.kvb") << "the tooltip shows the path itself";
  EXPECT_FALSE(items[0].change);
  EXPECT_TRUE(items[0].separatorBefore);

  recent.noteClosed("/b.kvb");
  items = recent.menuItems(exists);
  // The first place is already in the menu, so its item is a change with no new separator. The
  // second is appended, also without one, because the separator came with the first.
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].text, "1  /b.kvb");
  EXPECT_TRUE(items[0].change);
  EXPECT_FALSE(items[0].separatorBefore);
  EXPECT_EQ(items[1].text, "2  /home/ann/Smith && Jones.kvb");
  EXPECT_FALSE(items[1].change);
  EXPECT_FALSE(items[1].separatorBefore);
  EXPECT_EQ(exists, (std::array<bool, kRecentFileCount>{true, true, false, false}));
}

}  // namespace
}  // namespace tav::test
