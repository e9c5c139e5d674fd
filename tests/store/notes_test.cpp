// Notes: chains of lines, the free list, and every way reading and writing
// them can fail.
#include <gtest/gtest.h>

#include <cstring>

#include "resources/messages.h"
#include "support/family.h"

namespace tav::test {
namespace {

using Op = FaultyFileSystem::Op;

// Each test starts with a new file holding ann in slot 1 and bob in slot 2, so the owner numbers 1
// and 2 in the tests are theirs.
class Notes : public ::testing::Test {
 protected:
  void SetUp() override {
    ann = f.person("Smith", "Ann");
    bob = f.person("Jones", "Bob");
    f.host.clear();
  }
  void setText(const std::string& text) {
    // The whole buffer is cleared first because the copy below brings no NUL of its own; a shorter
    // text would otherwise run on into the previous one. The text must be shorter than the buffer.
    std::memset(f.db.NotesText.data(), 0, f.db.NotesText.size());
    std::memcpy(f.db.NotesText.data(), text.data(), text.size());
  }
  std::string text() const { return f.db.NotesText.data(); }
  // Writes the chain alone and returns the offset of its first line, or -1. No person's record is
  // updated, so the test must keep the offset itself.
  std::int32_t write(const std::string& t, int owner = 1) {
    setText(t);
    return f.db.writeNotes('P', owner);
  }
  std::string readBack(std::int32_t first) {
    EXPECT_EQ(f.db.readNotes(first), 1);
    return text();
  }
  // Reads the line from the file's bytes rather than through the database, so the tests see what
  // is really stored. A whole line must lie at the offset.
  NoteLine lineAt(std::int32_t offset) {
    NoteLine line;
    std::memcpy(&line, fileBytes(f.path()).data() + offset, sizeof line);
    return line;
  }
  // Lines lie at steps of 72 bytes from this offset, which depends on how many people and events
  // the file has room for.
  std::int32_t area() const { return noteAreaStart(f.people(), f.events()); }

