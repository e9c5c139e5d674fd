/*
 * Quotes a program and its arguments for the shell, runs them with both outputs sent to temporary
 * files, and reads those back once it has ended.
 */
#include "support/run_program.h"

#include <sys/wait.h>

#include <cstdlib>

#include "support/family.h"

namespace tav::test {
namespace {

std::string quoted(const std::string& arg) {
  std::string q = "'";
  // Closes the string, adds an escaped quote and reopens it: it's becomes 'it'\''s'.
  for (char c : arg) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

}  // namespace

ProgramRun runProgram(const std::string& program, const std::vector<std::string>& args) {
  TempDir dir;
  std::string command = quoted(program);
  for (const auto& a : args) command.append(" ").append(quoted(a));
  command += " >" + quoted(dir.file("out")) + " 2>" + quoted(dir.file("err")) + " </dev/null";
  ProgramRun run;
  const int raw = std::system(command.c_str());
  // A run that did not exit normally gives -1.
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.out = fileBytes(dir.file("out"));
  run.err = fileBytes(dir.file("err"));
  return run;
}

}  // namespace tav::test
