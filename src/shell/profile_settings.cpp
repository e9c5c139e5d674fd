#include "shell/profile_settings.h"

#include "resources/messages.h"

namespace tav {

std::string ProfileSettings::get(const std::string& section, const std::string& key) {
  return profile_.get(section, key);
}

void ProfileSettings::set(const std::string& section, const std::string& key,
                          const std::string& value) {
  profile_.set(section, key, value);
  if (profile_.save() || host_ == nullptr || saveFailureShown_) return;
  saveFailureShown_ = true;
  showMessage(*host_, 0, MSG_SETTINGS_NOT_SAVED);
}

}  // namespace tav
