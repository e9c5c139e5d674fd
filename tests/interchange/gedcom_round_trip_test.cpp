// The sample family through import, export and import again.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "interchange/gedcom_export.h"
#include "interchange/gedcom_fixture.h"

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

TEST_F(SampleFamily, SurvivesExportAndImportUnchanged) {
  const std::string path = original.dir.file("SAMPLE.GED");
  GedcomExportRequest request;
  request.path = path;
  const GedcomExportResult out = exportGedcom(original.db, request);
  ASSERT_TRUE(out.finished);
  EXPECT_EQ(out.individuals, 65);
  EXPECT_EQ(out.families, 22);

  Family copy(400, 1500);
  GedcomImportRequest in;
  in.path = path;
  const GedcomImportResult back = importGedcom(copy.db, in);
  ASSERT_TRUE(back.finished);
  EXPECT_EQ(back.individuals, 65);
  EXPECT_EQ(back.families, 22);

  const std::vector<PersonView> before = allPeople(original.db);
  const std::vector<PersonView> after = allPeople(copy.db);
  ASSERT_EQ(before.size(), after.size());
  for (std::size_t i = 0; i < before.size(); ++i) {
    // What the import makes of the exported notes: the same text rewrapped.
    PersonView expected = before[i];
    expected.notes = rewrapNotes(expected.notes);
    for (std::string& m : expected.marriages) {
      const std::size_t bar = m.find(" | ") + 3;
      m = m.substr(0, bar) + rewrapNotes(m.substr(bar));
    }
    EXPECT_TRUE(after[i] == expected) << expected.forenames << " " << expected.surname;
  }
  EXPECT_EQ(copy.db.usedEvents, original.db.usedEvents);
}

}  // namespace
}  // namespace tav::test
