#pragma once
// The settings file on disk as the shell's SettingsStore: every change is
// written back at once, as the old private-profile calls did, so that a
// program that is killed later loses nothing already stored. Values set to
// what they already are write nothing.
#include <string>

#include "platform/host.h"
#include "platform/profile.h"
#include "shell/settings_store.h"

namespace tav {

class ProfileSettings : public SettingsStore {
 public:
  // Reads `path` (settingsFilePath() for the program's own file). A file
  // that cannot be written is said through `host` (message 240), once a run.
  explicit ProfileSettings(std::string path, Host* host = nullptr)
      : profile_(std::move(path)), host_(host) {}

  std::string get(const std::string& section, const std::string& key) override;
  // Stores the value and writes the file if it changed; a file that cannot be
  // written keeps the value for this run only.
  void set(const std::string& section, const std::string& key, const std::string& value) override;
  // Stores the values and writes the file once, if any of them changed.
  void setValues(const std::string& section, const Values& values) override;
  // Removes the section, stores the values and writes the file once.
  void replaceSection(const std::string& section, const Values& values) override;
  // How many times the file was written.
  int writes() const { return writes_; }

 private:
  void write();

  Profile profile_;
  Host* host_;
  bool saveFailureShown_ = false;
  int writes_ = 0;
};

}  // namespace tav
