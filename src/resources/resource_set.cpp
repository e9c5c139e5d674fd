/*
 * Builds the combined set of dialogs, menus and pictures once, on first use.
 */
#include "resources/resource_set.h"

namespace tav::res {

const ResourceSet& programResources() {
  static const ResourceSet set{allDialogs(), allMenus(), allImages()};
  return set;
}

}  // namespace tav::res
