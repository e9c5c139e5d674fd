#pragma once
// The lines of the marriage list: one per marriage of a person, earliest
// first, each naming the spouse.
#include <string>
#include <vector>

#include "store/database.h"

namespace tav {

inline constexpr int kMarriageCreate = -2;  // the list's result for Crea&te
inline constexpr int kMarriageNone = -1;

struct MarriageLine {
  int refno = -1;
  std::string text;  // "yyyy  -  spouse", or the spouse alone without a year
};

struct MarriageList {
  std::vector<MarriageLine> lines;
  int initial = kMarriageNone;  // the only marriage when there is just one
};

MarriageList marriageList(Database& db, int person);

}  // namespace tav
