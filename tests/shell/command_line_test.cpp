#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/family.h"

namespace tav::test {
namespace {

TEST(CommandLine, NamesTheDataFileTakenWhole) {
  RecordingHost host;
  Database db(host);
  TempDir dir;
  std::ofstream(dir.file("My Family.Kvb")) << "x";
  std::ofstream(dir.file("ab")) << "x";
  struct Case {
    std::vector<std::string> args;
    std::string opened;
  };
  const Case cases[] = {
      {{dir.file("My Family.Kvb")}, dir.file("My Family.Kvb")},
      {{"My Family.Kvb"}, dir.file("My Family.Kvb")},  // relative: from the current directory
      {{"My Family.Kvb", "ignored"}, dir.file("My Family.Kvb")},
      {{"my family.kvb"}, ""},  // case is kept, so this names another file
      {{"Missing.kvb"}, ""},
      {{"ab"}, ""},  // two characters or fewer name nothing
      {{}, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(commandLineDataFile(c.args, dir.path(), db), c.opened)
        << (c.args.empty() ? "(none)" : c.args[0]);
  }
  EXPECT_TRUE(host.messages.empty());
}

}  // namespace
}  // namespace tav::test
