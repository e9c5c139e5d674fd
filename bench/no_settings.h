#pragma once
// A settings store that keeps nothing, for benchmarks of windows that read
// their settings but whose figures must not depend on a settings file.
#include <string>

#include "shell/settings_store.h"

namespace tav::bench {

class NoSettings : public SettingsStore {
 public:
  std::string get(const std::string&, const std::string&) override { return {}; }
  void set(const std::string&, const std::string&, const std::string&) override {}
  void replaceSection(const std::string&, const Values&) override {}
};

}  // namespace tav::bench
