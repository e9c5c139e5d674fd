// The help topics: the keyword index read safely, and the topics installed
// beside the program forming one whole that the contents page leads through.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "resources/help_index.h"

namespace tav::res {
namespace {

namespace fs = std::filesystem;

// The sample mixes good lines with one example of each kind that must be refused. Its line numbers
// matter, because the last check names the refused lines by number.
TEST(HelpIndex, ReadsKeywordsAndRefusesLinesThatLeadElsewhere) {
  const std::string text =
      "# comment\n"
      "Using Taviolin\tcontents.html\r\n"
      "\n"
      "  Dates \t dates.html \n"
      "no tab here\n"
      "\tnokeyword.html\n"
      "Escape\t../secret.html\n"
      "Absolute\t/etc/passwd\n"
      "Windows\tsub\\x.html\n"
      "Hidden\t.hidden.html\n"
      "Empty\t\n"
      "Last\tlast.html";
  const HelpIndex index = parseHelpIndex(text);
  // Fatal, because the checks below index the entries directly.
  ASSERT_EQ(index.entries.size(), 3u);
  EXPECT_EQ(index.entries[0].keyword, "Using Taviolin");
  // This line ends in a carriage return and a newline; neither may remain in the file name.
  EXPECT_EQ(index.entries[0].file, "contents.html");
  EXPECT_EQ(index.entries[1].keyword, "Dates");
  // Spaces around the keyword and the file name are dropped on both sides of the tab.
  EXPECT_EQ(index.entries[1].file, "dates.html");
  // The last line has no newline after it and must still be read.
  EXPECT_EQ(index.entries[2].file, "last.html");
  EXPECT_EQ(index.badLines, (std::vector<int>{5, 6, 7, 8, 9, 10, 11}));
}

TEST(HelpIndex, FindsTopicsWithoutRegardToCase) {
  // Both keywords are equal once case is ignored, and the first entry wins whichever way the
  // question is spelt.
  const HelpIndex index = parseHelpIndex("Introduction\tintro.html\nintroduction\tother.html\n");
  EXPECT_EQ(helpTopicFile(index, "INTRODUCTION"), "intro.html");
  EXPECT_EQ(helpTopicFile(index, "introduction"), "intro.html");
  // Only a whole keyword matches; the beginning of one finds nothing.
  EXPECT_EQ(helpTopicFile(index, "Intro"), std::nullopt);
  EXPECT_EQ(helpTopicFile(parseHelpIndex(""), "Introduction"), std::nullopt);
}

// A file that cannot be opened gives an empty string rather than an error, so tests notice it by
// what is missing from the text. Binary mode keeps line endings as they are stored.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The installed help folder, as the program finds it beside its binaries.
class InstalledHelp : public ::testing::Test {
 protected:
  // The order of these members matters: they are initialised as declared, and each one uses the
  // one before it.
  const fs::path dir_ = TAV_HELP_DIR;
  const std::string indexText_ = readFile(dir_ / "index.txt");
  const HelpIndex index_ = parseHelpIndex(indexText_);
};

TEST_F(InstalledHelp, IndexIsWholeAndEveryEntryNamesATopic) {
  // A missing index.txt reads as empty text, and this is where that shows.
  ASSERT_FALSE(index_.entries.empty());
  EXPECT_TRUE(index_.badLines.empty());
  for (const HelpIndexEntry& e : index_.entries)
    EXPECT_TRUE(fs::is_regular_file(dir_ / e.file)) << e.keyword << " -> " << e.file;
  for (std::string_view keyword : {kHelpUsing, kHelpIntroduction, kHelpConverting})
    EXPECT_TRUE(helpTopicFile(index_, keyword).has_value()) << keyword;
}

TEST_F(InstalledHelp, EveryTopicIsReachableFromTheContentsAndNoLinkIsBroken) {
  const auto contents = helpTopicFile(index_, kHelpUsing);
  ASSERT_TRUE(contents.has_value());
  // Holds the bare names of the pages directly in the folder, the same form in which links and the
  // index name them.
  std::set<std::string> topics;
  for (const auto& entry : fs::directory_iterator(dir_))
    if (entry.path().extension() == ".html") topics.insert(entry.path().filename().string());

  // The first group stops at "#", so "dates.html#top" gives "dates.html", and a link within the
  // page, such as "#top", gives an empty target.
  const std::regex link(R"(href="([^"#]*)(#[^"]*)?")");
  // The contents page counts as reached from the start, so links back to it do not queue it again.
  std::set<std::string> reached = {std::string(*contents)};
  std::vector<std::string> pending = {std::string(*contents)};
  while (!pending.empty()) {
    const std::string page = pending.back();
    pending.pop_back();
    const std::string html = readFile(dir_ / page);
    for (std::sregex_iterator it(html.begin(), html.end(), link), end; it != end; ++it) {
      const std::string target = (*it)[1];
      if (target.empty()) continue;
      EXPECT_TRUE(topics.count(target)) << page << " links to missing " << target;
      // A page is queued only when its name is new to the set, so pages that link to each other
      // cannot keep the loop running.
      if (topics.count(target) && reached.insert(target).second) pending.push_back(target);
    }
  }
  // A page that no chain of links leads to is in topics but not in reached, and fails here.
  EXPECT_EQ(reached, topics);
}

// Topics that once promised what the program does not do.
TEST_F(InstalledHelp, TopicsSayWhatTheProgramDoes) {
  struct Case {
    std::string_view keyword;
    const char* says;
    const char* mustNotSay;
  } cases[] = {
      // No conversion program comes with this version.
      {kHelpConverting, "reads only files of its own format", "conversion program"},
      // Go to name searches from the search anchor, which is not always the selected person.
      {"Go to name", "search anchor", "selected person onwards"},
  };
  for (const Case& c : cases) {
    const auto file = helpTopicFile(index_, c.keyword);
    ASSERT_TRUE(file.has_value()) << c.keyword;
    std::string text = readFile(dir_ / *file);
    // Tags go first and runs of white space are then reduced to one space, so a phrase is found
    // even when the page breaks it over lines or sets part of it in bold.
    text = std::regex_replace(text, std::regex(R"(<[^>]*>)"), "");
    text = std::regex_replace(text, std::regex(R"(\s+)"), " ");
    EXPECT_NE(text.find(c.says), std::string::npos) << c.keyword;
    EXPECT_EQ(text.find(c.mustNotSay), std::string::npos) << c.keyword;
  }
}

TEST_F(InstalledHelp, EveryTopicHasATitle) {
  for (const auto& entry : fs::directory_iterator(dir_)) {
    if (entry.path().extension() != ".html") continue;
    const std::string html = readFile(entry.path());
    // Both tags are sought exactly as written, in lower case and without attributes.
    EXPECT_NE(html.find("<title>"), std::string::npos) << entry.path();
    EXPECT_NE(html.find("<h1>"), std::string::npos) << entry.path();
  }
}

}  // namespace
}  // namespace tav::res
