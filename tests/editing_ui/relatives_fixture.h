#pragma once
// The relatives dialogs on a small family: what a test needs to read the
// links that were made.
#include <array>

#include "editing_ui/editing_fixture.h"

namespace tav::test {

class RelativesFixture : public EditingFixture {
 protected:
  // The two parent slots of `person`'s birth; {-2, -2} when there is none.
  std::array<int, 2> parentsOf(int person);
  // The spouses in `person`'s marriages, earliest first, 0 for an empty slot.
  std::vector<int> spousesOf(int person);
  // Fills `person`'s row with 20 baptisms, so that no event can name them.
  void fillRow(int person);
  // The event slots in use, in refno order, as (type, principal, 2nd, 3rd, year).
  std::vector<std::array<int, 5>> events();
};

}  // namespace tav::test
