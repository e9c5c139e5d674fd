// taviolin-tool as a person uses it from a terminal.
#include <gtest/gtest.h>

#include "store/families.h"
#include "support/family.h"
#include "support/run_program.h"

namespace tav::test {
namespace {

// Each call is a separate run of the program, so one call can hand something to the next only
// through files on disk. The tests read the exit status and the two output streams separately.
ProgramRun tool(const std::vector<std::string>& args) {
  return runProgram(TAVIOLIN_TOOL, args);
}

// Creates a file and reads it back through the listing commands. The blank in the file name shows
// that a path reaches the tool as one argument.
TEST(Tool, NewThenInfoAndLists) {
  TempDir dir;
  const std::string file = dir.file("Smith family.kvb");
  // The blanks around the title are dropped before it is stored, while the one inside it and the
  // accented letter must come back unchanged from info.
  ProgramRun run =
      tool({"new", file, "--title", "  Sm\u00EFth family  ", "--people", "60", "--events", "200"});
  ASSERT_EQ(run.status, 0) << run.err;
  run = tool({"info", file});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("File: " + file + "\n"), std::string::npos);
  EXPECT_NE(run.out.find("Title: Sm\u00EFth family\n"), std::string::npos);
  EXPECT_NE(run.out.find("People: 0 of 60\nEvents: 0 of 200\n"), std::string::npos);
  run = tool({"people", file});
  // The 33 characters are the whole first line, newline included: 4 digits, 4 blanks, 24
  // characters of text and the line end.
  EXPECT_EQ(run.out.substr(0, 33), "0001    . . .  not in use  . . .\n");
  // An empty file still lists one line for each of the 60 places asked for with --people.
  EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 60);
  // With --used the unused places are left out, so an empty list is a success with no output.
  run = tool({"events", file, "--used"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "");
}

// Every refusal has to end with status 1, print exactly its message and leave no file behind.
TEST(Tool, NewRefusesWithTheDialogsMessages) {
  TempDir dir;
  // The numbers stand just past a limit or well outside it: 1001 people, 3001 events, 99 events,
  // and 32 letters where 31 fit. The pair 500 and 500 shows that equal counts are refused too:
  // events must outnumber people.
  struct Case {
    std::vector<std::string> extra;
    const char* message;
  } const cases[] = {
      {{"--title", "   "}, "A title must be supplied"},
      {{"--title", "T", "--people", "1001"}, "Invalid value for maximum no.of people"},
      {{"--title", "T", "--events", "3001"}, "Invalid value for maximum no.of events"},
      {{"--title", "T", "--people", "30"}, "You must specify at least 50 people"},
      {{"--title", "T", "--events", "99"}, "You must specify at least 100 events"},
      {{"--title", "T", "--people", "500", "--events", "500"},
       "You should allow for more events than people"},
      {{"--title", "\u0141\u00F3d\u017A"},
       "the title holds a character that a data file cannot store"},
      {{"--title", std::string(32, 'x')}, "the title is longer than 31 characters"},
  };
  for (const Case& c : cases) {
    // The cases share one path, so a file wrongly left by one case would also fail the existence
    // check of the cases after it.
    std::vector<std::string> args = {"new", dir.file("x.kvb")};
    args.insert(args.end(), c.extra.begin(), c.extra.end());
    const ProgramRun run = tool(args);
    EXPECT_EQ(run.status, 1) << c.message;
    EXPECT_EQ(run.err, std::string("taviolin-tool: ") + c.message + "\n");
    EXPECT_FALSE(std::filesystem::exists(dir.file("x.kvb"))) << c.message;
  }
}

// Without --yes the question counts as answered No: the run fails and the first file keeps its
// title. With --yes the same command replaces it.
TEST(Tool, NewAsksBeforeReplacingAFile) {
  TempDir dir;
  const std::string file = dir.file("keep.kvb");
  ASSERT_EQ(tool({"new", file, "--title", "First"}).status, 0);
  ProgramRun run = tool({"new", file, "--title", "Second"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("already exists. Replace it? - answered No"), std::string::npos);
  EXPECT_NE(tool({"info", file}).out.find("Title: First"), std::string::npos);
  ASSERT_EQ(tool({"new", file, "--title", "Second", "--yes"}).status, 0);
  EXPECT_NE(tool({"info", file}).out.find("Title: Second"), std::string::npos);
}

// --help and --version answer on standard output and succeed; a usage error
// prints the same usage on standard error and ends with status 2.
TEST(Tool, HelpAndVersion) {
  const ProgramRun help = tool({"--help"});
  const ProgramRun wrong = tool({"frobnicate"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.err, "");
  EXPECT_EQ(wrong.status, 2);
  EXPECT_EQ(wrong.out, "");
  // rfind with position 0 tests for a prefix. It has to be fatal, because an empty error text
  // would pass the comparison below without proving anything.
  ASSERT_EQ(wrong.err.rfind("usage:\n", 0), 0u) << wrong.err;
  EXPECT_EQ(help.out.substr(0, wrong.err.size()), wrong.err) << "help begins with the usage";
  EXPECT_NE(help.out.find("2 for a usage error"), std::string::npos) << help.out;

  const ProgramRun version = tool({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "Taviolin 2.2\n");
  // An argument after either option makes it a usage error, and then nothing may reach standard
  // output.
  for (const char* option : {"--help", "--version"}) {
    const ProgramRun extra = tool({option, "FILE.KVB"});
    EXPECT_EQ(extra.status, 2) << option;
    EXPECT_EQ(extra.out, "") << option;
  }
}

// People are numbered in order of entry, from Bob as 1 to the younger Ann as 8. The expected text
// relies on these numbers, so adding a person in between shifts them.
TEST(Tool, ShowsAPersonInFull) {
  Family f;
  const int dad = f.person("Jones", "Bob", 'M');
  const int mum = f.person("Smith", "Ann", 'F');
  const int tom = f.person("Jones", "Tom", 'M')
                      .born(1925, 5, 1, "Leeds", "parish register")
                      .parents(dad, mum)
                      .died(1990)
                      .notes("Farmer.\r\nKept bees.");
  const int sue = f.person("Brown", "Sue", 'F');
  // Tom is the second partner here, yet his page must name Sue, the other one.
  f.marriage(sue, tom, 1950, 6, 3, "York");
  f.person("Jones", "Kit").born(1952).parents(tom, sue);
  f.person("Jones", "Ivy").born(1955).parents(tom, sue);
  f.person("Jones", "Ned").parents(tom, sue);  // no birth date: last
  // Entered last but born first, so she heads the children. Her parents stand in the opposite
  // order, which shows that a child is found through either parent.
  f.person("Jones", "Ann").born(1951).parents(sue, tom);
  // The tool is another program reading the file from disk, so the database is closed before it
  // runs.
  f.db.closeDatabase();
  const ProgramRun run = tool({"show", f.path(), std::to_string(tom)});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "Person 0003\n"
            "Surname: Jones\n"
            "Forenames: Tom\n"
            "Sex: male\n"
            "Born: 1st May 1925, Leeds (source: parish register)\n"
            "Parent 1: Bob Jones (1)\n"
            "Parent 2: Ann Smith (2)\n"
            "Died: 1990\n"
            "Married Sue Brown (4): 3rd June 1950, York\n"
            "Child: Ann Jones (8)\n"
            "Child: Kit Jones (5)\n"
            "Child: Ivy Jones (6)\n"
            "Child: Ned Jones (7)\n"
            "Notes:\n"
            "    Farmer.\n"
            "    Kept bees.\n");
  EXPECT_EQ(tool({"show", f.path(), "20"}).err, "taviolin-tool: person 20 is not in use\n");
}

// A name is printed, not acted on: a terminal never sees its control bytes.
TEST(Tool, ControlBytesOfNamesArePrintedEscaped) {
  Family f;
  // The bytes are 1B, 07 (written \a) and 81. The last is above the ASCII range and must be
  // escaped as well.
  const int ann = f.person("Smith\x1b[2J", "Ann\a\x81");
  // A second parent of 0 means none, so the expected page has no line for Parent 2.
  f.person("Jones\x7f", "Bob").parents(ann, 0);
  f.db.closeDatabase();
  const ProgramRun show = tool({"show", f.path(), "2"});
  ASSERT_EQ(show.status, 0) << show.err;
  EXPECT_EQ(show.out,
            "Person 0002\n"
            "Surname: Jones\\x7F\n"
            "Forenames: Bob\n"
            "Sex: not recorded\n"
            "Born: Unknown date\n"
            "Parent 1: Ann\\x07\\x81 Smith\\x1B[2J (1)\n");
  // The option stands before the file here and after it in the first test; both orders must work.
  const ProgramRun people = tool({"people", "--used", f.path()});
  EXPECT_EQ(people.out,
            "0001    Smith\\x1B[2J, Ann\\x07\\x81\n"
            "0002    Jones\\x7F, Bob\n");
}

TEST(Tool, RefusedFilesAndUsage) {
  TempDir dir;
  Family f;
  f.db.closeDatabase();
  // The character at offset 16 decides which refusal is given: '1' asks for conversion, '3'
  // reports a different version.
  poke<char>(f.path(), 16, '1');
  ProgramRun run = tool({"info", f.path()});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("must be converted with the conversion program"), std::string::npos);
  poke<char>(f.path(), 16, '3');
  EXPECT_EQ(tool({"info", f.path()}).err,
            "taviolin-tool: This file was created with a different version of Taviolin\n");
  EXPECT_EQ(tool({"info", dir.file("none.kvb")}).err,
            "taviolin-tool: The specified file could not be opened\n");
  EXPECT_EQ(tool({}).status, 2);
  EXPECT_EQ(tool({"frobnicate"}).status, 2);
  EXPECT_EQ(tool({"new", dir.file("y.kvb")}).status, 2);  // no title
  // The file still holds '3' at offset 16 and would be refused with status 1, so status 2 shows
  // that the bad option takes precedence over the bad file.
  EXPECT_EQ(tool({"people", f.path(), "--bogus"}).status, 2);
}

}  // namespace
}  // namespace tav::test
