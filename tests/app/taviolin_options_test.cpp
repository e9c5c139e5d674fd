// The desktop program's command line on a terminal with no display: --help
// and --version answer and end, where a start proper says what it lacks.
#include <gtest/gtest.h>

#include "support/run_program.h"

namespace tav::test {
namespace {

ProgramRun withoutDisplay(const std::vector<std::string>& args) {
  std::vector<std::string> all = {"-u", "DISPLAY",         "-u",    "WAYLAND_DISPLAY",
                                  "-u", "QT_QPA_PLATFORM", TAVIOLIN};
  all.insert(all.end(), args.begin(), args.end());
  return runProgram("/usr/bin/env", all);
}

TEST(ProgramOptions, HelpAndVersionNeedNoDisplay) {
  const ProgramRun version = withoutDisplay({"--version"});
  EXPECT_EQ(version.status, 0) << version.err;
  EXPECT_EQ(version.out, "Taviolin 2.2\n");
  EXPECT_EQ(version.err, "");

  const ProgramRun help = withoutDisplay({"--help"});
  EXPECT_EQ(help.status, 0) << help.err;
  EXPECT_EQ(help.out.rfind("usage:\n", 0), 0u) << help.out;
  for (const char* form : {"taviolin [FILE.KVB]", "taviolin --gallery DIR [FILE.KVB]",
                           "taviolin --help", "taviolin --version"})
    EXPECT_NE(help.out.find(form), std::string::npos) << form;
  EXPECT_EQ(help.err, "");

  const ProgramRun start = withoutDisplay({});
  EXPECT_EQ(start.status, 1);
  EXPECT_NE(start.err.find("xvfb-run -a taviolin"), std::string::npos) << start.err;
}

}  // namespace
}  // namespace tav::test
