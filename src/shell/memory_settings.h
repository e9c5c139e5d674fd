#pragma once
// A settings file in memory, keyed as "section/key": for the tests, and for
// runs that must leave the user's settings file alone (the gallery).
#include <map>
#include <string>

#include "shell/settings_store.h"

namespace tav {

class MemorySettings : public SettingsStore {
 public:
  std::string get(const std::string& section, const std::string& key) override {
    auto it = values.find(section + "/" + key);
    return it == values.end() ? std::string() : it->second;
  }
  void set(const std::string& section, const std::string& key, const std::string& value) override {
    values[section + "/" + key] = value;
  }
  void replaceSection(const std::string& section, const Values& replacement) override {
    const std::string prefix = section + "/";
    std::erase_if(values, [&](const auto& entry) { return entry.first.starts_with(prefix); });
    for (const auto& [key, value] : replacement) set(section, key, value);
  }
  std::map<std::string, std::string> values;
};

}  // namespace tav