  Family f;
  int ann = 0, bob = 0;
};

TEST_F(Notes, LinesAsStoredAndReadBack) {
  // CR, CR CR, CR LF and CR CR LF each end one line, and reading joins the lines with CR LF. A
  // break at the very end adds no empty line. What goes past 62 characters in a line is dropped,
  // not carried over to another line.
  struct Case {
    const char* name;
    std::string text;
    std::string back;
    int lines;
  } const cases[] = {
      {"soft and hard breaks", "abc\r\r\ndef\r\n", "abc\r\ndef", 2},
      {"every break form", "a\rb\r\rc\r\nd\r\r\ne", "a\r\nb\r\nc\r\nd\r\ne", 5},
      {"a long line keeps 62", std::string(100, 'x'), std::string(62, 'x'), 1},
      {"LF alone is text", "a\nb", "a\nb", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::int32_t first = write(c.text);
    ASSERT_GT(first, 0);
    EXPECT_EQ(readBack(first), c.back);
    int chain = 0;
    // Follows the links on disk until one that is not positive, so the count does not depend on
    // readNotes.
    for (std::int32_t at = first; at > 0; at = lineAt(at).next) {
      EXPECT_EQ(lineAt(at).owner, 1);
      EXPECT_EQ(lineAt(at).ownerKind, 'P');
      ++chain;
    }
    EXPECT_EQ(chain, c.lines);
  }
  EXPECT_TRUE(f.host.messages.empty());
}

TEST_F(Notes, EmptyTextWritesNothing) {
  const auto size = fileBytes(f.path()).size();
  // Without text there is no first line to point to, so the result is -1 and the file does not
  // grow.
  EXPECT_EQ(write(""), -1);
  EXPECT_EQ(fileBytes(f.path()).size(), size);
  ASSERT_EQ(f.db.readPerson(ann), 1);
  f.db.NotesText[0] = 0;
  ASSERT_EQ(f.db.writePerson(ann, true), 1);
  EXPECT_EQ(f.db.PersonBuffer.notes, -1);
}

TEST_F(Notes, FortyOneLinesStoreForty) {
  std::string t;
  for (int i = 0; i < 41; ++i) t += "line " + std::to_string(i) + "\r\n";
  const std::int32_t first = write(t);
  const std::string back = readBack(first);
  EXPECT_NE(back.find("line 39"), std::string::npos);
  EXPECT_EQ(back.find("line 40"), std::string::npos);
  // Forty lines of 72 bytes follow the start of the note area; the dropped line leaves no trace in
  // the file.
  EXPECT_EQ(fileBytes(f.path()).size(), static_cast<std::size_t>(area() + 40 * 72));
}

TEST_F(Notes, FortyFullLinesFitTheBuffer) {
  std::string t;
  for (int i = 0; i < 40; ++i) t += std::string(62, static_cast<char>('a' + i % 26)) + "\r\n";
  const std::string back = readBack(write(t));
  // Breaks stand between lines and not after the last: 40 * 62 + 39 * 2 is 2558 characters.
  EXPECT_EQ(back.size(), 40u * 62 + 39 * 2);
}

TEST_F(Notes, FreedLinesAreReusedOldestFirst) {
  const std::int32_t first = write("one\r\ntwo\r\nthree");
  const std::int32_t second = lineAt(first).next, third = lineAt(second).next;
  ASSERT_EQ(f.db.eraseNotes(first, 'P', 1), 1);
  EXPECT_EQ(f.db.header.freeNoteFirst, first);
  EXPECT_EQ(f.db.header.freeNoteLast, third);
  // Owner 0 marks a free line. The links between the three lines survive, so the freed chain
  // becomes the free list as it stands.
  EXPECT_EQ(lineAt(first).owner, 0);
  EXPECT_EQ(lineAt(first).next, second);
  EXPECT_EQ(lineAt(third).next, -1);
  const auto size = fileBytes(f.path()).size();
  // Four lines are needed and three are free, so the free list is used up in order and one line is
  // appended at the end.
  const std::int32_t again = write("a\r\nb\r\nc\r\nd", 2);
  EXPECT_EQ(again, first);
  EXPECT_EQ(lineAt(first).next, second);
  EXPECT_EQ(lineAt(second).next, third);
  EXPECT_EQ(fileBytes(f.path()).size(), size + 72);  // only the fourth line is new
  EXPECT_EQ(f.db.header.freeNoteFirst, -1);
  EXPECT_EQ(f.db.header.freeNoteLast, -1);
  EXPECT_EQ(f.db.header.notesStart, area());
  // notesEnd is the offset of the last line, not the end of the file: the fourth line starts three
  // steps of 72 after the first.
  EXPECT_EQ(f.db.header.notesEnd, area() + 3 * 72);
}

TEST_F(Notes, ChainWhoseSecondLineBelongsToAnotherOwner) {
  const std::int32_t first = write("mine\r\nalso mine");
  // The owner is the first field of a line, so this gives the second line to person 2 while the
  // first still belongs to person 1.
  f.damage<std::int16_t>(lineAt(first).next, 2);
  EXPECT_EQ(f.db.readNotes(first), 0);
  // The lines read before the bad one stay in the buffer, although the call reports failure.
  EXPECT_EQ(text(), "mine");
  EXPECT_EQ(f.host.messageIds(), std::vector<int>{MSG_CORRUPT_NOTE_LINES});
  f.host.clear();
  EXPECT_EQ(f.db.eraseNotes(first, 'P', 2), 0);  // the first line is not 2's
  EXPECT_EQ(f.host.messageIds(), std::vector<int>{MSG_CORRUPT_NOTE_LINES});
}

TEST_F(Notes, OffsetsOutsideTheNoteAreaEndTheChain) {
  const std::int32_t first = write("one\r\ntwo");
  struct Case {
    const char* name;
    // The three offsets are positive but unusable: one lies below the note area, one is half a
    // step from a line, and one is beyond the file's end.
    std::int32_t next;
  } const cases[] = {
      {"into the person slots", 700},
      {"between two lines", first + 36},
      {"past the end of the file", first + 72 * 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The link to the next line is stored 4 bytes into a line.
    f.damage<std::int32_t>(first + 4, c.next);
    EXPECT_EQ(readBack(first), "one");
    EXPECT_EQ(readBack(c.next), "");
    // An offset that is not a line counts as an empty chain, so erasing it succeeds without a
    // message and without touching the file.
    EXPECT_EQ(f.db.eraseNotes(c.next, 'P', 1), 1);  // nothing to free
  }
  EXPECT_TRUE(f.host.messages.empty());
}

TEST_F(Notes, BrokenFreeListCountsAsEmpty) {
  write("one");
  // Set directly in the open database's header, so no reopening can check or repair it first.
  f.db.header.freeNoteFirst = 12345;  // not on a line
  f.db.header.freeNoteLast = 12345;
  const auto size = fileBytes(f.path()).size();
  const std::int32_t at = write("two");
  EXPECT_EQ(at, static_cast<std::int32_t>(size));  // appended, nothing taken from the junk
  EXPECT_EQ(readBack(at), "two");
  ASSERT_EQ(f.db.eraseNotes(at, 'P', 1), 1);
  // Freeing starts a new list of just this line; the bad offsets are replaced instead of being
  // linked to.
  EXPECT_EQ(f.db.header.freeNoteFirst, at);
  EXPECT_EQ(f.db.header.freeNoteLast, at);
}

TEST_F(Notes, ReadAndWriteFailures) {
  enum Action { kRead, kErase, kWrite };
  struct Case {
    const char* name;
    bool prepareFreeList;
    Action action;
    Op op;
    // Tells which call of that kind fails. When a line is freed, the first read and write are for
    // the line itself and the second for the last free line. When a line is appended, the first
    // write makes room at the end and the second stores the text.
    int n;
    MessageId message;
  } const cases[] = {
      {"reading: seek", false, kRead, Op::kSeek, 1, MSG_SEEK_ERROR},
      {"reading: short line", false, kRead, Op::kRead, 1, MSG_READ_NOTES},
      {"erasing: seek", false, kErase, Op::kSeek, 1, MSG_SEEK_ERROR},
      {"erasing: short read", false, kErase, Op::kRead, 1, MSG_READ_NOTES},
      {"erasing: blanking the line", false, kErase, Op::kWrite, 1, MSG_ERASE_NOTES},
      {"erasing: seek to the last free line", true, kErase, Op::kSeek, 3, MSG_SEEK_LAST_FREE},
      {"erasing: reading the last free line", true, kErase, Op::kRead, 2, MSG_READ_LAST_FREE},
      {"erasing: rewriting the last free line", true, kErase, Op::kWrite, 2, MSG_REWRITE_LAST_FREE},
      {"writing: seek to a free line", true, kWrite, Op::kSeek, 1, MSG_SEEK_FREE_LINE},
      {"writing: reading a free line", true, kWrite, Op::kRead, 1, MSG_READ_FIRST_FREE},
      {"writing: the end of the file", false, kWrite, Op::kSeekEnd, 1, MSG_SEEK_END},
      {"writing: appending", false, kWrite, Op::kWrite, 1, MSG_APPEND_NOTES},
      {"writing: the line", false, kWrite, Op::kWrite, 2, MSG_WRITE_NOTES},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Family g;
    g.person("Smith");
    std::strcpy(g.db.NotesText.data(), "victim\r\nline");
    const std::int32_t victim = g.db.writeNotes('P', 1);
    // Some failures can only happen when a free line exists: erasing has to link to it, and
    // writing takes it before appending.
    if (c.prepareFreeList) {
      std::strcpy(g.db.NotesText.data(), "freed");
      const std::int32_t freed = g.db.writeNotes('P', 1);
      ASSERT_EQ(g.db.eraseNotes(freed, 'P', 1), 1);
    }
    g.host.clear();
    // Set after all the preparation, so that the count of calls starts with the action under test.
    g.files.failOn(c.op, c.n);
    switch (c.action) {
      case kRead:
        EXPECT_EQ(g.db.readNotes(victim), 0);
        break;
      case kErase:
        EXPECT_EQ(g.db.eraseNotes(victim, 'P', 1), 0);
        break;
      case kWrite:
        std::strcpy(g.db.NotesText.data(), "new");
        EXPECT_EQ(g.db.writeNotes('P', 1), -1);
        break;
    }
    EXPECT_EQ(g.host.messageIds(), std::vector<int>{c.message});
    EXPECT_FALSE(g.db.handleLost());  // note failures never close the file
  }
}

TEST_F(Notes, CorruptFreeLinesAreRefused) {
  const std::int32_t other = write("other", 2);
  // Written while other is still in use, so the two have separate lines and other can be freed
  // first.
  const std::int32_t victim = write("victim", 2);
  ASSERT_EQ(f.db.eraseNotes(other, 'P', 2), 1);
  f.damage<std::int16_t>(other, 7);  // a free line that claims an owner
  f.host.clear();
  // The freed line has to be linked after the last free one. That one claims an owner, so changing
  // it could damage somebody's notes.
  EXPECT_EQ(f.db.eraseNotes(victim, 'P', 2), 0);
  EXPECT_EQ(f.host.messageIds(), std::vector<int>{MSG_CORRUPT_FREE_LINES});
  f.host.clear();
  // Writing takes from the same list and meets the same line, but reports it with a different
  // message.
  EXPECT_EQ(write("new"), -1);
  EXPECT_EQ(f.host.messageIds(), std::vector<int>{MSG_CORRUPT_NOTE_POINTERS});
}

TEST_F(Notes, OwnerGetsTheNewChainEvenWhenFreeingTheOldOneFailed) {
  ASSERT_EQ(f.db.readPerson(ann), 1);
  setText("old one\r\nold two");
  ASSERT_EQ(f.db.writePerson(ann, true), 1);
  const std::int32_t old = f.db.PersonBuffer.notes;
  f.damage<std::int16_t>(lineAt(old).next, 99);  // second line damaged
  // The write needs ann's current record in the buffer, including the offset of the old notes it
  // is about to replace.
  ASSERT_EQ(f.db.readPerson(ann), 1);
  setText("new");
  // The write succeeds in spite of the message. Failing here would lose the new text, or leave ann
  // pointing to a chain that is already partly freed.
  ASSERT_EQ(f.db.writePerson(ann, true), 1);
  EXPECT_EQ(f.host.messageIds(), std::vector<int>{MSG_CORRUPT_NOTE_LINES});
  ASSERT_EQ(f.db.readPerson(ann), 1);
  // The first old line was freed and is reused; the damaged one stays out.
  EXPECT_EQ(readBack(f.db.PersonBuffer.notes), "new");
  EXPECT_EQ(lineAt(f.db.PersonBuffer.notes).owner, ann);
  // The reused line must be off the free list, or the next notes written would overwrite ann's.
  EXPECT_NE(f.db.header.freeNoteFirst, f.db.PersonBuffer.notes);
}

TEST_F(Notes, EventGetsTheNewChainEvenWhenFreeingTheOldOneFailed) {
  const int birth = f.event(kEventBirth, ann);
  ASSERT_EQ(f.db.readEvent(birth), 1);
  setText("old one\r\nold two");
  ASSERT_EQ(f.db.writeEvent(birth, true), 1);
  const std::int32_t old = f.db.EventBuffer.notes;
  f.damage<std::int16_t>(lineAt(old).next, 99);  // second line damaged
  f.host.clear();
  ASSERT_EQ(f.db.readEvent(birth), 1);
  setText("new");
  ASSERT_EQ(f.db.writeEvent(birth, true), 1);
  EXPECT_EQ(f.host.messageIds(), std::vector<int>{MSG_CORRUPT_NOTE_LINES});
  ASSERT_EQ(f.db.readEvent(birth), 1);
  EXPECT_EQ(readBack(f.db.EventBuffer.notes), "new");
  EXPECT_EQ(lineAt(f.db.EventBuffer.notes).owner, birth);
  // The birth is event 1 and ann is person 1, so the owner number alone cannot tell their lines
  // apart; the kind does.
  EXPECT_EQ(lineAt(f.db.EventBuffer.notes).ownerKind, 'E');
}

// A write cut short leaves part of a line at the end of the file: new lines
// still go on the line step, where the checks look for them.
TEST_F(Notes, LinesAreAppendedOnTheLineStepAfterADamagedTail) {
  const std::int32_t first = write("one");
  const auto size = fileBytes(f.path()).size();
  f.files.failOn(Op::kWrite);
  write("cut short", 2);
  // The failed write leaves 71 of a line's 72 bytes, so the file no longer ends on a line step.
  ASSERT_EQ(fileBytes(f.path()).size(), size + 71);
  f.files.heal();
  const std::int32_t second = write("two\r\nthree", 2);
  // The end of the file, size + 71, is rounded up to the next step, size + 72. A line put right at
  // the end would be off the step, and reading would treat it as no line at all.
  EXPECT_EQ(second, static_cast<std::int32_t>(size) + 72);
  EXPECT_EQ((second - area()) % 72, 0);
  EXPECT_EQ(readBack(first), "one");
  EXPECT_EQ(readBack(second), "two\r\nthree");
  EXPECT_EQ(lineAt(second).next, second + 72);
}

TEST_F(Notes, CountLines) {
  struct Case {
    std::string text;
    int lines;
  } const cases[] = {{"", 1}, {"a\r\nb", 2}, {"a\r\n", 1}, {"a\r\r\nb\rc", 3}, {"\r\n\r\nx", 3}};
  for (const Case& c : cases) {
    setText(c.text);
    EXPECT_EQ(f.db.countNoteLines(), c.lines) << c.text;
  }
}

TEST_F(Notes, Clipboard) {
  setText("one\r\ntwo");
  ASSERT_EQ(f.db.copyNotesToClipboard(0), 1);
  EXPECT_EQ(f.host.clipboard, "one\r\ntwo");
  setText("");
  ASSERT_EQ(f.db.copyNotesToClipboard(0), 1);
  EXPECT_FALSE(f.host.clipboard.has_value());  // emptied, nothing placed

  // The clipboard was left empty by the copy above, so there is nothing to paste and the call
  // reports 0.
  EXPECT_EQ(f.db.pasteNotesFromClipboard(0), 0);
  f.host.clipboard = "from\nanother\r\nprogram";
  ASSERT_EQ(f.db.pasteNotesFromClipboard(0), 1);
  // Pasting turns a lone LF into CR LF. Once in the notes it would be ordinary text and break no
  // line.
  EXPECT_EQ(text(), "from\r\nanother\r\nprogram");
  f.host.clipboard = std::string(3000, 'z');
  ASSERT_EQ(f.db.pasteNotesFromClipboard(0), 1);
  // A paste that is too long is cut to 2478 characters and still succeeds.
  EXPECT_EQ(text().size(), 2478u);

  f.host.clipboardWorks = false;
  EXPECT_EQ(f.db.copyNotesToClipboard(0), 0);
  EXPECT_EQ(f.host.messageIds(), std::vector<int>{MSG_NO_MEMORY});
}

// The clipboard holds UTF-8; what the code page lacks is never turned into
// "?" without a word.
TEST_F(Notes, PasteKeepsPlainLettersAndRefusesWhatTheCodePageCannotHold) {
  // The expected notes are split into several literals because a hex escape takes in every hex
  // digit that follows: the d after \xF3 and the 5 after \x80 would become part of it. A letter
  // missing from the page may turn into its plain form, even two letters, as with IJ. A byte that
  // is not valid UTF-8 is reported as U+FFFD.
  struct Case {
    const char* clipboard;
    const char* notes;  // nullptr: refused, naming the character
    const char* message;
  } const cases[] = {
      {"\u0141\u00F3d\u017A",
       "L\xF3"
       "dz",
       nullptr},  // the page holds the o acute
      {"Caf\u00E9 \u20AC5",
       "Caf\xE9 \x80"
       "5",
       nullptr},
      {"Bra\u0219ov, \u0130zmir, \u0132sselmeer", "Brasov, Izmir, IJsselmeer", nullptr},
      {"\u03A9 ohm", nullptr, "Notes cannot hold the character U+03A9: nothing was pasted"},
      {"a\U0001F600", nullptr, "Notes cannot hold the character U+1F600: nothing was pasted"},
      {"bad \xFF byte", nullptr, "Notes cannot hold the character U+FFFD: nothing was pasted"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clipboard);
    // Text already in the notes shows that a refused paste leaves the buffer as it was, with no
    // part of the clipboard in it.
    setText("kept");
    f.host.clear();
    f.host.clipboard = c.clipboard;
    EXPECT_EQ(f.db.pasteNotesFromClipboard(0), c.notes ? 1 : 0);
    EXPECT_EQ(text(), c.notes ? c.notes : "kept");
    if (c.message) {
      EXPECT_EQ(f.host.messageIds(), std::vector<int>{MSG_CANNOT_PASTE_CHARACTER});
      EXPECT_EQ(f.host.lastMessage().text, c.message);
    } else {
      EXPECT_TRUE(f.host.messages.empty());
    }
  }
}

}  // namespace
}  // namespace tav::test
