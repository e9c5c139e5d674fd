/*
 * Runs the logic behind the options dialog without a window: texts are derived from an open
 * database, edited, handed to pressOptionsOk, and the outcome, messages and stored values are
 * compared. The fixture takes its fields from f.db once, and pressOk passes the same host,
 * database, fields and settings on, so what one press changes is still there for the next. The
 * loops therefore rebuild or overwrite the fields under test at the start of a round. The later
 * tests cover the reading side: where a file dialog starts, how long a stored directory may be,
 * and how generation counts from the header are shown.
 */
#include "shell/options.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "resources/messages.h"
#include "shell/memory_settings.h"
#include "support/family.h"

namespace tav::test {
namespace {

namespace fs = std::filesystem;

class OptionsTest : public ::testing::Test {
 protected:
  // Members are built in the order they are declared, so f is open by the time fields is read from
  // it; moving fields above f would break this. The folder "sub" exists for the tests that type a
  // relative directory.
  OptionsTest() : fields(optionsFieldsFor(f.db, "")) {
    fs::create_directory(start.path() / "sub");
  }
  OptionsOutcome pressOk() {
    // Messages of earlier presses are dropped first, so a test can compare the host's whole list
    // with what this one press should show.
    f.host.clear();
    return pressOptionsOk(f.host, 0, f.db, fields, start.path(), settings);
  }
  // Indexing a map adds a missing key with an empty value, so this cannot tell an empty directory
  // from one that was not stored. Tests that need the difference use count, and do so before
  // calling this.
  std::string storedDirectory() { return settings.values["Initial Defaults/Directory"]; }

