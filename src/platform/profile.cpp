/*
 * Holds a settings file in memory as a list of lines and writes the whole list back on request.
 * The constructor sorts each line into section header, key or other text; lookups find a header
 * first and then search only as far as the next one. Changes stay in memory until save() is
 * called. A new or changed key has an empty text, which tells save() to build its line from name
 * and value, while an untouched key goes out as it was read.
 */
#include "platform/profile.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/names.h"

namespace tav {
namespace {

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

std::string firstLine(std::string_view value) {
  return std::string(value.substr(0, value.find_first_of("\r\n")));
}

}  // namespace

// A variable that is set but empty counts as missing. With neither variable set the path is
// relative to the current folder.
std::string settingsFilePath() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  if (config != nullptr && config[0] != 0)
    return (std::filesystem::path(config) / "Kovabin.ini").string();
  const char* home = std::getenv("HOME");
  const std::filesystem::path base = home != nullptr && home[0] != 0 ? home : ".";
  return (base / ".config" / "Kovabin.ini").string();
}

Profile::Profile(std::string path) : path_(std::move(path)) {
  std::ifstream in(path_, std::ios::binary);
  std::string raw;
  while (in && std::getline(in, raw)) {
    // Every carriage return that ends the line goes: a value is one line, and
    // a value ending in one would lose it at the next save.
    while (!raw.empty() && raw.back() == '\r') raw.pop_back();
    Line line;
    const std::string_view t = trimmed(raw);
    const auto equals = t.find('=');
    // Tested before the key form, so "[a=b]" is a section named "a=b".
    if (t.size() >= 2 && t.front() == '[' && t.find(']') != std::string_view::npos) {
      line.kind = Line::kSection;
      line.name = std::string(trimmed(t.substr(1, t.find(']') - 1)));
    } else if (!t.empty() && t.front() != ';' && equals != std::string_view::npos && equals > 0) {
      line.kind = Line::kKey;
      // Only the name is trimmed: "  Font = Arial " gives the name "Font" and the value " Arial ",
      // blanks included. The "=" is searched again in raw because its index in t is off by the
      // blanks cut from the front.
      line.name = std::string(trimmed(t.substr(0, equals)));
      // The value as written: everything after the first "=".
      line.value = raw.substr(raw.find('=') + 1);
      line.text = raw;
    } else {
      line.text = raw;
    }
    lines_.push_back(std::move(line));
  }
}

// When two headers have the same name the first wins, and keys under the second are not reached
// while the first exists.
int Profile::findSection(std::string_view section) const {
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (lines_[i].kind == Line::kSection && sameName(lines_[i].name, section)) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

int Profile::sectionEnd(int start) const {
  int i = start + 1;
  while (i < static_cast<int>(lines_.size()) &&
         lines_[static_cast<std::size_t>(i)].kind != Line::kSection)
    ++i;
  return i;
}

int Profile::findKey(int start, std::string_view key) const {
  const int end = sectionEnd(start);
  for (int i = start + 1; i < end; ++i) {
    const Line& line = lines_[static_cast<std::size_t>(i)];
    if (line.kind == Line::kKey && sameName(line.name, key)) return i;
  }
  return -1;
}

std::string Profile::get(std::string_view section, std::string_view key) const {
  const int s = findSection(section);
  if (s < 0) return {};
  const int k = findKey(s, key);
  return k < 0 ? std::string() : lines_[static_cast<std::size_t>(k)].value;
}

bool Profile::set(std::string_view section, std::string_view key, std::string_view value) {
  int s = findSection(section);
  if (s < 0) {
    Line header;
    header.kind = Line::kSection;
    header.name = std::string(section);
    lines_.push_back(std::move(header));
    s = static_cast<int>(lines_.size()) - 1;
  }
  // A section just added ends at its own header, so no key is found and the insertion below fills
  // it.
  const int k = findKey(s, key);
  if (k >= 0) {
    Line& line = lines_[static_cast<std::size_t>(k)];
    if (line.value == firstLine(value)) return false;
    line.value = firstLine(value);
    line.text.clear();
    return true;
  }
  // New keys go after the section's last key, before any blank lines that
  // separate it from the next section.
  int at = sectionEnd(s);
  // With "[A]", "x=1", a blank line and "[B]" at indexes 0 to 3, the end is 3 and steps back to 2,
  // right after "x=1". A comment line stops the steps, and the bound keeps the key below its
  // header.
  while (at > s + 1 && lines_[static_cast<std::size_t>(at - 1)].kind == Line::kOther &&
         trimmed(lines_[static_cast<std::size_t>(at - 1)].text).empty()) {
    --at;
  }
  Line line;
  line.kind = Line::kKey;
  line.name = std::string(key);
  line.value = firstLine(value);
  lines_.insert(lines_.begin() + at, std::move(line));
  return true;
}

// Comments and blank lines up to the next header go too. Of several sections with the same name
// only the first is removed.
void Profile::deleteSection(std::string_view section) {
  const int s = findSection(section);
  if (s < 0) return;
  lines_.erase(lines_.begin() + s, lines_.begin() + sectionEnd(s));
}

bool Profile::save() const {
  std::ostringstream out;
  for (const Line& line : lines_) {
    if (line.kind == Line::kSection)
      out << '[' << line.name << "]\n";
    else if (line.kind == Line::kKey && line.text.empty())
      out << line.name << '=' << line.value << '\n';
    else
      out << line.text << '\n';
  }
  // Written beside the file and renamed over it, so that a failed write
  // never leaves half a settings file.
  std::error_code ec;
  const std::filesystem::path target(path_);
  // An error here is not checked, because opening the temporary file then fails and reports it.
  if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
  const std::string temporary = path_ + ".new";
  {
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    if (!file) return false;
    const std::string text = out.str();
    file.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Closing flushes the buffer, so a full disk may show only now; the stream is tested after it
    // and before the rename.
    file.close();
    if (!file) {
      std::filesystem::remove(temporary, ec);
      return false;
    }
  }
  std::filesystem::rename(temporary, target, ec);
  if (ec) {
    std::filesystem::remove(temporary, ec);
    return false;
  }
  return true;
}

}  // namespace tav
