#pragma once
// The program's dialogs, menus and pictures, as the window system looks them
// up. Names match without regard to case; an unknown name gives nullptr.
#include <span>
#include <string_view>

#include "platform/templates.h"

namespace tav::res {

const DialogTemplate* findDialog(std::string_view name);
// Every dialog template, for the gallery and the layout checks.
std::span<const DialogTemplate> allDialogs();
const MenuTemplate* findMenu(std::string_view name);
std::span<const MenuTemplate> allMenus();
// Every picture (icons, cursors, the title) as PNG bytes.
std::span<const ImageResource> allImages();

// All of them together: the program installs this set at start
// (installResources) so that windows, dialogs and menus find them by name.
const ResourceSet& programResources();

}  // namespace tav::res
