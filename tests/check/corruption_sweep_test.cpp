// A sample of single-byte damages over the header, the event slots and the
// note lines of a small family, each checked, repaired and exported: a file
// that opens is repaired only where the check reported, one repair leaves
// nothing it corrects for the next check, and the repaired file exports whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "check/check_helpers.h"
#include "check/integrity_check.h"
#include "interchange/gedcom_export.h"
#include "resources/messages.h"
#include "support/family.h"

namespace tav::test {
namespace {

// Reports that the repair leaves for the user: only reported, never corrected.
bool reportedOnly(int message) {
  // A check after a repair may still show these messages. Any other message left over means the
  // repair did not finish in one run.
  static const std::set<int> kept = {
      MSG_BAD_SEX,        MSG_NO_SURNAME,           MSG_BAD_TYPE,
      MSG_NO_TYPE,        MSG_CORRUPT_PERSON_LIST,  MSG_BLANK_PERSON,
      MSG_INVALID_PERSON, MSG_NO_ASSOCIATED_PEOPLE, MSG_EVENT_TOO_MANY_PEOPLE,
  };
  return kept.contains(message);
}

// Several reports on one record become one entry. The pairs have the same form as those of slotOf,
// so the two can be compared directly.
std::set<std::pair<char, int>> reportedRecords(const ErrorList& reports) {
  std::set<std::pair<char, int>> records;
  for (int i = 0; i < reports.count(); ++i) records.insert({reports[i].kind, reports[i].refno});
  return records;
}

TEST(CorruptionSweep, RepairTouchesOnlyWhatTheCheckReportedAndIsDoneInOneRun) {
  Family f;
  const int ann = f.person("Smith", "Ann", 'F').born(1900).died(1970).notes("Ann\r\nsecond");
  const int bob = f.person("Jones", "Bob", 'M').notes("one\r\ntwo\r\nthree");
  const int tom = f.person("Jones", "Tom", 'M').born(1925).parents(bob, ann);
  f.setNotes('E', f.marriage(bob, ann, 1924), "At St Mary's");
  // Writing a note and emptying it again gives the sweep note lines that were used and then
  // released.
  f.setNotes('P', tom, "freed");
  f.setNotes('P', tom, "");
  // Closed before it is read, so that the bytes taken as the good copy are the finished file.
  f.db.closeDatabase();
  const std::string good = fileBytes(f.path());
  // The areas follow one another: header, people, events, then notes up to the end of the file.
  const std::int64_t events = eventOffset(f.people(), 1);
  const std::int64_t notes = noteAreaStart(f.people(), f.events());
  const std::int64_t people = personOffset(1);
  // Every few bytes, so that each field of each area is hit in some record.
  std::vector<std::int64_t> offsets;
  for (std::int64_t at = 0; at < people; at += 5) offsets.push_back(at);
  // Runs over five event slots of 182 bytes. As 11 does not divide 182, each slot is hit at other
  // places: the first at 0, 11, 22, the second from 187 - 182 = 5 on.
  for (std::int64_t at = events; at < events + 5 * 182; at += 11) offsets.push_back(at);
  for (std::int64_t at = notes; at < static_cast<std::int64_t>(good.size()); at += 7) {
    offsets.push_back(at);
  }
  // Names the record a byte belongs to, counting from 1: byte 130 of the people area gives 130 /
  // 123 + 1, person 2. Header and note bytes have no record number and give 0.
  const auto slotOf = [&](std::int64_t at) -> std::pair<char, int> {
    if (at >= people && at < events) return {'P', static_cast<int>((at - people) / 123) + 1};
    if (at >= events && at < notes) return {'E', static_cast<int>((at - events) / 182) + 1};
    return {at < people ? 'H' : 'N', 0};
  };
  for (const std::int64_t at : offsets) {
    for (const unsigned char value : {0x00, 0x7F, 0xFF}) {
      // Writing the value already there would damage nothing.
      if (static_cast<unsigned char>(good[static_cast<std::size_t>(at)]) == value) continue;
      SCOPED_TRACE(testing::Message() << "byte " << at << " = " << int{value});
      // Every damage starts from the good bytes, so that no case carries over the damage or the
      // repair of the one before.
      pokeBytes(f.path(), 0, good.data(), good.size());
      poke(f.path(), at, value);
      const std::string damaged = fileBytes(f.path());
      f.host.clear();
      f.db.path = f.path();
      // A damaged file may be refused, but then the attempt to open it must not have changed a
      // byte.
      if (f.db.openFile(0) != 1) {
        ASSERT_TRUE(fileBytes(f.path()) == damaged);
        continue;
      }
      auto found = std::make_unique<ErrorList>();
      // The first run only reports and the second repairs. Both see the same damage, so their
      // lines must agree.
      ASSERT_EQ(integrityCheck(f.db, false, *found), 1);
      auto repair = std::make_unique<ErrorList>();
      ASSERT_EQ(integrityCheck(f.db, true, *repair), 1);
      f.db.closeDatabase();
      EXPECT_EQ(reportLines(*repair), reportLines(*found));
      const std::string repaired = fileBytes(f.path());
      const auto reported = reportedRecords(*found);
      // Compares from the first person on; changes in the header are left out.
      for (std::int64_t b = people; b < static_cast<std::int64_t>(repaired.size()); ++b) {
        if (repaired[static_cast<std::size_t>(b)] == damaged[static_cast<std::size_t>(b)]) continue;
        const auto slot = slotOf(b);
        if (slot.first == 'N') {
          // A note line cannot be traced to its owner here, so any report at all is enough to
          // account for the change.
          ASSERT_GT(found->count(), 0) << "a note line changed, nothing reported";
        } else {
          ASSERT_TRUE(reported.contains(slot))
              << slot.first << " " << slot.second << " changed but was not reported";
        }
      }
      // Opened again from disk, so that the second check judges what the repair really wrote.
      f.db.path = f.path();
      ASSERT_EQ(f.db.openFile(0), 1);
      auto again = std::make_unique<ErrorList>();
      ASSERT_EQ(integrityCheck(f.db, false, *again), 1);
      for (int i = 0; i < again->count(); ++i) {
        EXPECT_TRUE(reportedOnly((*again)[i].message)) << again->lineText(i) << " after a repair";
      }
      GedcomExportRequest request;
      request.path = f.dir.file("OUT.GED");
      // Cleared so that a message shown with a failure comes from the export.
      f.host.clear();
      EXPECT_TRUE(exportGedcom(f.db, request, f.files).finished)
          << f.host.lastMessage().text;
      f.db.closeDatabase();
    }
  }
}

}  // namespace
}  // namespace tav::test
