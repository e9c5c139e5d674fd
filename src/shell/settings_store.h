#pragma once
// What the shell needs of the settings file: a value by section and key,
// and storing one. The profile code of the platform satisfies it; tests use
// one in memory.
#include <string>
#include <utility>
#include <vector>

namespace tav {

class SettingsStore {
 public:
  SettingsStore() = default;
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;
  virtual ~SettingsStore() = default;

  // The value as written, or empty when the file, section or key is missing
  // or cannot be read.
  virtual std::string get(const std::string& section, const std::string& key) = 0;
  // Stores the value (creating the section and key as needed).
  virtual void set(const std::string& section, const std::string& key,
                   const std::string& value) = 0;
  // Stores several values of one section together (a store that writes a
  // file writes it once for all of them).
  using Values = std::vector<std::pair<std::string, std::string>>;
  virtual void setValues(const std::string& section, const Values& values) {
    for (const auto& [key, value] : values) set(section, key, value);
  }
  // Replaces the whole section, keys not among `values` included, with
  // `values` (written once).
  virtual void replaceSection(const std::string& section, const Values& values) = 0;
};

}  // namespace tav
