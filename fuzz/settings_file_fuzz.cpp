// Reads the input as the settings file, takes from it what the program reads
// at start (recent files, the start directory), stores a value, writes the
// file and reads it again: nothing may crash, the stored value must read back
// as its first line, and every other value must read back as it was.
#include <stdlib.h>
#include <strings.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/profile.h"
#include "shell/options.h"
#include "shell/profile_settings.h"
#include "shell/recent_files.h"

namespace {

// One file in a folder of its own, used for every input.
const std::string& settingsFile() {
  static const std::string path = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "tavfuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) abort();
    return pattern + "/Kovabin.ini";
  }();
  return path;
}

struct Key {
  const char* section;
  const char* key;
};
constexpr std::array<Key, 6> kKeys{{{"Recently Used Files", "File1"},
                                    {"Recently Used Files", "File2"},
                                    {"Recently Used Files", "File4"},
                                    {"Initial Defaults", "Directory"},
                                    {"recently used files", "file3"},
                                    {"GEDCOM", "Submitter"}}};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  // The first byte picks the key to store, the next line is its value, the
  // rest is the file.
  const Key& target = kKeys[data[0] % kKeys.size()];
  std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::size_t cut = rest.find('\n');
  const std::string value(rest.substr(0, cut));
  rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1);
  {
    std::ofstream out(settingsFile(), std::ios::binary | std::ios::trunc);
    out.write(rest.data(), static_cast<std::streamsize>(rest.size()));
  }

  tav::ProfileSettings settings(settingsFile());
  tav::RecentFiles recent;
  recent.read(settings, [](const std::string& path) { return !path.empty(); });
  std::array<bool, tav::kRecentFileCount> exists{};
  recent.menuItems(exists);
  tav::readStartDirectory(settings);

  std::array<std::string, kKeys.size()> before;
  for (std::size_t i = 0; i < kKeys.size(); ++i)
    before[i] = settings.get(kKeys[i].section, kKeys[i].key);
  settings.set(target.section, target.key, value);

  const tav::Profile reread(settingsFile());
  const std::string stored = value.substr(0, value.find_first_of("\r\n"));
  for (std::size_t i = 0; i < kKeys.size(); ++i) {
    const std::string now = reread.get(kKeys[i].section, kKeys[i].key);
    const bool same = strcasecmp(kKeys[i].section, target.section) == 0 &&
                      strcasecmp(kKeys[i].key, target.key) == 0;
    if (now != (same ? stored : before[i])) abort();
  }
  return 0;
}
