/*
 * Passes reads to the in-memory profile and saves it to disk when a setter reports a change.
 */
#include "shell/profile_settings.h"

#include "resources/messages.h"
#include "resources/show_message.h"

namespace tav {

std::string ProfileSettings::get(const std::string& section, const std::string& key) {
  return profile_.get(section, key);
}

void ProfileSettings::write() {
  ++writes_;
  // The message needs a host and comes once; later failures are silent.
  if (profile_.save() || host_ == nullptr || saveFailureShown_) return;
  saveFailureShown_ = true;
  showMessage(*host_, 0, MSG_SETTINGS_NOT_SAVED);
}

void ProfileSettings::set(const std::string& section, const std::string& key,
                          const std::string& value) {
  if (profile_.set(section, key, value)) write();
}

void ProfileSettings::setValues(const std::string& section, const Values& values) {
  bool changed = false;
  // The call stands left of "||" so that every value is stored even after one has changed.
  for (const auto& [key, value] : values) changed = profile_.set(section, key, value) || changed;
  if (changed) write();
}

// Saves even when the new values equal the old.
void ProfileSettings::replaceSection(const std::string& section, const Values& values) {
  profile_.deleteSection(section);
  for (const auto& [key, value] : values) profile_.set(section, key, value);
  write();
}

}  // namespace tav
