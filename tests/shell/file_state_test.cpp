/*
 * Checks which menu commands change state when a data file is opened or closed, and how the window
 * caption and base name are cut from a path. The two menu functions return lists to enable and to
 * grey, and each is the other with its lists swapped. A command missing from both lists keeps its
 * state.
 */
#include "shell/file_state.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "resources/dialogue.h"

namespace tav::test {
namespace {

bool contains(const std::vector<int>& v, int command) {
  return std::find(v.begin(), v.end(), command) != v.end();
}

TEST(FileState, OpeningAFileGreysOpenNewAndTheRecentFiles) {
  // Only recent entries marked as existing are listed. With the first two true, the third and
  // fourth appear in neither list, so closing the file does not enable them.
  const std::array<bool, kRecentFileCount> exists{true, true, false, false};
  const MenuEnabling open = menuWithFileOpen(exists);
  EXPECT_EQ(open.grey, (std::vector<int>{CMD_OPEN, CMD_NEW, CMD_RECENT_FILE1, CMD_RECENT_FILE2}));
  const int needingAFile[] = {CMD_CLOSE,
                              CMD_BACKUP,
                              CMD_DETAILS,
                              CMD_EXTRACT,
                              CMD_PERSON_LIST,
                              CMD_EVENT_LIST,
                              CMD_ANCESTOR_CHART,
                              CMD_DESCENDANT_CHART,
                              CMD_PREFERENCES,
                              CMD_SCREEN_FONT,
                              CMD_PRINT_FONT,
                              CMD_PRINT_CHART_FONT,
                              CMD_PRINT_TITLE_FONT,
                              CMD_CHART_FONT,
                              CMD_PRINT_FOOTER_FONT,
                              CMD_RESET_FONTS,
                              CMD_LINE_WIDTH,
                              CMD_CHECK_INTEGRITY,
                              CMD_CHECK_DATA,
                              CMD_INDEX,
                              CMD_RELATIVE_LIST,
                              CMD_IMPORT_GEDCOM,
                              CMD_EXPORT_GEDCOM};
  for (int command : needingAFile) {
    EXPECT_TRUE(contains(open.enable, command)) << command;
  }
  // Together with the loop above, the size proves that the list holds these 23 commands and no
  // others.
  EXPECT_EQ(open.enable.size(), 23u);
  // Help, About and Exit are never touched.
  for (int command : {CMD_EXIT, CMD_HELP_USING, CMD_HELP_INTRODUCTION, CMD_ABOUT}) {
    EXPECT_FALSE(contains(open.enable, command) || contains(open.grey, command)) << command;
  }
  const MenuEnabling closed = menuWithoutFile(exists);
  // The lists are compared in order as well as content, so a command added to one function must
  // take the same place in the other.
  EXPECT_EQ(closed.enable, open.grey);
  EXPECT_EQ(closed.grey, open.enable);
}

TEST(FileState, CaptionAndBaseNameComeFromTheFileName) {
  EXPECT_EQ(mainCaption("/home/ann/v1.2/FAMILY.KVB"), "Taviolin 2.2  -  FAMILY.KVB");
  EXPECT_EQ(mainCaption(""), "Taviolin 2.2");
  // A path that ends in a slash has no file name, so the caption drops the separator along with
  // the name.
  EXPECT_EQ(mainCaption("/home/ann/"), "Taviolin 2.2");
  // The base name ends at the first dot, unlike a backup name, which replaces only what follows
  // the last one.
  EXPECT_EQ(baseName("/home/ann/v1.2/my.family.kvb"), "my");
  EXPECT_EQ(baseName("/home/ann/FAMILY"), "FAMILY");
}

}  // namespace
}  // namespace tav::test
