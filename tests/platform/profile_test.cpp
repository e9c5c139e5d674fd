/*
 * Checks how the settings file is read, changed and written back. The tests that save successfully
 * read the file again through a second Profile, so they check what reached the disk and not what
 * the first object holds in memory. Section and key names match whatever their case, and whatever
 * is missing reads as an empty string. The last test changes environment variables, which
 * EnvironmentValue puts back.
 */
#include "platform/profile.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "support/family.h"

namespace tav::test {
namespace {

// Binary mode writes the bytes as given, so each test decides its own line ends.
void writeFile(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// The blank after "genealogist" and those around the "=" of Phone matter: the tests compare values
// and the saved file with them in place.
constexpr char kSample[] =
    "; written by hand\r\n"
    "[Initial Defaults]\r\n"
    "Directory=/home/ann/family\r\n"
    "\r\n"
    "[GEDCOM Data]\r\n"
    "Submitter=Ann Smith, genealogist \r\n"
    "Phone = 0113 496 0000\r\n"
    "\r\n"
    "[Recently Used Files]\r\n"
    "File1=/home/ann/SMITH.KVB\r\n";

// Blanks before the "=" do not belong to the key, but those after it belong to the value: "Phone =
// 0113 496 0000" is found as Phone and its value starts with a blank. Directory stands in another
// section, so under GEDCOM Data it reads as empty.
TEST(Profile, FindsSectionsAndKeysWhateverTheirCaseAndKeepsValuesAsWritten) {
  TempDir dir;
  writeFile(dir.file("Kovabin.ini"), kSample);
  const Profile p(dir.file("Kovabin.ini"));
  struct Case {
    const char* section;
    const char* key;
    const char* value;
  } cases[] = {
      {"GEDCOM Data", "Submitter", "Ann Smith, genealogist "},
      {"gedcom data", "SUBMITTER", "Ann Smith, genealogist "},
      {"GEDCOM Data", "Phone", " 0113 496 0000"},
      {"initial defaults", "directory", "/home/ann/family"},
      {"GEDCOM Data", "Directory", ""},
      {"No Such Section", "Submitter", ""},
      {"Recently Used Files", "File2", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(p.get(c.section, c.key), c.value) << c.section << " / " << c.key;
  }
}

TEST(Profile, WritingBackKeepsEverythingElse) {
  TempDir dir;
  const std::string path = dir.file("Kovabin.ini");
  writeFile(path, kSample);
  Profile p(path);
  // The existing line is changed in place and keeps the file's spelling of the key: SUBMITTER is
  // saved as "Submitter=".
  p.set("gedcom data", "SUBMITTER", "Ann Smith, ext. 12");
  p.set("GEDCOM Data", "Address1", "1 High Street");
  p.set("Recently Used Files", "File2", "/tmp/B.KVB");
  p.set("New Section", "Key", "value");
  ASSERT_TRUE(p.save());
  // Line ends are saved as a plain LF, while the comment, the blank lines and the spacing of the
  // untouched Phone line stay. A new key goes after the last filled line of its section, so
  // Address1 stands before the blank line; a new section goes to the end.
  EXPECT_EQ(fileBytes(path),
            "; written by hand\n"
            "[Initial Defaults]\n"
            "Directory=/home/ann/family\n"
            "\n"
            "[GEDCOM Data]\n"
            "Submitter=Ann Smith, ext. 12\n"
            "Phone = 0113 496 0000\n"
            "Address1=1 High Street\n"
            "\n"
            "[Recently Used Files]\n"
            "File1=/home/ann/SMITH.KVB\n"
            "File2=/tmp/B.KVB\n"
            "[New Section]\n"
            "Key=value\n");
  const Profile again(path);
  EXPECT_EQ(again.get("GEDCOM Data", "Submitter"), "Ann Smith, ext. 12");
  EXPECT_EQ(again.get("new section", "key"), "value");
}

TEST(Profile, DeletingASectionRemovesOnlyItsLines) {
  TempDir dir;
  const std::string path = dir.file("Kovabin.ini");
  writeFile(path, kSample);
  Profile p(path);
  p.deleteSection("GEDCOM DATA");
  // Deleting a section that is not there changes nothing.
  p.deleteSection("Missing");
  EXPECT_EQ(p.get("GEDCOM Data", "Submitter"), "");
  EXPECT_EQ(p.get("Recently Used Files", "File1"), "/home/ann/SMITH.KVB");
  // The section is made anew with this key alone, so the old Phone must not come back after the
  // save.
  p.set("GEDCOM Data", "Submitter", "Bob");
  ASSERT_TRUE(p.save());
  const Profile again(path);
  EXPECT_EQ(again.get("GEDCOM Data", "Submitter"), "Bob");
  EXPECT_EQ(again.get("GEDCOM Data", "Phone"), "");
  EXPECT_EQ(again.get("Initial Defaults", "Directory"), "/home/ann/family");
}

TEST(Profile, AValueIsOneLineSoItCannotAddKeys) {
  TempDir dir;
  const std::string path = dir.file("Kovabin.ini");
  Profile p(path);
  // The value is cut at its line end. Written whole, its second half would be read back as a Phone
  // key.
  p.set("GEDCOM Data", "Address1", "1 High Street\r\nPhone=forged");
  ASSERT_TRUE(p.save());
  const Profile again(path);
  EXPECT_EQ(again.get("GEDCOM Data", "Address1"), "1 High Street");
  EXPECT_EQ(again.get("GEDCOM Data", "Phone"), "");
}

TEST(Profile, ValuesReadTheSameAfterAnotherKeyIsSaved) {
  TempDir dir;
  const std::string path = dir.file("Kovabin.ini");
  // All the CRs just before an LF belong to the line end, while the one inside "a\rb" is part of
  // the value. If reading took off only one, "Ann Smith\r\r\n" would give "Ann Smith\r" now and
  // "Ann Smith" after a save.
  writeFile(path, "[GEDCOM Data]\r\nSubmitter=Ann Smith\r\r\nPhone=0113\r\r\r\nFax=a\rb\n");
  Profile p(path);
  EXPECT_EQ(p.get("GEDCOM Data", "Submitter"), "Ann Smith");
  EXPECT_EQ(p.get("GEDCOM Data", "Fax"), "a\rb");
  p.set("Initial Defaults", "Directory", "/tmp");
  ASSERT_TRUE(p.save());
  const Profile again(path);
  EXPECT_EQ(again.get("GEDCOM Data", "Submitter"), "Ann Smith");
  EXPECT_EQ(again.get("GEDCOM Data", "Phone"), "0113");
  EXPECT_EQ(again.get("GEDCOM Data", "Fax"), "a\rb");
}

TEST(Profile, AMissingOrUnreadableFileGivesEmptyValues) {
  TempDir dir;
  EXPECT_EQ(Profile(dir.file("absent.ini")).get("GEDCOM Data", "Submitter"), "");
  // A folder where the file should be cannot be read as one.
  std::filesystem::create_directory(dir.file("folder.ini"));
  Profile p(dir.file("folder.ini"));
  EXPECT_EQ(p.get("GEDCOM Data", "Submitter"), "");
  p.set("GEDCOM Data", "Submitter", "Ann");
  // Reading the folder gave empty values without complaint; the failure shows in the result of
  // save().
  EXPECT_FALSE(p.save());
}

TEST(Profile, SavingCreatesTheConfigurationFolder) {
  TempDir dir;
  const std::string path = (dir.path() / "config" / "deeper" / "Kovabin.ini").string();
  Profile p(path);
  p.set("Initial Defaults", "Directory", "/data");
  ASSERT_TRUE(p.save());
  EXPECT_EQ(Profile(path).get("Initial Defaults", "Directory"), "/data");
}

// Restores an environment variable when the test ends.
class EnvironmentValue {
 public:
  // The value is copied, since a later setenv may invalidate what getenv returned. A variable that
  // was not set leaves old_ without a value, and the destructor then unsets it instead of leaving
  // it empty.
  explicit EnvironmentValue(const char* name) : name_(name) {
    const char* v = getenv(name);
    if (v != nullptr) old_ = v;
  }
  ~EnvironmentValue() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  // Only the pointer is kept, so the name must outlive the object, as a string literal does.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(Profile, LivesInTheUsersConfigurationFolder) {
  // Both values are saved before the first setenv changes them.
  EnvironmentValue config("XDG_CONFIG_HOME");
  EnvironmentValue home("HOME");
  setenv("HOME", "/home/ann", 1);
  setenv("XDG_CONFIG_HOME", "/srv/conf", 1);
  EXPECT_EQ(settingsFilePath(), "/srv/conf/Kovabin.ini");
  // An empty variable counts as one not set, so the path falls back to .config under HOME.
  setenv("XDG_CONFIG_HOME", "", 1);
  EXPECT_EQ(settingsFilePath(), "/home/ann/.config/Kovabin.ini");
  unsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(settingsFilePath(), "/home/ann/.config/Kovabin.ini");
}

}  // namespace
}  // namespace tav::test
