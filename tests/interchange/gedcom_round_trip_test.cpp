// The sample family through import, export and import again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "interchange/gedcom_export.h"
#include "interchange/gedcom_fixture.h"
#include "store/families.h"
#include "store/records.h"

namespace tav::test {
namespace {

std::string sampleText() {
  std::ifstream in(TAV_SAMPLE_FAMILY, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

class SampleFamily : public ::testing::Test {
 protected:
  void SetUp() override {
    const GedcomImportResult r = importText(original, sampleText());
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.individuals, 65);
    EXPECT_EQ(r.families, 22);
    EXPECT_TRUE(original.host.messages.empty());
  }
  int person(const std::string& surname, const std::string& forenames) {
    const int r = findPerson(original.db, surname, forenames);
    EXPECT_GT(r, 0) << forenames << " " << surname;
    return r;
  }
  Family original{400, 1500};
};

TEST_F(SampleFamily, HoldsWhatTheProgramsFeaturesNeed) {
  Database& db = original.db;
  const std::vector<PersonView> people = allPeople(db);
  const auto withNotes = std::count_if(people.begin(), people.end(),
                                       [](const PersonView& p) { return !p.notes.empty(); });
  EXPECT_GE(withNotes * 3, static_cast<long>(people.size()));

  // Six generations and more from the miller to the one who began the file.
  const int josiah = person("Ashgrove", "Josiah");
  int generations = 1;
  for (int p = person("Ashgrove", "Peter"); p != josiah && p > 0; ++generations) {
    p = viewPerson(db, p).parent1;
  }
  EXPECT_GE(generations, 6);

  // A widower who remarried, with children by both wives.
  const PersonView widower = viewPerson(db, josiah);
  EXPECT_EQ(widower.marriages.size(), 2u);
  EXPECT_EQ(viewPerson(db, person("Ashgrove", "Thomas")).parent2, person("Penhallow", "Martha"));
  EXPECT_EQ(viewPerson(db, person("Ashgrove", "Samuel")).parent2, person("Fenwick", "Hannah"));
  // One recorded parent.
  const PersonView walter = viewPerson(db, person("Ashgrove", "Walter"));
  EXPECT_EQ(walter.parent1, person("Ashgrove", "Ruth"));
  EXPECT_EQ(walter.parent2, -1);
  // The mistakes the data check finds: a baptism before the birth, a
  // marriage after a death, a person of unknown sex.
  const PersonView alice = viewPerson(db, person("Ashgrove", "Alice"));
  EXPECT_EQ(alice.birth, "12/3/1838 Wrenford, Mercia");
  EXPECT_EQ(alice.baptism, "2/2/1838 Wrenford, Mercia");
  const PersonView frederick = viewPerson(db, person("Ashgrove", "Frederick"));
  EXPECT_EQ(frederick.deathYear, 1874);
  ASSERT_EQ(frederick.marriages.size(), 1u);
  EXPECT_NE(frederick.marriages[0].find("/1876 "), std::string::npos);
  EXPECT_EQ(viewPerson(db, person("Ashgrove", "Kit")).sex, 0);
}

// What the import makes of the exported notes: the same text rewrapped.
PersonView rewrapped(PersonView p) {
  const auto rewrapAfterBar = [](std::string& text) {
    const std::size_t bar = text.find(" | ") + 3;
    text = text.substr(0, bar) + rewrapNotes(text.substr(bar));
  };
  p.notes = rewrapNotes(p.notes);
  for (std::string& m : p.marriages) rewrapAfterBar(m);
  for (std::string& d : p.eventDetails) rewrapAfterBar(d);
  return p;
}

// Exports everyone, imports the file into an empty data file and compares
// the people; returns the export's families.
int roundTrip(Family& original, int individuals) {
  const std::string path = original.dir.file("SAMPLE.GED");
  GedcomExportRequest request;
  request.path = path;
  const GedcomExportResult out = exportGedcom(original.db, request);
  EXPECT_TRUE(out.finished);
  EXPECT_EQ(out.individuals, individuals);

  Family copy(400, 1500);
  GedcomImportRequest in;
  in.path = path;
  const GedcomImportResult back = importGedcom(copy.db, in);
  EXPECT_TRUE(back.finished);
  EXPECT_EQ(back.individuals, individuals);
  EXPECT_EQ(back.families, out.families);
  EXPECT_TRUE(copy.host.messages.empty());

  const std::vector<PersonView> before = allPeople(original.db);
  const std::vector<PersonView> after = allPeople(copy.db);
  EXPECT_EQ(before.size(), after.size());
  for (std::size_t i = 0; i < before.size() && i < after.size(); ++i) {
    const PersonView expected = rewrapped(before[i]);
    EXPECT_TRUE(after[i] == expected) << expected.forenames << " " << expected.surname;
  }
  EXPECT_EQ(copy.db.usedEvents, original.db.usedEvents);
  return out.families;
}

TEST_F(SampleFamily, SurvivesExportAndImportUnchanged) {
  EXPECT_EQ(roundTrip(original, 65), 22);
}

// Sources of every kind of event, a second marriage of a couple and a
// marriage without a second spouse come back too.
TEST_F(SampleFamily, KeepsSourcesAndEveryMarriage) {
  Database& db = original.db;
  const int josiah = person("Ashgrove", "Josiah");
  const int martha = person("Penhallow", "Martha");
  int unbaptised = 1;
  while (baptismEventOf(db, unbaptised) > 0) ++unbaptised;
  original.event(kEventBaptism, unbaptised, -1, -1, {0, 0, 1900, "Wrenford", "Font book"});
  original.event(kEventMarriage, josiah, martha, -1, {0, 0, 1850, "Wrenford", "Second banns"});
  const int alone = original.event(kEventMarriage, person("Ashgrove", "Ruth"), -1, -1,
                                   {2, 3, 1860, "Mercia", "Register"});
  original.setNotes('E', alone, "The husband's name was never recorded.");
  for (int e = 1; e <= db.highestEvent; ++e) {
    if (db.eventFree(e) || db.readEvent(e) == 0 || db.EventBuffer.source[0] != 0) continue;
    const std::string source = "Record " + std::to_string(e);
    std::snprintf(db.EventBuffer.source, sizeof db.EventBuffer.source, "%s", source.c_str());
    ASSERT_EQ(db.writeEvent(e, false), 1);
  }
  EXPECT_EQ(roundTrip(original, 65), 24);
}

}  // namespace
}  // namespace tav::test
