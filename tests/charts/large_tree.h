#pragma once
// The largest charts: the deepest pedigree an ancestor chart shows, and the
// largest trees a descendant chart meets. a person without a birth of
// their own (so that 20 children fit in their row), 20 children with 19
// children each, and `great` great-grandchildren, 19 to a grandchild. With
// four generations the tree has 401 + `great` nodes.
#include <string>
#include <vector>

#include "support/family.h"

namespace tav::test {

// 127 people: a child and six generations of recorded ancestors; the
// file's generations setting becomes 7, so that the chart shows them all.
inline int addSevenGenerations(Family& f) {
  const int child = f.person("Child", "Kim Alexandra", 'F').born(2000);
  std::vector<int> row{child};
  for (int g = 1; g < 7; ++g) {
    std::vector<int> parents;
    for (int c : row) {
      const int father = f.person("Father" + std::to_string(g), "Albert Edward", 'M')
                             .born(2000 - 25 * g)
                             .died(2060 - 25 * g);
      const int mother =
          f.person("Mother" + std::to_string(g), "Beatrice", 'F').born(2000 - 25 * g);
      PersonRef(f, c).parents(father, mother);
      parents.push_back(father);
      parents.push_back(mother);
    }
    row = parents;
  }
  f.db.header.ancestorGenerations = 7;
  return child;
}

inline int addLargeTree(Family& f, int great) {
  const int root = f.person("Ashgrove", "Josiah");
  for (int i = 0; i < 20; ++i) {
    const int child =
        f.person("Ashgrove", "Child " + std::to_string(i)).born(1800 + i).parents(root, 0);
    for (int j = 0; j < 19; ++j) {
      const int grandchild =
          f.person("Ashgrove", "Grandchild " + std::to_string(j)).born(1830 + j).parents(child, 0);
      for (int k = 0; k < 19 && great > 0; ++k, --great)
        f.person("Ashgrove", "Great " + std::to_string(k)).born(1860 + k).parents(grandchild, 0);
    }
  }
  return root;
}

}  // namespace tav::test
