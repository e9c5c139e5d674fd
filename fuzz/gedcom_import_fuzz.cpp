// Feeds arbitrary bytes to the GEDCOM import as a file, importing into a
// fresh small data file each time.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "interchange/gedcom_import.h"
#include "store/database.h"

namespace {

// Answers every question with OK and shows nothing.
class QuietHost final : public tav::Host {
 public:
  int messageBox(tav::WindowHandle, const tav::MessageRequest&) override { return tav::kIdOk; }
  void setCursor(tav::CursorShape, int) override {}
  tav::LocalTime now() override { return {2026, 1, 1, 12, 0, 0}; }
  bool setClipboardText(std::string_view) override { return false; }
  std::optional<std::string> clipboardText() override { return std::nullopt; }
  void showOlderFormatDialog(tav::WindowHandle) override {}
  tav::ScreenFontFacts screenFontFacts() override { return {"Serif", 16, 96}; }
};

struct Workspace {
  Workspace() {
    std::string pattern = (std::filesystem::temp_directory_path() / "gedfuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) abort();
    folder = pattern;
    data = folder + "/FUZZ.KVB";
    gedcom = folder + "/IN.GED";
    // The empty data file is made once and copied for every input.
    QuietHost host;
    tav::Database db(host);
    tav::prepareNewHeader(db, "Fuzz", 50, 100);
    db.path = data;
    if (db.createDatabase(0) == 0) abort();
    db.closeDatabase();
    std::ifstream in(data, std::ios::binary);
    empty.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  ~Workspace() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
  std::string folder, data, gedcom, empty;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  static Workspace work;
  std::ofstream(work.data, std::ios::binary | std::ios::trunc) << work.empty;
  std::ofstream(work.gedcom, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(size));
  QuietHost host;
  tav::Database db(host);
  db.path = work.data;
  if (db.openFile(0) != 1) return 0;
  tav::GedcomImportRequest request;
  request.path = work.gedcom;
  tav::importGedcom(db, request);
  db.closeDatabase();
  return 0;
}