  Family f;
  TempDir start;
  MemorySettings settings;
  OptionsFields fields;
};

TEST_F(OptionsTest, OkOnANewFileKeepsItsSettings) {
  EXPECT_EQ(fields.century, "20");
  EXPECT_EQ(fields.separator, "/");
  EXPECT_EQ(fields.ancestorGenerations, "4");
  EXPECT_EQ(fields.descendantGenerations, "9");
  EXPECT_TRUE(fields.inches);
  EXPECT_TRUE(fields.dayFirst);
  EXPECT_FALSE(fields.numericDates);
  const OptionsOutcome out = pressOk();
  EXPECT_TRUE(out.stored);
  EXPECT_TRUE(f.host.messages.empty());
  // The field holds the number of the century and the database the year it starts: "20" becomes
  // (20 - 1) * 100 = 1900.
  EXPECT_EQ(f.db.defaultCentury, 1900);
  EXPECT_EQ(f.db.header.defaultCentury, 1900);
  EXPECT_EQ(f.db.header.units, 'i');
  EXPECT_TRUE(f.db.headerChanged);
  // An empty directory is still stored as a key. The count comes before storedDirectory, whose
  // lookup would itself create the key.
  EXPECT_EQ(settings.values.count("Initial Defaults/Directory"), 1u);
  EXPECT_EQ(storedDirectory(), "");
}

TEST_F(OptionsTest, StoresEveryChoiceInTheHeaderAndTheDatabase) {
  fields.numericDates = true;
  fields.dayFirst = false;
  fields.inches = false;
  fields.separator = "-";
  fields.ancestorGenerations = "7";
  // The count is one character above '0'. In ASCII ':' follows '9', so it stands for ten, which is
  // the number expected in the header below.
  fields.descendantGenerations = ":";
  ASSERT_TRUE(pressOk().stored);
  const FileHeader& h = f.db.header;
  EXPECT_EQ(h.numericDates, 1);
  EXPECT_EQ(f.db.numericDates, 1);
  EXPECT_EQ(h.dayFirst, 0);
  EXPECT_EQ(f.db.dayFirst, 0);
  EXPECT_EQ(h.dateSeparator, '-');
  EXPECT_EQ(f.db.dateSeparator, '-');
  EXPECT_EQ(h.ancestorGenerations, 7);
  EXPECT_EQ(h.descendantGenerations, 10);
  EXPECT_EQ(h.units, 'c');
  EXPECT_TRUE(f.db.unitsCentimetres);
  // Ten generations read back as the one character that stands for them.
  EXPECT_EQ(optionsFieldsFor(f.db, "").descendantGenerations, ":");
}

TEST_F(OptionsTest, AnyNonZeroDateSettingOpensAsSet) {
  // Neither flag is 0 or 1 here, so code that compared them with 1 would take them as unset.
  f.db.numericDates = 2;
  f.db.dayFirst = 2;
  // The fixture's own fields were filled before the flags changed, so a new set is read.
  const OptionsFields opened = optionsFieldsFor(f.db, "");
  EXPECT_TRUE(opened.numericDates);
  EXPECT_TRUE(opened.dayFirst);
  // and the dates are shown in that style too
  EXPECT_EQ(formatDate(f.db.dateStyle(), 2, 3, 1900), "02/03/1900");
}

TEST_F(OptionsTest, CenturyIsReadAsDigitsWithZeroTakenAsOne) {
  struct Case {
    const char* typed;
    int century;
  };
  // "19" gives (19 - 1) * 100 = 1800, and " 7 " gives 600 with its blanks ignored. "0" and the
  // empty text count as century one, giving (1 - 1) * 100 = 0 and not -100.
  for (const Case& c : {Case{"19", 1800}, Case{"0", 0}, Case{"", 0}, Case{" 7 ", 600},
                        Case{"21", 2000}}) {
    fields = optionsFieldsFor(f.db, "");
    fields.century = c.typed;
    ASSERT_TRUE(pressOk().stored) << c.typed;
    EXPECT_EQ(f.db.defaultCentury, c.century) << c.typed;
    EXPECT_EQ(f.db.header.defaultCentury, c.century) << c.typed;
  }
}

TEST_F(OptionsTest, RefusalsShowTheirMessageAndResetOnlyTheirOwnField) {
  struct Case {
    // A pointer to member lets one table drive different text fields: fields.*c.field is both
    // where the bad text goes and where the result is read.
    std::string OptionsFields::*field;
    const char* typed;
    MessageId message;
    OptionsField refused;
    const char* resetTo;  // nullptr: the field keeps what was typed
  };
  // One field is wrong per case and the rest hold what the database gave, so the refusal can come
  // from that field alone. "019" is refused although its digits make the acceptable 19, and ";" is
  // the character after ":", which makes it eleven generations, one too many.
  const Case cases[] = {
      {&OptionsFields::separator, "A", MSG_BAD_SEPARATOR, OptionsField::kSeparator, "/"},
      {&OptionsFields::separator, "5", MSG_BAD_SEPARATOR, OptionsField::kSeparator, "/"},
      {&OptionsFields::separator, " ", MSG_BAD_SEPARATOR, OptionsField::kSeparator, "/"},
      {&OptionsFields::separator, "", MSG_BAD_SEPARATOR, OptionsField::kSeparator, "/"},
      {&OptionsFields::century, "100", MSG_BAD_CENTURY, OptionsField::kCentury, "20"},
      {&OptionsFields::century, "019", MSG_BAD_CENTURY, OptionsField::kCentury, "20"},
      {&OptionsFields::century, "1a", MSG_BAD_CENTURY, OptionsField::kCentury, "20"},
      {&OptionsFields::century, "-1", MSG_BAD_CENTURY, OptionsField::kCentury, "20"},
      {&OptionsFields::ancestorGenerations, "1", MSG_BAD_ANCESTOR_GENERATIONS,
       OptionsField::kAncestors, nullptr},
      {&OptionsFields::ancestorGenerations, "8", MSG_BAD_ANCESTOR_GENERATIONS,
       OptionsField::kAncestors, nullptr},
      {&OptionsFields::ancestorGenerations, "", MSG_BAD_ANCESTOR_GENERATIONS,
       OptionsField::kAncestors, nullptr},
      {&OptionsFields::descendantGenerations, "1", MSG_BAD_DESCENDANT_GENERATIONS,
       OptionsField::kDescendants, nullptr},
      {&OptionsFields::descendantGenerations, ";", MSG_BAD_DESCENDANT_GENERATIONS,
       OptionsField::kDescendants, nullptr},
      {&OptionsFields::directory, "no such folder", MSG_NO_SUCH_DIRECTORY, OptionsField::kDirectory,
       nullptr},
  };
  for (const auto& c : cases) {
    fields = optionsFieldsFor(f.db, "");
    fields.*c.field = c.typed;
    // Cleared so that a flag found set after the press must have been set by that press.
    f.db.headerChanged = false;
    const OptionsOutcome out = pressOk();
    EXPECT_FALSE(out.stored) << c.typed;
    EXPECT_EQ(out.refused, c.refused) << c.typed;
    // Comparing the whole list also shows that no second message followed the first.
    EXPECT_EQ(f.host.messageIds(), std::vector<int>{c.message}) << c.typed;
    EXPECT_EQ(fields.*c.field, c.resetTo ? c.resetTo : c.typed) << c.typed;
    EXPECT_FALSE(f.db.headerChanged) << c.typed;
    // The key must stay absent through all the rounds. Calling storedDirectory here would add it
    // and make the next round fail.
    EXPECT_EQ(settings.values.count("Initial Defaults/Directory"), 0u) << c.typed;
  }
}

TEST_F(OptionsTest, AcceptsPunctuationSeparatorsAndNineDescendantGenerations) {
  for (const char* separator : {"-", ".", "/"}) {
    fields.separator = separator;
    fields.descendantGenerations = "9";
    EXPECT_TRUE(pressOk().stored) << separator;
    EXPECT_EQ(f.db.dateSeparator, separator[0]);
  }
}

TEST_F(OptionsTest, OnlyTheFirstFailedCheckIsShown) {
  // Three fields are wrong at once. The separator is checked before the other two, and since
  // checking stops there, the century keeps its "xx" where a refusal of its own would have reset
  // it to "20".
  fields.separator = "A";
  fields.century = "xx";
  fields.ancestorGenerations = "0";
  pressOk();
  EXPECT_EQ(f.host.messageIds(), std::vector<int>{MSG_BAD_SEPARATOR});
  EXPECT_EQ(fields.century, "xx");
}

TEST_F(OptionsTest, DirectoryIsCheckedFromTheStartDirectoryAndStoredAsTyped) {
  // Remembered to show at the end that relative names are resolved from the start directory
  // without changing the process's current directory.
  const fs::path before = fs::current_path();
  struct Case {
    std::string typed;
    std::string stored;
  };
  // Outer blanks and trailing slashes are cut, so "  sub//  " is stored as "sub", while "/" keeps
  // its slash because nothing would be left without it. A relative name stays relative: it is
  // checked under the start directory but not stored as a full path.
  const Case cases[] = {
      {"sub", "sub"},
      {"sub/", "sub"},
      {"  sub//  ", "sub"},
      {"/", "/"},
      {(start.path() / "sub").string() + "/", (start.path() / "sub").string()},
  };
  for (const auto& c : cases) {
    fields.directory = c.typed;
    const OptionsOutcome out = pressOk();
    EXPECT_TRUE(out.stored) << c.typed;
    EXPECT_EQ(out.directory, c.stored) << c.typed;
    EXPECT_EQ(storedDirectory(), c.stored) << c.typed;
  }
  EXPECT_EQ(fs::current_path(), before);
}

TEST(FileDialogDirectory, RelativeNamesStartFromTheProgramsStartDirectory) {
  // An empty name gives the start directory itself, a relative one is appended to it, and an
  // absolute one takes its place.
  EXPECT_EQ(fileDialogDirectory("", "/start"), fs::path("/start"));
  EXPECT_EQ(fileDialogDirectory("data", "/start"), fs::path("/start/data"));
  EXPECT_EQ(fileDialogDirectory("/home/ann", "/start"), fs::path("/home/ann"));
}

TEST_F(OptionsTest, StartDirectoryIsReadCutToItsLimit) {
  // The stored text is 200 characters long and comes back as its first 127.
  settings.values["Initial Defaults/Directory"] = std::string(200, 'd');
  EXPECT_EQ(readStartDirectory(settings), std::string(127, 'd'));
}

TEST_F(OptionsTest, StoredGenerationsOutsideTheChartsRangeShowAsUsable) {
  struct Case {
    int ancestors, descendants;
    const char* shownAncestors;
    const char* shownDescendants;
  };
  // Counts below the range show as "4" and counts above it as the largest choice, so 9 ancestors
  // show as "7" and 12 descendants as ":", which is ten. The values 200 and 250 do not fit a
  // signed byte: read as one, 200 would be -56 and show as "4" instead.
  for (const Case& c : {Case{0, 1, "4", "4"}, Case{9, 12, "7", ":"}, Case{200, 250, "7", ":"}}) {
    f.db.header.ancestorGenerations = static_cast<std::uint8_t>(c.ancestors);
    f.db.header.descendantGenerations = static_cast<std::uint8_t>(c.descendants);
    const OptionsFields shown = optionsFieldsFor(f.db, "");
    EXPECT_EQ(shown.ancestorGenerations, c.shownAncestors) << c.ancestors;
    EXPECT_EQ(shown.descendantGenerations, c.shownDescendants) << c.descendants;
  }
}

}  // namespace
}  // namespace tav::test
