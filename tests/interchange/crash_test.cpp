// Kills in the middle of a command, in process: every write after the n-th
// is lost, for every n the command makes. Whatever was stored before the
// command must survive, and what the kill left must be mended by one run of
// the integrity check.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "check/error_list.h"
#include "check/integrity_check.h"
#include "interchange/extract.h"
#include "interchange/gedcom_fixture.h"
#include "interchange/gedcom_import.h"

namespace tav::test {
namespace {

namespace fs = std::filesystem;

// Two people with notes, stored and closed before any command runs.
std::vector<PersonView> storeTwoPeople(Family& f) {
  f.person("Ash", "Ann", 'F').born(1900).notes("Ann's first line\r\nand her second");
  f.person("Birch", "Bob", 'M').died(1970).notes("Bob's notes");
  f.reopen();
  return allPeople(f.db);
}

// The file at `path` opens, holds `before` unchanged, and one repair leaves
// nothing for a second one to report.
void expectIntactAndMendedInOneRun(const std::string& path, const std::vector<PersonView>& before) {
  RecordingHost host;
  Database db(host);
  db.path = path;
  ASSERT_EQ(db.openFile(0), 1);
  for (const PersonView& p : before) {
    const PersonView now = viewPerson(db, p.refno);
    EXPECT_EQ(now.surname, p.surname);
    EXPECT_EQ(now.forenames, p.forenames);
    EXPECT_EQ(now.notes, p.notes);
    EXPECT_EQ(now.birth, p.birth);
    EXPECT_EQ(now.death, p.death);
  }
  auto first = std::make_unique<ErrorList>();
  ASSERT_EQ(integrityCheck(db, true, *first), 1);
  auto second = std::make_unique<ErrorList>();
  ASSERT_EQ(integrityCheck(db, true, *second), 1);
  EXPECT_EQ(second->count(), 0) << (second->count() > 0 ? second->lineText(0) : "");
  db.closeDatabase();
}

// A command, the files it writes, and what must hold after a kill.
struct Command {
  std::function<void(Family&)> prepare;  // before the command: not killed
  std::function<void(Family&, FaultyFileSystem& newFile)> run;
  bool writesNewFile;  // the kill falls on the new file's writes, not the data file's
  std::function<void(Family&, const std::vector<PersonView>& before)> check;
};

// Runs the command once to count its writes, then once more for every n
// from 0 to that count, with every write after the n-th lost.
void killAfterEveryWrite(const Command& c) {
  using Op = FaultyFileSystem::Op;
  int writes = 0;
  {
    Family f;
    storeTwoPeople(f);
    c.prepare(f);
    FaultyFileSystem newFile;
    FaultyFileSystem& killed = c.writesNewFile ? newFile : f.files;
    const int start = killed.calls(Op::kWrite);
    c.run(f, newFile);
    f.db.closeDatabase();
    writes = killed.calls(Op::kWrite) - start;
  }
  ASSERT_GT(writes, 0);
  for (int n = 0; n <= writes; ++n) {
    SCOPED_TRACE("writes kept: " + std::to_string(n));
    Family f;
    const std::vector<PersonView> before = storeTwoPeople(f);
    c.prepare(f);
    FaultyFileSystem newFile;
    (c.writesNewFile ? newFile : f.files).stopWritesAfter(n);
    c.run(f, newFile);
    f.db.closeDatabase();
    f.files.heal();
    c.check(f, before);
  }
}

void nothingToPrepare(Family&) {}

void dataFileIntact(Family& f, const std::vector<PersonView>& before) {
  expectIntactAndMendedInOneRun(f.path(), before);
}

TEST(Crash, AnImportKilledAtAnyWriteLosesNothingStoredBefore) {
  killAfterEveryWrite({nothingToPrepare,
                       [](Family& f, FaultyFileSystem&) {
                         GedcomImportRequest request;
                         request.path = f.dir.file("IN.GED");
                         std::ofstream(request.path)
                             << "0 HEAD\n1 CHAR UTF-8\n"
                                "0 @I1@ INDI\n1 NAME Jos\xC3\xA9 /M\xC3\xBCller/\n1 SEX M\n"
                                "1 BIRT\n2 DATE 1 JAN 1900\n1 NOTE A note\n2 CONT of two lines\n"
                                "0 @I2@ INDI\n1 NAME Eva /Brun/\n1 SEX F\n1 DEAT\n2 DATE 1980\n"
                                "0 @I3@ INDI\n1 NAME Kim /M\xC3\xBCller/\n1 BIRT\n2 DATE 1930\n"
                                "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I3@\n"
                                "1 MARR\n2 DATE 1925\n0 TRLR\n";
                         f.host.answer(kIdOk);  // the file is not empty: go on
                         importGedcom(f.db, request, f.files);
                       },
                       false, dataFileIntact});
}

TEST(Crash, ARepairKilledAtAnyWriteLosesNothingStoredBefore) {
  killAfterEveryWrite({[](Family& f) {
                         // Damage the repair mends: a wrong birth-year copy and used count.
                         f.damage(personOffset(1) + offsetof(PersonRecord, birthYear),
                                  std::int16_t{1899});
                         f.damage(offsetof(FileHeader, usedPeople), std::int16_t{7});
                       },
                       [](Family& f, FaultyFileSystem&) {
                         auto reports = std::make_unique<ErrorList>();
                         integrityCheck(f.db, true, *reports);
                       },
                       false, dataFileIntact});
}

// The new file is either missing or whole, and the open file is untouched.
TEST(Crash, AnExtractKilledAtAnyWriteLeavesNoPartialFile) {
  killAfterEveryWrite({nothingToPrepare,
                       [](Family& f, FaultyFileSystem& newFile) {
                         ExtractRequest r;
                         r.path = f.dir.file("OUT.KVB");
                         r.title = "Extracted";
                         r.people = 50;
                         r.events = 100;
                         ExtractResult result;
                         extractDatabase(f.db, newFile, r, result);
                       },
                       true,
                       [](Family& f, const std::vector<PersonView>& before) {
                         dataFileIntact(f, before);
                         EXPECT_FALSE(fs::exists(f.dir.file("OUT.KVB") + ReplacementFile::kSuffix));
                         if (fs::exists(f.dir.file("OUT.KVB"))) {
                           expectIntactAndMendedInOneRun(f.dir.file("OUT.KVB"), before);
                         }
                       }});
}

}  // namespace
}  // namespace tav::test
