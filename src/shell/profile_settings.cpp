#include "shell/profile_settings.h"

namespace tav {

std::string ProfileSettings::get(const std::string& section, const std::string& key) {
  return profile_.get(section, key);
}

void ProfileSettings::set(const std::string& section, const std::string& key,
                          const std::string& value) {
  profile_.set(section, key, value);
  profile_.save();
}

}  // namespace tav
