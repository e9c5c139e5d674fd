// Start-up of the real program on a full file (1000 people, 3000 events):
// from exec until the person list has been painted once. taviolin runs on
// the offscreen platform with TAVIOLIN_EXIT_AFTER_START=1, which paints the
// person list as soon as it is open and then closes the main window as its
// close box would; the time is the whole process's, Qt's start included.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "full_file.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// A settings folder and socket folder of its own, so that a taviolin the
// user is running is neither activated nor given this file as recent.
struct PrivateFolder {
  PrivateFolder() { fs::create_directories(path); }
  ~PrivateFolder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
  fs::path path = fs::temp_directory_path() / ("taviolin-bench-" + std::to_string(::getpid()));
};

const fs::path& privateFolder() {
  static const PrivateFolder folder;
  return folder.path;
}

int runTaviolin(const std::string& file) {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) env.emplace_back(*e);
  env.push_back("QT_QPA_PLATFORM=offscreen");
  env.push_back("TAVIOLIN_EXIT_AFTER_START=1");
  env.push_back("XDG_CONFIG_HOME=" + privateFolder().string());
  env.push_back("TMPDIR=" + privateFolder().string());
  env.push_back("XDG_RUNTIME_DIR=" + privateFolder().string());
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string program = TAVIOLIN;
  std::string path = file;
  char* argv[] = {program.data(), path.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, envp.data()) != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void BM_StartToFirstPersonListPaint(benchmark::State& state) {
  const std::string& file = tav::bench::fullFilePath();
  for (auto _ : state) {
    if (runTaviolin(file) != 0) {
      state.SkipWithError("taviolin did not start and end cleanly");
      break;
    }
  }
}
BENCHMARK(BM_StartToFirstPersonListPaint)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
