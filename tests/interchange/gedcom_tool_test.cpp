// The import and export verbs of the built taviolin-tool, with the settings
// file in a folder of the test's own.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "interchange/gedcom_export.h"
#include "platform/profile.h"
#include "support/family.h"
#include "support/run_program.h"

namespace tav::test {
namespace {

struct ToolRun {
  int status = -1;
  std::string output;  // standard output and error together
};

class ToolGedcom : public ::testing::Test {
 protected:
  ToolRun tool(const std::vector<std::string>& arguments) {
    // Fontconfig keeps its configuration until the tool ends, which a
    // sanitizer build would call a leak.
    std::vector<std::string> all = {"ASAN_OPTIONS=detect_leaks=0",
                                    "XDG_CONFIG_HOME=" + dir.file("config"), TAVIOLIN_TOOL};
    all.insert(all.end(), arguments.begin(), arguments.end());
    const ProgramRun run = runProgram("/usr/bin/env", all);
    return {run.status, run.out + run.err};
  }
  std::string kvb() const { return dir.file("FAMILY.KVB"); }
  std::string sample() const { return TAV_SAMPLE_FAMILY; }

  void SetUp() override { ASSERT_EQ(tool({"new", kvb(), "--title", "Tests"}).status, 0); }
  TempDir dir;
};

TEST_F(ToolGedcom, ImportPrintsItsCountsAndAsksBeforeAddingToPeople) {
  const ToolRun first = tool({"import", kvb(), sample()});
  EXPECT_EQ(first.status, 0) << first.output;
  EXPECT_EQ(first.output, "Individuals imported: 65\nFamilies imported: 22\n");

  const ToolRun refused = tool({"import", kvb(), sample()});
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.output.find("The current Taviolin file is not empty - answered Cancel"),
            std::string::npos)
      << refused.output;

  const ToolRun again = tool({"import", kvb(), sample(), "--yes"});
  EXPECT_EQ(again.status, 0) << again.output;
  EXPECT_NE(again.output.find("Individuals imported: 65\n"), std::string::npos);

