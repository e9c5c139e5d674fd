/*
 * Checks the routines that turn a person's record into display text, and those that search and
 * clean short strings. Name and year cases build a record through person(), so they see names as
 * setField stored them, while the plain string routines get literals directly.
 */
#include "store/person_text.h"

#include <gtest/gtest.h>

namespace tav {
namespace {

PersonRecord person(const char* surname, const char* forenames, int born = 0, int died = 0) {
  PersonRecord p{};
  setField(p.surname, surname);
  setField(p.forenames, forenames);
  p.birthYear = static_cast<std::int16_t>(born);
  p.deathYear = static_cast<std::int16_t>(died);
  return p;
}

// In these cases n acts as a buffer size, with the text staying below n characters. "Smith, John
// Paul" has 16, so it fits at 17 but falls back to initials at 16. Dots and blanks start a new
// initial, a hyphen does not.
TEST(NameForWidth, FitsSurnameForenamesOrInitials) {
  struct Case {
    const char* surname;
    const char* forenames;
    int n;
    const char* text;
  } const cases[] = {
      {"Smith", "John Paul", 12, "Smith"},
      {"Smith", "John Paul", 16, "Smith, J P"},
      {"Smith", "John Paul", 30, "Smith, John Paul"},
      {"Smith", "John Paul", 17, "Smith, John Paul"},
      {"Smith", "", 30, "Smith"},
      {"Smith", "J.R.R. Tolkien-Reuel", 20, "Smith, J R R T"},
      {"Smith", "Alexandrina Victoria", 17, "Smith, A V"},
      {"Fitzwilliam-Montgomery", "Ann", 10, "Fitzwilli"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(nameForWidth(person(c.surname, c.forenames), c.n), c.text) << c.n;
  }
}

TEST(PersonText, YearsFirstForenameAndDashes) {
  std::string s = "X";
  appendYears(s, person("A", "", 1900, 1970));
  EXPECT_EQ(s, "X  (1900 - 1970)");
  s.clear();
  appendYears(s, person("A", "", -1, 1970));
  EXPECT_EQ(s, "  (died 1970)");
  EXPECT_EQ(firstForename(person("A", "Ann")), "Ann");
  EXPECT_EQ(firstForename(person("A", "Alexandrina Victoria Mary-Louise Anne")),
            "Alexandrina Victoria Mary");
  // The temporary string lives until the end of the full expression, so its pointer stays valid
  // through both calls.
  EXPECT_EQ(firstForename(person("A", std::string(40, 'x').c_str())), std::string(31, 'x'));
  // One more " -" would make 10 characters, so the padding stops at 8.
  EXPECT_EQ(padWithDashes("Name", 10), "Name - -");
  EXPECT_EQ(padWithDashes("", 10), "");
  EXPECT_TRUE(textContains("Parish of Leeds", "of L"));
  EXPECT_FALSE(textContains("Parish of Leeds", "OF"));
}

TEST(PersonText, NameContainsMatchesUpperCaseAnywhere) {
  const PersonRecord p = person("McDonald", "Mary Ann");
  EXPECT_TRUE(nameContains(p, "DON"));
  EXPECT_TRUE(nameContains(p, "ANN"));
  EXPECT_TRUE(nameContains(p, "MCDONALD"));
  EXPECT_FALSE(nameContains(p, "don"));  // the text comes in upper case
  EXPECT_FALSE(nameContains(p, "ANNE"));
  EXPECT_FALSE(nameContains(p, std::string(32, 'A')));
}

TEST(PersonText, SmallStringRoutines) {
  EXPECT_EQ(trimBlanks("  a b  "), "a b");
  EXPECT_EQ(trimBlanks("   "), "");
  EXPECT_EQ(readUnsigned("12ab"), 12u);
  EXPECT_EQ(readUnsigned(""), 0u);
  // The escape ends before z, which is no hexadecimal digit; a letter from a to f there would join
  // it.
  EXPECT_EQ(upperAscii("abc\xE9z"), "ABC\xE9Z");  // only a to z
}

}  // namespace
}  // namespace tav
