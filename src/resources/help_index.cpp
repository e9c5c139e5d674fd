/*
 * Splits the index text into keyword and file pairs and looks keywords up in them. The entries are
 * views into that text, so it must outlive the index.
 */
#include "resources/help_index.h"

#include "platform/names.h"

namespace tav::res {
namespace {

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

bool plainFileName(std::string_view file) {
  return !file.empty() && file.front() != '.' && file.find_first_of("/\\") == std::string_view::npos;
}

}  // namespace

HelpIndex parseHelpIndex(std::string_view text) {
  HelpIndex index;
  int number = 0;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // On a last line without a newline, end is npos: the line takes all the rest, and emptying
    // text ends the loop.
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    ++number;
    // The blank test comes first because front() needs a character; a "#" after a space does not
    // count as a comment.
    if (trimmed(line).empty() || line.front() == '#') continue;
    std::size_t tab = line.find('\t');
    std::string_view keyword = tab == std::string_view::npos ? "" : trimmed(line.substr(0, tab));
    std::string_view file = tab == std::string_view::npos ? "" : trimmed(line.substr(tab + 1));
    if (keyword.empty() || !plainFileName(file)) {
      index.badLines.push_back(number);
      continue;
    }
    index.entries.push_back({keyword, file});
  }
  return index;
}

std::optional<std::string_view> helpTopicFile(const HelpIndex& index, std::string_view keyword) {
  // Duplicate keywords stay in line order, so the earliest line wins.
  for (const HelpIndexEntry& e : index.entries)
    if (sameName(e.keyword, keyword)) return e.file;
  return std::nullopt;
}

}  // namespace tav::res