  const ToolRun missing = tool({"import", kvb(), dir.file("none.ged"), "--yes"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.output.find("The specified file could not be opened"), std::string::npos);
}

TEST_F(ToolGedcom, ExportKeepsTheSubmitterInTheSettingsFile) {
  ASSERT_EQ(tool({"import", kvb(), sample()}).status, 0);
  const std::string out = dir.file("OUT.GED");
  const ToolRun first = tool({"export", kvb(), out, "--submitter", "Ann Smith", "--phone", "0113",
                              "--address", "1 Lane, Town", "--comments", "For the cousins"});
  EXPECT_EQ(first.status, 0) << first.output;
  EXPECT_EQ(first.output, "Individuals extracted: 65\nFamilies extracted: 22\n");
  const Profile settings(dir.file("config") + "/Kovabin.ini");
  EXPECT_EQ(settings.get("GEDCOM Data", "Submitter"), "Ann Smith");
  EXPECT_EQ(settings.get("GEDCOM Data", "Address1"), "1 Lane, Town");

  // Without the options the stored details are used; comments are not kept.
  const ToolRun second = tool({"export", kvb(), out, "--descendants", "1"});
  EXPECT_EQ(second.status, 0) << second.output;
  const std::string text = fileBytes(dir.file("OUT.GED"));
  EXPECT_NE(text.find("1 NAME Ann Smith\r\n1 PHON 0113\r\n1 ADDR 1 Lane, Town\r\n0 @I1@"),
            std::string::npos);
}

// A settings folder that cannot be made: the export is written, and the
// lost submitter is said and fails the run.
TEST_F(ToolGedcom, ExportSaysWhenTheSettingsCannotBeSaved) {
  ASSERT_EQ(tool({"import", kvb(), sample()}).status, 0);
  std::ofstream(dir.file("config")) << "a file where the folder should be";
  const std::string out = dir.file("OUT.GED");
  const ToolRun run = tool({"export", kvb(), out, "--submitter", "Ann Smith"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.output.find("taviolin-tool: warning: the settings file"), std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("Individuals extracted: 65\n"), std::string::npos);
  EXPECT_NE(fileBytes(out).find("1 NAME Ann Smith\r\n"), std::string::npos);
}

// Neither a pipe as the GEDCOM file nor as the data file keeps the tool
// waiting; each is refused with the open's message.
TEST_F(ToolGedcom, PipesAreRefusedWithoutWaiting) {
  ASSERT_EQ(tool({"import", kvb(), sample()}).status, 0);
  const std::string pipe = dir.file("PIPE");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const ToolRun in = tool({"import", kvb(), pipe, "--yes"});
  EXPECT_EQ(in.status, 1);
  EXPECT_NE(in.output.find("The specified file could not be opened"), std::string::npos);
  const ToolRun data = tool({"info", pipe});
  EXPECT_EQ(data.status, 1);
  EXPECT_NE(data.output.find("The specified file could not be opened"), std::string::npos);
  const ToolRun out = tool({"export", kvb(), pipe});
  EXPECT_EQ(out.status, 1);
  EXPECT_NE(out.output.find("Failed to create the file"), std::string::npos) << out.output;
  EXPECT_FALSE(std::filesystem::is_regular_file(pipe)) << "the pipe is left as it was";
}

// The data file named as the GEDCOM file is refused, and neither it nor the
// settings file is written.
TEST_F(ToolGedcom, ExportRefusesTheDataFileItself) {
  ASSERT_EQ(tool({"import", kvb(), sample()}).status, 0);
  const std::string before = fileBytes(kvb());
  const ToolRun run = tool({"export", kvb(), kvb(), "--submitter", "Ann Smith"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.output.find("Can't use the specified file"), std::string::npos) << run.output;
  EXPECT_EQ(fileBytes(kvb()), before);
  EXPECT_FALSE(std::filesystem::exists(dir.file("config") + "/Kovabin.ini"));
}

TEST_F(ToolGedcom, ExportRefusesBadSelections) {
  ASSERT_EQ(tool({"import", kvb(), sample()}).status, 0);
  const std::string out = dir.file("OUT.GED");
  const ToolRun nobody = tool({"export", kvb(), out, "--ancestors", "300"});
  EXPECT_EQ(nobody.status, 1);
  EXPECT_NE(nobody.output.find("The person does not exist"), std::string::npos);
  EXPECT_EQ(tool({"export", kvb(), out, "--ancestors", "1", "--relations", "2"}).status, 2);
  EXPECT_EQ(tool({"export", kvb(), out, "--ancestors", "one"}).status, 2);
}

// A notes chain that runs into another owner's lines: export and extract
// say so and fail, an older export stays as it was, and after the repair
// both go through.
TEST_F(ToolGedcom, NotesRunningIntoAnotherOwnersLinesFailExportAndExtract) {
  Family f;
  const int ann = f.person("Smith", "Ann", 'F').notes("one\r\ntwo");
  f.person("Jones", "Bob", 'M').notes("three\r\nfour");
  const std::string out = dir.file("OUT.GED");
  GedcomExportRequest request;
  request.path = out;
  ASSERT_TRUE(exportGedcom(f.db, request, f.files).finished);
  const std::string older = fileBytes(out);
  f.db.closeDatabase();
  // Ann's first line (the first of the note area) goes on into Bob's second.
  const std::int32_t area = noteAreaStart(f.people(), f.events());
  poke<std::int32_t>(f.path(), area + offsetof(NoteLine, next), area + 3 * kNoteLineSize);

  const ToolRun exported = tool({"export", f.path(), out});
  EXPECT_EQ(exported.status, 1);
  EXPECT_NE(exported.output.find("The notes lines are corrupt!"), std::string::npos)
      << exported.output;
  EXPECT_TRUE(fileBytes(out) == older) << "an older export was replaced";
  EXPECT_FALSE(std::filesystem::exists(out + ".part"));
  const ToolRun extracted = tool({"extract", f.path(), dir.file("E.KVB"), "--title", "E"});
  EXPECT_EQ(extracted.status, 1) << extracted.output;

  const ToolRun repaired = tool({"integrity", f.path(), "--repair"});
  EXPECT_NE(
      repaired.output.find("Person " + std::to_string(ann) + " has unreadable lines of notes"),
      std::string::npos)
      << repaired.output;
  EXPECT_EQ(tool({"export", f.path(), out}).status, 0);
  EXPECT_EQ(tool({"extract", f.path(), dir.file("E.KVB"), "--title", "E", "--yes"}).status, 0);
}

// The character set comes from the command line, else from the settings
// file's "GEDCOM Export" section; IBMPC when neither names one.
TEST_F(ToolGedcom, ExportWritesTheCharacterSetAsked) {
  ASSERT_EQ(tool({"import", kvb(), sample()}).status, 0);
  const std::string out = dir.file("OUT.GED");
  const auto charLine = [&]() {
    const std::string text = fileBytes(out);
    const std::size_t at = text.find("1 CHAR ");
    return text.substr(at, text.find('\r', at) - at);
  };
  ASSERT_EQ(tool({"export", kvb(), out}).status, 0);
  EXPECT_EQ(charLine(), "1 CHAR IBMPC");
  ASSERT_EQ(tool({"export", kvb(), out, "--charset", "utf-8"}).status, 0);
  EXPECT_EQ(charLine(), "1 CHAR UTF-8");
  Profile settings(dir.file("config") + "/Kovabin.ini");
  settings.set("GEDCOM Export", "Charset", "UTF-8");
  ASSERT_TRUE(settings.save());
  ASSERT_EQ(tool({"export", kvb(), out}).status, 0);
  EXPECT_EQ(charLine(), "1 CHAR UTF-8");
  ASSERT_EQ(tool({"export", kvb(), out, "--charset", "ibmpc"}).status, 0);
  EXPECT_EQ(charLine(), "1 CHAR IBMPC");
  EXPECT_EQ(tool({"export", kvb(), out, "--charset", "latin-1"}).status, 2);
}

// Links that do not fit fail the run, with the counts still printed: 20
// marriages fill his row, so the 21st and every child go unlinked.
TEST_F(ToolGedcom, ImportFailsWhenLinksCouldNotBeMade) {
  std::string text = "0 HEAD\n0 @H@ INDI\n1 NAME Hal /Many/\n";
  std::string families;
  for (int i = 1; i <= 21; ++i) {
    text += "0 @C" + std::to_string(i) + "@ INDI\n1 NAME Kid /Many/\n";
    families += "0 FAM\n1 HUSB @H@\n1 CHIL @C" + std::to_string(i) + "@\n";
  }
  const std::string in = dir.file("MANY.GED");
  std::ofstream(in, std::ios::binary) << text << families << "0 TRLR\n";
  const ToolRun run = tool({"import", kvb(), in});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.output.find("taviolin-tool: 22 links could not be made: person 0001 has 20 events"),
            std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("Individuals imported: 22\n"), std::string::npos);
}

}  // namespace
}  // namespace tav::test
