#pragma once
// The largest trees a descendant chart meets: a person without a birth of
// their own (so that 20 children fit in their row), 20 children with 19
// children each, and `great` great-grandchildren, 19 to a grandchild. With
// four generations the tree has 401 + `great` nodes.
#include <string>

#include "support/family.h"

namespace tav::test {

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
