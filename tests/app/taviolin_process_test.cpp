// The desktop program as its processes behave: asked to stop by a signal, as
// a desktop session or a terminal does, it closes its file first, as its
// close box would; started a second time, it hands over to the first.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "platform/file.h"
#include "support/family.h"

namespace tav::test {
namespace {

// Starts taviolin on `file` offscreen, with settings and sockets of its own,
// as if on the X display named (none: no display named at all).
pid_t startProgram(const TempDir& dir, const std::string& file, const char* display = nullptr) {
  std::filesystem::create_directories(dir.file("tmp"));
  const pid_t pid = fork();
  if (pid == 0) {
    unsetenv("WAYLAND_DISPLAY");
    if (display != nullptr)
      setenv("DISPLAY", display, 1);
    else
      unsetenv("DISPLAY");
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("XDG_CONFIG_HOME", dir.path().c_str(), 1);
    setenv("TMPDIR", dir.file("tmp").c_str(), 1);
    execl(TAVIOLIN, TAVIOLIN, file.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  return pid;
}

// Waits until the program holds its data file (the open sequence has run).
bool waitForLock(const std::string& file) {
  for (int i = 0; i < 200; ++i) {
    if (hostFileSystem().isLockedOrMissing(file)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

TEST(CloseRequest, SignalsCloseTheFileAndEndTheProgramCleanly) {
  for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
    SCOPED_TRACE(signal);
    Family f;
    f.person("Smith", "Ann", 'F');
    f.db.closeDatabase();
    TempDir dir;
    const pid_t pid = startProgram(dir, f.path());
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(waitForLock(f.path()));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // into the message loop
    ASSERT_EQ(kill(pid, signal), 0);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by the signal itself";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_FALSE(hostFileSystem().isLockedOrMissing(f.path())) << "the file is closed";
    // The close sequence ran: the file became the most recent one.
    EXPECT_NE(fileBytes(dir.file("Kovabin.ini")).find("File1=" + f.path()), std::string::npos);
  }
}

TEST(SingleInstance, ASecondStartHandsOverToTheFirstAndEnds) {
  Family f;
  f.person("Smith", "Ann", 'F');
  f.db.closeDatabase();
  TempDir dir;
  const pid_t first = startProgram(dir, f.path());
  ASSERT_TRUE(waitForLock(f.path()));
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  const pid_t second = startProgram(dir, f.path());
  int status = -1;
  ASSERT_EQ(waitpid(second, &status, 0), second);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(waitpid(first, &status, WNOHANG), 0) << "the first one goes on";
  ASSERT_EQ(kill(first, SIGTERM), 0);
  ASSERT_EQ(waitpid(first, &status, 0), first);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// A start on another display keeps its own window: the first one's is not
// where its user looks.
TEST(SingleInstance, AStartOnAnotherDisplayRunsOnItsOwn) {
  Family f;
  f.person("Smith", "Ann", 'F');
  f.db.closeDatabase();
  Family g;
  g.person("Jones", "Bob", 'M');
  g.db.closeDatabase();
  TempDir dir;
  const pid_t first = startProgram(dir, f.path(), ":71");
  ASSERT_TRUE(waitForLock(f.path()));
  const pid_t second = startProgram(dir, g.path(), ":72");
  EXPECT_TRUE(waitForLock(g.path())) << "the second one opened its own file";
  int status = -1;
  EXPECT_EQ(waitpid(second, &status, WNOHANG), 0) << "the second one goes on";
  for (const pid_t pid : {first, second}) {
    ASSERT_EQ(kill(pid, SIGTERM), 0);
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
}

}  // namespace
}  // namespace tav::test
