/*
 * Holds one process-wide set of resource tables, which look-ups by name search.
 */
#include "platform/templates.h"

#include "platform/names.h"

namespace tav {
namespace {

// Built on first use, so other static initialisers may call it; its spans start empty.
ResourceSet& current() {
  static ResourceSet resources;
  return resources;
}

}  // namespace

// Copies only the spans, not the templates and image bytes they view.
void installResources(const ResourceSet& resources) { current() = resources; }
const ResourceSet& installedResources() { return current(); }
const DialogTemplate* findDialog(std::string_view name) {
  return findByName(current().dialogs, name);
}
const MenuTemplate* findMenu(std::string_view name) {
  return findByName(current().menus, name);
}
const ImageResource* findImage(std::string_view name) {
  return findByName(current().images, name);
}

}  // namespace tav
