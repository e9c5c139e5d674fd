/*
 * Checks the dialog for a new database: its size estimate, its reaction to typing and the checks
 * made on OK. Each change of a field returns a new estimate and, when the number is too large, a
 * replacement that is also put into the fields. Numbers that are too small are let through while
 * typing and refused only on OK, which fills the database header once its checks pass.
 */
#include "shell/new_database.h"

#include <gtest/gtest.h>

#include "resources/messages.h"
#include "support/recording_host.h"

namespace tav::test {
namespace {

class NewDatabaseTest : public ::testing::Test {
 protected:
  // The database is built with this host, so the host has to be declared first: members are
  // initialised in the order of declaration.
  RecordingHost host;
  Database db{host};
  NewDatabaseFields fields;
};

TEST_F(NewDatabaseTest, EstimatesTheFileSize) {
  EXPECT_EQ(newDatabaseEstimate(fields), "(approx. 315 kilobytes)");
  fields.people = "1000";
  fields.events = "3000";
  EXPECT_EQ(newDatabaseEstimate(fields), "(approx. 653 kilobytes)");
}

TEST_F(NewDatabaseTest, TooManyPeopleOrEventsAreReplaced) {
  struct Case {
    // The pointers to a field and to its handler let one loop drive both the people and the events
    // box.
    std::string NewDatabaseFields::*field;
    NewDatabaseChange (*changed)(Host&, WindowHandle, NewDatabaseFields&);
    const char* typed;
    MessageId message;
    const char* replacement;
    const char* estimate;
  };
  const Case cases[] = {
      {&NewDatabaseFields::people, peopleFieldChanged, "1001", MSG_BAD_MAX_PEOPLE, "300",
       "(approx. 303 kilobytes)"},
      {&NewDatabaseFields::events, eventsFieldChanged, "3001", MSG_BAD_MAX_EVENTS, "900",
       "(approx. 208 kilobytes)"},
      {&NewDatabaseFields::events, eventsFieldChanged, "99999", MSG_BAD_MAX_EVENTS, "900",
       "(approx. 208 kilobytes)"},
  };
  for (const auto& c : cases) {
    // Back to the defaults, because the expected estimate also depends on the field that is not
    // typed in.
    fields = {};
    fields.*c.field = c.typed;
    host.clear();
    const NewDatabaseChange change = c.changed(host, 0, fields);
    EXPECT_EQ(host.messageIds(), std::vector<int>{c.message}) << c.typed;
    // A number over the limit is not lowered to the limit: 1001 people become 300, and 3001 events
    // become 900.
    EXPECT_EQ(change.replacement, c.replacement) << c.typed;
    EXPECT_EQ(fields.*c.field, c.replacement) << c.typed;
    EXPECT_EQ(change.estimate, c.estimate) << c.typed;
  }
}

// Replacing a small number at once would get in the way of typing, as 300 begins with 3. The
// estimate counts at least 50 people and 100 events instead.
TEST_F(NewDatabaseTest, SmallValuesStayAsTypedButTheEstimateUsesTheFloor) {
  fields.people = "30";
  const NewDatabaseChange change = peopleFieldChanged(host, 0, fields);
  EXPECT_FALSE(change.replacement);
  EXPECT_EQ(fields.people, "30");
  EXPECT_EQ(change.estimate, newDatabaseEstimate({"", "1500", "50"}));
  // The floor holds whichever field changed last.
  fields.events = "12ab";
  EXPECT_EQ(eventsFieldChanged(host, 0, fields).estimate, newDatabaseEstimate({"", "100", "50"}));
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(NewDatabaseTest, OkRefusesWithTheFirstFailedCheck) {
  struct Case {
    NewDatabaseFields fields;
    MessageId message;
    const char* text;
  };
  const Case cases[] = {
      {{"   ", "1500", "400"}, MSG_TITLE_REQUIRED, "A title must be supplied"},
      {{"Smiths", "1500", "30"}, MSG_TOO_FEW_PEOPLE, "You must specify at least 50 people"},
      {{"Smiths", "99", "50"}, MSG_TOO_FEW_EVENTS, "You must specify at least 100 events"},
      {{"Smiths", "400", "400"},
       MSG_MORE_EVENTS_THAN_PEOPLE,
       "You should allow for more events than people"},
      {{"Smiths", "", "400"}, MSG_TOO_FEW_EVENTS, "You must specify at least 100 events"},
  };
  // The last case fails two checks, since no events are also fewer than 400 people. The minimum is
  // tested before the comparison, so its message wins. Equal numbers are refused as well.
  for (const auto& c : cases) {
    host.clear();
    EXPECT_FALSE(pressNewDatabaseOk(host, 0, db, c.fields)) << c.text;
    ASSERT_EQ(host.messageIds(), std::vector<int>{c.message}) << c.text;
    EXPECT_EQ(host.lastMessage().text, c.text);
  }
}

TEST_F(NewDatabaseTest, OkFillsTheHeaderOfTheNewFile) {
  // The title loses its outer blanks, and the number is read up to the first character that is not
  // a digit, so "1500x" counts as 1500.
  fields = {"  The Smiths  ", "1500x", "400"};
  ASSERT_TRUE(pressNewDatabaseOk(host, 0, db, fields));
  EXPECT_TRUE(host.messages.empty());
  EXPECT_STREQ(db.header.title, "The Smiths");
  EXPECT_EQ(db.header.maxPeople, 400);
  EXPECT_EQ(db.header.maxEvents, 1500);
  EXPECT_EQ(db.header.units, 'i');
}

}  // namespace
}  // namespace tav::test
