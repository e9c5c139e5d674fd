#pragma once
// What every fuzz entry point needs: a host that shows nothing and answers
// each question with its default button, and a folder of its own for the
// files an input becomes.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/host.h"

namespace tav::fuzz {

class QuietHost final : public Host {
 public:
  // `answer` answers every question; 0: each question's default button.
  explicit QuietHost(int answer = 0) : answer_(answer) {}
  int messageBox(WindowHandle, const MessageRequest& r) override {
    return answer_ != 0 ? answer_ : r.defaultButton;
  }
  void setCursor(CursorShape, int) override {}
  LocalTime now() override { return {2026, 1, 2, 3, 4, 5}; }
  bool setClipboardText(std::string_view) override { return false; }
  std::optional<std::string> clipboardText() override { return std::nullopt; }
  ScreenFontFacts screenFontFacts() override { return {"Serif", 16, 96}; }

 private:
  int answer_;
};

// A folder under the temporary folder, made once per process and removed
// when it ends.
class Workspace {
 public:
  explicit Workspace(const char* prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / prefix).string() + "-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) abort();
    folder_ = pattern;
  }
  ~Workspace() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  Workspace(const Workspace&) = delete;
  Workspace& operator=(const Workspace&) = delete;
  std::string file(const char* name) const { return folder_ + "/" + name; }

 private:
  std::string folder_;
};

inline void writeFile(const std::string& path, const void* data, std::size_t size) {
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
}

inline std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace tav::fuzz
