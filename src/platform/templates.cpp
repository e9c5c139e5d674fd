#include "platform/templates.h"

namespace tav {
namespace {

ResourceSet& current() {
  static ResourceSet resources;
  return resources;
}

bool sameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

template <typename T>
const T* byName(std::span<const T> items, std::string_view name) {
  for (const T& item : items)
    if (sameName(item.name, name)) return &item;
  return nullptr;
}

}  // namespace

void installResources(const ResourceSet& resources) { current() = resources; }
const ResourceSet& installedResources() { return current(); }
const DialogTemplate* findDialog(std::string_view name) { return byName(current().dialogs, name); }
const MenuTemplate* findMenu(std::string_view name) { return byName(current().menus, name); }
const ImageResource* findImage(std::string_view name) { return byName(current().images, name); }

}  // namespace tav
