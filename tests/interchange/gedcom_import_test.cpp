/*
 * Feeds GEDCOM text to the import and checks what reaches the data file: people and events read
 * back through viewPerson, the counts in the result and the messages shown. Most tests start from
 * an empty Family, where individuals get refnos 1, 2, 3 in file order, and many checks rely on
 * that. Date parsing and the wrapping of notes are also called directly with tables of cases. A
 * finished import may still have lost something, so the tests of limits and damaged files compare
 * the messages as well as the data.
 */
#include "interchange/gedcom_import.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>

#include "check/integrity_check.h"
#include "interchange/gedcom_fixture.h"
#include "platform/posix/posix_calls.h"
#include "resources/messages.h"
#include "resources/texts.h"
#include "store/families.h"

namespace tav::test {
namespace {

// A couple and their child, with lines joined by `end`.
std::string smallFamily(const std::string& end, const std::string& start = "") {
  // `start` goes before the first line, which is where a byte-order mark belongs, and `end`
  // follows each line including the last. The text itself is plain ASCII, so the cases differ in
  // nothing but line ends and mark.
  const char* lines[] = {"0 HEAD",
                         "1 CHAR ANSI",
                         "0 @I1@ INDI",
                         "1 NAME John /Smith/",
                         "1 SEX M",
                         "0 @I2@ INDI",
                         "1 NAME Mary /Jones/",
                         "1 SEX F",
                         "0 @I3@ INDI",
                         "1 NAME Tom /Smith/",
                         "1 BIRT",
                         "2 DATE 1 JAN 1900",
                         "0 @F1@ FAM",
                         "1 HUSB @I1@",
                         "1 WIFE @I2@",
                         "1 CHIL @I3@",
                         "0 TRLR"};
  std::string text = start;
  for (const char* l : lines) text += std::string(l) + end;
  return text;
}

void expectSmallFamily(Family& f, const GedcomImportResult& r) {
  EXPECT_TRUE(r.finished);
  EXPECT_EQ(r.individuals, 3);
  EXPECT_EQ(r.families, 1);
  const int tom = findPerson(f.db, "Smith", "Tom");
  // A void helper can use ASSERT, but it ends the helper alone; the calling test goes on.
  ASSERT_GT(tom, 0);
  const PersonView v = viewPerson(f.db, tom);
  // The place is empty, which leaves the blank after the date. The date comes from the child's own
  // BIRT and the parents from the family's CHIL line, and both must end up in one birth event.
  EXPECT_EQ(v.birth, "1/1/1900 ");
  EXPECT_EQ(v.parent1, findPerson(f.db, "Smith", "John"));
  EXPECT_EQ(v.parent2, findPerson(f.db, "Jones", "Mary"));
}

TEST(GedcomImport, EveryKindOfLineEndEndsALine) {
  struct Case {
    const char* name;
    std::string text;
  } cases[] = {
      {"CR LF", smallFamily("\r\n")},
      {"LF", smallFamily("\n")},
      {"CR", smallFamily("\r")},
      {"byte-order mark and LF", smallFamily("\n", "\xEF\xBB\xBF")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Family f;
    expectSmallFamily(f, importText(f, c.text));
    // None of these forms is a loss, so the import has nothing to say about them.
    EXPECT_TRUE(f.host.messages.empty());
  }
}

// Letters that code page 1252 has are converted, also when the file writes them as a letter and a
// combining accent: "e" followed by U+0301 becomes E9. Others lose their accent, so "Łukasz"
// becomes "Lukasz", and the four Cyrillic letters, which have no Latin base, become four question
// marks. In ANSEL the accent byte comes before its letter. Under IBMPC and ANSI the bytes are
// stored as they are.
TEST(GedcomImport, NamesInEveryCharacterSetArriveInCodePage1252) {
  struct Case {
    const char* header;  // the CHAR line, or a byte-order mark
    // Some of the literals are split in two because the letter after the escape is itself a hex
    // digit: "\xE2e" would be read as one number.
    std::string name;    // the NAME value as the file holds it
    std::string surname, forenames;
  } cases[] = {
      {"1 CHAR UTF-8", "Jos\xC3\xA9 /M\xC3\xBCller/", "M\xFCller", "Jos\xE9"},
      {"1 CHAR UTF-8", "\xC5\x81ukasz /W\xC4\x85s/", "Was", "Lukasz"},
      {"1 CHAR UTF-8", "Rene\xCC\x81 /Dvo\xC5\x99\xC3\xA1k/", "Dvor\xE1k", "Ren\xE9"},
      {"1 CHAR UTF-8", "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD /Petrov/", "Petrov", "????"},
      {"\xEF\xBB\xBF", "Zo\xC3\xAB /Ba\xC5\x9F/", "Bas", "Zo\xEB"},
      {"1 CHAR ANSEL",
       "Jos\xE2"
       "e /M\xE8uller/",
       "M\xFCller", "Jos\xE9"},
      {"1 CHAR ANSEL",
       "\xA1ukasz /\xE9"
       "Capek/",
       "Capek", "Lukasz"},
      {"1 CHAR IBMPC", "Jos\xE9 /M\xFCller/", "M\xFCller", "Jos\xE9"},
      {"1 CHAR ANSI", "Jos\xE9 /M\xFCller/", "M\xFCller", "Jos\xE9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Family f;
    // In the byte-order mark case the mark goes before HEAD and no CHAR line is written, so the
    // mark alone has to tell that the text is UTF-8.
    const bool mark = c.header[0] == '\xEF';
    const std::string text =
        (mark ? std::string(c.header) + "0 HEAD\n" : "0 HEAD\n" + std::string(c.header) + "\n") +
        "0 @I1@ INDI\n1 NAME " + c.name + "\n0 TRLR\n";
    const GedcomImportResult r = importText(f, text);
    EXPECT_EQ(r.individuals, 1);
    const PersonView v = viewPerson(f.db, 1);
    EXPECT_EQ(v.surname, c.surname);
    EXPECT_EQ(v.forenames, c.forenames);
  }
}

// The numbers inside the identifiers are chosen to collide: @P12@ and @12@ share one, and so do
// @I0001@, the family @1@ and the family @I1@. Matching by number would give a child the wrong
// parents; matching the whole text keeps them apart.
TEST(GedcomImport, CrossReferencesAreTellApartByTheirWholeText) {
  Family f;
  const GedcomImportResult r = importText(f,
                                          "0 HEAD\n"
                                          "0 @I0@ INDI\n1 NAME Ann /Zero/\n"
                                          "0 @I0001@ INDI\n1 NAME Bob /One/\n"
                                          "0 @P12@ INDI\n1 NAME Cat /Twelve/\n"
                                          "0 @12@ INDI\n1 NAME Dan /Bare/\n"
                                          "0 @1@ FAM\n1 HUSB @I0001@\n1 WIFE @I0@\n1 CHIL @12@\n"
                                          "0 @I1@ FAM\n1 WIFE @P12@\n1 CHIL @I0@\n"
                                          "0 TRLR\n");
  EXPECT_EQ(r.individuals, 4);
  EXPECT_EQ(r.families, 2);
  const int ann = findPerson(f.db, "Zero", "Ann"), bob = findPerson(f.db, "One", "Bob");
  const int cat = findPerson(f.db, "Twelve", "Cat"), dan = findPerson(f.db, "Bare", "Dan");
  EXPECT_EQ(viewPerson(f.db, dan).parent1, bob);
  EXPECT_EQ(viewPerson(f.db, dan).parent2, ann);
  EXPECT_EQ(viewPerson(f.db, ann).parent1, cat);
  ASSERT_EQ(viewPerson(f.db, bob).marriages.size(), 1u);
  // Neither family has a MARR line. The couple still gets a marriage event, with zeros for its
  // date and an empty place.
  EXPECT_EQ(viewPerson(f.db, bob).marriages[0], std::to_string(ann) + ": 0/0/0  | ");
}

// Without an identifier on the record, the number in REFN or RFN takes its place, and the letter
// before it does not matter: "REFN P5" is found by @I5@ and "RFN 7" by @I7@.
TEST(GedcomImport, RecordsWithoutCrossReferenceAreFoundByTheirRefn) {
  Family f;
  const GedcomImportResult r = importText(f,
                                          "0 HEAD\n"
                                          "0 INDI\n1 REFN P5\n1 NAME Ann /Ref/\n"
                                          "0 INDI\n1 RFN 7\n1 NAME Bob /Ref/\n"
                                          "0 INDI\n1 REFN none\n1 NAME Cat /Ref/\n"
                                          "0 FAM\n1 REFN F1\n1 WIFE @I5@\n1 CHIL @I7@\n"
                                          "0 TRLR\n");
  EXPECT_TRUE(r.finished);
  EXPECT_EQ(r.individuals, 3);  // a REFN without a number no longer ends the import
  EXPECT_EQ(r.families, 1);
  // The family names a wife and no husband, so she takes the place of the first parent.
  EXPECT_EQ(viewPerson(f.db, findPerson(f.db, "Ref", "Bob")).parent1,
            findPerson(f.db, "Ref", "Ann"));
}

// Lower case is accepted and stored as a capital. Anything else, including a SEX line without a
// value, leaves the field 0 and does not stop the import: the individual after the five cases
// brings the count to 6.
TEST(GedcomImport, AnySexButMaleOrFemaleIsNotRecorded) {
  struct Case {
    const char* line;
    char sex;
  } cases[] = {{"1 SEX M", 'M'}, {"1 SEX f", 'F'}, {"1 SEX U", 0}, {"1 SEX", 0}, {"1 SEX X", 0}};
  Family f;
  std::string text = "0 HEAD\n";
  for (const Case& c : cases) text += std::string("0 INDI\n1 NAME A /B/\n") + c.line + "\n";
  text += "0 @I9@ INDI\n1 NAME Last /One/\n0 TRLR\n";
  const GedcomImportResult r = importText(f, text);
  EXPECT_TRUE(r.finished);
  EXPECT_EQ(r.individuals, 6);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(viewPerson(f.db, i + 1).sex, cases[i].sex) << cases[i].line;
}

// CONC adds its value directly to the text before it, so blanks matter: the one after "mill" is
// kept, and the second blank in "CONC  record" belongs to the value. CONT starts a new line. The
// note record @N1@ stands after the person who points to it, so such a pointer cannot be settled
// while the person is being read.
TEST(GedcomImport, NotesJoinContAndConcLinesAndSharedNoteRecords) {
  Family f;
  const GedcomImportResult r =
      importText(f,
                 "0 HEAD\n"
                 "0 @I1@ INDI\n1 NAME Ann /Note/\n"
                 "1 NOTE Born at the mill \n2 CONC house.\n2 CONT Short.\n"
                 "0 @I2@ INDI\n1 NAME Bob /Note/\n1 NOTE @N1@\n"
                 "0 @N1@ NOTE Kept in a\n1 CONC  record\n1 CONT of its own.\n"
                 "0 TRLR\n");
  EXPECT_EQ(r.individuals, 2);
  EXPECT_EQ(viewPerson(f.db, 1).notes, "Born at the mill house.\r\nShort.");
  EXPECT_EQ(viewPerson(f.db, 2).notes, "Kept in a record\r\nof its own.");
}

TEST(GedcomImport, FamiliesCountOnlyParentsThisImportStored) {
  Family f;
  // The second individual has a SEX but no NAME and is not stored. The count below is therefore
  // 21: the wife and her 20 children.
  std::string text = "0 HEAD\n0 @W@ INDI\n1 NAME Wendy /Wife/\n0 @N@ INDI\n1 SEX M\n";
  for (int i = 1; i <= 20; ++i) text += formatText("0 @C%d@ INDI\n1 NAME Child%d /Wife/\n", i, i);
  // The husband is named but not stored: the wife leads. Her row holds the
  // marriage and 19 births; the 20th child's link does not fit and is not made.
  text += "0 @F1@ FAM\n1 HUSB @N@\n1 WIFE @W@\n1 CHIL";
  // All 20 pointers stand on one CHIL line, which the import must take apart.
  for (int i = 1; i <= 20; ++i) text += formatText(" @C%d@", i);
  // One parent of this family does not exist in the file and the other was not stored. It is left
  // with no parent, so it is not counted, and its child keeps the mother from the first family.
  text += "\n0 @F2@ FAM\n1 HUSB @Nobody@\n1 WIFE @N@\n1 CHIL @C1@\n";
  text += "0 TRLR\n0 @X@ INDI\n1 NAME After /Trailer/\n";
  const GedcomImportResult r = importText(f, text);
  EXPECT_TRUE(r.finished);
  EXPECT_EQ(r.individuals, 21);
  EXPECT_EQ(r.families, 1);
  const int wendy = findPerson(f.db, "Wife", "Wendy");
  // What stands after TRLR is not imported.
  EXPECT_EQ(findPerson(f.db, "Trailer", "After"), -1);
  for (int i = 1; i <= 19; ++i) {
    const PersonView child = viewPerson(f.db, findPerson(f.db, "Wife", formatText("Child%d", i)));
    EXPECT_EQ(child.parent1, wendy) << i;
    EXPECT_EQ(child.parent2, -1) << i;
  }
  EXPECT_EQ(viewPerson(f.db, findPerson(f.db, "Wife", "Child20")).parent1, -1);
  // The marriage and 19 births make the 20 events a person can have, so the birth of the 20th
  // child is the one link reported.
  EXPECT_EQ(f.host.lastMessage().text, "1 links could not be made: person 0001 has 20 events");
  ASSERT_EQ(viewPerson(f.db, wendy).marriages.size(), 1u);
  // The marriage is stored without a spouse, which viewPerson shows as -1.
  EXPECT_EQ(viewPerson(f.db, wendy).marriages[0], "-1: 0/0/0  | ");
  // The unnamed individual held a slot of the run; the slot stays free.
  EXPECT_TRUE(f.db.personFree(2));
}

// However often and wherever a person is listed as a child, they are born
// once, and the file the import leaves holds nothing the integrity check
// would correct.
TEST(GedcomImport, APersonHasOneBirthWhateverFamiliesListThem) {
  // The first family lists the same person as husband and as child, and two more list him as a
  // child again. The last one decides both parents, while the date from his own BIRT stays.
  Family f;
  const GedcomImportResult r = importText(f,
                                          "0 HEAD\n"
                                          "0 @X@ INDI\n1 NAME Xan /Odd/\n1 BIRT\n2 DATE 1900\n"
                                          "0 @H@ INDI\n1 NAME Hal /Odd/\n"
                                          "0 @W@ INDI\n1 NAME Wyn /Even/\n"
                                          "0 @V@ INDI\n1 NAME Val /Even/\n"
                                          "0 @F1@ FAM\n1 HUSB @X@\n1 WIFE @W@\n1 CHIL @X@\n"
                                          "0 @F2@ FAM\n1 HUSB @H@\n1 WIFE @V@\n1 CHIL @X@\n"
                                          "0 @F3@ FAM\n1 HUSB @H@\n1 WIFE @W@\n1 CHIL @X@\n"
                                          "0 TRLR\n");
  EXPECT_TRUE(r.finished);
  const int xan = findPerson(f.db, "Odd", "Xan");
  int births = 0;
  // Goes through all the events of the file, because viewPerson would show one birth even if a
  // second were stored.
  for (int e = 1; e <= f.db.highestEvent; ++e) {
    ASSERT_EQ(f.db.readEvent(e), 1);
    if (f.db.EventBuffer.type == kEventBirth && f.db.EventBuffer.persons[0] == xan) ++births;
  }
  EXPECT_EQ(births, 1);
  const PersonView v = viewPerson(f.db, xan);
  EXPECT_EQ(v.birthYear, 1900);
  EXPECT_EQ(v.parent1, findPerson(f.db, "Odd", "Hal"));
  EXPECT_EQ(v.parent2, findPerson(f.db, "Even", "Wyn"));
  auto reports = std::make_unique<ErrorList>();
  ASSERT_EQ(integrityCheck(f.db, false, *reports), 1);
  EXPECT_EQ(reports->count(), 0) << (reports->count() > 0 ? reports->lineText(0) : "");
}

// Level and parent tag decide where a line belongs. The first NAME is kept, the DATE at level 3
// belongs to the source and not to the birth, and RESI is passed over together with its date and
// place. The NAME and NOTE of the REPO record must not reach the individual before it.
TEST(GedcomImport, LinesUnderOtherTagsAndRecordsLeaveThePersonAlone) {
  Family f;
  const GedcomImportResult r = importText(f,
                                          "0 HEAD\n"
                                          "0 @I1@ INDI\n1 NAME Ann /Kept/\n1 NAME Annie /Married/\n"
                                          "1 BIRT\n2 DATE 2 MAR 1900\n2 PLAC Leeds\n"
                                          "2 SOUR @S1@\n3 DATE 1950\n"
                                          "1 RESI\n2 DATE 1930\n2 PLAC York\n"
                                          "1 BAPT\n2 PLAC Ripon\n"
                                          "0 @R1@ REPO\n1 NAME Record Office\n1 NOTE Not hers\n"
                                          "0 TRLR\n");
  EXPECT_EQ(r.individuals, 1);
  const PersonView v = viewPerson(f.db, 1);
  EXPECT_EQ(v.surname, "Kept");
  EXPECT_EQ(v.birth, "2/3/1900 Leeds");
  EXPECT_EQ(v.baptism, "0/0/0 Ripon");
  EXPECT_EQ(v.notes, "");
}

// The text before the first "/" gives the forenames, and the text after the closing one is used
// only if there was none before: "Jr" is dropped, but the "John" of "/Smith/ John" is kept. A
// surname without a closing "/" runs to the end of the value, and an empty or absent surname is
// stored as "?".
TEST(GedcomImport, NameValuesGiveSurnameAndForenames) {
  using namespace std::string_literals;
  struct Case {
    // Held as std::string with the s suffix on the last two values, because a plain literal would
    // already end at its NUL and the import would not meet one.
    std::string value;
    const char* surname;
    const char* forenames;
  } cases[] = {
      {"John /Smith/ Jr", "Smith", "John"},
      {"/Smith/ John", "Smith", "John"},
      {"John", "?", "John"},
      {"Ann /X/", "X", "Ann"},
      {"Mary //", "?", "Mary"},
      {"Jane /Brown", "Brown", "Jane"},
      {"Ann /\0Smith/"s, "?", "Ann"},  // the text ends at the NUL
      {"Jo\0hn /Smith/"s, "?", "Jo"},
  };
  Family f;
  std::string text = "0 HEAD\n";
  for (const Case& c : cases) text += "0 INDI\n1 NAME " + c.value + "\n";
  importText(f, text + "0 TRLR\n");
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const PersonView v = viewPerson(f.db, static_cast<int>(i) + 1);
    EXPECT_EQ(v.surname, cases[i].surname) << cases[i].value;
    EXPECT_EQ(v.forenames, cases[i].forenames) << cases[i].value;
  }
}

// Eight digits are read as year, month and day, six as year and month. Of a double year such as
// "1750/51" the first counts, and "?" or "__" stands for an unknown part. An impossible day makes
// the whole date invalid, unlike gedcomDate, which drops the day. An empty value is valid and
// gives zeros.
TEST(GedcomImport, DatesFollowTheDateRule) {
  struct Case {
    const char* value;
    bool valid;
    Date date;
  } cases[] = {
      {"ABT 1900", true, {0, 0, 1900}},
      {"1900", true, {0, 0, 1900}},
      {"19000315", true, {15, 3, 1900}},
      {"190003", true, {0, 3, 1900}},
      {"1 JAN 1900", true, {1, 1, 1900}},
      {"JAN 1900", true, {0, 1, 1900}},
      {"15 Mar 1900", true, {15, 3, 1900}},
      {"31 FEB 1900", false, {}},
      {"BEF 2 DEC 1850", true, {2, 12, 1850}},
      {"<1870", true, {0, 0, 1870}},
      {"1750/51", true, {0, 0, 1750}},
      {"? JUN 1801", true, {0, 6, 1801}},
      {"? __ 1801", true, {0, 0, 1801}},
      {"PR-1820", true, {0, 0, 1820}},
      {"3000", false, {}},
      {"", true, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    // Starts at -1 so that a valid result that left a part unset would be noticed. For an invalid
    // date the contents are not checked.
    Date d{-1, -1, -1};
    EXPECT_EQ(parseGedcomDate(c.value, d), c.valid) << c.value;
    if (c.valid) {
      EXPECT_EQ(d, c.date) << c.value;
    }
  }
}

// "JAN" has no year and 31 February does not exist, so neither date is kept. The birth still has
// its place and is stored; the death has nothing left and gives no event, hence "" and not "0/0/0
// ".
TEST(GedcomImport, EventsWithoutAYearKeepOnlyTheirPlace) {
  Family f;
  importText(f,
             "0 HEAD\n0 @I1@ INDI\n1 NAME A /B/\n1 BIRT\n2 DATE JAN\n2 PLAC Hull\n"
             "1 DEAT\n2 DATE 31 FEB 1950\n0 TRLR\n");
  const PersonView v = viewPerson(f.db, 1);
  EXPECT_EQ(v.birth, "0/0/0 Hull");
  EXPECT_EQ(v.birthYear, 0);
  EXPECT_EQ(v.death, "");
}

// The width is 46. A run of 50 letters without a blank is broken after 46, leaving 4; where there
// is a comma the line breaks after it. "one two " with 38 letters is exactly 46, so the line ends
// there and the three blanks that follow are dropped.
TEST(GedcomImport, NotesAreRewrappedTo46Columns) {
  struct Case {
    std::string collected, stored;
  } cases[] = {
      {"Short line\r\nanother", "Short line\r\nanother"},
      {"This line is long enough to flow into the next\r\none.",
       "This line is long enough to flow into the next\r\none."},
      {"A line of well over thirty characters here\r\nflows on into the next line of text.",
       "A line of well over thirty characters here\r\nflows on into the next line of text."},
      {std::string(50, 'x'), std::string(46, 'x') + "\r\n" + std::string(4, 'x')},
      {"aaaa," + std::string(45, 'b'), "aaaa,\r\n" + std::string(45, 'b')},
      {"one two " + std::string(38, 'c') + "   more",
       "one two " + std::string(38, 'c') + "\r\nmore"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(rewrapNotes(c.collected), c.stored) << c.collected;
  std::string many;
  for (int i = 0; i < 45; ++i) many += "line\r\n";
  const std::string wrapped = rewrapNotes(many);
  // 45 lines are cut to 40, and since no line end follows the last one, 39 line feeds remain.
  EXPECT_EQ(std::count(wrapped.begin(), wrapped.end(), '\n'), 39);
}

// A text counts as GEDCOM only if HEAD comes first, so "hello" ahead of it is refused, as is an
// empty file. A refusal shows one message and leaves no person behind.
TEST(GedcomImport, RefusalsLeaveTheDataFileAlone) {
  struct Case {
    const char* name;
    std::string text;
    int people;
    MessageId message;
  } cases[] = {
      {"not GEDCOM", "hello\n0 HEAD\n", 50, MSG_NOT_GEDCOM},
      {"empty", "", 50, MSG_NOT_GEDCOM},
      {"no room", "0 HEAD\n" + std::string(50, ' '), 50, MSG_NONE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Family f;
    std::string text = c.text;
    MessageId message = c.message;
    // MSG_NONE marks the case whose text is built here; the text in the table is replaced and
    // MSG_NO_ROOM is the message expected.
    if (message == MSG_NONE) {
      // 50 individuals cannot go into 49 usable slots.
      text = "0 HEAD\n";
      for (int i = 0; i < 50; ++i) text += "0 INDI\n1 NAME A /B/\n";
      message = MSG_NO_ROOM;
    }
    const GedcomImportResult r = importText(f, text);
    EXPECT_FALSE(r.finished);
    EXPECT_EQ(f.host.messageIds(), std::vector<int>{message});
    EXPECT_EQ(f.db.usedPeople, 0);
  }
  Family f;
  GedcomImportRequest request;
  request.path = f.dir.file("missing.ged");
  EXPECT_FALSE(importGedcom(f.db, request).finished);
  EXPECT_EQ(f.host.messageIds(), std::vector<int>{MSG_CANNOT_OPEN});
}

// The import adds to what is there, so it asks first when the file holds people. With no answer
// prepared, the default button, Cancel, is what the import gets.
TEST(GedcomImport, AsksBeforeImportingIntoANonEmptyFile) {
  Family f;
  f.person("Old", "Owner");
  const std::string text = smallFamily("\n");
  // Cancel, the default answer, ends the import.
  EXPECT_FALSE(importText(f, text).finished);
  ASSERT_EQ(f.host.messageIds(), std::vector<int>{MSG_FILE_NOT_EMPTY});
  EXPECT_EQ(f.host.messages[0].caption, "WARNING");
  EXPECT_EQ(f.host.messages[0].defaultButton, kIdCancel);
  EXPECT_EQ(f.db.usedPeople, 1);
  // Prepared before the call, because the question is asked and answered inside importGedcom.
  f.host.answer(kIdOk);
  const GedcomImportResult r = importText(f, text);
  EXPECT_TRUE(r.finished);
  // Refno 1 belongs to the person already there, so the first imported individual gets 2, and one
  // person plus three makes 4.
  EXPECT_EQ(findPerson(f.db, "Smith", "John"), 2);
  EXPECT_EQ(f.db.usedPeople, 4);
}

// Question 206 comes first, then the file is chosen; Cancel at either ends
// the import with nothing read and nothing stored.
TEST(GedcomImport, AsksAboutAFileNotEmptyBeforeTheFileIsChosen) {
  struct Case {
    const char* name;
    int answer;                         // to question 206
    std::optional<std::string> chosen;  // by the open dialog
    bool dialogShown, finished;
  };
  // All three cases share this file. That works because the first two store nothing; the case that
  // finishes has to stay last, as it raises the number of people from 1 to 4.
  Family f;
  f.person("Old", "Owner");
  const std::string path = writeGedcom(f, smallFamily("\n"));
  const Case cases[] = {
      {"Cancel to the question", kIdCancel, path, false, false},
      {"Cancel in the open dialog", kIdOk, std::nullopt, true, false},
      {"a file chosen", kIdOk, path, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    f.host.clear();
    f.host.answer(c.answer);
    std::vector<int> seenBeforeDialog;
    bool shown = false;
    GedcomImportRequest request;
    // Plays the open dialog: it returns a path, or nullopt for Cancel. It notes the messages at
    // the moment it is called, and this shows that the question had been asked by then.
    request.choosePath = [&]() {
      shown = true;
      seenBeforeDialog = f.host.messageIds();
      return c.chosen;
    };
    EXPECT_EQ(importGedcom(f.db, request, f.files).finished, c.finished);
    EXPECT_EQ(shown, c.dialogShown);
    if (shown) {
      EXPECT_EQ(seenBeforeDialog, std::vector<int>{MSG_FILE_NOT_EMPTY});
    }
    EXPECT_EQ(f.host.messageIds(), std::vector<int>{MSG_FILE_NOT_EMPTY})
        << "asked once, and nothing else said";
    EXPECT_EQ(f.db.usedPeople, c.finished ? 4 : 1);
  }
}

TEST(GedcomImport, TheHeaderDialogSeesTheHeaderAndMayCancel) {
  Family f;
  GedcomImportRequest request;
  // One individual stands before TRLR and one after it. The count given to the header dialog
  // includes both, so it is 2.
  request.path = writeGedcom(f,
                             "0 HEAD\n1 SOUR Other 5\n1 DATE 1 JAN 2020\n0 SUBM\n1 NAME Ann\n"
                             "1 ADDR 1 Lane\n2 CONT Town\n1 PHON 123\n1 COMM Hi\n"
                             "0 @I1@ INDI\n1 NAME A /B/\n0 TRLR\n0 @I2@ INDI\n");
  GedcomHeader seen;
  // The header is copied out for the checks below. Returning false stands for Cancel, after which
  // nothing may have been stored.
  request.confirmHeader = [&](const GedcomHeader& h) {
    seen = h;
    return false;
  };
  EXPECT_FALSE(importGedcom(f.db, request).finished);
  EXPECT_EQ(seen.source, "Other 5");
  EXPECT_EQ(seen.date, "1 JAN 2020");
  EXPECT_EQ(seen.name, "Ann");
  EXPECT_EQ(seen.address1, "1 Lane");
  EXPECT_EQ(seen.address2, "Town");
  EXPECT_EQ(seen.phone, "123");
  EXPECT_EQ(seen.comments1, "Hi");
  EXPECT_EQ(seen.individuals, 2);
  EXPECT_EQ(f.db.usedPeople, 0);
}

TEST(GedcomImport, AFailedWriteStopsTheImportAndSaysSo) {
  Family f;
  // The import's writes are gathered: the first reaches the file at its end.
  f.files.failFrom(FaultyFileSystem::Op::kWrite, 1);
  const GedcomImportResult r = importText(f, smallFamily("\n"));
  EXPECT_FALSE(r.finished);
  // Stops the test when no message was shown, since lastMessage needs one.
  ASSERT_FALSE(f.host.messages.empty());
  EXPECT_NE(f.host.lastMessage().text.find("The import stopped before it was finished"),
            std::string::npos);
}

// A GEDCOM file that fails to read part-way is a read error, not a file
// that ended there: nothing is counted as imported.
TEST(GedcomImport, AReadErrorIsNotTheEndOfTheFile) {
  // The first read gives at most 20 bytes and any read further on fails. Those 20 bytes hold the
  // lines "0 HEAD" and "1 CHAR ANSI" and one character more, so the file has already passed as
  // GEDCOM when the error comes. As a static member the function can be used as a plain pointer.
  struct EioAfter {
    static ssize_t pread(int fd, void* buffer, std::size_t n, off_t offset) {
      // The comma sets errno first and then returns -1, the way the system call reports a failure.
      if (offset > 0) return errno = EIO, -1;
      return ::pread(fd, buffer, std::min<std::size_t>(n, 20), offset);
    }
  };
  Family f;
  const std::string path = writeGedcom(f, smallFamily("\n"));
  // The table of calls is shared by the whole program, so the saved copy is put back right after
  // the import, before any check or other reading runs.
  const PosixCalls saved = posixCalls();
  posixCalls().pread = EioAfter::pread;
  GedcomImportRequest request;
  request.path = path;
  const GedcomImportResult r = importGedcom(f.db, request);
  posixCalls() = saved;
  EXPECT_FALSE(r.finished);
  // This message must be the only one: a report of a missing TRLR line would mean that the error
  // was taken for the end of the file.
  EXPECT_EQ(f.host.messageIds(), std::vector<int>{MSG_READ_ERROR});
  EXPECT_EQ(f.db.usedPeople, 0);
}

// The 1001st family is left out, but the import finishes with the first 1000.
TEST(GedcomImport, MoreThan1000FamiliesAreRefusedWithAMessage) {
  Family f(50, 100);
  std::string text = "0 HEAD\n0 @I1@ INDI\n1 NAME Much /Married/\n";
  for (int i = 0; i < 1001; ++i) text += "0 FAM\n1 HUSB @I1@\n";
  const GedcomImportResult r = importText(f, text + "0 TRLR\n");
  EXPECT_TRUE(r.finished);
  EXPECT_EQ(r.families, 1000);
  const auto& messages = f.host.messages;
  // Counts one text instead of comparing the whole list, because other messages can stand beside
  // it: a single person cannot hold 1000 marriages when a row ends at 20 events.
  EXPECT_EQ(
      std::count_if(messages.begin(), messages.end(),
                    [](const ShownMessage& m) { return m.text == res::kGedcomImportFamilyLimit; }),
      1);
}

// 40 individuals with a birth, a baptism and a death each ask for 120 events. 101 of them are
// stored and 19 are not, yet all 40 individuals are kept.
TEST(GedcomImport, RunningOutOfEventSlotsIsReportedOnce) {
  Family f(50, 100);
  std::string text = "0 HEAD\n";
  for (int i = 0; i < 40; ++i) {
    text += "0 INDI\n1 NAME A /B/\n1 BIRT\n2 DATE 1900\n1 CHR\n2 DATE 1900\n1 DEAT\n2 DATE 1950\n";
  }
  const GedcomImportResult r = importText(f, text + "0 TRLR\n");
  EXPECT_TRUE(r.finished);
  EXPECT_EQ(r.individuals, 40);
  // The first message comes when the slots run out; the second, with id 0, gives the total.
  // Nothing is said for the single events in between.
  EXPECT_EQ(f.host.messageIds(), (std::vector<int>{MSG_NO_FREE_EVENTS, 0}));
  EXPECT_EQ(f.host.lastMessage().text,
            "19 events could not be stored because the Taviolin file has no free event slots");
}

// Qualifiers, ranges and calendar escapes stand before the date; a word
// that is none of them leaves the event without a date, never a day taken
// for the year.
TEST(GedcomImport, QualifiedDatesKeepTheirDayMonthAndYear) {
  // Of a range the first date counts, and "TO 1860" alone gives 1860. A Julian date keeps its day
  // and month without conversion. Text in brackets may follow a date but not stand before it. The
  // place is there so that the birth is stored and shows 0/0/0 even when its date is refused.
  struct Case {
    const char* value;
    const char* birth;
  } cases[] = {
      {"EST 3 MAR 1903", "3/3/1903 Leeds"},
      {"CAL 31 DEC 1997", "31/12/1997 Leeds"},
      {"INT 4 JUL 1850 (about Independence Day)", "4/7/1850 Leeds"},
      {"FROM 3 MAR 1853 TO 1860", "3/3/1853 Leeds"},
      {"TO 1860", "0/0/1860 Leeds"},
      {"BET 1900 AND 1910", "0/0/1900 Leeds"},
      {"bet 5 jun 1900 and 1901", "5/6/1900 Leeds"},
      {"AFT 1 JAN 1900", "1/1/1900 Leeds"},
      {"@#DJULIAN@ 24 APR 1827", "24/4/1827 Leeds"},
      {"ABT @#DJULIAN@ 1700", "0/0/1700 Leeds"},
      {"WILL 13 NOV 1694", "0/0/0 Leeds"},
      {"(in the spring) 1700", "0/0/0 Leeds"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    Family f;
    importText(f, std::string("0 HEAD\n0 @I1@ INDI\n1 NAME Ann /Lee/\n1 BIRT\n2 DATE ") + c.value +
                      "\n2 PLAC Leeds\n0 TRLR\n");
    EXPECT_EQ(viewPerson(f.db, 1).birth, c.birth);
  }
}

// The last family that lists a child gives both parents: one that names a
// mother alone leaves no father behind from an earlier family.
TEST(GedcomImport, TheLastFamilyOfAChildGivesBothParents) {
  Family f;
  const GedcomImportResult r =
      importText(f,
                 "0 HEAD\n0 @H@ INDI\n1 NAME Hal /Odd/\n1 SEX M\n0 @W@ INDI\n1 NAME Wyn /Even/\n"
                 "1 SEX F\n0 @V@ INDI\n1 NAME Val /Even/\n1 SEX F\n0 @C@ INDI\n1 NAME Cy /Odd/\n"
                 "0 @F1@ FAM\n1 HUSB @H@\n1 WIFE @W@\n1 CHIL @C@\n"
                 "0 @F2@ FAM\n1 WIFE @V@\n1 CHIL @C@\n0 TRLR\n");
  EXPECT_TRUE(r.finished);
  const PersonView cy = viewPerson(f.db, findPerson(f.db, "Odd", "Cy"));
  // The mother of the second family moves to the first place because no husband is named, and -1
  // in the second shows that neither parent of the first family was left behind.
  EXPECT_EQ(cy.parent1, findPerson(f.db, "Even", "Val"));
  EXPECT_EQ(cy.parent2, -1);
  auto reports = std::make_unique<ErrorList>();
  ASSERT_EQ(integrityCheck(f.db, false, *reports), 1);
  EXPECT_EQ(reports->count(), 0) << (reports->count() > 0 ? reports->lineText(0) : "");
}

// A couple with 25 children: the marriage, made first, stays in both rows;
// the births that no longer fit are not linked, and each parent's lost
// links are reported.
TEST(GedcomImport, LinksBeyondTwentyEventsAreReportedNotPushedOut) {
  Family f(50, 100);
  std::string text =
      "0 HEAD\n0 @H@ INDI\n1 NAME Hal /Many/\n1 SEX M\n"
      "0 @W@ INDI\n1 NAME Wyn /Many/\n1 SEX F\n";
  std::string children;
  // Each child has a BIRT of its own, so it has a birth event even when the links to its parents
  // cannot be made.
  for (int i = 1; i <= 25; ++i) {
    text += formatText("0 @C%d@ INDI\n1 NAME Kid%d /Many/\n1 BIRT\n2 DATE 1900\n", i, i);
    children += formatText("1 CHIL @C%d@\n", i);
  }
  // Two families, as the CHIL lines of one are at most 20.
  text += "0 @F1@ FAM\n1 HUSB @H@\n1 WIFE @W@\n1 MARR\n2 DATE 1899\n";
  // Cuts the list in front of the 21st child: 20 CHIL lines go to the first family and 5 to the
  // second. The closing "@" in the search text keeps it from matching another number.
  text += children.substr(0, children.find("1 CHIL @C21@"));
  text += "0 @F2@ FAM\n1 HUSB @H@\n1 WIFE @W@\n" + children.substr(children.find("1 CHIL @C21@"));
  const GedcomImportResult r = importText(f, text + "0 TRLR\n");
  EXPECT_TRUE(r.finished);
  const int hal = findPerson(f.db, "Many", "Hal"), wyn = findPerson(f.db, "Many", "Wyn");
  // Both families' marriages come first; 18 births fill the rows.
  for (int parent : {hal, wyn}) {
    const PersonView v = viewPerson(f.db, parent);
    const std::string other = std::to_string(parent == hal ? wyn : hal);
    // The dated marriage of the first family comes first, then the undated one of the second.
    EXPECT_EQ(v.marriages,
              (std::vector<std::string>{other + ": 0/0/1899  | ", other + ": 0/0/0  | "}));
  }
  for (int i = 1; i <= 25; ++i) {
    const PersonView kid = viewPerson(f.db, findPerson(f.db, "Many", formatText("Kid%d", i)));
    // Two marriages and 18 births fill the 20 places. The row is filled in file order, so children
    // 19 to 25 are left without parents, which gives the 7 lost links reported for each parent.
    EXPECT_EQ(kid.parent1, i <= 18 ? hal : -1) << i;
    EXPECT_EQ(kid.parent2, i <= 18 ? wyn : -1) << i;
  }
  std::vector<std::string> texts;
  for (const ShownMessage& m : f.host.messages) texts.push_back(m.text);
  EXPECT_EQ(texts,
            (std::vector<std::string>{"7 links could not be made: person 0001 has 20 events",
                                      "7 links could not be made: person 0002 has 20 events"}));
  auto reports = std::make_unique<ErrorList>();
  ASSERT_EQ(integrityCheck(f.db, false, *reports), 1);
  EXPECT_EQ(reports->count(), 0) << (reports->count() > 0 ? reports->lineText(0) : "");
}

// Notes that need more than 40 lines at 46 columns are filled to 62; what
// even that cannot hold is cut, and the import says how many notes were.
TEST(GedcomImport, LongNotesAreFilledTighterBeforeTheyAreCut) {
  // Returns the note as GEDCOM lines together with the text expected in the data file, which has
  // at most the first 40 of those lines.
  const auto lines = [](int count) {
    std::string note, stored;
    for (int i = 0; i < count; ++i) {
      // The letter changes from line to line, so a lost or swapped line would show. Without a
      // blank, 40 such lines are 2480 characters, which need at least 54 lines of 46 but exactly
      // 40 of 62.
      const std::string line(62, static_cast<char>('a' + i % 26));
      note += (i == 0 ? "1 NOTE " : "2 CONT ") + line + "\n";
      if (i < 40) stored += (i == 0 ? "" : "\r\n") + line;
    }
    return std::pair{note, stored};
  };
  struct Case {
    int lines;
    bool cut;
  } cases[] = {{40, false}, {45, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    Family f;
    const auto [note, stored] = lines(c.lines);
    importText(f, "0 HEAD\n0 @I1@ INDI\n1 NAME Ann /Lee/\n" + note + "0 TRLR\n");
    EXPECT_EQ(viewPerson(f.db, 1).notes, stored);
    std::vector<std::string> texts;
    for (const ShownMessage& m : f.host.messages) texts.push_back(m.text);
    // The message counts notes, not lines, and does not appear when the tighter filling was
    // enough.
    EXPECT_EQ(texts, c.cut ? std::vector<std::string>{"1 notes were longer than 40 lines and "
                                                      "were cut"}
                           : std::vector<std::string>{});
  }
  // A note that fits in 40 lines of 46 columns keeps them.
  const std::string words = "word word word word word word word word word ";
  bool cut = true;
  const std::string wrapped = rewrapNotes(words + words + words, &cut);
  EXPECT_FALSE(cut);
  // Nine words make 9 * 4 + 8 = 44 characters; a tenth would need 49, which is more than 46.
  EXPECT_EQ(wrapped.find("\r\n"), 44u);
}

// Notes whose lines already fit are stored as they are, so that the notes
// our export writes come back unchanged: a long line that a short one
// follows does not flow into it.
TEST(GedcomImport, NotesThatAlreadyFitKeepTheirLines) {
  const std::string filled62 = std::string(62, 'f');
  std::string longNote;
  // The 62 letters fill a line at the wider width, so the "x" after them has to move down. The 40
  // lines hold 2560 characters, more than the 2480 that 40 lines of 62 can take.
  for (int i = 0; i < 40; ++i) longNote += (i ? "\r\n" : "") + filled62 + " x";
  struct Case {
    std::string collected, stored;
  } cases[] = {
      {"both his wives stand by the north wall. x\r\n0 HEAD",
       "both his wives stand by the north wall. x\r\n0 HEAD"},
      {"A line of 46 characters, which fits its line.\r\nand a second",
       "A line of 46 characters, which fits its line.\r\nand a second"},
      // Longer than 46: rewrapped as before.
      {"A line of 47 characters, which is one too many.\r\nx",
       "A line of 47 characters, which is one too\r\nmany. x"},
      {"A line of 47 characters; it is one too many, so\r\nit flows.",
       "A line of 47 characters; it is one too many,\r\nso it flows."},
  };
  for (const Case& c : cases) EXPECT_EQ(rewrapNotes(c.collected), c.stored) << c.collected;
  // 40 lines of 64 characters do not fit: filled to 62 and cut.
  bool cut = false;
  const std::string stored = rewrapNotes(longNote, &cut);
  EXPECT_TRUE(cut);
  EXPECT_EQ(stored.substr(0, 64), filled62 + "\r\n");
}

// The notes and source of each event; a source pointer gives the title of
// the SOUR record.
TEST(GedcomImport, EventNotesAndSourcesAreStoredWithTheEvent) {
  // A source pointer is replaced by the TITL of its record, while AUTH and PAGE are not kept. An
  // event holds one source, so the second one of the death is dropped without a message. BAPM is
  // taken as a baptism.
  Family f;
  const GedcomImportResult r = importText(
      f,
      "0 HEAD\n0 @S1@ SOUR\n1 TITL Parish register of Ripon\n1 AUTH Vicar\n"
      "0 @N1@ NOTE Shared note\n1 CONT second line\n"
      "0 @I1@ INDI\n1 NAME Bob /Jones/\n1 SEX M\n"
      "1 BIRT\n2 DATE 1898\n2 SOUR @S1@\n3 PAGE 12\n2 NOTE Born at home\n3 CONT in the snow\n"
      "1 BAPM\n2 SOUR Family bible\n2 NOTE @N1@\n"
      "1 DEAT\n2 PLAC Leeds\n2 SOUR Certificate\n2 SOUR Second source\n"
      "1 NOTE His own note\n"
      "0 @I2@ INDI\n1 NAME Ann /Smith/\n1 SEX F\n"
      "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 NOTE Family note\n"
      "1 MARR\n2 DATE 1924\n2 SOUR Banns book\n2 NOTE By licence\n0 TRLR\n");
  EXPECT_TRUE(r.finished);
  const PersonView bob = viewPerson(f.db, 1);
  EXPECT_EQ(bob.notes, "His own note");
  // This baptism has neither date nor place, but its source and note are enough for it to be
  // stored.
  EXPECT_EQ(bob.baptism, "0/0/0 ");
  // The family's own NOTE and the one under MARR both go to the marriage event, joined by a line
  // break in the order of the file.
  EXPECT_EQ(bob.eventDetails, (std::vector<std::string>{
                                  "B Parish register of Ripon | Born at home\r\nin the snow",
                                  "C Family bible | Shared note\r\nsecond line", "D Certificate | ",
                                  "M Banns book | Family note\r\nBy licence"}));
  EXPECT_TRUE(f.host.messages.empty());
}

// Smaller losses of other programs' files: each file comes through, and
// what it lacked or could not give whole is said.
TEST(GedcomImport, DamagedOrUnusualFilesComeThroughAndSaySo) {
  // Puts the byte-order mark first and then writes two bytes for each character in the order asked
  // for. With the ASCII characters the high byte is 0, so the file is full of NUL bytes that must
  // not end a line or a name.
  const auto utf16 = [](const std::string& ascii, bool little) {
    std::string out = little ? "\xFF\xFE" : "\xFE\xFF";
    // "ü" (U+00FC) stands for "~" of the ASCII text.
    for (char c : ascii) {
      const char16_t u = c == '~' ? u'\u00FC' : static_cast<char16_t>(c);
      const char lo = static_cast<char>(u & 0xFF), hi = static_cast<char>(u >> 8);
      // The braces build a string of exactly these two characters, so a zero byte is kept like any
      // other.
      out += little ? std::string{lo, hi} : std::string{hi, lo};
    }
    return out;
  };
  // Ends without a trailer; the UTF-16 cases add their own before the text is converted.
  const std::string family = "0 HEAD\n0 @I1@ INDI\n1 NAME Jos /M~ller/\n1 BIRT\n2 DATE 1900\n";
  struct Case {
    const char* name;
    std::string text;
    std::string surname, birth;
    // The complete list expected. The UTF-8 file without a CHAR line and both UTF-16 files must
    // come through without any message. The long PLAC line is cut at 255 characters and reported
    // once, although the place field then keeps only 79 of them.
    std::vector<std::string> messages;
  } cases[] = {
      {"no line end and no trailer",
       "0 HEAD\n0 @I1@ INDI\n1 NAME Jos /Mill/\n1 BIRT\n2 DATE 1900",
       "Mill",
       "0/0/1900 ",
       {"The GEDCOM file has no TRLR line: what was read before its end is kept"}},
      {"a place of 300 characters",
       "0 HEAD\n0 @I1@ INDI\n1 NAME Jos /Mill/\n1 BIRT\n2 DATE 1900\n2 PLAC " +
           std::string(300, 'p') + "\n0 TRLR\n",
       "Mill",
       "0/0/1900 " + std::string(79, 'p'),
       {"1 lines were longer than 255 characters: only their start was kept"}},
      {"UTF-8 without a CHAR line",
       "0 HEAD\n0 @I1@ INDI\n1 NAME Jos /M\xC3\xBCller/\n1 BIRT\n2 DATE 1900\n0 TRLR\n",
       "M\xFCller",
       "0/0/1900 ",
       {}},
      {"UTF-16, little end first", utf16(family + "0 TRLR\n", true), "M\xFCller", "0/0/1900 ", {}},
      {"UTF-16, big end first", utf16(family + "0 TRLR\n", false), "M\xFCller", "0/0/1900 ", {}},
      {"a cross-reference used twice",
       "0 HEAD\n0 @I1@ INDI\n1 NAME Jos /Mill/\n0 @I1@ INDI\n1 NAME Other /Mill/\n"
       "0 @I2@ INDI\n1 NAME Kid /Mill/\n1 BIRT\n2 DATE 1900\n"
       "0 @F1@ FAM\n1 HUSB @I1@\n1 CHIL @I2@\n0 TRLR\n",
       "Mill",
       "",
       {"1 records repeat an earlier identifier (first @I1@): links go to the first"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Family f;
    const GedcomImportResult r = importText(f, c.text);
    EXPECT_TRUE(r.finished);
    const PersonView v = viewPerson(f.db, 1);
    EXPECT_EQ(v.surname, c.surname);
    EXPECT_EQ(v.birth, c.birth);
    std::vector<std::string> texts;
    for (const ShownMessage& m : f.host.messages) texts.push_back(m.text);
    EXPECT_EQ(texts, c.messages);
  }
  // The first record of a repeated cross-reference keeps its family.
  Family f;
  // Picks the repeated cross-reference by its position in the table, so a case added before it
  // would change what is imported here.
  importText(f, cases[5].text);
  EXPECT_EQ(viewPerson(f.db, findPerson(f.db, "Mill", "Kid")).parent1,
            findPerson(f.db, "Mill", "Jos"));
  // The later record with the same identifier is stored as a person but gets no part in the
  // family.
  EXPECT_EQ(viewPerson(f.db, findPerson(f.db, "Mill", "Other")).marriages.size(), 0u);
}

// Of the 50 slots 49 can be used and one is taken, which leaves 48 for 49 individuals: one too
// many. OK is prepared because the file is not empty and the question about that comes before the
// check for room.
TEST(GedcomImport, NoRoomSaysHowManyIndividualsAndFreeSlots) {
  Family f;
  f.person("Old", "Owner");
  f.host.answer(kIdOk);
  std::string text = "0 HEAD\n";
  for (int i = 0; i < 49; ++i) text += "0 INDI\n1 NAME A /B/\n";
  EXPECT_FALSE(importText(f, text).finished);
  EXPECT_EQ(f.host.lastMessage().id, MSG_NO_ROOM);
  EXPECT_EQ(f.host.lastMessage().text,
            "There is not enough room in the Taviolin file: the GEDCOM file holds 49 "
            "individuals and 48 slots are free");
}

}  // namespace
}  // namespace tav::test
