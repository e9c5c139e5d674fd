#include "interchange/gedcom_export.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "interchange/gedcom_fixture.h"
#include "platform/profile.h"
#include "resources/messages.h"
#include "resources/texts.h"
#include "store/families.h"

namespace tav::test {
namespace {

GedcomExportResult exportTo(Family& f, const std::string& path,
                            ExportSelection selection = ExportSelection::kEveryone,
                            int person = -1) {
  GedcomExportRequest request;
  request.path = path;
  request.selection = selection;
  request.person = person;
  request.submitter.name = "Ann Smith";
  request.submitter.phone = "0113";
  request.submitter.address1 = "1 High Street";
  request.submitter.address2 = "Leeds";
  return exportGedcom(f.db, request, f.files);
}

// The file's lines after the header and submitter records, "\r\n" kept.
std::string records(const std::string& path) {
  // The submitter record starts with "0 @S", so searching for "0 @I" passes over it. Families are
  // looked for when there is no individual, and with neither the whole text comes back, so that a
  // failed comparison still shows what was written.
  const std::string text = fileBytes(path);
  std::size_t first = text.find("0 @I");
  if (first == std::string::npos) first = text.find("0 @F");
  return first == std::string::npos ? text : text.substr(first);
}

TEST(GedcomExport, WritesACoupleAndTheirChildInTheDialect) {
  Family f;
  // A zero stands for an unknown part of a date. Here born(1898, 0, 0) becomes "2 DATE 1898",
  // while the next person's birth with year 0 gets a PLAC line and no DATE line at all.
  const int bob = f.person("Jones", "Bob", 'M').born(1898, 0, 0, "Leeds");
  const int ann = f.person("Smith", "Ann", 'F').born(0, 0, 0, "York").died(1970, 6);
  const int tom =
      f.person("Jones", "Tom", 'M').born(1925, 3, 15).baptised(1925, 4).parents(bob, ann);
  // The marriage joins the same two people that the child's birth names as parents. Both lead to
  // one family, @F1@, which is why the count below is 1 and the CHIL line stands in the record
  // that has MARR.
  const int m = f.marriage(bob, ann, 1924, 0, 0, "Ripon");
  // The letter says what the number refers to: 'E' takes an event number, as marriage returns it,
  // and 'P' takes a person's refno.
  f.setNotes('E', m, "By licence");
  // A lone line feed and a tab inside notes may not break a GEDCOM line.
  f.setNotes('P', tom, "First line\r\nSecond\nthird\twith a tab");
  const std::string path = f.dir.file("OUT.GED");
  const GedcomExportResult r = exportTo(f, path);
  EXPECT_TRUE(r.finished);
  EXPECT_EQ(r.individuals, 3);
  EXPECT_EQ(r.families, 1);
  // The header is compared as fixed text, its date included, so the export has to see the same day
  // at each run. FILE carries the bare file name although the request holds the full path.
  const std::string head =
      "0 HEAD \r\n1 SOUR Taviolin 2.2\r\n1 DEST PAF\r\n1 DATE 22 Dec 2026\r\n"
      "1 CHAR IBMPC\r\n1 FILE OUT.GED\r\n1 SUBM @SUBM@\r\n0 @SUBM@ SUBM\r\n1 NAME Ann Smith\r\n"
      "1 PHON 0113\r\n"
      "1 ADDR 1 High Street\r\n2 CONT Leeds\r\n";
  // Compares as many bytes as the expected header has; the records after it are checked next.
  EXPECT_EQ(fileBytes(path).substr(0, head.size()), head);
  // Trailing blanks count in this comparison: BIRT, DEAT, MARR and TRLR end in one, CHR in two.
  // The child's notes come out as three lines, because "\r\n" and the lone "\n" each start a CONT
  // line, and the tab turns into a space.
  EXPECT_EQ(records(path),
            "0 @I1@ INDI\r\n1 REFN P1\r\n1 NAME Bob /Jones/\r\n1 SEX M\r\n"
            "1 BIRT \r\n2 DATE 1898\r\n2 PLAC Leeds\r\n1 FAMS @F1@\r\n"
            "0 @I2@ INDI\r\n1 REFN P2\r\n1 NAME Ann /Smith/\r\n1 SEX F\r\n"
            "1 BIRT \r\n2 PLAC York\r\n1 DEAT \r\n2 DATE Jun 1970\r\n1 FAMS @F1@\r\n"
            "0 @I3@ INDI\r\n1 REFN P3\r\n1 NAME Tom /Jones/\r\n1 SEX M\r\n"
            "1 BIRT \r\n2 DATE 15 Mar 1925\r\n1 CHR  \r\n2 DATE Apr 1925\r\n"
            "1 NOTE First line\r\n2 CONT Second\r\n2 CONT third with a tab\r\n1 FAMC @F1@\r\n"
            "0 @F1@ FAM\r\n1 REFN F1\r\n1 HUSB @I1@\r\n1 WIFE @I2@\r\n1 NOTE By licence\r\n"
            "1 MARR \r\n2 DATE 1924\r\n2 PLAC Ripon\r\n1 CHIL @I3@\r\n0 TRLR \r\n");
}

// With no marriage stored, families can come only from the parents named in the births. The four
// children have three different pairs, (1, none), (none, 2) and (4, 3), and these become @F1@ to
// @F3@ in the order of their first child.
TEST(GedcomExport, BuildsFamiliesFromBirthsWithoutMarriages) {
  Family f;
  const int dad = f.person("Lone", "Dad", 'M');
  const int mum = f.person("Lone", "Mum", 'F');
  const int x = f.person("Odd", "X");
  const int y = f.person("Odd", "Y");
  f.person("Kid", "One").parents(dad, 0);
  f.person("Kid", "Two").parents(dad, 0);
  f.person("Kid", "Three").parents(0, mum);
  // Y is given first although X has the lower refno. HUSB @I4@ and WIFE @I3@ below therefore show
  // that the order of the parents decides, not the order of the refnos.
  f.person("Kid", "Four").parents(y, x);
  const std::string path = f.dir.file("OUT.GED");
  const GedcomExportResult r = exportTo(f, path);
  EXPECT_EQ(r.families, 3);
  const std::string text = records(path);
  // One family for both children of the single father; the mother alone is
  // a wife; of two people of unknown sex the first parent is the husband.
  EXPECT_NE(text.find("0 @F1@ FAM\r\n1 REFN F1\r\n1 HUSB @I1@\r\n1 CHIL @I5@\r\n1 CHIL @I6@\r\n"),
            std::string::npos);
  EXPECT_NE(text.find("0 @F2@ FAM\r\n1 REFN F2\r\n1 WIFE @I2@\r\n1 CHIL @I7@\r\n"),
            std::string::npos);
  EXPECT_NE(text.find("0 @F3@ FAM\r\n1 REFN F3\r\n1 HUSB @I4@\r\n1 WIFE @I3@\r\n1 CHIL @I8@\r\n"),
            std::string::npos);
  EXPECT_EQ(text.find("MARR"), std::string::npos);
}

TEST(GedcomExport, AncestorsTakeTheirSpousesButNotTheirSpousesOtherFamilies) {
  Family f;
  const int grandad = f.person("Old", "Grandad", 'M');
  const int gran = f.person("Old", "Gran", 'F');
  const int second = f.person("Other", "Second wife", 'F');
  const int secondsDad = f.person("Other", "Her father", 'M');
  const int dad = f.person("Old", "Dad", 'M').parents(grandad, gran);
  f.person("Other", "Second").parents(secondsDad, 0);
  const int me = f.person("Old", "Me", 'M').parents(dad, 0);
  f.marriage(grandad, gran, 1900);
  f.marriage(grandad, second, 1920);
  const std::string path = f.dir.file("OUT.GED");
  const GedcomExportResult r = exportTo(f, path, ExportSelection::kAncestors, me);
  EXPECT_TRUE(r.finished);
  EXPECT_EQ(r.individuals, 5);  // me, dad, grandad, gran and the second wife
  // The father's birth names the same couple as the 1900 marriage and so adds no family of its
  // own. That leaves the marriages of 1900 and 1920 and the family made from the last person's
  // birth.
  EXPECT_EQ(r.families, 3);     // two marriages and dad's one-parent family
  // Has to be checked before the next export, which writes to the same path.
  EXPECT_EQ(records(path).find("Her father"), std::string::npos);

  // A marriage to someone outside the selection gives no family.
  const GedcomExportResult mine = exportTo(f, path, ExportSelection::kDescendants, second);
  // The husband comes in as a spouse, but his first wife is not selected, so the 1900 marriage is
  // dropped and the one of 1920 remains.
  EXPECT_EQ(mine.individuals, 2);  // the second wife and her husband, as a spouse
  EXPECT_EQ(mine.families, 1);
}

TEST(GedcomExport, RefusesWhenThereIsNobodyOrNoPerson) {
  Family f;
  const std::string path = f.dir.file("OUT.GED");
  EXPECT_FALSE(exportTo(f, path).finished);
  EXPECT_EQ(f.host.messageIds(), std::vector<int>{MSG_NOBODY_TO_EXTRACT});
  // Empties the list so that the comparison at the end sees the messages of the three checks
  // alone.
  f.host.clear();
  // checkExportPerson answers 0 and shows a message when the selection needs a person it cannot
  // have: -1 means that none was chosen, and refno 5 does not exist in an empty file. With
  // kEveryone the person is not looked at, so -1 passes.
  EXPECT_EQ(checkExportPerson(f.db, ExportSelection::kAncestors, -1), 0);
  EXPECT_EQ(checkExportPerson(f.db, ExportSelection::kRelations, 5), 0);
  EXPECT_EQ(checkExportPerson(f.db, ExportSelection::kEveryone, -1), 1);
  // Three calls but two messages: the accepted one says nothing.
  EXPECT_EQ(f.host.messageIds(), (std::vector<int>{MSG_SELECT_PERSON, MSG_NO_SUCH_PERSON}));
}

// The open data file, however its path is spelt, is refused before
// anything is read or written; another file in the folder is not.
TEST(GedcomExport, NeverWritesOverTheOpenDataFile) {
  Family f;
  f.person("Pair", "A", 'M');
  // Flushed before the bytes are taken, so that a header change still waiting to be written cannot
  // show up later as a difference and look like an overwrite.
  f.db.flushHeader();
  const std::string before = fileBytes(f.path());
  const std::string folder = f.dir.path().string();
  // The second spelling puts "/./" between folder and file name. It names the same file with a
  // different string, so comparing the paths as text would let it through.
  for (const std::string& path :
       {f.path(), folder + "/./" + std::filesystem::path(f.path()).filename().string()}) {
    SCOPED_TRACE(path);
    f.host.clear();
    EXPECT_FALSE(exportTo(f, path).finished);
    EXPECT_EQ(f.host.messageIds(), std::vector<int>{MSG_CANNOT_USE_FILE});
    EXPECT_EQ(fileBytes(f.path()), before);
  }
  f.host.clear();
  EXPECT_EQ(checkExportFile(f.db, f.files, f.dir.file("OUT.GED")), 1);
  EXPECT_TRUE(f.host.messages.empty());
}

TEST(GedcomExport, AFailedWriteOrReadEndsTheExportWithItsMessage) {
  struct Case {
    const char* name;
    FaultyFileSystem::Op op;
    // Decides which kind of record the failed read is reported for: with a marriage on file the
    // last message is about an event, without one it is about a person.
    bool married;  // with a marriage event to read, or two people alone
    MessageId message;
  } cases[] = {
      {"write", FaultyFileSystem::Op::kWrite, true, MSG_WRITE_ERROR},
      {"person read", FaultyFileSystem::Op::kRead, false, MSG_READ_PERSON},
      {"event read", FaultyFileSystem::Op::kRead, true, MSG_READ_EVENT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Family f;
    const int a = f.person("Pair", "A", 'M');
    const int b = f.person("Pair", "B", 'F');
    if (c.married) f.marriage(a, b, 1900);
    // Armed after the people and the marriage are stored, because the data file goes through the
    // same file system and an earlier fault would hit the setup instead of the export.
    f.files.failFrom(c.op, 1);
    const std::string path = f.dir.file("OUT.GED");
    const GedcomExportResult r = exportTo(f, path);
    f.files.heal();
    EXPECT_FALSE(r.finished);
    // Stops here when there is no message, since lastMessage needs one to return.
    ASSERT_FALSE(f.host.messages.empty());
    EXPECT_EQ(f.host.lastMessage().id, c.message);
    // No whole trailer, and no family after individuals that could not be read.
    EXPECT_FALSE(fileBytes(path).ends_with("0 TRLR \r\n"));
    if (c.op == FaultyFileSystem::Op::kRead) {
      // The header written by exportTo has no "FAM" in it, so a search of the whole file is enough
      // to show that no family record followed.
      EXPECT_EQ(fileBytes(path).find("FAM"), std::string::npos);
    }
  }
}

// 110 people with 10 marriages each make 1100 couples, 100 more than fit. Person i marries the
// next ten around the circle, so no couple repeats and nobody has more than 20 events, ten as the
// first spouse and ten as the second.
TEST(GedcomExport, StopsAddingFamiliesAt1000AndSaysSo) {
  Family f(200, 3000);
  std::vector<int> people;
  // Sexes alternate, so partners an even number of steps apart have the same one. Those couples
  // have to count as families too, or the 1000 would not be reached.
  for (int i = 0; i < 110; ++i)
    people.push_back(f.person("P", std::to_string(i), i % 2 ? 'F' : 'M'));
  for (int i = 0; i < 110; ++i) {
    for (int k = 1; k <= 10; ++k) f.marriage(people[i], people[(i + k) % 110]);
  }
  const std::string path = f.dir.file("OUT.GED");
  const GedcomExportResult r = exportTo(f, path);
  EXPECT_TRUE(r.finished);
  EXPECT_EQ(r.families, 1000);
  // One message covers all 100 families left out, and the export still counts as finished.
  ASSERT_EQ(f.host.messages.size(), 1u);
  EXPECT_EQ(f.host.lastMessage().text, res::kGedcomExportFamilyLimit);
  EXPECT_NE(fileBytes(path).find("0 @F1000@ FAM"), std::string::npos);
  // Searches the whole file, so a FAMS line pointing to a family that was not written would fail
  // as well.
  EXPECT_EQ(fileBytes(path).find("@F1001@"), std::string::npos);
}

// gedcomDate drops the parts it cannot use and keeps the rest. A day without a month goes, as in
// {5, 0, 1700}; so does a day the month does not have. 31 February 1900 becomes "Feb 1900", while
// 29 February 1904 stays whole because 1904 is a leap year.
TEST(GedcomExport, DatesAreWrittenInTheExportForm) {
  struct Case {
    int day, month, year;
    const char* text;
  } cases[] = {{15, 3, 1900, "15 Mar 1900"},
               {0, 12, 1850, "Dec 1850"},
               {0, 0, 1700, "1700"},
               {5, 0, 1700, "1700"},
               // A damaged month or day is left out rather than written unreadable.
               {15, 13, 1900, "1900"},
               {3, -2, 1900, "1900"},
               {31, 2, 1900, "Feb 1900"},
               {29, 2, 1904, "29 Feb 1904"},
               {40, 7, 1900, "Jul 1900"}};
  for (const Case& c : cases) EXPECT_EQ(gedcomDate(c.day, c.month, c.year), c.text);
}

TEST(GedcomExport, TypedTextSplitsIntoTwoLines) {
  // Longer than 71 characters: split after its last space or comma within them.
  const std::string longText =
      "Flat 2, The Old Rectory, Church Lane, Little Hexcombe, Brackenmoor Wessex";
  // Only the first line break splits the text, so a third typed line stays inside the second part.
  // The long text has 73 characters and splits after 67, with the blank left at the end of the
  // first part. Eighty characters without a space or comma are cut at 72 and leave the second part
  // empty.
  struct Case {
    std::string text, first, second;
  } cases[] = {
      {"1 Lane\r\nTown", "1 Lane", "Town"},
      {"1 Lane\nTown\r\nCounty", "1 Lane", "Town\r\nCounty"},
      {"1 Lane", "1 Lane", ""},
      {longText, "Flat 2, The Old Rectory, Church Lane, Little Hexcombe, Brackenmoor ", "Wessex"},
      {std::string(80, 'x'), std::string(72, 'x'), ""},
  };
  for (const Case& c : cases) {
    const TwoLines lines = splitTwoLines(c.text);
    EXPECT_EQ(lines.first, c.first) << c.text;
    EXPECT_EQ(lines.second, c.second) << c.text;
  }
}

TEST(GedcomExport, SubmitterDetailsLiveInTheSettingsFile) {
  TempDir dir;
  const std::string path = dir.file("Kovabin.ini");
  {
    // The inner scope ends this Profile before another one opens the same path, so the checks read
    // what reached the file.
    Profile settings(path);
    // Put there beforehand to show that storing the submitter empties an old comment. The entry in
    // the other section must survive.
    settings.set("GEDCOM Data", "Comments", "stale");
    settings.set("Initial Defaults", "Directory", "/data");
    SubmitterDetails details;
    details.name = "Ann Smith";
    // The comma is deliberate: the value has to come back whole.
    details.phone = "0113, evenings";
    details.address1 = "1 Lane";
    details.address2 = "Town";
    details.comments1 = "not kept";
    storeSubmitter(settings, details);
  }
  const Profile settings(path);
  EXPECT_EQ(settings.get("GEDCOM Data", "Comments"), "");
  EXPECT_EQ(settings.get("Initial Defaults", "Directory"), "/data");
  const StoredSubmitter s = loadSubmitter(settings);
  EXPECT_EQ(s.name, "Ann Smith");
  EXPECT_EQ(s.phone, "0113, evenings");
  // The two address lines are stored as one text joined by "\r\n", the form that splitTwoLines
  // takes apart again.
  EXPECT_EQ(s.address, "1 Lane\r\nTown");
}

// Every marriage is a family: one without a second spouse, and a couple's
// second marriage, each with its date, place, source and notes; a round
// trip brings all of them back.
TEST(GedcomExport, EveryMarriageIsAFamilyAndComesBack) {
  Family f;
  const int bob = f.person("Jones", "Bob", 'M');
  const int ann = f.person("Smith", "Ann", 'F');
  const int cal = f.person("Lone", "Cal", 'F');
  f.marriage(bob, ann, 1920, 5, 1, "Leeds");
  // The spouses are given the other way round here, yet @F2@ must still have the man as HUSB: sex
  // goes before position.
  const int again = f.event(kEventMarriage, ann, bob, -1, {0, 0, 1950, "York", "Register"});
  f.setNotes('E', again, "After the divorce");
  const int alone = f.marriage(cal, -1, 1930, 0, 0, "Hull");
  f.setNotes('E', alone, "Husband unknown");
  const std::string path = f.dir.file("OUT.GED");
  const GedcomExportResult r = exportTo(f, path);
  EXPECT_EQ(r.families, 3);
  const std::string text = records(path);
  EXPECT_NE(text.find("0 @F1@ FAM\r\n1 REFN F1\r\n1 HUSB @I1@\r\n1 WIFE @I2@\r\n1 MARR \r\n"
                      "2 DATE 1 May 1920\r\n2 PLAC Leeds\r\n"),
            std::string::npos)
      << text;
  // The notes of a marriage are written at level 1 of the family, ahead of MARR, while its source
  // stands at level 2 under MARR.
  EXPECT_NE(text.find("0 @F2@ FAM\r\n1 REFN F2\r\n1 HUSB @I1@\r\n1 WIFE @I2@\r\n"
                      "1 NOTE After the divorce\r\n1 MARR \r\n2 DATE 1950\r\n2 PLAC York\r\n"
                      "2 SOUR Register\r\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("0 @F3@ FAM\r\n1 REFN F3\r\n1 WIFE @I3@\r\n1 NOTE Husband unknown\r\n"
                      "1 MARR \r\n2 DATE 1930\r\n2 PLAC Hull\r\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("1 NAME Cal /Lone/\r\n1 SEX F\r\n1 FAMS @F3@\r\n"), std::string::npos);

  Family copy;
  GedcomImportRequest in;
  in.path = path;
  ASSERT_TRUE(importGedcom(copy.db, in).finished);
  // The comparison includes refnos, also those of parents and spouses. It holds because the second
  // file starts empty and the import hands out refnos in the order of the records.
  EXPECT_EQ(allPeople(copy.db), allPeople(f.db));
}

// Event sources go out as SOUR lines under their event, and event notes as
// NOTE lines there; what comes back is the same.
TEST(GedcomExport, EventSourcesAndNotesAreWrittenUnderTheirEvent) {
  Family f;
  const int bob = f.person("Jones", "Bob", 'M').born(1898, 0, 0, "Leeds", "Parish register");
  const int birth = birthEventOf(f.db, bob);
  f.setNotes('E', birth, "Born at home\r\nin the snow");
  // A death with neither date nor place: the source alone must be enough for a DEAT line to be
  // written.
  f.event(kEventDeath, bob, -1, -1, {0, 0, 0, "", "Certificate"});
  const std::string path = f.dir.file("OUT.GED");
  exportTo(f, path);
  const std::string text = records(path);
  // Notes of an event stand at level 2, so their continuation lines are at level 3, one deeper
  // than those of a person's own notes.
  EXPECT_NE(text.find("1 BIRT \r\n2 DATE 1898\r\n2 PLAC Leeds\r\n2 SOUR Parish register\r\n"
                      "2 NOTE Born at home\r\n3 CONT in the snow\r\n1 DEAT \r\n"
                      "2 SOUR Certificate\r\n"),
            std::string::npos)
      << text;
  Family copy;
  GedcomImportRequest in;
  in.path = path;
  ASSERT_TRUE(importGedcom(copy.db, in).finished);
  EXPECT_EQ(allPeople(copy.db), allPeople(f.db));
}

// A NAME line holds "/" only around the surname and no spaces before the
// forenames.
TEST(GedcomExport, NamesAreWrittenAsAReaderCanSplitThem) {
  // A "/" inside either name becomes a blank, and forenames made of blanks leave nothing before
  // the surname. The last case has control characters, which are dropped, and a blank and a tab at
  // the end, which are trimmed.
  struct Case {
    const char* surname;
    const char* forenames;
    const char* line;
  } cases[] = {
      {"Smith/Jones", "Ann", "1 NAME Ann /Smith Jones/\r\n"},
      {"Smith", "  John", "1 NAME John /Smith/\r\n"},
      {"Smith", "Jo/Jon", "1 NAME Jo Jon /Smith/\r\n"},
      {"Smith", "   ", "1 NAME /Smith/\r\n"},
      {"S\x01\x02", "A19 \t", "1 NAME A19 /S/\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Family f;
    f.person(c.surname, c.forenames);
    const std::string path = f.dir.file("OUT.GED");
    exportTo(f, path);
    EXPECT_NE(records(path).find(c.line), std::string::npos) << records(path);
  }
}

// UTF-8 on request: the CHAR line says so and the text is converted; the
// import reads it back as the data file held it.
TEST(GedcomExport, WritesUtf8WhenAsked) {
  Family f;
  // The "e" is spelt \x65 because a hex escape takes in all the hex digits that follow it; "\x8Ae"
  // would be read as one number. In code page 1252 the bytes 8A and 80 are "Š" and the euro sign,
  // which need two and three bytes in UTF-8.
  f.person("M\xFCller", "\x8A\x65rka \x80", 'F').notes("\x93quoted\x94 \x8C");
  // The path is already UTF-8, so the FILE line must carry it unchanged and not convert it a
  // second time.
  const std::string path = f.dir.file("\xC3\x9C.GED");
  GedcomExportRequest request;
  request.path = path;
  request.charset = GedcomExportCharset::kUtf8;
  ASSERT_TRUE(exportGedcom(f.db, request).finished);
  const std::string text = fileBytes(path);
  EXPECT_NE(text.find("1 CHAR UTF-8\r\n1 FILE \xC3\x9C.GED\r\n"), std::string::npos);
  EXPECT_NE(text.find("1 NAME \xC5\xA0\x65rka \xE2\x82\xAC /M\xC3\xBCller/\r\n"),
            std::string::npos);
  EXPECT_NE(text.find("1 NOTE \xE2\x80\x9Cquoted\xE2\x80\x9D \xC5\x92\r\n"), std::string::npos);
  Family copy;
  GedcomImportRequest in;
  in.path = path;
  ASSERT_TRUE(importGedcom(copy.db, in).finished);
  EXPECT_EQ(allPeople(copy.db), allPeople(f.db));

  struct Case {
    const char* setting;
    GedcomExportCharset charset;
  } settings[] = {{"UTF-8", GedcomExportCharset::kUtf8},
                  {"utf-8", GedcomExportCharset::kUtf8},
                  {"IBMPC", GedcomExportCharset::kIbmpc},
                  {"", GedcomExportCharset::kIbmpc}};
  // The setting is matched without regard to case, and an empty one falls back to kIbmpc.
  for (const Case& c : settings) {
    Profile profile(f.dir.file("Kovabin.ini"));
    profile.set("GEDCOM Export", "Charset", c.setting);
    EXPECT_EQ(loadExportCharset(profile), c.charset) << c.setting;
  }
}

}  // namespace
}  // namespace tav::test
