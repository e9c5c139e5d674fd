/*
 * Checks the message texts against the names in messages.h. A program cannot list the names of its
 * constants, so messageNames() reads the header as text, and the last test compares the two both
 * ways: from each name to its text and from each text below 1000 to its name.
 */
#include "resources/strings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <string>

#include "resources/messages.h"
#include "resources/version.h"

namespace tav {
namespace {

TEST(StringTable, TextsTheStoreShows) {
  EXPECT_EQ(res::stringText(MSG_CANNOT_OPEN), "The specified file could not be opened");
  EXPECT_EQ(res::stringText(MSG_READ_PERSON), "An error occurred attempting to read person %d");
  EXPECT_EQ(res::stringText(MSG_OTHER_VERSION),
            "This file was created with a different version of Taviolin");
  EXPECT_EQ(res::stringText(MSG_JANUARY), "January");
  EXPECT_EQ(res::stringText(MSG_DECEMBER), "December");
  // A number without a text gives an empty string, not an error; the loops below rely on this.
  EXPECT_EQ(res::stringText(0), "");
  EXPECT_EQ(res::stringText(100000), "");
}

TEST(StringTable, EveryTextFitsAMessageBoxLine) {
  for (int id = 0; id < 1000; ++id) {
    EXPECT_LE(res::stringText(id).size(), 79u) << id;
  }
}

// The names of messages.h with their numbers, as the header spells them.
std::map<std::string, int> messageNames() {
  std::ifstream header(TAV_MESSAGES_HEADER);
  // Takes one name a line, with a decimal number and a comma after it; an entry written otherwise
  // is not seen.
  const std::regex entry(R"(^\s*(MSG_\w+) = (\d+),)");
  std::map<std::string, int> names;
  std::smatch m;
  for (std::string line; std::getline(header, line);) {
    if (std::regex_search(line, m, entry)) names[m[1]] = std::stoi(m[2]);
  }
  return names;
}

TEST(StringTable, EveryTextHasExactlyOneNameAndEveryNameItsText) {
  // at() throws for a name that was not read, so a header that could not be opened fails the test.
  const std::map<std::string, int> names = messageNames();
  // What was read is what the compiler sees.
  ASSERT_EQ(names.at("MSG_NONE"), MSG_NONE);
  ASSERT_EQ(names.at("MSG_NO_MEMORY"), MSG_NO_MEMORY);
  ASSERT_EQ(names.at("MSG_TOO_MANY_NOTE_LINES"), MSG_TOO_MANY_NOTE_LINES);
  std::map<int, std::string> byId;
  for (const auto& [name, id] : names) {
    if (id == MSG_NONE) continue;
    EXPECT_FALSE(res::stringText(id).empty()) << name << " = " << id << " has no text";
    // emplace keeps the first name for a number, so at->second is the earlier of two that clash.
    const auto [at, added] = byId.emplace(id, name);
    EXPECT_TRUE(added) << name << " and " << at->second << " both name " << id;
  }
  for (int id = 1; id < 1000; ++id) {
    if (res::stringText(id).empty()) continue;
    EXPECT_EQ(byId.count(id), 1u) << "text " << id << " has no name";
  }
}

}  // namespace
}  // namespace tav
