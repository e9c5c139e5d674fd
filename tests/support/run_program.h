#pragma once
// Runs a program of ours as a user would from a shell, and collects what it
// printed and how it ended.
#include <string>
#include <vector>

namespace tav::test {

struct ProgramRun {
  int status = -1;  // exit status
  std::string out;  // standard output
  std::string err;  // standard error
};

ProgramRun runProgram(const std::string& program, const std::vector<std::string>& args);

}  // namespace tav::test
