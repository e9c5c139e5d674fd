/*
 * Extracts people and events from a small family file into a new file, then opens the result
 * through a second Database to see what arrived. An extract has two steps: checkExtractRequest
 * turns down a bad request before anything is written, and extractDatabase does the copying. run
 * chains the two, while tests of failures during the copy call extractDatabase directly. People
 * and events get new numbers in the new file, so the expected slots there are written in new
 * refnos, with -1 for an empty place.
 */
#include "interchange/extract.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "check/file_poke.h"
#include "resources/messages.h"
#include "store/person_text.h"
#include "support/family.h"

namespace tav::test {
namespace {

// The new file, opened as the program opens a data file.
struct Extracted {
  explicit Extracted(const std::string& path) : db(host, files) {
    db.path = path;
    EXPECT_EQ(db.openFile(0), 1);
  }
  // Gives "?" for a slot that cannot be read, so a missing person shows up as a wrong name in the
  // comparison.
  std::string name(int refno) {
    if (db.readPerson(refno) == 0) return "?";
    return fieldText(db.PersonBuffer.forenames);
  }
  // Leaves the event in EventBuffer. Checks of its type or year that follow a call depend on this,
  // so they must come before another event is read.
  std::vector<Refno> persons(int event) {
    EXPECT_EQ(db.readEvent(event), 1);
    return {db.EventBuffer.persons[0], db.EventBuffer.persons[1], db.EventBuffer.persons[2]};
  }
  // host and files are declared before db because members are built in this order and db's
  // constructor is given both.
  RecordingHost host;
  FaultyFileSystem files;
  Database db;
};

// A request that passes the checks, with the smallest counts they accept: 49 people or 99 events
// are refused. The blanks around the title are there to be trimmed. Tests change single fields
// from here.
ExtractRequest everyone(const Family& f, const std::string& path) {
  ExtractRequest r;
  r.path = path;
  r.title = "  Extracted  ";
  r.people = 50;
  r.events = 100;
  (void)f;
  return r;
}

// Returns 0 both when the checks refuse and when the copy fails; the host's messages tell which.
int run(Family& f, const ExtractRequest& request, FileSystem& files, ExtractResult& result) {
  if (checkExtractRequest(f.db, files, request) == 0) return 0;
  return extractDatabase(f.db, files, request, result);
}

TEST(Extract, EveryoneIsRenumberedInRefnoOrder) {
  Family f;
  // People at slots 3, 7 and 9 only.
  for (int i = 1; i <= 9; ++i) f.person("Gap", std::to_string(i), 'M');
  // Leaves gaps before and between the people who remain, so old slots 3, 7 and 9 must close up to
  // 1, 2 and 3.
  for (int r : {1, 2, 4, 5, 6, 8}) f.db.erasePerson(r);
  const std::string out = f.dir.file("OUT.KVB");
  ExtractResult result;
  ASSERT_EQ(run(f, everyone(f, out), f.files, result), 1);
  EXPECT_EQ(result.completionText(), "Copied 3 people and 0 events");
  EXPECT_EQ(result.title, "Extracted");
  Extracted x(out);
  EXPECT_EQ(x.db.highestPerson, 3);
  EXPECT_EQ(x.db.usedPeople, 3);
  EXPECT_EQ(fieldText(x.db.header.title), "Extracted");
  EXPECT_EQ((std::vector<std::string>{x.name(1), x.name(2), x.name(3)}),
            (std::vector<std::string>{"3", "7", "9"}));
  EXPECT_TRUE(x.db.personFree(4));
  // Without notes the file ends exactly where its note area would begin, whatever number of slots
  // is in use.
  EXPECT_EQ(std::filesystem::file_size(out), static_cast<std::uintmax_t>(noteAreaStart(50, 100)));
  EXPECT_TRUE(f.host.messages.empty());
}

// Grandparents, their daughter and her husband, and the husband's parents;
// the daughter's son.
struct Kin {
  // The order of entry fixes the old refnos: Gran 1, Gramps 2, Mother 3, Mum 4, Dad 5, Son 6. The
  // three births are entered before the two marriages, and the copies keep that order.
  explicit Kin(Family& f) {
    gran = f.person("Old", "Gran", 'F');
    gramps = f.person("Old", "Gramps", 'M');
    inLawMother = f.person("Wed", "Mother", 'F');
    mum = f.person("Old", "Mum", 'F').born(1930).parents(gran, gramps);
    // Dad's only known parent sits in the second place, which lets a test see her move up to the
    // first.
    dad = f.person("Wed", "Dad", 'M').born(1928).parents(-1, inLawMother);
    son = f.person("Wed", "Son", 'M').born(1955).parents(dad, mum);
    wedding = f.marriage(dad, mum, 1954);
    elder = f.marriage(gramps, gran, 1929);
  }
  int gran, gramps, inLawMother, mum, dad, son, wedding, elder;
};

TEST(Extract, DescendantsKeepTheirSpousesAndDropEveryoneElse) {
  Family f;
  Kin k(f);
  f.setNotes('P', k.son, "Son's notes");
  ExtractRequest r = everyone(f, f.dir.file("OUT.KVB"));
  r.selection = ExtractSelection::kDescendants;
  r.person = k.mum;
  ExtractResult result;
  ASSERT_EQ(run(f, r, f.files, result), 1);
  // Mum first, then her husband, then the son.
  Extracted x(r.path);
  EXPECT_EQ((std::vector<std::string>{x.name(1), x.name(2), x.name(3)}),
            (std::vector<std::string>{"Mum", "Dad", "Son"}));
  // The four events are the births of Mum, Dad and Son and the wedding. The elder marriage goes
  // because neither of its spouses is copied.
  EXPECT_EQ(result.completionText(), "Copied 3 people and 4 events");
  // Mum's birth keeps no parents; Dad's keeps none either: his mother was
  // left behind, and no one follows an empty place.
  EXPECT_EQ(x.persons(1), (std::vector<Refno>{1, -1, -1}));
  EXPECT_EQ(x.persons(2), (std::vector<Refno>{2, -1, -1}));
  // Son is now 3, Dad 2 and Mum 1, so both parent slots are translated to new refnos and keep
  // their order.
  EXPECT_EQ(x.persons(3), (std::vector<Refno>{3, 2, 1}));
  EXPECT_EQ(x.persons(4), (std::vector<Refno>{2, 1, -1}));
  // Still the event that persons(4) read just above: the wedding.
  EXPECT_EQ(x.db.EventBuffer.type, kEventMarriage);
  EXPECT_EQ(x.db.EventBuffer.year, 1954);
  ASSERT_EQ(x.db.readPerson(3), 1);
  ASSERT_GT(std::int32_t{x.db.PersonBuffer.notes}, 0);
  ASSERT_EQ(x.db.readNotes(x.db.PersonBuffer.notes), 1);
  EXPECT_STREQ(x.db.NotesText.data(), "Son's notes");
}

TEST(Extract, AParentLeftBehindMakesRoomForTheOther) {
  Family f;
  Kin k(f);
  ExtractRequest r = everyone(f, f.dir.file("OUT.KVB"));
  r.selection = ExtractSelection::kAncestors;
  // Dad, Mum and Mother had refnos 5, 4 and 3 and become 1, 2 and 3, so here the new numbers
  // follow the order in which people are selected, not the old refnos.
  r.person = k.dad;
  ExtractResult result;
  ASSERT_EQ(run(f, r, f.files, result), 1);
  Extracted x(r.path);
  // Dad, his wife (as a spouse only), his mother.
  EXPECT_EQ((std::vector<std::string>{x.name(1), x.name(2), x.name(3)}),
            (std::vector<std::string>{"Dad", "Mum", "Mother"}));
  // Mum's birth is copied without her parents; Dad's names his mother
  // in the first parent's place.
  EXPECT_EQ(x.persons(1), (std::vector<Refno>{2, -1, -1}));
  // Dad's old slots were empty and Mother; she is now person 3 and comes first, with the empty
  // place after her. His birth is still the second event although he is person 1, as events keep
  // their old order.
  EXPECT_EQ(x.persons(2), (std::vector<Refno>{1, 3, -1}));
  // The marriage of Mum's parents is not copied: its spouse 1 stays behind.
  EXPECT_EQ(x.db.usedEvents, 3);
}

// K's wife S is extracted as a spouse only: of her other marriages, the one
// naming her first is copied without its second spouse, the other not at all.
TEST(Extract, MarriageCopiedOnlyWithItsFirstSpouse) {
  Family f;
  const int k = f.person("Kay", "K", 'M');
  const int s = f.person("Sloe", "S", 'F');
  const int t = f.person("Teak", "T", 'M');
  const int u = f.person("Umber", "U", 'M');
  // Seen from S, these are her marriage to K, one that names her first and one that names her
  // second. The first two become events 1 and 2, and the third is dropped.
  f.marriage(k, s, 1900);
  f.marriage(s, t, 1890);
  f.marriage(u, s, 1880);
  ExtractRequest r = everyone(f, f.dir.file("OUT.KVB"));
  r.selection = ExtractSelection::kAncestors;
  r.person = k;
  ExtractResult result;
  ASSERT_EQ(run(f, r, f.files, result), 1);
  EXPECT_EQ(result.completionText(), "Copied 2 people and 2 events");
  Extracted x(r.path);
  EXPECT_EQ(x.persons(1), (std::vector<Refno>{1, 2, -1}));
  EXPECT_EQ(x.persons(2), (std::vector<Refno>{2, -1, -1}));
  EXPECT_EQ(x.db.EventBuffer.year, 1890);
  // Slot 3 stays free, so the marriage of 1880, whose first spouse U was not selected, left
  // nothing behind.
  EXPECT_TRUE(x.db.eventFree(3));
}

// Notes of 40 lines are copied whole, as new chains appended to the new
// file; free lines of the open file stay behind, and no offset of the open
// file survives in a record that had none there.
TEST(Extract, NotesAreCopiedAsNewChains) {
  Family f;
  const int a = f.person("Ash", "A", 'M');
  const int b = f.person("Birch", "B", 'F');
  std::string forty;
  // The line break goes between lines and not after the last, so the text has exactly 40 lines and
  // must come back identical.
  for (int i = 1; i <= 40; ++i) forty += "line " + std::to_string(i) + (i < 40 ? "\r\n" : "");
  f.setNotes('P', b, "to be freed\r\nand reused\r\nor not");
  // Clearing the text leaves B without notes before A's are stored, so the new file must show none
  // for her.
  f.setNotes('P', b, "");
  f.setNotes('P', a, forty);
  const int m = f.marriage(a, b, 1900);
  f.setNotes('E', m, "In the rain");
  // A slot whose notes field holds what the store reads as none.
  damageFile(f, [&](const std::string& path) {
    poke<std::int32_t>(path, personField(b, offsetof(PersonRecord, notes)), 0);
  });
  ExtractRequest r = everyone(f, f.dir.file("OUT.KVB"));
  ExtractResult result;
  ASSERT_EQ(run(f, r, f.files, result), 1);
  Extracted x(r.path);
  // A's 40 lines and the marriage's single line make 41; nothing from B's cleared notes is added.
  EXPECT_EQ(std::filesystem::file_size(r.path),
            static_cast<std::uintmax_t>(noteAreaStart(50, 100) + 41 * kNoteLineSize));
  ASSERT_EQ(x.db.readPerson(1), 1);
  ASSERT_EQ(x.db.readNotes(x.db.PersonBuffer.notes), 1);
  EXPECT_EQ(std::string(x.db.NotesText.data()), forty);
  ASSERT_EQ(x.db.readPerson(2), 1);
  // The 0 put into B's slot comes out as -1, the new file's own mark for no notes.
  EXPECT_EQ(std::int32_t{x.db.PersonBuffer.notes}, -1);
  ASSERT_EQ(x.db.readEvent(1), 1);
  ASSERT_EQ(x.db.readNotes(x.db.EventBuffer.notes), 1);
  EXPECT_STREQ(x.db.NotesText.data(), "In the rain");
  EXPECT_EQ(x.db.header.notesStart, noteAreaStart(50, 100));
  // notesEnd is the offset of the last line, not the end of the file: with 41 lines the last one
  // starts 40 line sizes into the area.
  EXPECT_EQ(x.db.header.notesEnd, noteAreaStart(50, 100) + 40 * kNoteLineSize);
  EXPECT_EQ(x.db.header.freeNoteFirst, -1);
}

// `change` spoils a request that would otherwise pass, and `message` is the one it must then be
// refused with.
struct RefusalCase {
  const char* name;
  std::function<void(Family&, ExtractRequest&)> change;
  MessageId message;
};

// The dialog's checks, each stopping at its own message with nothing written.
TEST(Extract, DialogChecksRefuseInTheirOrder) {
  const RefusalCase cases[] = {
      {"no person chosen",
       [](Family&, ExtractRequest& r) { r.selection = ExtractSelection::kRelations; },
       MSG_SELECT_PERSON},
      {"a free slot chosen",
       [](Family&, ExtractRequest& r) {
         r.selection = ExtractSelection::kAncestors;
         r.person = 40;
       },
       MSG_NO_SUCH_PERSON},
      {"a refno outside the file",
       [](Family&, ExtractRequest& r) {
         r.selection = ExtractSelection::kDescendants;
         r.person = 5000;
       },
       MSG_NO_SUCH_PERSON},
      {"a blank title", [](Family&, ExtractRequest& r) { r.title = "   "; }, MSG_TITLE_REQUIRED},
      {"a blank path", [](Family&, ExtractRequest& r) { r.path = "  "; }, MSG_FILE_NAME_REQUIRED},
      {"the open data file", [](Family& f, ExtractRequest& r) { r.path = f.path(); },
       MSG_CANNOT_USE_FILE},
      {"too many people", [](Family&, ExtractRequest& r) { r.people = 1001; }, MSG_BAD_MAX_PEOPLE},
      {"too many events", [](Family&, ExtractRequest& r) { r.events = 3001; }, MSG_BAD_MAX_EVENTS},
      {"too few people", [](Family&, ExtractRequest& r) { r.people = 49; }, MSG_TOO_FEW_PEOPLE},
      {"too few events", [](Family&, ExtractRequest& r) { r.events = 99; }, MSG_TOO_FEW_EVENTS},
      {"no more events than people",
       [](Family&, ExtractRequest& r) {
         r.people = 200;
         r.events = 200;
       },
       MSG_MORE_EVENTS_THAN_PEOPLE},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.name);
    Family f;
    f.person("Ash", "A", 'M');
    ExtractRequest r = everyone(f, f.dir.file("OUT.KVB"));
    c.change(f, r);
    EXPECT_EQ(checkExtractRequest(f.db, f.files, r), 0);
    // Comparing the whole list also shows that the checks stop at the first refusal, with no
    // second message.
    EXPECT_EQ(f.host.messageIds(), std::vector<int>{c.message});
    EXPECT_FALSE(std::filesystem::exists(f.dir.file("OUT.KVB")));
  }
  // The count checks are those of a new file, in its order.
  Family f;
  ExtractRequest r = everyone(f, f.dir.file("OUT.KVB"));
  // 60 people and 50 events break two rules, the minimum of 100 events and the need for more
  // events than people. The minimum is reported, so it is checked first.
  r.people = 60;
  r.events = 50;
  EXPECT_EQ(checkExtractRequest(f.db, f.files, r), 0);
  EXPECT_EQ(f.host.lastMessage().text, "You must specify at least 100 events");
  // The events are still 50, so now both counts are below their minimum, and the one for people is
  // reported.
  r.people = 49;
  checkExtractRequest(f.db, f.files, r);
  EXPECT_EQ(f.host.lastMessage().text, "You must specify at least 50 people");
}

TEST(Extract, AsksBeforeOverwritingAnExistingFile) {
  Family f;
  f.person("Ash", "A", 'M');
  const std::string out = f.dir.file("OUT.KVB");
  { std::ofstream(out) << "precious"; }
  ExtractRequest r = everyone(f, out);
  // No answer has been queued for the question, and the check then ends as a refusal with the file
  // untouched.
  EXPECT_EQ(checkExtractRequest(f.db, f.files, r), 0);
  ASSERT_EQ(f.host.messages.size(), 1u);
  const MessageRequest& asked = f.host.messages[0];
  EXPECT_EQ(asked.text, "The specified file already exists,\nif you continue it will be overwritten");
  EXPECT_EQ(asked.caption, "WARNING");
  EXPECT_EQ(asked.buttons, MessageButtons::kOkCancel);
  EXPECT_EQ(asked.defaultButton, kIdCancel);
  EXPECT_EQ(fileBytes(out), "precious");
  // This answer is for the question that run's check asks again; only then is the old content
  // replaced.
  f.host.answer(kIdOk);
  ExtractResult result;
  ASSERT_EQ(run(f, r, f.files, result), 1);
  EXPECT_EQ(std::filesystem::file_size(out), static_cast<std::uintmax_t>(noteAreaStart(50, 100)));
}

// `arrange` may change the open family, the request or the file system that receives the new file.
// The extract must then return 0 with just `message` shown.
struct FailureCase {
  const char* name;
  std::function<void(Family&, ExtractRequest&, FaultyFileSystem&)> arrange;
  MessageId message;
};

// Each failure of the extract ends it with its message.
TEST(Extract, FailuresEndTheExtractWithTheirMessage) {
  using Op = FaultyFileSystem::Op;
  // The slots go in one write; then the note lines, the slots that point
  // to them and the header.
  const int slotWrites = 1;
  // The numbers given to failOn count calls on the new file's own file system. With the slots as
  // write 1, the note lines are write 2, the rewritten slots write 3 and the header write 4.
  const FailureCase cases[] = {
      {"nobody to extract",
       [](Family& f, ExtractRequest&, FaultyFileSystem&) { f.db.erasePerson(1); },
       MSG_NOBODY_TO_EXTRACT},
      {"more people than the new file holds",
       [](Family& f, ExtractRequest&, FaultyFileSystem&) {
         // With Ash that makes 51 people, one more than the 50 the new file is asked to hold.
         for (int i = 0; i < 50; ++i) f.person("More");
       },
       MSG_EXTRACT_TOO_SMALL_PEOPLE},
      {"more events than the new file holds",
       [](Family& f, ExtractRequest&, FaultyFileSystem&) {
         // Spread over ten people, whose rows hold 20 events each.
         for (int i = 0; i < 9; ++i) f.person("More");
         // These 100 baptisms and Ash's death make 101 events against room for 100. Each of the
         // ten people gets 10, so every row has space and the source accepts them all.
         for (int i = 0; i < 100; ++i) ASSERT_GT(f.event(kEventBaptism, 1 + i % 10), 0);
       },
       MSG_EXTRACT_TOO_SMALL_EVENTS},
      {"the file cannot be created",
       [](Family&, ExtractRequest&, FaultyFileSystem& out) { out.refuseOpen = true; },
       MSG_CREATE_FILE_FAILED},
      {"a slot written short",
       [](Family&, ExtractRequest&, FaultyFileSystem& out) { out.failOn(Op::kWrite, 1); },
       MSG_WRITE_ERROR},
      {"a person slot not read back",
       [](Family&, ExtractRequest&, FaultyFileSystem& out) { out.failOn(Op::kRead, 1); },
       MSG_REREAD_PERSON},
      {"an event slot not read back",
       [](Family&, ExtractRequest&, FaultyFileSystem& out) { out.failOn(Op::kRead, 2); },
       MSG_REREAD_EVENT},
      {"a note line written short",
       [&](Family&, ExtractRequest&, FaultyFileSystem& out) {
         out.failOn(Op::kWrite, slotWrites + 1);
       },
       MSG_WRITE_NOTES},
      {"a person slot with notes not rewritten",
       [&](Family&, ExtractRequest&, FaultyFileSystem& out) {
         out.failOn(Op::kWrite, slotWrites + 2);
       },
       MSG_WRITE_ERROR},
      {"the header not written again",
       [&](Family&, ExtractRequest&, FaultyFileSystem& out) {
         out.failOn(Op::kWrite, slotWrites + 3);
       },
       MSG_WRITE_ERROR},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Larger than the requested 50 people and 100 events, so the source can hold what the new file
    // cannot.
    Family f(100, 200);
    const int a = f.person("Ash", "A", 'M').died(1950).notes("Ash's notes");
    // Event 1 is Ash's death, the only event so far. With notes on both a person and an event, the
    // copy has to handle notes of both kinds.
    f.setNotes('E', 1, "Event notes");
    (void)a;
    ExtractRequest r = everyone(f, f.dir.file("OUT.KVB"));
    // Separate from f.files, so a planned failure hits the new file and leaves reading the open
    // one alone.
    FaultyFileSystem out;
    c.arrange(f, r, out);
    // Drops whatever arranging the case may have reported, so the list compared below holds the
    // extract's messages alone.
    f.host.clear();
    ExtractResult result;
    EXPECT_EQ(extractDatabase(f.db, out, r, result), 0);
    EXPECT_EQ(f.host.messageIds(), std::vector<int>{c.message});
  }
}

// The new file can be opened only once it was closed and opened again.
TEST(Extract, ReopeningFailureIsReported) {
  // Overrides openExclusive alone, so the new file is still created and filled, and the failure
  // comes when it is to be opened again.
  struct NoReopen : FaultyFileSystem {
    std::unique_ptr<PositionedFile> openExclusive(const std::string&) override { return nullptr; }
  } out;
  Family f;
  f.person("Ash", "A", 'M');
  ExtractResult result;
  EXPECT_EQ(extractDatabase(f.db, out, everyone(f, f.dir.file("OUT.KVB")), result), 0);
  EXPECT_EQ(f.host.messageIds(), std::vector<int>{MSG_REOPEN_FAILED});
}

TEST(Extract, TheOpenFileIsNotChanged) {
  Family f;
  Kin k(f);
  f.setNotes('P', k.son, "notes");
  // Closes and reopens the file before the snapshot, so the bytes compared are those of a fully
  // stored file.
  f.reopen();
  const std::string before = fileBytes(f.path());
  ExtractResult result;
  ASSERT_EQ(run(f, everyone(f, f.dir.file("OUT.KVB")), f.files, result), 1);
  // Closed before comparing, so that anything the database writes on closing would be noticed too.
  f.db.closeDatabase();
  EXPECT_EQ(fileBytes(f.path()), before);
}

}  // namespace
}  // namespace tav::test
