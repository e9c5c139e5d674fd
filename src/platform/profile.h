#pragma once
// Settings files of the private-profile kind ("Kovabin.ini"): sections of
// "key=value" lines. Sections and keys are matched without regard to case;
// values are kept exactly as written, commas and all. Writing keeps every
// other section, key and comment line as it was.
#include <string>
#include <string_view>
#include <vector>

namespace tav {

// Where the program's settings file lives: $XDG_CONFIG_HOME/Kovabin.ini,
// else ~/.config/Kovabin.ini.
std::string settingsFilePath();

class Profile {
 public:
  // Reads `path`; a file that is missing or cannot be read gives a profile
  // with no values (nothing is reported).
  explicit Profile(std::string path);

  // The value of `key` in `section`, or "" when there is none.
  std::string get(std::string_view section, std::string_view key) const;
  // Sets a value, adding the key (and the section) when missing. A value is
  // one line: it ends at its first line break. False when the key already
  // had that value (nothing changed).
  bool set(std::string_view section, std::string_view key, std::string_view value);
  // Removes a section with all its keys; nothing happens when it is missing.
  void deleteSection(std::string_view section);

  // Writes the file back, creating its folder when needed. False when it
  // could not be written; the file on disk is then left as it was.
  bool save() const;

  const std::string& path() const { return path_; }

 private:
  // One line of the file: a section header, a key line or anything else
  // (comments and blank lines), kept so that the file is written back whole.
  struct Line {
    enum Kind { kSection, kKey, kOther } kind = kOther;
    std::string name;   // section or key name, as written
    std::string value;  // key lines only
    std::string text;   // the line as read; empty once a key is set anew
  };

  // Index of the section header, or -1.
  int findSection(std::string_view section) const;
  // Index of the key line inside the section that starts at `start`, or -1.
  int findKey(int start, std::string_view key) const;
  // The index past the last line of the section that starts at `start`.
  int sectionEnd(int start) const;

  std::string path_;
  std::vector<Line> lines_;
};

}  // namespace tav
