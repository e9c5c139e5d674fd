#include "shell/file_state.h"

#include "platform/host.h"

namespace tav {
namespace {

constexpr int kOpen = 10;
constexpr int kNew = 11;
// Everything that needs an open file, in the order the menu is enabled.
constexpr int kFileCommands[] = {22, 66, 67, 19, 20, 44, 45, 46, 48, 49, 50, 47,
                                 51, 52, 40, 41, 42, 43, 63, 12, 53, 54, 58};

std::vector<int> recentCommands(const std::array<bool, kRecentFileCount>& exists) {
  std::vector<int> commands;
  for (int i = 0; i < kRecentFileCount; ++i) {
    if (exists[static_cast<std::size_t>(i)]) commands.push_back(kFirstRecentCommand + i);
  }
  return commands;
}

std::string nameOnly(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

MenuEnabling menuWithFileOpen(const std::array<bool, kRecentFileCount>& recentItemExists) {
  MenuEnabling m;
  m.grey = {kOpen, kNew};
  const auto recent = recentCommands(recentItemExists);
  m.grey.insert(m.grey.end(), recent.begin(), recent.end());
  m.enable.assign(std::begin(kFileCommands), std::end(kFileCommands));
  return m;
}

MenuEnabling menuWithoutFile(const std::array<bool, kRecentFileCount>& recentItemExists) {
  const MenuEnabling open = menuWithFileOpen(recentItemExists);
  return {open.grey, open.enable};
}

std::string mainCaption(const std::string& path) {
  const std::string name = nameOnly(path);
  if (name.empty()) return programTitle();
  return programTitle() + "  -  " + name;
}

std::string baseName(const std::string& path) {
  const std::string name = nameOnly(path);
  return name.substr(0, name.find('.'));
}

}  // namespace tav
