#include "shell/file_state.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tav::test {
namespace {

bool contains(const std::vector<int>& v, int command) {
  return std::find(v.begin(), v.end(), command) != v.end();
}

TEST(FileState, OpeningAFileGreysOpenNewAndTheRecentFiles) {
  const std::array<bool, kRecentFileCount> exists{true, true, false, false};
  const MenuEnabling open = menuWithFileOpen(exists);
  EXPECT_EQ(open.grey, (std::vector<int>{10, 11, 15, 16}));
  for (int command : {12, 19, 20, 22, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54,
                      58, 63, 66, 67}) {
    EXPECT_TRUE(contains(open.enable, command)) << command;
  }
  EXPECT_EQ(open.enable.size(), 23u);
  // Help, About and Exit are never touched.
  for (int command : {14, 30, 31, 35}) {
    EXPECT_FALSE(contains(open.enable, command) || contains(open.grey, command)) << command;
  }
  const MenuEnabling closed = menuWithoutFile(exists);
  EXPECT_EQ(closed.enable, open.grey);
  EXPECT_EQ(closed.grey, open.enable);
}

TEST(FileState, CaptionAndBaseNameComeFromTheFileName) {
  EXPECT_EQ(mainCaption("/home/ann/v1.2/FAMILY.KVB"), "Taviolin 2.2  -  FAMILY.KVB");
  EXPECT_EQ(mainCaption(""), "Taviolin 2.2");
  EXPECT_EQ(mainCaption("/home/ann/"), "Taviolin 2.2");
  EXPECT_EQ(baseName("/home/ann/v1.2/my.family.kvb"), "my");
  EXPECT_EQ(baseName("/home/ann/FAMILY"), "FAMILY");
}

}  // namespace
}  // namespace tav::test
