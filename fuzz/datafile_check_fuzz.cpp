// Opens the input as a data file and runs the full data check and the
// correcting integrity check over it: whatever the bytes, nothing may crash,
// hang or read outside a buffer.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "check/data_check.h"
#include "check/integrity_check.h"
#include "store/database.h"

namespace {

// Answers every question with its default button and shows nothing.
class QuietHost final : public tav::Host {
 public:
  int messageBox(tav::WindowHandle, const tav::MessageRequest& r) override {
    return r.defaultButton;
  }
  void setCursor(tav::CursorShape, int) override {}
  tav::LocalTime now() override { return {2026, 1, 2, 3, 4, 5}; }
  bool setClipboardText(std::string_view) override { return false; }
  std::optional<std::string> clipboardText() override { return std::nullopt; }
  void showOlderFormatDialog(tav::WindowHandle) override {}
  tav::ScreenFontFacts screenFontFacts() override { return {"Serif", 16, 96}; }
};

// One file in a folder of its own, used for every input.
const std::string& dataFile() {
  static const std::string path = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "tavfuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) abort();
    return pattern + "/FUZZ.KVB";
  }();
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  {
    std::ofstream out(dataFile(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  QuietHost host;
  tav::Database db(host);
  db.path = dataFile();
  if (db.openFile(0) != 1) return 0;
  auto reports = std::make_unique<tav::ErrorList>();
  if (tav::dataCheck(db, tav::CheckLevel::kFull, *reports) == 1 && !db.handleLost()) {
    reports->clear();
    tav::integrityCheck(db, true, *reports);
  }
  db.closeDatabase();
  return 0;
}
