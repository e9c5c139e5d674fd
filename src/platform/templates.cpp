#include "platform/templates.h"

namespace tav {
namespace {

ResourceSet& current() {
  static ResourceSet resources;
  return resources;
}

template <typename T>
const T* byName(std::span<const T> items, std::string_view name) {
  for (const T& item : items)
    if (item.name == name) return &item;
  return nullptr;
}

}  // namespace

void installResources(const ResourceSet& resources) { current() = resources; }
const ResourceSet& installedResources() { return current(); }
const DialogTemplate* findDialog(std::string_view name) { return byName(current().dialogs, name); }
const MenuTemplate* findMenu(std::string_view name) { return byName(current().menus, name); }
const ImageResource* findImage(std::string_view name) { return byName(current().images, name); }

}  // namespace tav
