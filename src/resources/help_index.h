#pragma once
// The keyword index of the help topics: help/index.txt, installed beside the
// program, holds one "keyword<TAB>file.html" line per keyword.
#include <optional>
#include <string_view>
#include <vector>

namespace tav::res {

// Keywords the program itself opens help at.
inline constexpr std::string_view kHelpUsing = "Using Taviolin";
inline constexpr std::string_view kHelpIntroduction = "Introduction";
inline constexpr std::string_view kHelpConverting = "Converting older files";

struct HelpIndexEntry {
  std::string_view keyword;
  std::string_view file;  // a plain file name in the help folder
};

struct HelpIndex {
  std::vector<HelpIndexEntry> entries;
  std::vector<int> badLines;  // 1-based numbers of lines that are not "keyword<TAB>file"
};

// Reads the index text. Blank lines and lines starting with "#" are skipped.
// A line without a tab, with an empty keyword, or whose file is empty or not a
// plain name (a "/", a "\" or a name starting with ".") is listed as bad, so
// that the index can never lead outside the help folder.
HelpIndex parseHelpIndex(std::string_view text);

// The file of the first entry whose keyword matches without regard to case.
std::optional<std::string_view> helpTopicFile(const HelpIndex& index, std::string_view keyword);

}  // namespace tav::res
