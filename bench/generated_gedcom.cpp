/*
 * Generates GEDCOM text and the empty database it can be imported into. Individuals are written
 * first, then the families that point back to them by number; names, dates and links are computed
 * from the loop index, so repeated calls give identical text. The plain form is pure ASCII, while
 * the realistic one adds accented UTF-8 names and longer notes.
 */
#include "generated_gedcom.h"

#include <cstdlib>
#include <fstream>

#include "platform/host.h"
#include "store/database.h"
#include "support/family.h"

namespace tav::bench {

std::string generatedGedcom(bool realistic) {
  constexpr int kIndividuals = kMaxPeople - 1;
  // Some literals are split because a hex escape takes in every hex digit after it: the "e" ending
  // the third name would otherwise join \xA9.
  static constexpr const char* kForenames[] = {"Jos\xC3\xA9",
                                               "Zo\xC3\xAB",
                                               "Ren\xC3\xA9"
                                               "e",
                                               "Bj\xC3\xB6rn",
                                               "Fran\xC3\xA7oise",
                                               "Anna",
                                               "\xC3\x89lodie",
                                               "J\xC3\xBCrgen"};
  static constexpr const char* kSurnames[] = {"M\xC3\xBCller",
                                              "\xC3\x98rsted",
                                              "Garc\xC3\xAD"
                                              "a",
                                              "Smith",
                                              "Lef\xC3\xA8vre",
                                              "N\xC3\xBA\xC3\xB1"
                                              "ez",
                                              "\xC3\x85"
                                              "berg",
                                              "O'Brien"};
  std::string g = realistic ? "0 HEAD\r\n1 SOUR Bench\r\n1 CHAR UTF-8\r\n"
                            : "0 HEAD\r\n1 SOUR Bench\r\n1 CHAR ANSI\r\n";
  for (int i = 0; i < kIndividuals; ++i) {
    if (realistic) {
      // The surname moves on after eight forenames, so all 64 pairs occur before one repeats:
      // individual 13 is Anna with the second surname.
      g += formatText("0 @I%d@ INDI\r\n1 NAME %s /%s/\r\n1 SEX %c\r\n", i, kForenames[i % 8],
                      kSurnames[(i / 8) % 8], i % 2 == 0 ? 'M' : 'F');
      // Odd individuals that are also multiples of three get a second note below.
      if (i % 2 == 1) {
        g += "1 NOTE Emigr\xC3\xB3 a Buenos Aires con su familia; the letters home are kept\r\n"
             "2 CONT by the caf\xC3\xA9 owner's daughter in S\xC3\xA3o Paulo.\r\n"
             "2 CONT Baptised in the parish church, na\xC3\xAFve painting of it survives.\r\n";
      }
    } else {
      g += formatText("0 @I%d@ INDI\r\n1 NAME Forename%d /Surname%d/\r\n1 SEX %c\r\n", i, i, i % 50,
                      i % 2 == 0 ? 'M' : 'F');
    }
    // Individual 100 is born on 17 MAR 1720 in parish 20 and dies in 1780.
    g += formatText("1 BIRT\r\n2 DATE %d MAR %d\r\n2 PLAC Parish of St Bench %d\r\n", 1 + i % 28,
                    1700 + i / 5, i % 40);
    if (i % 2 == 0) g += formatText("1 CHR\r\n2 DATE APR %d\r\n", 1700 + i / 5);
    g += formatText("1 DEAT\r\n2 DATE %d\r\n2 PLAC Somewhere\r\n", 1760 + i / 5);
    if (i % 3 == 0) {
      g += "1 NOTE A note long enough to be rewrapped into the stored notes of\r\n"
           "2 CONT the person, with a second line and\r\n2 CONC a joined piece.\r\n";
    }
  }
  // Family f joins individuals 2f and 2f+1 and has children 3f+3 to 3f+5. The last, 331, has 996
  // to 998, so everyone from 3 on is a child exactly once and no one is their own ancestor.
  for (int f = 0; f < kIndividuals / 3 - 1; ++f) {
    g += formatText("0 @F%d@ FAM\r\n1 HUSB @I%d@\r\n1 WIFE @I%d@\r\n1 MARR\r\n2 DATE %d\r\n", f,
                    2 * f, 2 * f + 1, 1725 + f / 3);
    for (int c = 3 * (f + 1); c < 3 * (f + 2) && c < kIndividuals; ++c) {
      g += formatText("1 CHIL @I%d@\r\n", c);
    }
  }
  return g + "0 TRLR\r\n";
}

std::string emptyFullFile(test::TempDir& dir) {
  test::RecordingHost host;
  Database db(host);
  prepareNewHeader(db, "Bench", kMaxPeople, kMaxEvents);
  db.path = dir.file("EMPTY.KVB");
  if (db.createDatabase(0) == 0) std::abort();
  // Closed before the bytes are read back, so the copy is taken from a finished file.
  db.closeDatabase();
  return test::fileBytes(dir.file("EMPTY.KVB"));
}

void writeFile(const std::string& path, const std::string& bytes) {
  // Binary mode keeps the bytes and line ends as given, and the temporary stream closes the file
  // before the function returns.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace tav::bench
