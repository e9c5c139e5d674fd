#pragma once
// Small helpers of the GEDCOM tests: a file of GEDCOM text beside the data
// file, and the people of the data file read back by name.
#include <string>
#include <vector>

#include "interchange/gedcom_import.h"
#include "support/family.h"

namespace tav::test {

// Writes `text` to NAME in the family's folder and returns its path.
std::string writeGedcom(Family& f, const std::string& text, const std::string& name = "IN.GED");

// Imports `text` into the family's data file.
GedcomImportResult importText(Family& f, const std::string& text);

// What one person of the data file holds, with the events found for them.
struct PersonView {
  int refno = 0;
  std::string surname, forenames;
  char sex = 0;
  int birthYear = 0, deathYear = 0;
  std::string notes;
  std::string birth, baptism, death;  // "day/month/year place", "" when none
  int parent1 = -1, parent2 = -1;
  std::vector<std::string> marriages;  // "spouse refno: day/month/year place | notes"
  // The sources and notes of birth, baptism, death and marriages:
  // "B source | notes", "C ...", "D ...", "M ..." in that order.
  std::vector<std::string> eventDetails;
  bool operator==(const PersonView&) const = default;
};
PersonView viewPerson(Database& db, int refno);
// Every person in use, by refno.
std::vector<PersonView> allPeople(Database& db);
// The refno of the first person with these names, or -1.
int findPerson(Database& db, const std::string& surname, const std::string& forenames);

}  // namespace tav::test
